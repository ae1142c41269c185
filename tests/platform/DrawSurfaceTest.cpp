// The drawing surface keeps the geometry the neck is computed for.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/DrawSurface.h"

namespace {
constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 255);
constexpr COLORREF kFill = RGB(255, 0, 0);

QImage Draw(const std::function<void(CDrawSurface&)>& draw)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    {
        CDrawSurface dc(&painter);
        draw(dc);
    }
    painter.end();
    return image;
}

// Columns of row y that hold colour, as a string of '#' and '.'.
std::string Row(const QImage& image, int y, int x0, int x1, COLORREF cr)
{
    std::string s;
    for (int x = x0; x < x1; ++x)
        s += image.pixel(x, y) == ToQColor(cr).rgb() ? '#' : '.';
    return s;
}

// Rows of the image holding anything but paper.
std::pair<int, int> InkedRows(const QImage& image)
{
    int nFirst = image.height();
    int nLast = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPaper) {
                nFirst = std::min(nFirst, y);
                nLast = y;
            }
    return {nFirst, nLast};
}
}  // namespace

TEST(DrawSurface, ColoursAreBlueGreenRedWords)
{
    EXPECT_EQ(ToQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(FromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    EXPECT_EQ(RGB(0x80, 0x40, 0x00), 0x004080u);
}

TEST(DrawSurface, RectangleOutlineIsCentredOnTheEdgePixels)
{
    struct Case {
        int nPen;
        std::string row;  // columns 5..24 of a row through the middle
    };
    // Rectangle(10, 10, 20, 20): edge pixels at 10 and 19, 20 is outside.
    const Case cases[] = {
        {0, ".....#........#....."},
        {1, ".....#........#....."},
        {2, "....##.......##....."},
        {3, "....###......###...."},
    };
    for (const Case& c : cases) {
        const QImage image = Draw([&](CDrawSurface& dc) {
            dc.SelectPen({c.nPen, kInk});
            dc.SelectBrush(kFill);
            dc.Rectangle(10, 10, 20, 20);
        });
        EXPECT_EQ(Row(image, 15, 5, 25, kInk), c.row) << "pen " << c.nPen;
        EXPECT_EQ(image.pixel(12, 15), ToQColor(kFill).rgb()) << "pen " << c.nPen;
    }
}

TEST(DrawSurface, LinesOfPenZeroAreOnePixelAndLeaveOutTheirEnd)
{
    const QImage image = Draw([](CDrawSurface& dc) {
        dc.SelectPen({0, kInk});
        dc.MoveTo(10, 30);
        dc.LineTo(20, 30);
    });
    EXPECT_EQ(Row(image, 30, 8, 22, kInk), "..##########..");
    EXPECT_EQ(InkedRows(image), std::make_pair(30, 30));
}

TEST(DrawSurface, FontSizesAreTenthsOfAPointAtNinetySixDpi)
{
    EXPECT_EQ(FontPixelHeight(75), 10);
    EXPECT_EQ(FontPixelHeight(200), 26);
    EXPECT_EQ(MakeQFont({QStringLiteral("Arial"), 75}).pixelSize(), 10);
    // The face that is actually drawn with, not only the name asked for:
    // without Liberation Sans installed every text width would be off.
    EXPECT_EQ(QFontInfo(MakeQFont({QStringLiteral("Arial"), 75})).family(), QStringLiteral("Liberation Sans"));
}

TEST(DrawSurface, TabsAdvanceToMultiplesOfEightAverageWidthsFromTheStart)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    CDrawSurface dc(&painter);
    dc.SelectFont({QStringLiteral("Arial"), 100});
    const int nTab = 8 * dc.AverageCharWidth();
    ASSERT_GT(nTab, 0);
    EXPECT_EQ(dc.TabColumns(7, QStringLiteral("C\tD\tE")), (std::vector<int>{7, 7 + nTab, 7 + 2 * nTab}));
    EXPECT_EQ(dc.TabColumns(7, QStringLiteral("\t\tx")), (std::vector<int>{7, 7 + nTab, 7 + 2 * nTab}));
    // A piece longer than a stop reaches the first stop beyond its end.
    const QString strLong = QStringLiteral("WWWWWWWWWWWWWWWW");
    const int nLong = QFontMetrics(MakeQFont(dc.SelectedFont())).horizontalAdvance(strLong);
    const int nColumn = dc.TabColumns(7, strLong + QStringLiteral("\tx"))[1] - 7;
    EXPECT_EQ(nColumn % nTab, 0);
    EXPECT_GT(nColumn, nLong);
    EXPECT_LE(nColumn - nTab, nLong);
}

TEST(DrawSurface, DrawTextCentresOrTopAlignsAsAsked)
{
    struct Case {
        unsigned flags;
        int nMinFirstRow;
        int nMaxLastRow;
    };
    // A 10-pixel font in the box {0, 0, 60, 60}.
    const Case cases[] = {
        {DT_CENTER, 0, 14},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 22, 38},
    };
    for (const Case& c : cases) {
        const QImage image = Draw([&](CDrawSurface& dc) {
            dc.SelectFont({QStringLiteral("Arial"), 75});
            dc.SetTextColor(kInk);
            dc.SetBkModeTransparent();
            dc.DrawText(QStringLiteral("Hg"), {0, 0, 60, 60}, c.flags);
        });
        const auto [nFirst, nLast] = InkedRows(image);
        EXPECT_GE(nFirst, c.nMinFirstRow) << c.flags;
        EXPECT_LE(nLast, c.nMaxLastRow) << c.flags;
        EXPECT_LE(nFirst, nLast) << c.flags;
    }
}
