// The neck picture, checked at the pixels that matter: board, strings, frets,
// markers with their numbers, and the notes.
#include <QPicture>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "neck/GuitarNeck.h"
#include "neck/NeckPicture.h"
#include "neck/NeckPictureSupport.h"

using namespace necktest;

namespace {
const std::vector<int> kWidths550x11 = {70, 66, 62, 58, 54, 50, 46, 42, 38, 34, 30};
const std::vector<int> kWidths550x12 = {63, 60, 57, 54, 50, 47, 44, 41, 38, 35, 32, 29};

std::vector<int> Widths550x24()
{
    std::vector<int> w(22, 23);
    w.insert(w.end(), {22, 22});
    return w;
}

// Left and right of each fret's space on the default board (left edge 30).
std::vector<std::pair<int, int>> FretSpaces(const std::vector<int>& widths)
{
    std::vector<std::pair<int, int>> spaces;
    int x = 30;
    for (int w : widths) {
        spaces.emplace_back(x, x + w);
        x += w;
    }
    return spaces;
}

class NeckDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { UseTestColours(neck); }
    QImage RenderWithFrets(int n)
    {
        neck.SetNumFrets(n);
        return Render(neck);
    }
    CGuitarNeck neck;
};
}  // namespace

TEST(FretWidths, ShrinkFromTheNutAndFillTheBoard)
{
    struct Case {
        int nFrets;
        std::vector<int> widths;
    };
    for (const Case& c : {Case{11, kWidths550x11}, Case{12, kWidths550x12}, Case{24, Widths550x24()}}) {
        std::vector<int> widths(static_cast<size_t>(c.nFrets));
        ComputeFretWidths(550, c.nFrets, widths);
        EXPECT_EQ(widths, c.widths) << c.nFrets << " frets";
    }
    for (int W : {100, 550, 1333, 4100}) {
        for (int n = 1; n <= kMaxNeckFrets; ++n) {
            std::vector<int> widths(static_cast<size_t>(n));
            ComputeFretWidths(W, n, widths);
            EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), W) << W << "/" << n;
            EXPECT_TRUE(std::is_sorted(widths.rbegin(), widths.rend())) << W << "/" << n;
        }
    }
}

TEST_F(NeckDrawingTest, DefaultBoardIsRecomputedAndFramedInThePanel)
{
    neck.SetBoardWidth(123);
    neck.SetBoardHeight(45);
    const QImage image = Render(neck);
    EXPECT_EQ(neck.BoardWidth(), 550);
    EXPECT_EQ(neck.BoardHeight(), 120);
    // Board {30, 230, 580, 350}: a 3-pixel border centred on its edge pixels.
    for (int y : {229, 230, 231, 348, 349, 350})
        EXPECT_EQ(image.pixel(40, y), Rgb(kBorder)) << y;
    for (int x : {29, 30, 31, 578, 579, 580})
        EXPECT_EQ(image.pixel(x, 246), Rgb(kBorder)) << x;
    EXPECT_EQ(image.pixel(40, 246), Rgb(kBoard));
    // The panel {10, 200, 600, 360}: white with a thin black edge.
    EXPECT_EQ(image.pixel(10, 300), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(599, 300), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 300), Rgb(kPanel));
    EXPECT_EQ(image.pixel(600, 300), kOutside);
    EXPECT_EQ(image.pixel(300, 360), kOutside);
}

TEST_F(NeckDrawingTest, StringsLieEvenlyWithTheirPenWidths)
{
    const QImage image = Render(neck);
    struct String {
        int y;
        int nWidth;
    };
    for (const String s : {String{235, 1}, {257, 1}, {279, 2}, {301, 2}, {323, 3}, {345, 3}}) {
        const int nTop = s.y - s.nWidth / 2;
        for (int y = nTop; y < nTop + s.nWidth; ++y)
            EXPECT_EQ(image.pixel(40, y), Rgb(kString)) << "string at " << s.y << ", row " << y;
        EXPECT_NE(image.pixel(40, nTop - 1), Rgb(kString)) << s.y;
        EXPECT_NE(image.pixel(40, nTop + s.nWidth), Rgb(kString)) << s.y;
    }
}

TEST_F(NeckDrawingTest, FretLinesStandAtTheFretWidthsButNotAtTheBoardEdge)
{
    for (const auto& widths : {kWidths550x12, Widths550x24()}) {
        const QImage image = RenderWithFrets(int(widths.size()));
        const auto spaces = FretSpaces(widths);
        for (size_t i = 0; i + 1 < spaces.size(); ++i) {
            const int x = spaces[i].second;
            for (int dx : {-1, 0, 1})
                EXPECT_EQ(image.pixel(x + dx, 246), Rgb(kFret)) << widths.size() << " frets, line " << i;
            EXPECT_NE(image.pixel(x - 2, 246), Rgb(kFret));
            EXPECT_NE(image.pixel(x + 2, 246), Rgb(kFret));
        }
        EXPECT_EQ(CountExact(image, {spaces.back().first + 2, 231, 590, 349}, Rgb(kFret)), 0);
    }
}

TEST_F(NeckDrawingTest, MarkersAndNumbersStandOnTheUsualFrets)
{
    struct Case {
        std::vector<int> widths;
        std::vector<int> single;
        bool bDouble12;
        std::vector<int> none;
    };
    const std::vector<Case> cases = {
        {kWidths550x12, {3, 5, 7, 9}, true, {1, 2, 4, 11}},
        {kWidths550x11, {3, 5, 7, 9, 11}, false, {8, 10}},
        {Widths550x24(), {3, 5, 7, 9, 15, 17, 19, 21, 23}, true, {11, 13, 14, 24}},
    };
    const int yMiddle = 290;  // between strings 3 and 4
    for (const Case& c : cases) {
        const QImage image = RenderWithFrets(int(c.widths.size()));
        const auto spaces = FretSpaces(c.widths);
        auto centre = [&](int f) { return (spaces[f - 1].first + spaces[f - 1].second) / 2; };
        auto numberBand = [&](int f) { return CRect{spaces[f - 1].first, 201, spaces[f - 1].second, 229}; };
        for (int f : c.single) {
            EXPECT_EQ(image.pixel(centre(f), yMiddle), Rgb(kMarkerFill)) << c.widths.size() << "/" << f;
            EXPECT_GT(CountInk(image, numberBand(f), Rgb(kMarkerLine), Rgb(kPanel)), 0) << f;
        }
        for (int f : c.none) {
            EXPECT_EQ(CountExact(image, {spaces[f - 1].first, 231, spaces[f - 1].second, 349}, Rgb(kMarkerFill)), 0)
                << c.widths.size() << "/" << f;
            EXPECT_EQ(CountInk(image, numberBand(f), Rgb(kMarkerLine), Rgb(kPanel)), 0) << f;
        }
        if (c.bDouble12) {
            EXPECT_EQ(image.pixel(centre(12), yMiddle - 22), Rgb(kMarkerFill));
            EXPECT_EQ(image.pixel(centre(12), yMiddle + 22), Rgb(kMarkerFill));
            EXPECT_NE(image.pixel(centre(12), yMiddle), Rgb(kMarkerFill));
            EXPECT_GT(CountInk(image, numberBand(12), Rgb(kMarkerLine), Rgb(kPanel)), 0);
        }
    }
}

TEST_F(NeckDrawingTest, MarkerOfFret3On24FretsHasItsExactBoxes)
{
    const QImage image = RenderWithFrets(24);
    // Between the fret lines at 76 and 99 and the strings at 279 and 301.
    const CRect rcMarker = Bounds(image, {78, 280, 98, 300}, [](QRgb p) { return Distance(p, Rgb(kBoard)) > 60; });
    EXPECT_EQ(rcMarker, (CRect{80, 283, 95, 297}));
    const CRect rcNumberBox{80, 202, 95, 218};
    EXPECT_GT(CountInk(image, rcNumberBox, Rgb(kMarkerLine), Rgb(kPanel)), 0);
    const CRect rcText = Bounds(image, {70, 201, 105, 229},
                                [](QRgb p) { return Distance(p, Rgb(kMarkerLine)) < Distance(p, Rgb(kPanel)); });
    EXPECT_GE(rcText.left, rcNumberBox.left);
    EXPECT_GE(rcText.top, rcNumberBox.top);
    EXPECT_LE(rcText.right, rcNumberBox.right);
    EXPECT_LE(rcText.bottom, rcNumberBox.bottom);
}

TEST_F(NeckDrawingTest, MarkersOffDrawsNeitherMarkersNorNumbers)
{
    neck.SetFretMarkers(0);
    const QImage image = RenderWithFrets(24);
    EXPECT_EQ(CountExact(image, {0, 0, 620, 380}, Rgb(kMarkerFill)), 0);
    EXPECT_EQ(CountInk(image, {11, 201, 599, 229}, Rgb(kMarkerLine), Rgb(kPanel)), 0);
}

TEST_F(NeckDrawingTest, FretCountsOffTheNeckDrawTheNearestNeck)
{
    struct Case {
        int nStored;
        int nDrawn;
    };
    for (const Case c : {Case{40, 24}, {25, 24}, {0, 1}, {-3, 1}}) {
        const QImage drawn = RenderWithFrets(c.nDrawn);
        EXPECT_EQ(RenderWithFrets(c.nStored), drawn) << c.nStored;
        EXPECT_EQ(neck.NumFrets(), c.nStored);
    }
}

TEST_F(NeckDrawingTest, EveryNoteHasTheSizeOfTheNarrowestCell)
{
    struct Case {
        int nFrets;
        int nString;
        int nFret;
        CRect rcBox;
    };
    const Case cases[] = {
        {12, 6, 1, {50, 334, 72, 356}},     // a 63-pixel cell
        {12, 6, 12, {554, 334, 576, 356}},  // the 29-pixel last fret
        {24, 6, 24, {558, 334, 580, 356}},  // B = 22, last fret 22: D = 11
        {24, 1, 1, {30, 224, 52, 246}},
    };
    for (const Case& c : cases) {
        CGuitarNeck probe;
        UseTestColours(probe);
        probe.SetNumFrets(c.nFrets);
        Render(probe);  // cell rectangles come from a full redraw
        for (const Case& other : cases)
            if (other.nFrets == c.nFrets)
                probe.DrawNote(nullptr, std::int16_t(other.nString), std::int16_t(other.nFret), 0, kNoteBack,
                               kNoteText, 0, 2);
        const QImage image = Render(probe);
        const CRect window{c.rcBox.left - 4, c.rcBox.top - 4, c.rcBox.right + 4, c.rcBox.bottom + 4};
        auto isNote = [](QRgb p) { return p == Rgb(kNoteBack) || p == Rgb(kNoteText); };
        EXPECT_EQ(Bounds(image, window, isNote), c.rcBox) << c.nFrets << " frets, " << c.nString << ":" << c.nFret;
    }
}

TEST_F(NeckDrawingTest, OpenStringCellsAreNeverDrawn)
{
    NeckCell& open = neck.Cell(0, 0);
    open.m_bShown = 1;
    open.m_rcCell = {100, 100, 130, 130};
    open.m_crBack = RGB(12, 34, 56);
    EXPECT_EQ(CountExact(Render(neck), {0, 0, 620, 380}, Rgb(RGB(12, 34, 56))), 0);
}

TEST_F(NeckDrawingTest, DisplayTwoDrawsTheBoxWithoutItsLabel)
{
    for (const int nDisplay : {0, 1, 2}) {
        CGuitarNeck probe;
        UseTestColours(probe);
        Render(probe);
        probe.DrawNote(nullptr, 6, 1, 0, kNoteBack, kNoteText, 0, std::int16_t(nDisplay));
        const QImage image = Render(probe);
        const int nInk = CountInk(image, {51, 335, 71, 355}, Rgb(kNoteText), Rgb(kNoteBack));
        EXPECT_EQ(nInk > 0, nDisplay != 2) << "display " << nDisplay;
    }
}

TEST_F(NeckDrawingTest, DrawingLeavesThePainterAsFound)
{
    QImage image(620, 380, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen pen(Qt::darkCyan, 7);
    painter.setPen(pen);
    painter.setBrush(Qt::darkRed);
    CDrawSurface dc(&painter);
    const COLORREF crOld = dc.SelectBrush(RGB(1, 2, 3));
    dc.SelectPen({4, RGB(5, 6, 7)});
    neck.AllNotesOn();
    neck.DrawNeck(dc);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::darkRed));
    EXPECT_EQ(dc.SelectBrush(crOld), RGB(1, 2, 3));
    EXPECT_EQ(dc.SelectedPen().nWidth, 4);
}

TEST_F(NeckDrawingTest, NeckPictureIsThePanelCroppedAndScaled)
{
    neck.AllNotesOn();
    const QImage full = Render(neck);
    const QImage picture = RenderNeckPicture(neck);
    ASSERT_EQ(picture.size(), QSize(590, 160));
    EXPECT_EQ(picture, full.copy(10, 200, 590, 160).convertToFormat(picture.format()));
    EXPECT_EQ(RenderNeckPicture(neck, 2.0).size(), QSize(1180, 320));
}

namespace {
// The neck drawn into a panel rc of an image of the given size.
// clip: the part drawn anew, as a window's repaint of some cells gives it.
QImage RenderInPanel(CGuitarNeck& neck, const CRect& rc, QSize size, qreal dpr = 1.0, const QRegion& clip = {})
{
    QImage image(size * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(kOutside);
    QPainter painter(&image);
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    {
        CDrawSurface dc(&painter);
        DrawNeckInPanel(neck, dc, rc);
    }
    painter.end();
    return image;
}

// The neck's own panel, every part drawn anew: recorded as drawing commands,
// which copy nothing drawn before, and played back onto an image.
QImage RenderAnew(CGuitarNeck& neck)
{
    QPicture commands;
    QPainter recorder(&commands);
    PaintNeckPicture(neck, recorder);
    recorder.end();
    QImage image(neck.NeckRect().Width(), neck.NeckRect().Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, commands);
    painter.end();
    return image;
}

// The smallest rectangle holding every pixel of colour rgb (empty if none).
CRect InkBox(const QImage& image, QRgb rgb)
{
    CRect rc{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Distance(image.pixel(x, y), rgb) < 96) {
                rc.left = std::min(rc.left, x);
                rc.top = std::min(rc.top, y);
                rc.right = std::max(rc.right, x + 1);
                rc.bottom = std::max(rc.bottom, y + 1);
            }
    return rc;
}

// Share of the pixels of a and b (same size) that differ visibly.
double ShareDiffering(const QImage& a, const QImage& b)
{
    int nDiffering = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Distance(a.pixel(x, y), b.pixel(x, y)) > 96)
                ++nDiffering;
    return double(nDiffering) / (a.width() * a.height());
}

void ShowLabelledNotes(CGuitarNeck& neck)
{
    neck.SetNumFrets(24);
    neck.LabelCells(0, 0);
    neck.AllNotesOn();
}
}  // namespace

TEST_F(NeckDrawingTest, APanelOfItsOwnSizeShowsThePictureUnchangedAndLeavesTheNeckAsItWas)
{
    // The board copied from an earlier drawing has the very pixels that
    // drawing it anew gives.
    neck.SetNumFrets(24);
    EXPECT_EQ(RenderNeckPicture(neck), RenderAnew(neck));
    ShowLabelledNotes(neck);
    const QImage picture = RenderNeckPicture(neck);
    const NeckCell cellBefore = neck.Cell(2, 5);
    const NeckLengths lengthsBefore = LengthsOf(neck);
    const CRect rc{37, 51, 37 + 590, 51 + 160};
    const QImage panel = RenderInPanel(neck, rc, QSize(700, 260));
    EXPECT_EQ(panel.copy(37, 51, 590, 160), picture);
    EXPECT_EQ(neck.NeckRect(), (CRect{10, 200, 600, 360}));
    EXPECT_EQ(neck.Cell(2, 5), cellBefore);
    EXPECT_TRUE(LengthsOf(neck) == lengthsBefore);
}

TEST_F(NeckDrawingTest, ABoardFirstDrawnWholeInPlaceHasThePixelsOfItsPictureLater)
{
    // A panel of a size no other test draws: no picture of its board yet.
    neck.SetNumFrets(24);
    ShowLabelledNotes(neck);
    const CRect rc{3, 5, 3 + 611, 5 + 167};
    const QSize size(620, 180);
    const QImage whole = RenderInPanel(neck, rc, size);
    // Part of it drawn anew: the board's picture is made and that part
    // copied from it; then the whole again, all of it from the picture.
    const QRect left(3, 5, 300, 167);
    EXPECT_EQ(RenderInPanel(neck, rc, size, 1.0, QRegion(left)).copy(left), whole.copy(left));
    EXPECT_EQ(RenderInPanel(neck, rc, size), whole);
    // Another look drawn whole twice: in place, then from its picture.
    const CRect rcOther{3, 5, 3 + 607, 5 + 163};
    const QImage first = RenderInPanel(neck, rcOther, size);
    EXPECT_EQ(RenderInPanel(neck, rcOther, size), first);
    EXPECT_EQ(RenderInPanel(neck, rcOther, size), first);
}

TEST_F(NeckDrawingTest, ALargerPanelShowsTheSamePictureLarger)
{
    // Twice the size: every length doubles, so each part of the picture (the
    // board in its border, the strings, frets, markers, fret numbers and
    // notes) covers twice the width and height, twice as far from the corner.
    neck.SetNumFrets(24);
    neck.Cell(3, 5).m_bShown = 1;
    const QImage small = RenderInPanel(neck, {0, 0, 590, 160}, QSize(590, 160));
    const QImage large = RenderInPanel(neck, {0, 0, 1180, 320}, QSize(1180, 320));
    for (COLORREF cr : {kBorder, kString, kFret, kMarkerFill, kMarkerLine, kNoteBack}) {
        SCOPED_TRACE(cr);
        const CRect rcSmall = InkBox(small, Rgb(cr));
        const CRect rcLarge = InkBox(large, Rgb(cr));
        EXPECT_NEAR(rcLarge.left, 2 * rcSmall.left, 2);
        EXPECT_NEAR(rcLarge.top, 2 * rcSmall.top, 2);
        EXPECT_NEAR(rcLarge.right, 2 * rcSmall.right, 2);
        EXPECT_NEAR(rcLarge.bottom, 2 * rcSmall.bottom, 2);
    }
}

TEST_F(NeckDrawingTest, AWideLowPanelScalesByItsHeightAndKeepsTheNumbersInThePanel)
{
    neck.SetNumFrets(24);
    const CRect rc{0, 0, 1900, 240};
    const NeckLengths l = LengthsForPanel(neck, rc);
    EXPECT_EQ(l.nInset, 30);
    EXPECT_EQ(l.nBoardDrop, 15);
    EXPECT_EQ(l.nFontSize, 113);
    // The fret numbers stand in the band above the board, inside the panel.
    const QImage image = RenderInPanel(neck, rc, QSize(1900, 240));
    const CRect rcNumbers = InkBox(image.copy(0, 0, 1900, 45), Rgb(kMarkerLine));
    EXPECT_GT(rcNumbers.top, 1);
    EXPECT_LT(rcNumbers.bottom, 45);
}

TEST_F(NeckDrawingTest, OnAHighDensitySurfaceNotesAreDrawnAtItsFullResolution)
{
    ShowLabelledNotes(neck);
    // A picture at ratio 1 first, so that note pictures of that ratio are at
    // hand and must not be enlarged for the denser surface.
    RenderInPanel(neck, {0, 0, 590, 160}, QSize(590, 160));
    const QImage dense = RenderInPanel(neck, {0, 0, 590, 160}, QSize(590, 160), 2.0);
    // The same picture drawn at twice the scale: every note drawn afresh.
    const QImage scaled = RenderNeckPicture(neck, 2.0);
    ASSERT_EQ(dense.size(), scaled.size());
    // Compare the notes of the top string, where the labels are.
    const CRect& first = neck.Cell(0, 1).m_rcCell;
    const CRect& last = neck.Cell(0, 24).m_rcCell;
    const QRect band(2 * (first.left - 10), 2 * (first.top - 200), 2 * (last.right - first.left),
                     2 * first.Height());
    EXPECT_LT(ShareDiffering(dense.copy(band), scaled.copy(band)), 0.01);
}
