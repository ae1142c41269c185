/*
 * Checks the note name and scale tables against each other by turning every spelled name, interval
 * and step back into semitones. The helpers do that arithmetic on their own, counting from A = 0,
 * so a wrong table entry can't confirm itself. The first tests cover spelling for every key, scale
 * type and semitone; the later ones split the scale lists into tokens and compare notes, intervals
 * and steps position by position. Fixed rows then pin what pitch alone can't decide, such as A#
 * against Bb, along with separators and indexes past the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

namespace {
// The semitone (0 = A) a spelled name reaches: letter, then accidentals.
int SemitoneOf(const std::string& name)
{
    // Indexed by letter from A, so C, the third letter, gives 3.
    static const int kLetter[7] = {0, 2, 3, 5, 7, 8, 10};  // A..G
    EXPECT_FALSE(name.empty());
    EXPECT_GE(name[0], 'A');
    EXPECT_LE(name[0], 'G');
    int s = kLetter[name[0] - 'A'];
    const std::string acc = name.substr(1);
    // Double flats are accepted, but a double sharp counts as a failure.
    EXPECT_TRUE(acc.empty() || acc == "#" || acc == "b" || acc == "bb") << name;
    // Without a sharp, the length of the accidentals is the number of flats: none, "b" for 1 or
    // "bb" for 2.
    if (acc == "#")
        s += 1;
    else
        s -= int(acc.size());
    // Wraps names that fall below A: Ab is 0 - 1 + 12 = 11, the same as G#.
    return (s + 12) % 12;
}

int SemitonesOfInterval(const std::string& token)
{
    static const std::pair<const char*, int> kIntervals[] = {
        {"1", 0}, {"2", 2}, {"b3", 3}, {"3", 4}, {"4", 5}, {"b5", 6},
        {"5", 7}, {"b6", 8}, {"6", 9}, {"b7", 10}, {"7", 11}};
    for (const auto& [text, semis] : kIntervals)
        if (token == text)
            return semis;
    // The failure is recorded here, and the -1 returned can't equal a distance from 0 to 11, so
    // the caller's comparison fails as well.
    ADD_FAILURE() << "unknown interval " << token;
    return -1;
}

int SemitonesOfStep(const std::string& token)
{
    if (token == "W")
        return 2;
    if (token == "H")
        return 1;
    // The three-semitone step of scales such as type 2, whose line reads W H W W H W+H H.
    if (token == "W+H")
        return 3;
    ADD_FAILURE() << "unknown step " << token;
    return -1;
}
}  // namespace

// Proves the pitch only; which of several names for a pitch is right is settled by
// OutOfScaleSpellingsFollowTheTable.
TEST(NoteNames, EverySpelledNameReachesItsSemitone)
{
    for (int key = 0; key < kNumKeys; ++key)
        for (int type = 0; type < kNumScaleTypes; ++type)
            for (int semi = 0; semi < kNumSemitones; ++semi)
                EXPECT_EQ(SemitoneOf(GetSpelledNoteName(key, type, semi)), semi)
                    << key << "/" << type << "/" << semi;
}

TEST(NoteNames, PairNamesDifferFromPlainLettersOnlyOnBlackKeys)
{
    // A#, C#, D#, F# and G#, counted from A = 0.
    const std::set<int> black = {1, 4, 6, 9, 11};
    for (int semi = 0; semi < 12; ++semi) {
        const std::string name = GetPairNoteName(semi);
        if (black.count(semi)) {
            // A black key's text is two two-character names with nothing between them. The length
            // must hold before the halves are cut out below.
            ASSERT_EQ(name.size(), 4u) << name;
            EXPECT_EQ(SemitoneOf(name.substr(0, 2)), semi);
            EXPECT_EQ(SemitoneOf(name.substr(2)), semi);
        } else {
            EXPECT_EQ(SemitoneOf(name), semi);
            EXPECT_EQ(name.size(), 1u);
        }
    }
}

TEST(NoteNames, KeyTextsAndTonics)
{
    for (int key = 0; key < kNumKeys; ++key) {
        const std::string name = g_strKeyNames[key];
        const std::string text = g_strKeyListTexts[key];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. One-letter names are followed by three blanks, two-letter names by one.
        EXPECT_EQ(text.rfind(name + (name.size() == 1 ? "   - " : " - "), 0), 0u) << text;
        EXPECT_EQ(SemitoneOf(name), g_nKeyTonic[key]);
    }
    EXPECT_STREQ(g_strKeyListTexts[0], "C   - no sharps or flats");
}

TEST(NoteNames, OutOfScaleSpellingsFollowTheTable)
{
    struct Case {
        int key, type, semi;
        const char* name;
    };
    // The same semitone changes its name with key and type: in key 0, semitone 1 is A# for type 0
    // but Bb for type 1, and semitone 4 is C# in key 7 but Db in key 12.
    const Case cases[] = {{0, 0, 1, "A#"}, {0, 1, 1, "Bb"}, {0, 1, 4, "C#"}, {7, 0, 3, "B#"},
                          {7, 0, 8, "E#"}, {14, 1, 0, "Bbb"}, {14, 1, 10, "Abb"},
                          {12, 2, 1, "A#"}, {13, 6, 3, "Dbb"}, {13, 6, 11, "G#"},
                          {7, 0, 4, "C#"}, {12, 0, 4, "Db"}};
    for (const Case& c : cases)
        EXPECT_EQ(GetSpelledNoteName(c.key, c.type, c.semi), c.name);
}

TEST(ScaleCatalogue, KeyNoteListsAgreeWithTheSpelledTable)
{
    for (int key = 0; key < kNumKeys; ++key)
        for (int type = 0; type < kNumScaleTypes; ++type) {
            // The list is flat with a stride of seven per key, so key 1, type 2 lies at 9.
            const ScaleTokens notes = SplitScaleList(g_strKeyNotes[key * 7 + type]);
            ASSERT_EQ(notes.nCount, ScaleNoteCount(type));
            EXPECT_EQ(notes.aTokens[0], g_strKeyNames[key]);
            std::set<char> letters;
            for (int i = 0; i < notes.nCount; ++i) {
                const std::string& n = notes.aTokens[i];
                // Goes from name to semitone and back, so the list and the spelling table must
                // agree on the exact name, not just the pitch.
                EXPECT_EQ(GetSpelledNoteName(key, type, SemitoneOf(n)), n) << key << "/" << type;
                letters.insert(n[0]);
            }
            // Shorter scales are left out because they may repeat a letter: C Eb F Gb G Bb has two
            // Gs.
            if (notes.nCount == 7)
                EXPECT_EQ(letters.size(), 7u) << "letters repeat in " << key << "/" << type;
        }
}

TEST(ScaleCatalogue, IntervalsAndStepsMatchTheSemitoneDistances)
{
    for (int key = 0; key < kNumKeys; ++key)
        for (int type = 0; type < kNumScaleTypes; ++type) {
            const ScaleTokens notes = SplitScaleList(g_strKeyNotes[key * 7 + type]);
            // Intervals and steps are stored per scale type only, so one row has to fit the notes
            // of every key.
            const ScaleTokens intervals = SplitScaleList(g_strIntervals[type]);
            const ScaleTokens steps = SplitScaleList(g_strSteps[type]);
            // The loop below indexes all three lists by the note count, so the counts must match
            // first.
            ASSERT_EQ(intervals.nCount, notes.nCount);
            ASSERT_EQ(steps.nCount, notes.nCount);
            const int tonic = SemitoneOf(notes.aTokens[0]);
            for (int i = 0; i < notes.nCount; ++i) {
                const int here = SemitoneOf(notes.aTokens[i]);
                // The modulo pairs the last note with the first, which checks the step that closes
                // the octave: in C major, B (2) to C (3) is 1, an "H".
                const int next = SemitoneOf(notes.aTokens[(i + 1) % notes.nCount]);
                EXPECT_EQ((here - tonic + 12) % 12, SemitonesOfInterval(intervals.aTokens[i]));
                EXPECT_EQ((next - here + 12) % 12, SemitonesOfStep(steps.aTokens[i]));
            }
        }
}

TEST(ScaleCatalogue, SplitTreatsRunsOfBlanksAndTabsAsOneSeparator)
{
    // Blanks and tabs mixed in one run still count as one separator, which gives four tokens.
    const ScaleTokens t = SplitScaleList("E \t F#\t\tG#   A");
    ASSERT_EQ(t.nCount, 4);
    EXPECT_EQ(t.aTokens[1], "F#");
    EXPECT_EQ(t.aTokens[3], "A");
    EXPECT_EQ(SplitScaleList("W+H W").aTokens[0], "W+H");
    // A leading separator gives an empty first token, a trailing one an empty last.
    EXPECT_EQ(SplitScaleList(" C D").aTokens[0], "");
    EXPECT_EQ(SplitScaleList("C D ").nCount, 3);
    // Twelve tokens go in, and the count stops at the limit.
    EXPECT_EQ(SplitScaleList("1 2 3 4 5 6 7 8 9 10 11 12").nCount, kMaxScaleTokens);
}

TEST(ScaleCatalogue, LinesAreJoinedWithSingleTabs)
{
    // Notes need key and type, while intervals and steps take the type alone.
    EXPECT_EQ(GetKeyNotesLine(4, 0), "E\tF#\tG#\tA\tB\tC#\tD#");
    EXPECT_EQ(GetKeyNotesLine(0, 6), "C\tEb\tF\tGb\tG\tBb");
    EXPECT_EQ(GetIntervalsLine(4), "1\t2\t3\t5\t6");
    EXPECT_EQ(GetStepsLine(2), "W\tH\tW\tW\tH\tW+H\tH");
}

TEST(ScaleCatalogue, KeyNoteAndMembership)
{
    EXPECT_EQ(GetKeyNote(0, 0, 0), "C");
    EXPECT_EQ(GetKeyNote(14, 6, 3), "Gbb");
    // Type 4 has five notes, so index 5 is one past the last and gives an empty string in every
    // key.
    for (int key = 0; key < kNumKeys; ++key)
        EXPECT_EQ(GetKeyNote(key, 4, 5), "");
    // Membership goes by spelling, not pitch: Db and C# are both semitone 4, yet only Db belongs
    // to this scale. A trailing blank also spoils the match.
    EXPECT_TRUE(IsScaleNote("Db", 1, 6));
    EXPECT_FALSE(IsScaleNote("C#", 1, 6));
    EXPECT_FALSE(IsScaleNote("C ", 0, 0));
    // The position counts from 0, so D is number 1 in C major; position 8 lies past the seven
    // notes and matches nothing.
    EXPECT_TRUE(IsNthScaleNote("D", 0, 0, 1));
    EXPECT_FALSE(IsNthScaleNote("C", 0, 0, 1));
    for (const char* name : {"C", "D", "E", "F", "G", "A", "B"})
        EXPECT_FALSE(IsNthScaleNote(name, 0, 0, 8));
}
