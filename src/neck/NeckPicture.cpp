/*
 * Draws a neck into a painter, an image or a panel of another size. PaintNeckPicture and
 * RenderNeckPicture keep the neck's own geometry and move or scale the painter instead. Drawing
 * into a panel changes the neck itself for a moment: its rectangle and lengths are replaced,
 * DrawNeck runs, an overlay may draw on top, and the saved state goes back. The neck is therefore
 * not const here, and nothing else may read its geometry during such a drawing.
 */
#include "neck/NeckPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "neck/GuitarNeck.h"

void PaintNeckPicture(CGuitarNeck& neck, QPainter& painter)
{
    painter.save();
    painter.translate(-neck.NeckRect().left, -neck.NeckRect().top);
    {
        // The surface's scope closes before the painter is restored, so whatever its end does to
        // the painter still falls within the save.
        CDrawSurface dc(&painter);
        neck.DrawNeck(dc);
    }
    painter.restore();
}

QImage RenderNeckPicture(CGuitarNeck& neck, double scale)
{
    // At least one pixel each way, since a QImage of width or height 0 is null and cannot be
    // painted on. A panel of 590 x 160 at scale 1.5 gives 885 x 240.
    const int nWidth = qMax(1, int(std::lround(neck.NeckRect().Width() * scale)));
    const int nHeight = qMax(1, int(std::lround(neck.NeckRect().Height() * scale)));
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintNeckPicture(neck, painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

NeckLengths LengthsOf(const CGuitarNeck& neck)
{
    // The values go in by position, so their order must stay that of the fields in NeckLengths.
    return {neck.Inset(),   neck.BoardDrop(), neck.StringMargin(), neck.NumberRaise(),
            neck.NumberRaiseBottom(), neck.PenThin(), neck.PenMedium(), neck.PenThick(),
            neck.PenBorder(), neck.FontSize()};
}

namespace {
void SetLengths(CGuitarNeck& neck, const NeckLengths& l)
{
    neck.SetInset(l.nInset);
    neck.SetBoardDrop(l.nBoardDrop);
    neck.SetStringMargin(l.nStringMargin);
    neck.SetNumberRaise(l.nNumberRaise);
    neck.SetNumberRaiseBottom(l.nNumberRaiseBottom);
    neck.SetPenThin(l.nPenThin);
    neck.SetPenMedium(l.nPenMedium);
    neck.SetPenThick(l.nPenThick);
    neck.SetPenBorder(l.nPenBorder);
    neck.SetFontSize(l.nFontSize);
}

// What drawing writes into the neck, kept to be put back.
struct DrawnState {
    CRect rcNeck;
    NeckLengths lengths;
    std::int16_t nBoardWidth;
    std::int16_t nBoardHeight;
    std::array<std::array<CRect, kNeckCells>, kMaxNeckStrings> aCells;
};

DrawnState SaveState(const CGuitarNeck& neck)
{
    DrawnState s{neck.NeckRect(), LengthsOf(neck), neck.BoardWidth(), neck.BoardHeight(), {}};
    for (int r = 0; r < kMaxNeckStrings; ++r)
        for (int f = 0; f < kNeckCells; ++f)
            s.aCells[r][f] = neck.Cell(r, f).m_rcCell;
    return s;
}

void RestoreState(CGuitarNeck& neck, const DrawnState& s)
{
    // The cells go back last, so that nothing the setters before them do to the cells can remain.
    neck.SetNeckRect(s.rcNeck.left, s.rcNeck.top, s.rcNeck.right, s.rcNeck.bottom);
    SetLengths(neck, s.lengths);
    neck.RestoreBoardSize(s.nBoardWidth, s.nBoardHeight);
    for (int r = 0; r < kMaxNeckStrings; ++r)
        for (int f = 0; f < kNeckCells; ++f)
            neck.Cell(r, f).m_rcCell = s.aCells[r][f];
}
}  // namespace

NeckLengths LengthsForPanel(const CGuitarNeck& neck, const CRect& rc)
{
    const NeckLengths own = LengthsOf(neck);
    const CRect& rcOwn = neck.NeckRect();
    // An empty panel of its own would mean dividing by zero below, so its lengths are kept
    // unscaled.
    if (rcOwn.Width() <= 0 || rcOwn.Height() <= 0 || (rc.Width() == rcOwn.Width() && rc.Height() == rcOwn.Height()))
        return own;
    // From 590 x 160 to 1180 x 240 the ratios are 2 and 1.5, so k is 1.5 and a length of 10
    // becomes 15. At k 0.4 a pen of 1 rounds to 0 and is raised to 1.
    const double k = std::min(double(rc.Width()) / rcOwn.Width(), double(rc.Height()) / rcOwn.Height());
    auto scaled = [k](int n) { return int(std::lround(n * k)); };
    // A pen keeps at least a pixel, so that no line vanishes in a smaller
    // panel; the one-pixel pen of width 0 stays what it is.
    auto pen = [&scaled](int n) { return n > 0 ? std::max(1, scaled(n)) : n; };
    return {scaled(own.nInset),       scaled(own.nBoardDrop),          scaled(own.nStringMargin),
            scaled(own.nNumberRaise), scaled(own.nNumberRaiseBottom),  pen(own.nPenThin),
            pen(own.nPenMedium),      pen(own.nPenThick),              pen(own.nPenBorder),
            scaled(own.nFontSize)};
}

namespace {
// The neck drawn to fill rc, its overlay on it, and where its cells were
// drawn into pDrawnCells where one is given; the neck's own geometry is
// left as it was.
void DrawFillingPanel(CGuitarNeck& neck, CDrawSurface& dc, const CRect& rc, NeckCellRects* pDrawnCells,
                      const std::function<void(const CGuitarNeck&)>& overlay)
{
    const DrawnState saved = SaveState(neck);
    // Must come before SetNeckRect: the scale is taken against the neck's own panel, and with rc
    // already set both sizes would be equal and nothing would be scaled.
    const NeckLengths lengths = LengthsForPanel(neck, rc);
    neck.SetNeckRect(rc.left, rc.top, rc.right, rc.bottom);
    SetLengths(neck, lengths);
    neck.DrawNeck(dc);
    // The overlay and the copy of the cells both need the panel's geometry, so they come before
    // RestoreState. An empty std::function tests false and is not called.
    if (overlay)
        overlay(neck);
    if (pDrawnCells)
        for (int r = 0; r < kMaxNeckStrings; ++r)
            for (int f = 0; f < kNeckCells; ++f)
                (*pDrawnCells)[size_t(r)][size_t(f)] = neck.Cell(r, f).m_rcCell;
    RestoreState(neck, saved);
}
}  // namespace

void DrawNeckInPanel(CGuitarNeck& neck, CDrawSurface& dc, const CRect& rc,
                     const std::function<void(const CGuitarNeck&)>& overlay)
{
    DrawFillingPanel(neck, dc, rc, nullptr, overlay);
}

void DrawNeckInPanel(CGuitarNeck& neck, CDrawSurface& dc, const CRect& rc, NeckCellRects& drawnCells,
                     const std::function<void(const CGuitarNeck&)>& overlay)
{
    DrawFillingPanel(neck, dc, rc, &drawnCells, overlay);
}
