// The chords of a key: rows worked out by hand, then every key, scale type,
// mode and degree checked by what a diatonic chord is: its notes are notes
// of the scale, stacked in thirds by letter, its third, fifth and seventh
// at semitone distances a chord can have, and its name and degree saying
// the same quality the distances do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "theory/Chords.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

namespace {
// Semitones from C of the natural letters, and of a spelled name.
int PitchOf(const std::string& name)
{
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    int n = letters.at(name[0]);
    for (size_t i = 1; i < name.size(); ++i)
        n += name[i] == '#' ? 1 : -1;
    return (n % 12 + 12) % 12;
}
int LetterIndex(char c)
{
    return int(std::string("CDEFGAB").find(c));
}
int Above(const std::string& root, const std::string& note)
{
    return (PitchOf(note) - PitchOf(root) + 12) % 12;
}

struct Row {
    int nKey;
    int nScaleType;
    int nMode;
    const char* degree;  // as the command line gives it
    const char* strDegree;
    const char* strName;
    std::vector<std::string> notes;
    std::vector<std::string> tones;
};

// Worked out by hand from the key signatures.
const Row kRows[] = {
    {0, kScaleMajor, 0, "vii", "vii°", "Bdim", {"B", "D", "F"}, {"R", "b3", "b5"}},
    {10, kScaleMajor, 0, "ii7", "ii7", "Fm7", {"F", "Ab", "C", "Eb"}, {"R", "b3", "5", "b7"}},
    {1, kScaleMajor, 0, "vii7", "viiø7", "F#m7b5", {"F#", "A", "C", "E"}, {"R", "b3", "b5", "b7"}},
    {0, kScaleMajor, 0, "I7", "Imaj7", "Cmaj7", {"C", "E", "G", "B"}, {"R", "3", "5", "7"}},
    {0, kScaleMajor, 0, "V7", "V7", "G7", {"G", "B", "D", "F"}, {"R", "3", "5", "b7"}},
    {3, kScaleNaturalMinor, 0, "ii", "ii°", "Bdim", {"B", "D", "F"}, {"R", "b3", "b5"}},
    {3, kScaleNaturalMinor, 0, "VII", "VII", "G", {"G", "B", "D"}, {"R", "3", "5"}},
    {0, kScaleHarmonicMinor, 0, "i7", "imaj7", "CmMaj7", {"C", "Eb", "G", "B"}, {"R", "b3", "5", "7"}},
    {0, kScaleHarmonicMinor, 0, "III", "III+", "Eb+", {"Eb", "G", "B"}, {"R", "3", "#5"}},
    {0, kScaleHarmonicMinor, 0, "vii°7", "vii°7", "Bdim7", {"B", "D", "F", "Ab"}, {"R", "b3", "b5", "bb7"}},
    {0, kScaleMelodicMinor, 0, "IV7", "IV7", "F7", {"F", "A", "C", "Eb"}, {"R", "3", "5", "b7"}},
    {0, kScaleMajor, 1, "i", "i", "Dm", {"D", "F", "A"}, {"R", "b3", "5"}},  // D Dorian
    {0, kScaleMajor, 1, "IV", "IV", "G", {"G", "B", "D"}, {"R", "3", "5"}},
    {0, kScaleMajor, 1, "vi", "vi°", "Bdim", {"B", "D", "F"}, {"R", "b3", "b5"}},
    {0, kScaleMinorPentatonic, 0, "iv7", "iv7", "Fm7", {"F", "Ab", "C", "Eb"}, {"R", "b3", "5", "b7"}},
    {0, kScalePentatonic, 0, "V7", "V7", "G7", {"G", "B", "D", "F"}, {"R", "3", "5", "b7"}},
    {14, kScaleMajor, 0, "ii", "ii", "Dbm", {"Db", "Fb", "Ab"}, {"R", "b3", "5"}},
    {12, kScaleNaturalMinor, 0, "VI", "VI", "Bbb", {"Bbb", "Db", "Fb"}, {"R", "3", "5"}},
};
}  // namespace

TEST(Chords, HandWorkedRows)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string(g_strKeyNames[r.nKey]) + " " + g_strScaleTypeNames[r.nScaleType] + " " + r.degree);
        int d = -1;
        bool seventh = false;
        ASSERT_TRUE(ParseChordDegree(r.degree, d, seventh));
        const DiatonicChord c = GetDiatonicChord(r.nKey, r.nScaleType, r.nMode, d, seventh);
        EXPECT_EQ(c.strDegree, r.strDegree);
        EXPECT_EQ(c.strName, r.strName);
        ASSERT_EQ(c.nCount, int(r.notes.size()));
        for (int i = 0; i < c.nCount; ++i) {
            EXPECT_EQ(c.aNotes[size_t(i)], r.notes[size_t(i)]);
            EXPECT_EQ(c.aTones[size_t(i)], r.tones[size_t(i)]);
        }
    }
}

// Every chord of every key, scale type, mode and degree.
TEST(Chords, EveryChordIsStackedThirdsOfScaleNotes)
{
    const std::map<std::string, int> toneSemitones = {{"R", 0},  {"b3", 3}, {"3", 4},  {"b5", 6},  {"5", 7},
                                                      {"#5", 8}, {"bb7", 9}, {"b7", 10}, {"7", 11}};
    const std::string upper = "IV";
    for (int k = 0; k < kNumKeys; ++k)
        for (int t = 0; t < kNumScaleTypes; ++t)
            for (int m = 0; m < (t == kScaleMajor ? kNumModes : 1); ++m)
                for (int d = 0; d < kChordDegrees; ++d)
                    for (bool seventh : {false, true}) {
                        SCOPED_TRACE(std::to_string(k) + " " + std::to_string(t) + " " + std::to_string(m) + " " +
                                     std::to_string(d) + (seventh ? "7" : ""));
                        const DiatonicChord c = GetDiatonicChord(k, t, m, d, seventh);
                        ASSERT_EQ(c.nCount, seventh ? 4 : 3);
                        // Pentatonic and blues borrow the notes of major or natural minor.
                        const int parent = t == kScalePentatonic ? kScaleMajor : (t >= kScaleMinorPentatonic ? kScaleNaturalMinor : t);
                        // The root is the scale's note d steps above the mode's key note.
                        EXPECT_EQ(c.aNotes[0], GetKeyNote(k, parent, (d + (t == kScaleMajor ? m : 0)) % 7));
                        for (int i = 0; i < c.nCount; ++i) {
                            const std::string& note = c.aNotes[size_t(i)];
                            EXPECT_TRUE(IsScaleNote(note, k, parent)) << note;
                            EXPECT_EQ((LetterIndex(note[0]) - LetterIndex(c.aNotes[0][0]) + 7) % 7, 2 * i) << note;
                            const auto it = toneSemitones.find(c.aTones[size_t(i)]);
                            ASSERT_NE(it, toneSemitones.end()) << c.aTones[size_t(i)];
                            EXPECT_EQ(it->second, Above(c.aNotes[0], note));
                            EXPECT_EQ(ChordToneOfSemitone(c, (PitchOf(note) + 3) % 12), c.aTones[size_t(i)]);
                        }
                        const int third = Above(c.aNotes[0], c.aNotes[1]);
                        const int fifth = Above(c.aNotes[0], c.aNotes[2]);
                        EXPECT_TRUE(third == 3 || third == 4);
                        EXPECT_TRUE(fifth >= 6 && fifth <= 8);
                        // The name is the root and the degree's numeral says the third.
                        EXPECT_EQ(c.strName.rfind(c.aNotes[0], 0), 0u) << c.strName;
                        EXPECT_EQ(upper.find(c.strDegree[0]) != std::string::npos, third == 4) << c.strDegree;
                        // The name says the same quality: "m" for a minor third (once
                        // "maj" is taken out), "dim" or "b5" for a diminished fifth, "+"
                        // for an augmented one.
                        std::string name = c.strName.substr(c.aNotes[0].size());
                        if (const size_t at = name.find("maj"); at != std::string::npos)
                            name.erase(at, 3);
                        EXPECT_EQ(name.find('m') != std::string::npos, third == 3) << c.strName;
                        EXPECT_EQ(name.find("dim") != std::string::npos || name.find("b5") != std::string::npos,
                                  fifth == 6) << c.strName;
                        EXPECT_EQ(name.find('+') != std::string::npos, fifth == 8) << c.strName;
                        EXPECT_EQ(name.find('7') != std::string::npos, seventh) << c.strName;
                        if (seventh) {
                            const int sev = Above(c.aNotes[0], c.aNotes[3]);
                            EXPECT_TRUE(sev >= 9 && sev <= 11);
                        }
                        // What the list shows, the command line reads back.
                        int back = -1;
                        bool backSeventh = false;
                        ASSERT_TRUE(ParseChordDegree(c.strDegree, back, backSeventh)) << c.strDegree;
                        EXPECT_EQ(back, d);
                        EXPECT_EQ(backSeventh, seventh);
                    }
}

// The qualities of major and natural minor, as every key has them.
TEST(Chords, MajorAndMinorQualitiesInEveryKey)
{
    const char* const major[7] = {"I", "ii", "iii", "IV", "V", "vi", "vii°"};
    const char* const minor[7] = {"i", "ii°", "III", "iv", "v", "VI", "VII"};
    const char* const aeolian[7] = {"i", "ii°", "III", "iv", "v", "VI", "VII"};
    for (int k = 0; k < kNumKeys; ++k)
        for (int d = 0; d < 7; ++d) {
            EXPECT_EQ(GetDiatonicChord(k, kScaleMajor, 0, d, false).strDegree, major[d]) << k;
            EXPECT_EQ(GetDiatonicChord(k, kScaleNaturalMinor, 0, d, false).strDegree, minor[d]) << k;
            EXPECT_EQ(GetDiatonicChord(k, kScaleMajor, 5, d, false).strDegree, aeolian[d]) << k;
        }
}

TEST(Chords, DegreesTheCommandLineReads)
{
    struct Case {
        const char* text;
        bool ok;
        int degree;
        bool seventh;
    };
    const Case cases[] = {
        {"I", true, 0, false},     {"ii7", true, 1, true},  {"V", true, 4, false},    {"v7", true, 4, true},
        {"vii°", true, 6, false},  {"viio7", true, 6, true}, {"VIIø7", true, 6, true}, {"iv", true, 3, false},
        {"IVmaj7", true, 3, true}, {"III+", true, 2, false}, {"vi", true, 5, false},   {"vim7b5", true, 5, true},
        {"", false, 0, false},     {"VIII", false, 0, false}, {"ii9", false, 0, false}, {"X", false, 0, false},
        {"7", false, 0, false},    {"iix", false, 0, false},
    };
    for (const Case& c : cases) {
        int d = -1;
        bool seventh = false;
        EXPECT_EQ(ParseChordDegree(c.text, d, seventh), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d, c.degree) << c.text;
            EXPECT_EQ(seventh, c.seventh) << c.text;
        }
    }
}

TEST(Chords, DegreeOutsideTheScaleGivesNoChord)
{
    EXPECT_EQ(GetDiatonicChord(0, kScaleMajor, 0, 7, false).nCount, 0);
    EXPECT_EQ(GetDiatonicChord(0, kScaleMajor, 0, -1, true).nCount, 0);
}
