#pragma once
// The guitar's tuning: 4 to 8 strings, each with its open note as a MIDI
// number (C4 = 60, the low E of a guitar 40) and as the name the user wrote
// or chose ("F#1", "Eb2"). A tuning keeps its strings from low to high, the
// order in which guitarists write a tuning down; the rest of the program
// numbers strings from the highest (string 1) down, and OpenMidi() answers in
// that numbering. Also the named presets, the text a user types for a tuning
// on the command line, and the capo's range.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kMinTuningStrings = 4;
constexpr int kMaxTuningStrings = 8;
// A capo sits on fret 1 to 12; 0 is no capo.
constexpr int kMinCapo = 0;
constexpr int kMaxCapo = 12;
// The open notes of the standard tuning, string 1 (high e) to string 6 (low E).
constexpr int kGuitarStrings = 6;
constexpr int kStandardOpenMidi[kGuitarStrings] = {64, 59, 55, 50, 45, 40};

// Note number of a position in the standard tuning (string 1..6, any fret):
// the open string's number plus the fret. A string outside 1..6 counts as
// the low E; the number is kept to a byte.
constexpr int GuitarMidiNote(int nString, int nFret)
{
    const int nOpen = (nString >= 1 && nString <= kGuitarStrings) ? kStandardOpenMidi[nString - 1]
                                                                  : kStandardOpenMidi[kGuitarStrings - 1];
    return std::uint8_t(nOpen + nFret);
}

struct OpenString {
    int nMidi = 0;
    std::string strName;  // as written: "F#1", "Eb2"
    bool operator==(const OpenString&) const = default;
};

class Tuning {
public:
    // The standard tuning, E2 A2 D3 G3 B3 E4.
    Tuning();
    // From open strings low to high; the caller has checked them (4 to 8,
    // names matching their MIDI numbers), as ParseTuning does.
    explicit Tuning(std::vector<OpenString> aLowToHigh);

    int StringCount() const { return int(m_aStrings.size()); }
    // String nString, 1 = the highest .. StringCount() = the lowest.
    const OpenString& String(int nString) const;
    int OpenMidi(int nString) const { return String(nString).nMidi; }
    const std::string& OpenName(int nString) const { return String(nString).strName; }
    // Low to high, as a tuning is written.
    const std::vector<OpenString>& LowToHigh() const { return m_aStrings; }
    std::vector<std::string> Names() const;
    // "D2 A2 D3 G3 B3 E4".
    std::string Text() const;
    // Six strings sounding E2 A2 D3 G3 B3 E4, however they are spelled.
    bool IsStandard() const;

    bool operator==(const Tuning&) const = default;

private:
    std::vector<OpenString> m_aStrings;
};

struct TuningPreset {
    const char* strName;
    const char* strNotes;  // low to high
};
constexpr int kNumTuningPresets = 14;
extern const TuningPreset g_aTuningPresets[kNumTuningPresets];

// The preset of that name, compared without regard to case and to the
// number of blanks between words. False when there is none.
bool FindTuningPreset(std::string_view strName, Tuning& out);
// The name of the preset that sounds like the tuning; empty for none.
std::string TuningPresetName(const Tuning& t);

// One note name with its octave ("F#1", "Eb2", "C-1"): a letter A to G (a
// small letter is taken as the capital), at most one # or b, an octave from
// -1 to 9, within MIDI notes 0..127. On failure strError says what is wrong
// and what is accepted.
bool ParseNoteWithOctave(std::string_view strNote, OpenString& out, std::string& strError);
// The name of a MIDI note with its octave, sharps for the black keys: 42 is
// "F#2".
std::string MidiNoteName(int nMidi);

// A tuning as the user gives it on the command line: a preset name, or 4 to
// 8 note names from the lowest string to the highest in one text, separated
// by blanks or commas ("D2 A2 D3 G3 A3 D4"). On failure strError says what is
// wrong and what is accepted; it does not name the option, the caller adds
// that.
bool ParseTuning(std::string_view strSpec, Tuning& out, std::string& strError);

// The MIDI note string nString (1 = the highest) sounds at fret nFret: its
// open note plus the fret. For the standard tuning exactly GuitarMidiNote;
// a string past the tuning's counts as its lowest.
int SoundingMidi(const Tuning& tuning, int nString, int nFret);

// The most frets a neck shows (a settings file gives 12 to 24), which a
// tuning kept for every file must fit.
constexpr int kLongestNeckFrets = 24;
// The MIDI notes, C-1 to G9.
constexpr int kLowestMidiNote = 0;
constexpr int kHighestMidiNote = 127;

// The lowest and the highest note a tuning sounds on a neck of nNumFrets
// frets with a capo on fret nCapo (0 for none): the lowest string at the
// capo, the highest string at the last fret.
struct SoundingRange {
    int nLowest = 0;
    int nHighest = 0;
};
SoundingRange TuningSoundingRange(const Tuning& tuning, int nNumFrets, int nCapo);
// The highest open note the highest string may have on nNumFrets frets.
inline int HighestOpenNote(int nNumFrets)
{
    return kHighestMidiNote - nNumFrets;
}
// Empty when every note of the tuning on that neck is a MIDI note (0 to
// 127); otherwise which end leaves the range, where and by how much, and
// what would fit. Like ParseTuning's messages it does not name the option.
std::string TuningRangeError(const Tuning& tuning, int nNumFrets, int nCapo);

// The presets' names joined with ", ", for help texts and messages.
std::string TuningPresetList();
