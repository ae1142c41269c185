// The practice aids on the neck: the left-handed picture is the usual one
// mirrored, its text unmirrored; interval labels are a label mode of the
// same cells.
#include <gtest/gtest.h>

#include "neck/GuitarNeck.h"
#include "neck/NeckPictureSupport.h"

using namespace necktest;

namespace {
// The panel {10, 200, 600, 360} of the test picture.
constexpr CRect kNeckPanel{10, 200, 600, 360};
// The fret numbers stand in the band above the board; the board starts at 230.
constexpr int kBoardBandTop = 226;

QImage Panel(const QImage& image, int nTop = kNeckPanel.top)
{
    return image.copy(kNeckPanel.left, nTop, kNeckPanel.Width(), kNeckPanel.bottom - nTop);
}

// Every note on, boxes without text: nothing but lines and shapes.
void ShowAllNotesWithoutText(CGuitarNeck& neck)
{
    neck.AllNotesOn();
    for (int s = 0; s < kNeckStrings; ++s)
        for (int f = 0; f < kNeckCells; ++f)
            neck.Cell(s, f).m_nDisplay = 2;
}

// Pixels of two pictures of one size that differ by more than the
// smoothing of a round outline does (Qt's smoothed ellipse is not quite the
// same in both directions); any shape out of place differs by far more.
// Empty when none does, else the count and the first place.
std::string Differences(const QImage& a, const QImage& b)
{
    constexpr int kSmoothing = 24;
    int n = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Distance(a.pixel(x, y), b.pixel(x, y)) > kSmoothing && n++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
    return n == 0 ? std::string() : std::to_string(n) + " pixels differ, first at " + first;
}

QImage RenderHanded(CGuitarNeck& neck, bool bLeftHanded)
{
    neck.SetLeftHanded(bLeftHanded);
    return Render(neck);
}
}  // namespace

TEST(LeftHandedNeck, IsTheUsualPictureMirrored)
{
    struct Case {
        int nFrets;
        int nShape;
        bool bMarkers;
    };
    // Markers carry numbers, which are text: with them the band above the
    // board is left out of the comparison.
    for (const Case c : {Case{12, 1, false}, Case{17, 0, false}, Case{24, 2, false}, Case{12, 1, true},
                         Case{24, 0, true}, Case{11, 1, true}}) {
        CGuitarNeck neck;
        UseTestColours(neck);
        neck.SetNumFrets(c.nFrets);
        neck.SetFretMarkers(c.bMarkers);
        neck.SetNonKeyShape(c.nShape);
        ShowAllNotesWithoutText(neck);
        const int nTop = c.bMarkers ? kBoardBandTop : kNeckPanel.top;
        const QImage right = Panel(RenderHanded(neck, false), nTop);
        const QImage left = Panel(RenderHanded(neck, true), nTop);
        EXPECT_NE(left, right) << c.nFrets;
        ASSERT_EQ(left.size(), right.size());
        EXPECT_EQ(Differences(left, right.mirrored(true, false)), "") << c.nFrets << " frets, shape " << c.nShape;
    }
}

TEST(LeftHandedNeck, KeepsTextReadableAtTheMirroredPlace)
{
    CGuitarNeck neck;
    UseTestColours(neck);
    neck.LabelCells(0, 0);
    neck.DrawNote(nullptr, 6, 1, 1, kNoteBack, kNoteText, 0, 0);  // "F", first fret of the low E
    const QImage right = RenderHanded(neck, false);
    const CRect rcRight = neck.Cell(5, 1).m_rcCell;
    const QImage left = RenderHanded(neck, true);
    const CRect rcLeft = neck.Cell(5, 1).m_rcCell;
    // The cell lies at the mirrored place, by the nut on the right.
    EXPECT_EQ(rcLeft.left, kNeckPanel.left + kNeckPanel.right - rcRight.right);
    EXPECT_EQ(rcLeft.right, kNeckPanel.left + kNeckPanel.right - rcRight.left);
    EXPECT_EQ(rcLeft.top, rcRight.top);
    // The note with its label is the same picture, not its mirror image:
    // the squares around the notes' middles, which stand at mirrored places.
    constexpr int kHalf = 12;
    const int cxRight = rcRight.left + rcRight.Width() / 2;
    const int cxLeft = kNeckPanel.left + kNeckPanel.right - cxRight;
    const int cy = rcRight.top + rcRight.Height() / 2;
    const QImage noteRight = right.copy(cxRight - kHalf, cy - kHalf, 2 * kHalf, 2 * kHalf);
    const QImage noteLeft = left.copy(cxLeft - kHalf, cy - kHalf, 2 * kHalf, 2 * kHalf);
    EXPECT_GT(CountExact(noteRight, {0, 0, 2 * kHalf, 2 * kHalf}, Rgb(kNoteBack)), 0);
    EXPECT_GT(CountInk(noteRight, {0, 0, 2 * kHalf, 2 * kHalf}, Rgb(kNoteText), Rgb(kNoteBack)), 0);
    EXPECT_EQ(Differences(noteLeft, noteRight), "");
    EXPECT_NE(Differences(noteLeft, noteRight.mirrored(true, false)), "");
}

TEST(IntervalLabels, AreALabelModeOfTheSameCells)
{
    CGuitarNeck plain;
    CGuitarNeck intervals;
    intervals.SetIntervalLabels(true, 0);
    // D Dorian in C: the same notes shown, the same key-note shapes.
    plain.SetKeyShape(1);
    intervals.SetKeyShape(1);
    plain.ShowScaleNotes(0, 0, 1);
    intervals.ShowScaleNotes(0, 0, 1);
    for (int s = 0; s < kNeckStrings; ++s) {
        for (int f = 0; f <= 12; ++f) {
            EXPECT_EQ(intervals.Cell(s, f).m_bShown, plain.Cell(s, f).m_bShown);
            EXPECT_EQ(intervals.Cell(s, f).m_nShape, plain.Cell(s, f).m_nShape);
        }
    }
    // Low E string: E F G at frets 0, 1, 3 are 2, b3 and 4 above D.
    EXPECT_EQ(intervals.Cell(5, 0).m_strLabel, "2");
    EXPECT_EQ(intervals.Cell(5, 1).m_strLabel, "b3");
    EXPECT_EQ(intervals.Cell(5, 3).m_strLabel, "4");
    EXPECT_EQ(intervals.Cell(4, 5).m_strLabel, "1");  // D on the A string
    EXPECT_EQ(plain.Cell(5, 1).m_strLabel, "F");
    // Off again, the next labelling gives names.
    intervals.SetIntervalLabels(false, 0);
    intervals.LabelCells(0, 0);
    EXPECT_EQ(intervals.Cell(5, 1).m_strLabel, "F");
}
