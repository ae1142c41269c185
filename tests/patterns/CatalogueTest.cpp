/*
 * Checks the table of scale patterns and the code that places them on the neck. Patterns are
 * fetched through GetPattern with frets counted from 0, then tested for pitch order, tonic marks,
 * scale membership and fingering, partly against charts and interval lists written out here. The
 * placement tests shift a pattern by its anchor fret, compare the sounding notes with the key's
 * spelled scale, and check the fit on the frets. The last ones cover the pattern list and the
 * up-and-down play list. A pattern is addressed by type, kind and index throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "patterns/Patterns.h"
#include "patterns/Placement.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

namespace {
// One pattern with its address and its own copy of the notes, in playing order from low to high.
struct Pattern {
    int type, kind, index;
    std::vector<PatternNote> notes;
};

// Walks every type and kind and relies on PatternCount for the indices, so the tests that use it
// cover just the patterns the catalogue says it has.
std::vector<Pattern> AllPatterns()
{
    std::vector<Pattern> all;
    for (int type = 0; type < 7; ++type)
        for (int kind = 0; kind < 3; ++kind)
            for (int index = 0; index < PatternCount(type, kind); ++index) {
                PatternNote buf[kMaxPatternNotes];
                // GetPattern fills the caller's buffer and returns how many notes it wrote; only
                // those are copied.
                const int n = CModoraPatterns().GetPattern(type, kind, index, buf);
                all.push_back({type, kind, index, std::vector<PatternNote>(buf, buf + n)});
            }
    return all;
}

// The nDegree value that marks a tonic: 0 for types 0 and 4, 8 for the others.
int TonicMark(int type)
{
    return type == 0 || type == 4 ? 0 : 8;
}
}  // namespace

TEST(Catalogue, KindsHoldTheirNumberOfPatterns)
{
    for (int type = 0; type < 7; ++type) {
        EXPECT_EQ(PatternCount(type, kKindCaged), 5);
        EXPECT_EQ(PatternCount(type, kKindHorizontal), 2);
        EXPECT_EQ(PatternCount(type, kKindThreePerString), type <= 3 ? 7 : 2);
    }
    // 7 types with 5 CAGED make 35, with 2 horizontal 14, and three per string gives 4 times 7
    // plus 3 times 2, 34; together 83.
    EXPECT_EQ(AllPatterns().size(), 83u);
}

TEST(Catalogue, EveryPatternRisesStartsAtFretZeroAndMarksItsTonics)
{
    // Semitones above the tonic, indexed by nDegree, for the major scale of type 0.
    static const int kMajorSteps[7] = {0, 2, 4, 5, 7, 9, 11};
    for (const Pattern& p : AllPatterns()) {
        SCOPED_TRACE(testing::Message() << p.type << "/" << p.kind << "/" << p.index);
        ASSERT_FALSE(p.notes.empty());
        ASSERT_LE(p.notes.size(), size_t(kMaxPatternNotes));
        int lowest = 99;
        std::set<int> tonicClasses;
        for (size_t i = 0; i < p.notes.size(); ++i) {
            const PatternNote& n = p.notes[i];
            lowest = std::min(lowest, n.nFret);
            EXPECT_GE(n.nFinger, 1);
            EXPECT_LE(n.nFinger, 4);
            if (i > 0)
                EXPECT_GT(NotePitch(n.nString, n.nFret), NotePitch(p.notes[i - 1].nString, p.notes[i - 1].nFret));
            // Collects the tonics without their octave. The set must end with one element: an
            // empty one means no tonic is marked, two mean that the marks disagree.
            if (n.nDegree == TonicMark(p.type))
                tonicClasses.insert(NotePitch(n.nString, n.nFret) % 12);
        }
        EXPECT_EQ(lowest, 0);
        ASSERT_EQ(tonicClasses.size(), 1u);
        const int tonic = *tonicClasses.begin();
        for (const PatternNote& n : p.notes) {
            // Adding 12 keeps the difference from going negative: pitch 0 with tonic 5 gives 7.
            const int fromTonic = (NotePitch(n.nString, n.nFret) - tonic + 12) % 12;
            if (p.type == 0)
                EXPECT_EQ(kMajorSteps[n.nDegree], fromTonic);
            else
                EXPECT_EQ(n.nDegree == TonicMark(p.type), fromTonic == 0);
            // Only type 0 numbers all its degrees. The other types tell just the tonic from the
            // rest, and the rest carry 99.
            if (p.type != 0 && fromTonic != 0)
                EXPECT_EQ(n.nDegree, 99);
        }
    }
}

// The pattern as it is written in a fingering chart: string:fret/finger,
// an asterisk on each tonic.
static std::string PatternText(int type, int kind, int index)
{
    PatternNote buf[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(type, kind, index, buf);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += ' ';
        // Open string 6 played with finger 1 as a tonic becomes "6:0/1*".
        text += std::to_string(buf[i].nString) + ':' + std::to_string(buf[i].nFret) + '/' +
                std::to_string(buf[i].nFinger);
        if (buf[i].nDegree == TonicMark(type))
            text += '*';
    }
    return text;
}

TEST(Catalogue, HandWrittenChartsOfTheLongestRuns)
{
    // Copied from a fingering chart, note by note, not from the table.
    struct Chart {
        int type, kind, index;
        const char* text;
    };
    // The frets count from the pattern's own start, as GetPattern gives them. The first run has 24
    // notes and climbs 16 frets from string 6 to string 1.
    const Chart charts[] = {
        {0, kKindHorizontal, 0,
         "6:0/1* 6:2/1 6:4/3 6:5/4 5:2/1 5:4/1 5:6/3 5:7/4* 4:4/1 4:6/1 4:7/2 4:9/4 "
         "3:6/1 3:8/1 3:9/2* 3:11/4 2:9/1 2:10/2 2:12/4 2:14/4 1:11/1 1:12/2* 1:14/4 1:16/4"},
        {0, kKindHorizontal, 1,
         "5:0/1* 5:2/1 5:4/3 5:5/4 4:2/1 4:4/1 4:6/3 4:7/4* 3:4/1 3:6/1 3:7/2 3:9/4 "
         "2:7/1 2:9/3 2:10/4* 2:12/4 1:9/1 1:10/2 1:12/4 1:14/4"},
        {6, kKindHorizontal, 1,
         "6:0/1 6:1/2 6:2/3 5:0/1 5:2/3* 4:0/1 4:2/1 4:3/2 4:4/3 3:2/1 3:4/3* "
         "2:3/2 2:5/2 2:6/3 2:7/4 1:5/2 1:7/4*"},
    };
    for (const Chart& c : charts)
        EXPECT_EQ(PatternText(c.type, c.kind, c.index), c.text) << c.type << "/" << c.kind << "/" << c.index;
}

TEST(Catalogue, EachNoteIsTheNextNoteOfTheScale)
{
    // Semitones above the tonic, by scale type, from the theory books.
    const std::vector<int> scales[7] = {{0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11},
                                        {0, 2, 3, 5, 7, 9, 11}, {0, 2, 4, 7, 9},          {0, 3, 5, 7, 10},
                                        {0, 3, 5, 6, 7, 10}};
    for (const Pattern& p : AllPatterns()) {
        SCOPED_TRACE(testing::Message() << p.type << "/" << p.kind << "/" << p.index);
        // Any marked note will do, since the tonics of a pattern share one pitch class. If none is
        // marked, tonic stays -1 and the assertion stops the test.
        int tonic = -1;
        for (const PatternNote& n : p.notes)
            if (n.nDegree == TonicMark(p.type))
                tonic = NotePitch(n.nString, n.nFret) % 12;
        ASSERT_GE(tonic, 0);
        const std::vector<int>& scale = scales[p.type];
        auto degreeOf = [&](const PatternNote& n) {
            // 120 is a multiple of 12, so it keeps the value positive without changing the result.
            const int fromTonic = (NotePitch(n.nString, n.nFret) - tonic + 120) % 12;
            const auto it = std::find(scale.begin(), scale.end(), fromTonic);
            return it == scale.end() ? -1 : int(it - scale.begin());
        };
        for (size_t i = 0; i < p.notes.size(); ++i) {
            const int degree = degreeOf(p.notes[i]);
            ASSERT_GE(degree, 0) << "note " << i << " is not in the scale";
            if (i == 0)
                continue;
            // The next note up the scale, never a skipped or repeated one.
            const int previous = degreeOf(p.notes[i - 1]);
            // After the last degree comes the tonic an octave up, at 12. In major that is a step
            // of 12 - 11 = 1, in the scale of type 4 a step of 12 - 9 = 3. The previous degree is
            // a valid index because the pass before asserted it.
            const int wanted = previous + 1 < int(scale.size()) ? scale[previous + 1] : 12;
            EXPECT_EQ(NotePitch(p.notes[i].nString, p.notes[i].nFret) -
                          NotePitch(p.notes[i - 1].nString, p.notes[i - 1].nFret),
                      wanted - scale[previous])
                << "note " << i;
        }
    }
}

TEST(Catalogue, BorrowedPatternsKeepTheirSourcesFingering)
{
    struct Borrow {
        int type, kind, index, srcType, srcIndex;
    };
    std::vector<Borrow> borrows;
    // CAGED patterns 1 to 4 of type 1 come from patterns 0 to 3 of type 0. Pattern 0 of type 1 is
    // not a borrowed one and is left out.
    for (int i = 0; i < 4; ++i)
        borrows.push_back({1, kKindCaged, i + 1, 0, i});
    // Minor pattern i is major pattern (i + 5) modulo 7, as the relative minor begins on the sixth
    // degree of the major scale.
    const int threeFrom[7] = {5, 6, 0, 1, 2, 3, 4};
    for (int i = 0; i < 7; ++i)
        borrows.push_back({1, kKindThreePerString, i, 0, threeFrom[i]});
    // The same idea with five patterns: pattern i of type 5 is pattern (i + 4) modulo 5 of type 4.
    const int cagedFrom[5] = {4, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i)
        borrows.push_back({5, kKindCaged, i, 4, cagedFrom[i]});
    borrows.push_back({5, kKindHorizontal, 0, 4, 1});
    for (const Borrow& b : borrows) {
        PatternNote mine[24], src[24];
        const int kind = b.kind;
        const int n = CModoraPatterns().GetPattern(b.type, kind, b.index, mine);
        // Equal lengths are asserted first because the loop reads n notes from both buffers.
        ASSERT_EQ(CModoraPatterns().GetPattern(b.srcType, kind, b.srcIndex, src), n);
        for (int i = 0; i < n; ++i) {
            // String, fret and finger must agree. The degree is not compared, since the borrowing
            // scale has its tonic on another note.
            EXPECT_EQ(mine[i].nString, src[i].nString);
            EXPECT_EQ(mine[i].nFret, src[i].nFret);
            EXPECT_EQ(mine[i].nFinger, src[i].nFinger);
        }
    }
}

TEST(Catalogue, MissingPatternsGiveNothingAndLeaveTheBufferAlone)
{
    PatternNote buf[24];
    // Values no lookup below may overwrite while the pattern is missing; the first string number
    // is checked after each call.
    buf[0] = {7, 7, 7, 7};
    // An index beyond the two of its kind, a type and a kind past the last, a CAGED index of 5 and
    // a negative type.
    const int missing[][3] = {{4, kKindThreePerString, 2}, {7, 0, 0}, {0, 3, 0}, {0, 0, 5}, {-1, 0, 0}};
    for (const auto& m : missing) {
        EXPECT_EQ(CModoraPatterns().GetPattern(m[0], m[1], m[2], buf), 0);
        EXPECT_EQ(buf[0].nString, 7);
    }
    EXPECT_EQ(CModoraPatterns().GetPattern(0, kKindHorizontal, 0, buf), 24);
    EXPECT_EQ(CModoraPatterns().GetPattern(0, kKindCaged, 0, buf), 15);
    EXPECT_EQ(CModoraPatterns().GetPattern(4, kKindThreePerString, 1, buf), 15);
    // Now the marker is gone: a pattern that exists does write into the buffer.
    EXPECT_EQ(buf[0].nString, 5);
}

TEST(Placement, EveryPatternOfEveryKeySoundsTheKeysScale)
{
    for (int key = 0; key < kNumKeys; ++key)
        for (const Pattern& p : AllPatterns()) {
            SCOPED_TRACE(testing::Message() << key << ": " << p.type << "/" << p.kind << "/" << p.index);
            // The anchor sounds the key; the placement fits it onto 24 frets
            // where it can, an octave lower if need be.
            const int offset = PatternAnchor(p.type, p.kind, p.index, key);
            // Fret 1 is the lowest anchor, so patterns are not anchored on the open strings.
            ASSERT_GE(offset, 1);
            const int placed = PlacePattern(p.type, p.kind, p.index, key, 24);
            const int width = PatternWidth(p.notes.data(), int(p.notes.size()));
            // A result that is not positive means the pattern was refused. That is accepted only
            // if the pattern runs past fret 24 from its anchor.
            if (placed > 0) {
                EXPECT_TRUE(placed == offset || placed == offset - 12);
                // The width counts both end frets, so the highest fret used is placed + width - 1.
                EXPECT_LE(placed + width - 1, 24);
            } else {
                EXPECT_GT(offset + width - 1, 24);
            }
            std::set<int> scale;
            // Each key has seven scale lists in a row, one for each type.
            const ScaleTokens notes = SplitScaleList(g_strKeyNotes[key * 7 + p.type]);
            for (int i = 0; i < notes.nCount; ++i)
                for (int s = 0; s < 12; ++s)
                    if (GetSpelledNoteName(key, p.type, s) == notes.aTokens[i])
                        scale.insert(s);
            // Every name in the list must have matched a semitone. A name the speller never
            // produces for this key and type would leave the set too small.
            ASSERT_EQ(int(scale.size()), notes.nCount);
            for (const PatternNote& n : p.notes) {
                // Semitone from A: the low E string is 7.
                const int semi = (7 + NotePitch(n.nString, n.nFret + offset)) % 12;
                EXPECT_TRUE(scale.count(semi));
                if (n.nDegree == TonicMark(p.type))
                    EXPECT_EQ(semi, g_nKeyTonic[key]);
            }
        }
}

TEST(Placement, WorkedPlacements)
{
    struct Case {
        int key, type, listPos, frets, offset;
    };
    // The E major run is 17 frets wide, so it can't fit on 12 frets from any start. The last case
    // is 6 wide: from 7 it ends at 7 + 6 - 1 = 12, the last fret.
    const Case cases[] = {
        {0, 0, 0, 24, 7},    // C major CAGED 1
        {8, 0, 11, 24, 12},  // F major 3 per string 7: anchor 24 does not fit
        {4, 0, 12, 12, -1},  // E major Horizontal 1 on 12 frets: refused
        {0, 0, 11, 12, 7},   // C major 3 per string 7 on 12 frets: an octave lower, exactly
    };
    for (const Case& c : cases) {
        int kind = 0, index = 0;
        ASSERT_TRUE(PatternFromListPos(c.type, c.listPos, kind, index));
        EXPECT_EQ(PlacePattern(c.type, kind, index, c.key, c.frets), c.offset);
    }
    PatternNote buf[24];
    const int n = CModoraPatterns().GetPattern(0, kKindThreePerString, 6, buf);
    // Works out the F major case: the pattern is 6 frets wide, so from 12 it ends at 17, while
    // from 24 it would need fret 29.
    EXPECT_EQ(12 + PatternWidth(buf, n) - 1, 17);
}

TEST(Placement, PatternListMapping)
{
    int kind = -1, index = -1;
    // The list holds the 5 CAGED patterns, then three per string, then horizontal. Type 6 has 2 of
    // the middle kind, so its first horizontal one is at 5 + 2 = 7; type 0 has 7, which puts it at
    // 12.
    EXPECT_TRUE(PatternFromListPos(6, 7, kind, index));
    EXPECT_EQ(kind, kKindHorizontal);
    EXPECT_EQ(index, 0);
    EXPECT_STREQ(PatternListText(6, 7), "Horizontal   1");
    EXPECT_STREQ(PatternListText(0, 12), "Horizontal   1");
    EXPECT_EQ(ListPosFromPattern(0, kKindThreePerString, 6), 11);
    // Type 4 has 5 + 2 + 2 = 9 entries, so position 9 is the first past the end.
    EXPECT_FALSE(PatternFromListPos(4, 9, kind, index));
    EXPECT_FALSE(PatternExists(0, 4, kKindThreePerString, 2));
    EXPECT_TRUE(PatternExists(0, 4, kKindHorizontal, 1));
    EXPECT_TRUE(PatternExists(0, 0, kKindThreePerString, 6));
}

TEST(Placement, PlayListGoesUpAndBackDown)
{
    PatternNote pattern[24];
    const int n = CModoraPatterns().GetPattern(0, kKindCaged, 0, pattern);
    PatternNote list[kMaxPlayNotes];
    // From and To are indices into the pattern, both included. Fifteen notes up and the same
    // fifteen down make 30.
    ASSERT_EQ(BuildPlayNotes(pattern, n, 0, 14, list), 30);
    // The top note is played twice, last on the way up and first on the way down; the bottom note
    // both opens and closes the list.
    EXPECT_EQ(list[14].nFret, list[15].nFret);
    EXPECT_EQ(list[0].nString, list[29].nString);
    // One note: that note twice.
    ASSERT_EQ(BuildPlayNotes(pattern, n, 3, 3, list), 2);
    EXPECT_EQ(list[0].nFret, pattern[3].nFret);
    EXPECT_EQ(list[1].nString, pattern[3].nString);
    // To before From: empty. A range outside the pattern is clamped into it.
    EXPECT_EQ(BuildPlayNotes(pattern, n, 5, 4, list), 0);
    EXPECT_EQ(BuildPlayNotes(pattern, n, -3, 99, list), 30);
    // Both ends are clamped to the last note, 14, which leaves a single note played twice.
    EXPECT_EQ(BuildPlayNotes(pattern, n, 40, 99, list), 2);
}
