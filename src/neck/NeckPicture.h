#pragma once
#include <functional>
// The neck picture on its own, cropped to the neck's panel (for the README,
// PNG and SVG export), and the neck drawn into a panel of another size (the
// screen, where the panel grows with the window).
#include <QImage>
#include <array>

#include "neck/GuitarNeck.h"
#include "platform/DrawSurface.h"

class CGuitarNeck;
class QPainter;

// Draws the neck with the panel's top-left corner at the painter's origin.
void PaintNeckPicture(CGuitarNeck& neck, QPainter& painter);
// The neck as an image of its panel's size times scale (590 x 160 at the
// default size and scale 1).
QImage RenderNeckPicture(CGuitarNeck& neck, double scale = 1.0);

// The lengths of a neck picture besides its panel.
struct NeckLengths {
    int nInset = 0;
    int nBoardDrop = 0;
    int nStringMargin = 0;
    int nNumberRaise = 0;
    int nNumberRaiseBottom = 0;
    int nPenThin = 0;
    int nPenMedium = 0;
    int nPenThick = 0;
    int nPenBorder = 0;
    int nFontSize = 0;  // tenths of a point
    bool operator==(const NeckLengths&) const = default;
};
NeckLengths LengthsOf(const CGuitarNeck& neck);
// The neck's lengths for a panel rc: its own, scaled by how much larger rc
// is than its own panel (the smaller of the two ratios), so that a larger
// panel shows the same picture larger. A panel of its own size keeps them.
NeckLengths LengthsForPanel(const CGuitarNeck& neck, const CRect& rc);

// Draws the neck in panel rc with the lengths for that panel, and leaves the
// neck as it was: its own panel, lengths, board size and note cells.
// overlay, when given, draws over the neck while its cells are where the
// panel puts them.
void DrawNeckInPanel(CGuitarNeck& neck, CDrawSurface& dc, const CRect& rc,
                     const std::function<void(const CGuitarNeck&)>& overlay = {});
// The note cells as a drawing left them, string by string.
using NeckCellRects = std::array<std::array<CRect, kNeckCells>, kMaxNeckStrings>;
// As above, and where the note cells were drawn in the panel.
void DrawNeckInPanel(CGuitarNeck& neck, CDrawSurface& dc, const CRect& rc, NeckCellRects& drawnCells,
                     const std::function<void(const CGuitarNeck&)>& overlay = {});
