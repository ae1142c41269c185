/*
 * Checks how a tuning is looked up by preset name, parsed from typed text, printed back and held
 * against the MIDI range. Tables of hand-worked notes drive the tests: a row's text goes through
 * FindTuningPreset or ParseTuning into a Tuning, and the result is compared with the row's numbers
 * and spelling. Both calls fill a Tuning passed by reference and report success by their return
 * value; ParseTuning also gives an error text. String numbers count from the highest string down,
 * while note lists run from the lowest string up, so the two orders are opposite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theory/Tuning.h"

namespace {
// Flattens a tuning to bare note numbers, so that one EXPECT_EQ compares string count, order and
// pitch together and leaves the spelling to Text().
std::vector<int> MidiLowToHigh(const Tuning& t)
{
    std::vector<int> midi;
    for (const OpenString& s : t.LowToHigh())
        midi.push_back(s.nMidi);
    return midi;
}

// The presets with their open notes worked out by hand (C4 = 60, so E2 = 40).
struct PresetRow {
    const char* name;
    // Lowest string first, the order in which LowToHigh() gives the strings.
    std::vector<int> midi;
    // Serves both ways: Text() must print exactly this, and ParseTuning must read it back to an
    // equal tuning. The flats of "Half Step Down" therefore have to survive.
    const char* text;
};
const PresetRow kPresets[] = {
    {"Standard", {40, 45, 50, 55, 59, 64}, "E2 A2 D3 G3 B3 E4"},
    {"Drop D", {38, 45, 50, 55, 59, 64}, "D2 A2 D3 G3 B3 E4"},
    {"Drop C", {36, 43, 48, 53, 57, 62}, "C2 G2 C3 F3 A3 D4"},
    {"DADGAD", {38, 45, 50, 55, 57, 62}, "D2 A2 D3 G3 A3 D4"},
    {"Open G", {38, 43, 50, 55, 59, 62}, "D2 G2 D3 G3 B3 D4"},
    {"Open D", {38, 45, 50, 54, 57, 62}, "D2 A2 D3 F#3 A3 D4"},
    {"Open E", {40, 47, 52, 56, 59, 64}, "E2 B2 E3 G#3 B3 E4"},
    {"Half Step Down", {39, 44, 49, 54, 58, 63}, "Eb2 Ab2 Db3 Gb3 Bb3 Eb4"},
    {"Whole Step Down", {38, 43, 48, 53, 57, 62}, "D2 G2 C3 F3 A3 D4"},
    {"7-String", {35, 40, 45, 50, 55, 59, 64}, "B1 E2 A2 D3 G3 B3 E4"},
    {"8-String", {30, 35, 40, 45, 50, 55, 59, 64}, "F#1 B1 E2 A2 D3 G3 B3 E4"},
    {"Bass", {28, 33, 38, 43}, "E1 A1 D2 G2"},
    {"5-String Bass", {23, 28, 33, 38, 43}, "B0 E1 A1 D2 G2"},
    {"Baritone", {35, 40, 45, 50, 54, 59}, "B1 E2 A2 D3 F#3 B3"},
};
}  // namespace

TEST(Tuning, EveryPresetHasItsOpenNotesAndItsName)
{
    // Ties the table to the program's preset count, so adding a preset without a row here fails
    // the test.
    ASSERT_EQ(std::size(kPresets), size_t(kNumTuningPresets));
    for (const PresetRow& row : kPresets) {
        SCOPED_TRACE(row.name);
        Tuning t;
        ASSERT_TRUE(FindTuningPreset(row.name, t));
        EXPECT_EQ(MidiLowToHigh(t), row.midi);
        EXPECT_EQ(t.Text(), row.text);
        EXPECT_EQ(TuningPresetName(t), row.name);
        EXPECT_EQ(t.IsStandard(), std::string(row.name) == "Standard");
        // The same tuning typed as notes.
        Tuning typed;
        std::string error;
        ASSERT_TRUE(ParseTuning(row.text, typed, error)) << error;
        EXPECT_EQ(typed, t);
    }
    // A default-constructed Tuning must equal the Standard preset. The lambda is there to build
    // the preset inside the expression, since FindTuningPreset fills an argument.
    EXPECT_EQ(Tuning(), [] { Tuning t; FindTuningPreset("Standard", t); return t; }());
}

// With seven strings, string n sits at index 7 - n of the low-to-high list: string 6 is index 1,
// which is 40 (E2). Names() keeps the low-to-high order, so its first entry belongs to string 7.
TEST(Tuning, StringOneIsTheHighest)
{
    Tuning t;
    ASSERT_TRUE(FindTuningPreset("7-String", t));
    EXPECT_EQ(t.StringCount(), 7);
    EXPECT_EQ(t.OpenMidi(1), 64);
    EXPECT_EQ(t.OpenName(1), "E4");
    EXPECT_EQ(t.OpenMidi(6), 40);
    EXPECT_EQ(t.OpenMidi(7), 35);
    EXPECT_EQ(t.OpenName(7), "B1");
    EXPECT_EQ(t.Names(), (std::vector<std::string>{"B1", "E2", "A2", "D3", "G3", "B3", "E4"}));
}

// Preset names match in either letter case and with extra blanks; notes may be parted by spaces,
// commas or tabs. The octave goes with the letter, so Cb2 is C2 - 1 = 36 - 1 = 35 and B#1 is B1 +
// 1 = 35 + 1 = 36. Text() keeps the accidental as typed but prints the letter in upper case. Equal
// neighbours are accepted, as the four G9 show, and both ends of the MIDI range, 0 and 127, are
// valid.
TEST(Tuning, GoodSpecsGiveTheirOpenNotes)
{
    const struct {
        const char* spec;
        std::vector<int> midi;
        const char* text;
    } rows[] = {
        {"drop d", {38, 45, 50, 55, 59, 64}, "D2 A2 D3 G3 B3 E4"},
        {"  half   STEP down ", {39, 44, 49, 54, 58, 63}, "Eb2 Ab2 Db3 Gb3 Bb3 Eb4"},
        {"dadgad", {38, 45, 50, 55, 57, 62}, "D2 A2 D3 G3 A3 D4"},
        {"7-string", {35, 40, 45, 50, 55, 59, 64}, "B1 E2 A2 D3 G3 B3 E4"},
        {"D2 A2 D3 G3 A3 D4", {38, 45, 50, 55, 57, 62}, "D2 A2 D3 G3 A3 D4"},
        {"F#1,B1,E2,A2,D3,G3,B3,E4", {30, 35, 40, 45, 50, 55, 59, 64}, "F#1 B1 E2 A2 D3 G3 B3 E4"},
        {"d2\ta2 d3 g3 b3 e4", {38, 45, 50, 55, 59, 64}, "D2 A2 D3 G3 B3 E4"},
        {"C-1 C0 C1 C2", {0, 12, 24, 36}, "C-1 C0 C1 C2"},
        {"Cb2 E2 A2 D3", {35, 40, 45, 50}, "Cb2 E2 A2 D3"},
        {"B#1 E2 A2 D3", {36, 40, 45, 50}, "B#1 E2 A2 D3"},
        {"D#2 G#2 C#3 F#3", {39, 44, 49, 54}, "D#2 G#2 C#3 F#3"},
        {"G9 G9 G9 G9", {127, 127, 127, 127}, "G9 G9 G9 G9"},
        {"Fb2 A2 D3 G3 B3 E4", {40, 45, 50, 55, 59, 64}, "Fb2 A2 D3 G3 B3 E4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spec);
        Tuning t;
        std::string error;
        ASSERT_TRUE(ParseTuning(row.spec, t, error)) << error;
        EXPECT_EQ(MidiLowToHigh(t), row.midi);
        EXPECT_EQ(t.Text(), row.text);
    }
    // Fb2 is F2 - 1 = 41 - 1 = 40, the same pitch as E2, so the six numbers match Standard
    // although the first name differs.
    Tuning fb;
    std::string error;
    ASSERT_TRUE(ParseTuning("Fb2 A2 D3 G3 B3 E4", fb, error));
    EXPECT_TRUE(fb.IsStandard());  // sounds standard, whatever the spelling
}

// The full messages are compared, so rewording one in the parser means changing it here too.
// Accidentals count towards the range: Cb-1 is 0 - 1 = -1 and G#9 is 127 + 1 = 128, both refused
// although their octaves are allowed. The order rule compares pitches, so A2 E2 fails because 40
// is less than 45.
TEST(Tuning, BadSpecsSayWhatIsWrongAndWhatIsAccepted)
{
    const std::string noteForm =
        "a note is a letter A to G, then # or b if needed, then an octave from -1 to 9, such as \"F#1\" or \"Eb2\"";
    const std::string presets =
        "give one of the presets Standard, Drop D, Drop C, DADGAD, Open G, Open D, Open E, Half Step Down, "
        "Whole Step Down, 7-String, 8-String, Bass, 5-String Bass, Baritone, or 4 to 8 note names with octave "
        "from the lowest string to the highest, such as \"D2 A2 D3 G3 A3 D4\"";
    // Begins with a blank because the rows put the number of notes in front, with "1 note" in the
    // singular.
    const std::string count =
        " given: a tuning has 4 to 8 strings, one note name with octave for each, from the lowest string to the "
        "highest, such as \"E1 A1 D2 G2\"";
    const struct {
        const char* spec;
        std::string error;
    } rows[] = {
        {"", "no tuning given: " + presets},
        {" , ", "no tuning given: " + presets},
        {"Drop Q", "unknown tuning \"Drop Q\": " + presets},
        {"Nashville", "unknown tuning \"Nashville\": " + presets},
        {"D A D G A D", "\"D\" has no octave: " + noteForm},
        {"D2 A2 H3 G3", "\"H3\" is not a note name: " + noteForm},
        {"E2 A2 D3 Gx3", "\"Gx3\" is not a note name: " + noteForm},
        {"E2 A2 D3 G##3", "\"G##3\" is not a note name: " + noteForm},
        {"E2 A2 D3 G-0", "\"G-0\" is not a note name: " + noteForm},
        {"E2 A2 D3 G3 B3 E10", "\"E10\" has octave 10: the octave lies from -1 to 9, such as \"E2\""},
        {"E-2 A2 D3 G3", "\"E-2\" has octave -2: the octave lies from -1 to 9, such as \"E2\""},
        {"Cb-1 E2 A2 D3", "\"Cb-1\" lies below C-1: a note lies from C-1 to G9 (MIDI notes 0 to 127)"},
        {"G9 G9 G9 G#9", "\"G#9\" lies above G9: a note lies from C-1 to G9 (MIDI notes 0 to 127)"},
        {"E2 A2 D3", "3 notes" + count},
        {"E2", "1 note" + count},
        {"B0 E1 A1 D2 G2 C3 F3 A3 D4", "9 notes" + count},
        {"A2 E2 D3 G3", "\"E2\" lies below \"A2\" before it: give the notes from the lowest string to the highest"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spec);
        // Starts from Bass rather than a default tuning, so that a failed parse which reset or
        // partly filled t would show up in the comparison with the copy.
        Tuning t;
        FindTuningPreset("Bass", t);
        const Tuning before = t;
        std::string error;
        EXPECT_FALSE(ParseTuning(row.spec, t, error));
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(t, before);  // a bad spec leaves the tuning alone
    }
}

// Goes both ways, from number to name and back. MidiNoteName has no spelling to go by and these
// rows expect sharps: 61 gives "C#4". F#1 is 12 * (1 + 1) + 6 = 30.
TEST(Tuning, NoteNamesWithOctave)
{
    const struct {
        int midi;
        const char* name;
    } rows[] = {{0, "C-1"}, {30, "F#1"}, {40, "E2"}, {59, "B3"}, {60, "C4"}, {61, "C#4"}, {127, "G9"}};
    for (const auto& row : rows) {
        EXPECT_EQ(MidiNoteName(row.midi), row.name);
        OpenString s;
        std::string error;
        ASSERT_TRUE(ParseNoteWithOctave(row.name, s, error)) << error;
        EXPECT_EQ(s.nMidi, row.midi);
    }
}

// Standard tuning, E2 A2 D3 G3 B3 E4 from string 6 to string 1, one
// semitone a fret.
TEST(Tuning, PositionsSoundTheirNotes)
{
    struct Case {
        int nString;
        int nFret;
        int nNote;
    };
    // The sum is open note plus fret: string 1 at fret 24 is 64 + 24 = 88. String 2 at fret 5 is
    // 59 + 5 = 64, the same note as string 1 open.
    for (const Case c : {Case{6, 0, 40}, {1, 24, 88}, {2, 5, 64}, {1, 0, 64}, {3, 0, 55}, {5, 7, 52}, {4, 12, 62}})
        EXPECT_EQ(GuitarMidiNote(c.nString, c.nFret), c.nNote) << c.nString << ":" << c.nFret;
}

// A tuning's notes on the neck must be MIDI notes (0 to 127): the highest
// string at the last fret, the lowest at the capo.
TEST(Tuning, ATuningWhoseHighestFretLeavesTheMidiNotesIsNamed)
{
    struct Case {
        const char* notes;
        int frets;
        int capo;
        bool fits;
        // Worked out by hand: G9 = 127, G7 = 103 (127 - 24), D#8 = 111 (127 - 16).
        const char* says;
    };
    // The upper limit for the highest open string is 127 minus the frets, and the capo does not
    // enter into it: D#8 on 16 frets still fits with the capo at 12, since 111 + 16 = 127. The
    // message names that limit as a note, G7 for 24 frets and D#8 for 16. An empty text means that
    // the tuning fits.
    const Case cases[] = {
        {"G9 G9 G9 G9", 24, 0, false,
         "\"G9 G9 G9 G9\" goes above G9, the highest MIDI note (127): its highest string, G9, reaches MIDI note 151 "
         "at fret 24; on 24 frets the highest string can be at most G7"},
        {"E2 A2 D3 G3 B3 G7", 24, 0, true, ""},        // 103 + 24 = 127
        {"E2 A2 D3 G3 B3 G#7", 24, 5, false,           // 104 + 24 = 128
         "\"E2 A2 D3 G3 B3 G#7\" goes above G9, the highest MIDI note (127): its highest string, G#7, reaches MIDI "
         "note 128 at fret 24; on 24 frets the highest string can be at most G7"},
        {"E2 A2 D3 G3 B3 G#7", 12, 0, true, ""},       // 104 + 12 = 116
        {"C-1 C-1 C-1 D#8", 16, 12, true, ""},         // 111 + 16 = 127; lowest 0 + 12
        {"C-1 C-1 C-1 E8", 16, 0, false,               // 112 + 16 = 128
         "\"C-1 C-1 C-1 E8\" goes above G9, the highest MIDI note (127): its highest string, E8, reaches MIDI note "
         "128 at fret 16; on 16 frets the highest string can be at most D#8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        Tuning t;
        std::string error;
        ASSERT_TRUE(ParseTuning(c.notes, t, error)) << error;
        EXPECT_EQ(TuningRangeError(t, c.frets, c.capo), c.says);
    }
    // Every preset fits on the longest neck with any capo.
    for (const TuningPreset& preset : g_aTuningPresets)
        for (int capo = kMinCapo; capo <= kMaxCapo; ++capo) {
            Tuning t;
            ASSERT_TRUE(FindTuningPreset(preset.strName, t));
            // The highest open note among the presets is 64, which leaves 63 frets up to 127, and
            // the lowest is 23, already above 0 without a capo.
            EXPECT_EQ(TuningRangeError(t, kLongestNeckFrets, capo), "") << preset.strName;
        }
}

// The constructor takes the strings from low to high, and the message prints their names as given,
// "?" included.
TEST(Tuning, ANoteBelowTheLowestMidiNoteIsNamedToo)
{
    // Not a tuning anyone can type (C-1 is the lowest name); one built from
    // numbers is checked all the same.
    const Tuning low({OpenString{-2, "?"}, OpenString{40, "E2"}, OpenString{45, "A2"}, OpenString{50, "D3"}});
    EXPECT_EQ(TuningRangeError(low, 24, 0),
              "\"? E2 A2 D3\" goes below C-1, the lowest MIDI note (0): its lowest string sounds MIDI note -2");
    // The capo raises the lowest sounding note: -2 + 2 = 0 is C-1, just inside the range, so the
    // same tuning now passes.
    EXPECT_EQ(TuningRangeError(low, 24, 2), "");
}
