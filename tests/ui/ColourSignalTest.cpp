// Colour is never the only sign: the note sounding while playing is marked
// by a ring as well as by its colours, and the default colours of every
// mark stand out from the board by at least 3:1.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "support/ViewFixture.h"

namespace {
// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them, for a COLORREF (0x00BBGGRR).
double Channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(COLORREF c)
{
    return 0.2126 * Channel(c & 0xFF) + 0.7152 * Channel((c >> 8) & 0xFF) + 0.0722 * Channel((c >> 16) & 0xFF);
}
double Contrast(COLORREF a, COLORREF b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

TEST(ColourSignal, TheContrastFormulaGivesItsKnownValues)
{
    EXPECT_NEAR(Contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(0x808080, 0x808080), 1.0, 1e-9);
    // Mid grey (0x77) on white is about 4.48:1.
    EXPECT_NEAR(Contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
}

TEST(ColourSignal, EveryDefaultMarkStandsOutFromTheBoard)
{
    const CKivra01Doc doc;
    // A mark shows by its fill or by its outline and label (drawn in its
    // text colour); one of them must stand out from the board.
    const struct {
        const char* what;
        COLORREF back, text;
    } marks[] = {{"key note", doc.m_crKeyBack, doc.m_crKeyText},
                 {"other note", doc.m_crNonKeyBack, doc.m_crNonKeyText},
                 {"played note", doc.m_crHiliteBack, doc.m_crHiliteText}};
    for (const auto& m : marks)
        EXPECT_GE(std::max(Contrast(m.back, doc.m_crNeckBack), Contrast(m.text, doc.m_crNeckBack)), 3.0) << m.what;
}

TEST(ColourSignal, BlackAndWhiteRingsShowOnEveryBoard)
{
    // The focus cell and the sounding ring are drawn black and white: on any
    // board colour one of the two stands out by at least 3:1.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17) {
                const COLORREF board = COLORREF(r | g << 8 | b << 16);
                EXPECT_GE(std::max(Contrast(board, 0x000000), Contrast(board, 0xFFFFFF)), 3.0) << r << " " << g << " " << b;
            }
}

class SoundingRing : public ViewFixture {};

TEST_F(SoundingRing, ThePlayedNoteDiffersInShapeEvenInTheSameColours)
{
    // Highlight colours the same as the key note's: only the ring can tell
    // the sounding note apart.
    m_doc.m_crHiliteBack = m_doc.m_crKeyBack;
    m_doc.m_crHiliteText = m_doc.m_crKeyText;
    m_doc.m_nBPM = 600;
    CKivra01View& view = Start();
    view.resize(view.FormSize());
    const QImage before = view.grab().toImage();
    // C on string 6, fret 8 is the first note played; its place is known
    // once the neck has been drawn.
    const CRect rc = view.NeckView().ScreenCell(5, 8);
    ASSERT_GT(rc.Width(), 0);
    view.OnPlay();
    m_clock.Advance(100);
    view.Play().Player().OnTimer();
    ASSERT_TRUE(view.NeckView().Neck().Cell(5, 8).m_bSounding);
    const QImage during = view.grab().toImage();
    // The ring moves on with the next note, D on fret 10.
    m_clock.Advance(100);
    view.Play().Player().OnTimer();
    EXPECT_FALSE(view.NeckView().Neck().Cell(5, 8).m_bSounding);
    EXPECT_TRUE(view.NeckView().Neck().Cell(5, 10).m_bSounding);
    view.OnStop();
    ASSERT_EQ(before.size(), during.size());
    // Around the cell (the ring reaches a little beyond the note's box).
    const QRect around = QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-4, -4, 4, 4);
    int nChanged = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            nChanged += before.pixel(x, y) != during.pixel(x, y);
    EXPECT_GT(nChanged, 20);
}
