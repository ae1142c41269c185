/*
 * Turns tuning text into open strings with MIDI numbers, and works out what those strings sound on
 * a neck. Text is first compared with the preset names and otherwise split into words, each parsed
 * as a note; presets go through the same note parser, so both kinds carry names and numbers made
 * alike. Strings are stored low to high but addressed from the highest down, and String() does the
 * conversion for the other methods. Comparisons with presets and with the standard tuning go by
 * sound, not spelling. The parsers write their result only on success and otherwise leave a
 * message.
 */
#include "theory/Tuning.h"
#include "theory/Pitch.h"

#include <algorithm>
#include <cctype>

// Entry 0 is what the default constructor builds, so the standard tuning must stay first. Each
// note list must parse, because FromPreset() does not look at the parser's result.
const TuningPreset g_aTuningPresets[kNumTuningPresets] = {
    {"Standard", "E2 A2 D3 G3 B3 E4"},
    {"Drop D", "D2 A2 D3 G3 B3 E4"},
    {"Drop C", "C2 G2 C3 F3 A3 D4"},
    {"DADGAD", "D2 A2 D3 G3 A3 D4"},
    {"Open G", "D2 G2 D3 G3 B3 D4"},
    {"Open D", "D2 A2 D3 F#3 A3 D4"},
    {"Open E", "E2 B2 E3 G#3 B3 E4"},
    {"Half Step Down", "Eb2 Ab2 Db3 Gb3 Bb3 Eb4"},
    {"Whole Step Down", "D2 G2 C3 F3 A3 D4"},
    {"7-String", "B1 E2 A2 D3 G3 B3 E4"},
    {"8-String", "F#1 B1 E2 A2 D3 G3 B3 E4"},
    {"Bass", "E1 A1 D2 G2"},
    {"5-String Bass", "B0 E1 A1 D2 G2"},
    {"Baritone", "B1 E2 A2 D3 F#3 B3"},
};

namespace {
const char* const kNoteForm =
    "a note is a letter A to G, then # or b if needed, then an octave from -1 to 9, "
    "such as \"F#1\" or \"Eb2\"";

// Semitones of the natural notes above C.
int LetterFromC(char c)
{
    // The table is indexed from A but counts from C, so A is 9 and C is 0. The letter must already
    // be a capital A to G.
    static const int kFromC[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    return kFromC[c - 'A'];
}

std::string Quoted(std::string_view s)
{
    return "\"" + std::string(s) + "\"";
}

// Words of a text, split at blanks, TABs and commas.
std::vector<std::string> Words(std::string_view s)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : s) {
        // A separator closes a word only if one has begun, so the comma and blank in "D2, A2" make
        // one split and no empty word.
        if (c == ' ' || c == '\t' || c == ',') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it and must be added here.
    if (!word.empty())
        words.push_back(word);
    return words;
}

// Brings a name to one form for comparing: small letters, and one blank between words. "  Drop
// D" and "drop,d" both become "drop d".
std::string Folded(std::string_view s)
{
    std::string out;
    for (const std::string& w : Words(s)) {
        if (!out.empty())
            out += ' ';
        // The cast keeps a negative char out of tolower(), which is undefined for it.
        for (char c : w)
            out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

Tuning FromPreset(const TuningPreset& p)
{
    std::vector<OpenString> strings;
    for (const std::string& w : Words(p.strNotes)) {
        OpenString s;
        std::string unused;
        ParseNoteWithOctave(w, s, unused);
        strings.push_back(s);
    }
    return Tuning(std::move(strings));
}

// A word that starts like a note name: a letter A..G and then only
// accidentals, digits and a minus sign. Such a word is judged as a note.
bool LooksLikeNote(std::string_view w)
{
    if (w.empty())
        return false;
    const char letter = char(std::toupper(static_cast<unsigned char>(w[0])));
    if (letter < 'A' || letter > 'G')
        return false;
    // A lone letter passes too, so "E A D G" is answered with the missing octave rather than as an
    // unknown tuning, while "Drop X" fails at its r.
    return std::all_of(w.begin() + 1, w.end(), [](char c) {
        return c == '#' || c == 'b' || c == '-' || std::isdigit(static_cast<unsigned char>(c));
    });
}

std::string WhatIsAccepted()
{
    return "give one of the presets " + TuningPresetList() +
           ", or 4 to 8 note names with octave from the lowest string to the highest, such as "
           "\"D2 A2 D3 G3 A3 D4\"";
}
}  // namespace

Tuning::Tuning() : Tuning(FromPreset(g_aTuningPresets[0])) {}

Tuning::Tuning(std::vector<OpenString> aLowToHigh) : m_aStrings(std::move(aLowToHigh)) {}

const OpenString& Tuning::String(int nString) const
{
    // With six strings, string 1 is index 5 and string 6 is index 0. The number must lie in
    // 1..StringCount().
    return m_aStrings[size_t(StringCount() - nString)];
}

std::vector<std::string> Tuning::Names() const
{
    std::vector<std::string> names;
    for (const OpenString& s : m_aStrings)
        names.push_back(s.strName);
    return names;
}

std::string Tuning::Text() const
{
    std::string text;
    for (const OpenString& s : m_aStrings) {
        if (!text.empty())
            text += ' ';
        text += s.strName;
    }
    return text;
}

bool Tuning::IsStandard() const
{
    if (StringCount() != 6)
        return false;
    // Only the MIDI numbers count: a top string written "Fb4" is 64 like "E4" and still passes.
    for (int n = 1; n <= 6; ++n)
        if (OpenMidi(n) != kStandardOpenMidi[n - 1])
            return false;
    return true;
}

bool FindTuningPreset(std::string_view strName, Tuning& out)
{
    const std::string wanted = Folded(strName);
    // Both sides are folded alike, and out stays as it was when no name matches.
    for (const TuningPreset& p : g_aTuningPresets)
        if (Folded(p.strName) == wanted) {
            out = FromPreset(p);
            return true;
        }
    return false;
}

std::string TuningPresetName(const Tuning& t)
{
    for (const TuningPreset& p : g_aTuningPresets) {
        const Tuning preset = FromPreset(p);
        if (preset.StringCount() != t.StringCount())
            continue;
        bool same = true;
        // The numbers are compared instead of using ==, which would also compare the spelling:
        // "D#2 G#2 C#3 F#3 A#3 D#4" is thus found as "Half Step Down".
        for (int n = 1; n <= t.StringCount(); ++n)
            same = same && preset.OpenMidi(n) == t.OpenMidi(n);
        if (same)
            return p.strName;
    }
    return {};
}

std::string TuningPresetList()
{
    std::string list;
    for (const TuningPreset& p : g_aTuningPresets) {
        if (!list.empty())
            list += ", ";
        list += p.strName;
    }
    return list;
}

bool ParseNoteWithOctave(std::string_view strNote, OpenString& out, std::string& strError)
{
    const std::string note(strNote);
    // An empty text yields '\0', which lies below 'A' and so falls into the first error.
    const char letter = note.empty() ? '\0' : char(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') {
        strError = Quoted(note) + " is not a note name: " + kNoteForm;
        return false;
    }
    size_t i = 1;
    int accidental = 0;
    // Only the character after the letter can be an accidental, so in "bb2" the first b is the
    // note and the second the flat. A second accidental stays in the octave text and is refused
    // there.
    if (i < note.size() && (note[i] == '#' || note[i] == 'b')) {
        accidental = note[i] == '#' ? 1 : -1;
        ++i;
    }
    const std::string octaveText = note.substr(i);
    if (octaveText.empty()) {
        strError = Quoted(note) + " has no octave: " + kNoteForm;
        return false;
    }
    const bool negative = octaveText[0] == '-';
    const std::string digits = octaveText.substr(negative ? 1 : 0);
    // The limit of two digits keeps std::stoi within range, yet lets "C10" through to the clearer
    // octave message below. "-0" is refused here.
    if (digits.empty() || digits.size() > 2 || (negative && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        strError = Quoted(note) + " is not a note name: " + kNoteForm;
        return false;
    }
    const int octave = (negative ? -1 : 1) * std::stoi(digits);
    // The MIDI check below cannot replace this one: "B#-2" works out as 60 - 72 + 12 = 0, a valid
    // number in an octave that is not accepted.
    if (octave < -1 || octave > 9) {
        strError = Quoted(note) + " has octave " + std::to_string(octave) + ": the octave lies from -1 to 9, such as \"E2\"";
        return false;
    }
    // The accidental is added without folding, so the letter decides the octave: "Cb4" is 60 - 1 =
    // 59, and "E2" is 60 - 24 + 4 = 40.
    const int midi = MidiNumber(LetterFromC(letter) + accidental, octave);
    if (midi < 0 || midi > 127) {
        strError = Quoted(note) + (midi < 0 ? " lies below C-1" : " lies above G9") +
                   ": a note lies from C-1 to G9 (MIDI notes 0 to 127)";
        return false;
    }
    out.nMidi = midi;
    // The letter is stored as a capital and the rest as written, so "eb2" is kept as "Eb2".
    out.strName = std::string(1, letter) + note.substr(1);
    return true;
}

std::string MidiNoteName(int nMidi)
{
    static const char* const kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int octave = nMidi >= 0 ? MidiOctave(nMidi) : -2;
    return kNames[PitchClass(nMidi)] + std::to_string(octave);
}

bool ParseTuning(std::string_view strSpec, Tuning& out, std::string& strError)
{
    // Presets come first because names such as "DADGAD" or "7-String" would fail as notes.
    if (FindTuningPreset(strSpec, out))
        return true;
    const std::vector<std::string> words = Words(strSpec);
    if (words.empty()) {
        strError = "no tuning given: " + WhatIsAccepted();
        return false;
    }
    // The first word alone decides which message fits: one about an unknown tuning, or the note
    // parser's own.
    if (!LooksLikeNote(words[0])) {
        strError = "unknown tuning " + Quoted(strSpec) + ": " + WhatIsAccepted();
        return false;
    }
    std::vector<OpenString> strings;
    for (const std::string& w : words) {
        OpenString s;
        if (!ParseNoteWithOctave(w, s, strError))
            return false;
        // Equal neighbours are allowed; only a step downwards is refused.
        if (!strings.empty() && s.nMidi < strings.back().nMidi) {
            strError = Quoted(w) + " lies below " + Quoted(strings.back().strName) +
                       " before it: give the notes from the lowest string to the highest";
            return false;
        }
        strings.push_back(s);
    }
    // Counted after parsing, so a misspelled note is reported before a wrong number of strings.
    if (int(strings.size()) < kMinTuningStrings || int(strings.size()) > kMaxTuningStrings) {
        strError = std::to_string(strings.size()) + (strings.size() == 1 ? " note" : " notes") +
                   " given: a tuning has 4 to 8 strings, one note name with octave for each, from the lowest "
                   "string to the highest, such as \"E1 A1 D2 G2\"";
        return false;
    }
    out = Tuning(std::move(strings));
    return true;
}

int SoundingMidi(const Tuning& tuning, int nString, int nFret)
{
    if (tuning.IsStandard())
        return GuitarMidiNote(nString, nFret);
    const int n = tuning.StringCount();
    // On the "Bass" preset, string 4 at fret 5 gives 28 + 5 = 33, and so does string 9, which
    // counts as the lowest.
    return tuning.OpenMidi(nString >= 1 && nString <= n ? nString : n) + nFret;
}

SoundingRange TuningSoundingRange(const Tuning& tuning, int nNumFrets, int nCapo)
{
    // The two starting values stand crossed, the last fret as lowest and the capo as highest; the
    // loop's first turn replaces both when the capo is not past the last fret. Standard tuning, 22
    // frets, capo 2: 40 + 2 = 42 up to 64 + 22 = 86.
    SoundingRange range{tuning.OpenMidi(1) + nNumFrets, tuning.OpenMidi(1) + nCapo};
    for (int n = 1; n <= tuning.StringCount(); ++n) {
        range.nLowest = std::min(range.nLowest, tuning.OpenMidi(n) + nCapo);
        range.nHighest = std::max(range.nHighest, tuning.OpenMidi(n) + nNumFrets);
    }
    return range;
}

std::string TuningRangeError(const Tuning& tuning, int nNumFrets, int nCapo)
{
    const SoundingRange range = TuningSoundingRange(tuning, nNumFrets, nCapo);
    if (range.nHighest > kHighestMidiNote) {
        // Taking the frets off again gives back the open note of the highest string. On 24 frets
        // an open G#7 (104) reaches 128, and the message offers 127 - 24 = 103, G7, as the limit.
        const int open = range.nHighest - nNumFrets;
        return Quoted(tuning.Text()) + " goes above G9, the highest MIDI note (127): its highest string, " +
               MidiNoteName(open) + ", reaches MIDI note " + std::to_string(range.nHighest) + " at fret " +
               std::to_string(nNumFrets) + "; on " + std::to_string(nNumFrets) +
               " frets the highest string can be at most " + MidiNoteName(HighestOpenNote(nNumFrets));
    }
    if (range.nLowest < kLowestMidiNote)
        return Quoted(tuning.Text()) + " goes below C-1, the lowest MIDI note (0): its lowest string sounds MIDI note " +
               std::to_string(range.nLowest);
    return {};
}
