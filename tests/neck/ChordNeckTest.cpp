// Chord tones on the neck: inside the position each chord tone carries its
// tone as label and its own shape (square root, round 3, 5 and 7), the
// passing notes are small bars, and Arpeggio Only leaves the tones alone.
// C major CAGED 1 worked out by hand: 6:8 C, 6:10 D, 5:7 E, 5:8 F, 5:10 G,
// 4:7 A, 4:9 B, 4:10 C, 3:7 D, 3:9 E, 3:10 F, 2:8 G, 2:10 A, 1:7 B, 1:8 C.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/Kivra01Doc.h"
#include "document/Preferences.h"
#include "neck/GuitarNeck.h"
#include "neck/NeckMarking.h"

namespace {
FormState Selection(int nKey, int nScaleType, int nMode, int nListPos)
{
    FormState s;
    s.nKey = nKey;
    s.nScaleType = nScaleType;
    s.nMode = nMode;
    int kind = 0;
    int index = 0;
    PatternFromListPos(nScaleType, nListPos, kind, index);
    s.nPatternKind = kind;
    s.nPatternIndex = std::int16_t(index);
    s.nToNote = kMaxPatternNotes;
    s.nFretOffset = FitFretOffset(s, nKey, kMaxPatternFrets);
    return s;
}

// The shown cells as "string:fret" with label and shape, low string first.
std::string Shown(const CGuitarNeck& neck, bool bWithLook = true)
{
    std::string text;
    for (int row = kNeckStrings - 1; row >= 0; --row)
        for (int f = 1; f < kNeckCells; ++f) {
            const NeckCell& c = neck.Cell(row, f);
            if (!c.m_bShown)
                continue;
            text += (text.empty() ? "" : " ") + std::to_string(row + 1) + ":" + std::to_string(f);
            if (bWithLook)
                text += "=" + (c.m_nDisplay == kShowNoLabels ? std::string("-") : c.m_strLabel) + "/" +
                        std::to_string(c.m_nShape);
        }
    return text;
}

const int kCaged1 = 0;  // the pattern list's first position
}  // namespace

TEST(ChordNeck, DorianChordInsideCMajorCaged1)
{
    CKivra01Doc doc;
    doc.m_nNoteDisplay = kShowNoteNames;
    FormState s = Selection(0, kScaleMajor, 0, kCaged1);
    ASSERT_EQ(s.nFretOffset, 7);
    s.nChordDegree = 1;  // ii7: D F A C
    s.bChordSeventh = true;
    CGuitarNeck neck;
    BuildScreenNeck(neck, doc, s, Preferences{});
    EXPECT_EQ(Shown(neck), "6:8=b7/1 6:10=R/0 5:7=E/2 5:8=b3/1 5:10=G/2 4:7=5/1 4:9=B/2 4:10=b7/1 "
                           "3:7=R/0 3:9=E/2 3:10=b3/1 2:8=G/2 2:10=5/1 1:7=B/2 1:8=b7/1");
    s.bArpeggioOnly = true;
    BuildScreenNeck(neck, doc, s, Preferences{});
    EXPECT_EQ(Shown(neck), "6:8=b7/1 6:10=R/0 5:8=b3/1 4:7=5/1 4:10=b7/1 3:7=R/0 3:10=b3/1 2:10=5/1 1:8=b7/1");
}

// The tones show whatever the label choice; the passing notes follow it.
TEST(ChordNeck, ToneLabelsShowUnderEveryLabelChoice)
{
    FormState s = Selection(0, kScaleMajor, 0, kCaged1);
    s.nChordDegree = 4;  // V: G B D
    const struct {
        int nDisplay;
        const char* expected;
    } cases[] = {
        {kShowNoLabels, "6:8=-/2 6:10=5/1 5:7=-/2 5:8=-/2 5:10=R/0 4:7=-/2 4:9=3/1 4:10=-/2 3:7=5/1 3:9=-/2 "
                        "3:10=-/2 2:8=R/0 2:10=-/2 1:7=3/1 1:8=-/2"},
        {kShowFingerings, "6:8=2/2 6:10=5/1 5:7=1/2 5:8=2/2 5:10=R/0 4:7=1/2 4:9=3/1 4:10=4/2 3:7=5/1 3:9=3/2 "
                          "3:10=4/2 2:8=R/0 2:10=4/2 1:7=3/1 1:8=2/2"},
    };
    for (const auto& c : cases) {
        CKivra01Doc doc;
        doc.m_nNoteDisplay = c.nDisplay;
        CGuitarNeck neck;
        BuildScreenNeck(neck, doc, s, Preferences{});
        EXPECT_EQ(Shown(neck), c.expected) << c.nDisplay;
    }
}

// Choosing no chord again gives back the very cells of a neck that never had one.
TEST(ChordNeck, NoChordAgainIsTheNeckWithout)
{
    for (int display : {kShowNoteNames, kShowFingerings, kShowNoLabels}) {
        CKivra01Doc doc;
        doc.m_nNoteDisplay = display;
        FormState s = Selection(3, kScaleNaturalMinor, DefaultModeMark(kScaleNaturalMinor), 2);
        CGuitarNeck fresh;
        BuildScreenNeck(fresh, doc, s, Preferences{});
        CGuitarNeck neck;
        s.nChordDegree = 6;
        s.bArpeggioOnly = true;
        BuildScreenNeck(neck, doc, s, Preferences{});
        ASSERT_NE(neck.AllCells(), fresh.AllCells());
        s.nChordDegree = -1;
        BuildScreenNeck(neck, doc, s, Preferences{});
        EXPECT_EQ(neck.AllCells(), fresh.AllCells()) << display;
    }
}

// The player's highlight and its end keep a tone's shape and label.
TEST(ChordNeck, HighlightKeepsTheTonesLook)
{
    CKivra01Doc doc;
    FormState s = Selection(0, kScaleMajor, 0, kCaged1);
    s.nChordDegree = 1;
    CGuitarNeck neck;
    BuildScreenNeck(neck, doc, s, Preferences{});
    const std::string before = Shown(neck);
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    for (int i = 0; i < n; ++i) {
        MarkSelectionNote(neck, nullptr, doc, HighlightColours(doc), s, notes[i], doc.m_nNoteDisplay, false);
        const NeckCell& c = neck.Cell(notes[i].nString - 1, NeckFret(s, notes[i]));
        EXPECT_EQ(c.m_crBack, doc.m_crHiliteBack);
        MarkSelectionNote(neck, nullptr, doc, DocumentColours(doc), s, notes[i], doc.m_nNoteDisplay, false);
    }
    EXPECT_EQ(Shown(neck), before);
}

// Over the catalogue: whatever chord, only the position's own cells are
// marked, and with Arpeggio Only a subset of them.
TEST(ChordNeck, EveryMarkLiesInsideThePosition)
{
    CKivra01Doc doc;
    int nChecked = 0;
    for (int k = 0; k < kNumKeys; ++k)
        for (int t = 0; t < kNumScaleTypes; ++t)
            for (int pos = 0; pos < PatternListLength(t); ++pos) {
                FormState s = Selection(k, t, t == kScaleMajor ? (k % kNumModes) : DefaultModeMark(t), pos);
                if (s.nFretOffset < 0 || !PatternExists(k, t, s.nPatternKind, s.nPatternIndex))
                    continue;
                CGuitarNeck neck;
                BuildScreenNeck(neck, doc, s, Preferences{});
                const std::string position = Shown(neck, false);
                for (int d = 0; d < kChordDegrees; d += 3) {
                    s.nChordDegree = d;
                    s.bChordSeventh = d % 2 == 0;
                    s.bArpeggioOnly = false;
                    BuildScreenNeck(neck, doc, s, Preferences{});
                    ASSERT_EQ(Shown(neck, false), position) << k << " " << t << " " << pos << " " << d;
                    s.bArpeggioOnly = true;
                    BuildScreenNeck(neck, doc, s, Preferences{});
                    std::set<std::string> inside;
                    const std::string all = " " + position + " ";
                    const std::string tones = Shown(neck, false);
                    size_t start = 0;
                    while (start < tones.size()) {
                        const size_t end = tones.find(' ', start);
                        const std::string cell = tones.substr(start, end - start);
                        EXPECT_NE(all.find(" " + cell + " "), std::string::npos) << cell;
                        start = end == std::string::npos ? tones.size() : end + 1;
                    }
                    ++nChecked;
                }
            }
    EXPECT_GT(nChecked, 1000);
}
