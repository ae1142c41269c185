// The neck picture: panel, fingerboard, strings, frets, fret markers with
// their numbers, and every shown note. Screen, image and printer all draw it
// through DrawNeck.
#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>

#include "neck/GuitarNeck.h"
#include "neck/NeckRepaint.h"

void ComputeFretWidths(int nBoardWidth, int nFrets, std::span<int> aWidths)
{
    if (nFrets < 1 || aWidths.size() < size_t(nFrets))
        return;
    const int nBase = int(nBoardWidth * 0.04);
    const int nSum = nFrets * (nFrets + 1) / 2;
    const int nRest = nBoardWidth - nFrets * nBase;
    const int q = nRest / nSum;
    const int r = nRest % nSum;
    for (int i = 0; i < nFrets; ++i) {
        // Each fret is wider than the next by q; what the steps leave over
        // is shared out evenly, the odd pixels going to the frets by the nut.
        aWidths[i] = nBase + (nFrets - i) * q + r / nFrets + (i < r % nFrets ? 1 : 0);
    }
}

namespace {
// Where one DrawNeck puts things; it lives only for the call.
struct NeckGeometry {
    CRect rcBoard;
    int y0 = 0;  // the top string
    int B = 0;   // string spacing
    int n = 0;   // frets drawn
    std::array<int, kMaxNeckFrets> w{};  // fret widths from the nut
    std::array<int, kMaxNeckFrets> x{};  // fret lines; x[n-1] is the board's right edge
    // A left-handed neck: everything across the board is mirrored about its
    // middle, after it has been placed as for a right-handed one.
    bool bMirror = false;

    // An edge (of a box, right exclusive) at x, across the board.
    int EdgeX(int nX) const { return bMirror ? rcBoard.left + rcBoard.right - nX : nX; }
    // A line at x covers the pixel column x and spreads to both sides of it,
    // so its mirror stands one pixel left of the mirrored edge.
    int LineX(int nX) const { return bMirror ? rcBoard.left + rcBoard.right - 1 - nX : nX; }
    CRect Across(const CRect& rc) const
    {
        return bMirror ? CRect{EdgeX(rc.right), rc.top, EdgeX(rc.left), rc.bottom} : rc;
    }
};

// The square centred in rc: the longer sides move in by half the difference.
CRect CentredSquare(CRect rc)
{
    const int w = rc.Width();
    const int h = rc.Height();
    if (w > h) {
        rc.left += (w - h) / 2;
        rc.right -= (w - h) / 2;
    } else {
        rc.top += (h - w) / 2;
        rc.bottom -= (h - w) / 2;
    }
    return rc;
}

CRect Offset(CRect rc, int dx, int dy)
{
    return {rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy};
}

void DrawRect(CDrawSurface& dc, const CRect& rc)
{
    dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
}

void DrawEllipse(CDrawSurface& dc, const CRect& rc)
{
    dc.Ellipse(rc.left, rc.top, rc.right, rc.bottom);
}

NeckGeometry BoardGeometry(const CGuitarNeck& neck)
{
    NeckGeometry g;
    const CRect& rc = neck.NeckRect();
    g.rcBoard = {rc.left + neck.Inset(), rc.top + neck.Inset() + neck.BoardDrop(), rc.right - neck.Inset(),
                 rc.bottom - neck.Inset() + neck.BoardDrop()};
    g.y0 = g.rcBoard.top + neck.StringMargin();
    g.B = (g.rcBoard.Height() - 2 * neck.StringMargin()) / std::max(1, neck.StringCount() - 1);
    g.n = neck.DrawnFrets();
    g.bMirror = neck.LeftHanded();
    ComputeFretWidths(g.rcBoard.Width(), g.n, g.w);
    int nX = g.rcBoard.left;
    for (int i = 0; i < g.n; ++i) {
        nX += g.w[i];
        g.x[i] = nX;
    }
    return g;
}

void DrawStrings(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g)
{
    // The two high strings thin, the middle two medium, the low two thick;
    // other string counts by the same thirds.
    const int aWidths[kNeckStrings] = {neck.PenThin(),   neck.PenThin(),  neck.PenMedium(),
                                       neck.PenMedium(), neck.PenThick(), neck.PenThick()};
    const int nStrings = neck.StringCount();
    for (int s = 0; s < nStrings; ++s) {
        dc.SelectPen({aWidths[s * kNeckStrings / nStrings], neck.StringColor()});
        const int y = g.y0 + s * g.B;
        dc.MoveTo(g.rcBoard.left, y);
        dc.LineTo(g.rcBoard.left + g.rcBoard.Width(), y);
    }
}

void DrawFrets(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g)
{
    dc.SelectPen({neck.PenThick(), neck.FretColor()});
    // The last fret ends at the board's edge, which the border already draws.
    for (int i = 0; i < g.n - 1; ++i) {
        dc.MoveTo(g.LineX(g.x[i]), g.rcBoard.top);
        dc.LineTo(g.LineX(g.x[i]), g.rcBoard.bottom);
    }
}

// The marker box and the number box above it of fret o + 1, for even o.
std::pair<CRect, CRect> MarkerBoxes(const CGuitarNeck& neck, const NeckGeometry& g, int o)
{
    const int nInsetX = int((g.x[o] - g.x[o - 1]) * 0.2);
    const int nInsetY = int(g.B * 0.2);
    // A string's spacing centred across the board: between the third and
    // fourth of six strings.
    const int nTop = g.y0 + (neck.StringCount() - 1) * g.B / 2 - g.B / 2;
    const CRect rcMarker = CentredSquare({g.x[o - 1] + nInsetX, nTop + nInsetY, g.x[o] - nInsetX,
                                          nTop + g.B - nInsetY});
    const int nHalfBoard = neck.BoardHeight() / 2;
    const CRect rcNumber{rcMarker.left, rcMarker.top - neck.NumberRaise() - nHalfBoard, rcMarker.right,
                         rcMarker.bottom - neck.NumberRaiseBottom() - nHalfBoard};
    return {rcMarker, rcNumber};
}

// One marker per fret o + 1 for even o; fret 11's marker moves on to fret 12
// as the double marker, so fret 13 (o = 12) carries none.
void DrawMarker(CDrawSurface& dc, const NeckGeometry& g, int o, const std::pair<CRect, CRect>& boxes)
{
    auto [rcMarker, rcNumber] = boxes;
    if (o == 10 && g.n >= 12) {
        rcMarker = g.Across(Offset(rcMarker, g.w[11], 0));
        rcNumber = g.Across(Offset(rcNumber, g.w[11], 0));
        dc.DrawText(QStringLiteral("12"), rcNumber, DT_CENTER);
        DrawEllipse(dc, Offset(rcMarker, 0, -g.B));
        DrawEllipse(dc, Offset(rcMarker, 0, g.B));
        return;
    }
    dc.DrawText(QString::number(o + 1), g.Across(rcNumber), DT_CENTER);
    DrawEllipse(dc, g.Across(rcMarker));
}

void DrawMarkers(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g)
{
    dc.SelectBrush(neck.MarkerFillColor());
    dc.SelectPen({neck.PenThin(), neck.MarkerLineColor()});
    dc.SetTextColor(neck.MarkerLineColor());
    dc.SetBkModeTransparent();
    for (int o = 2; o < g.n; o += 2)
        if (o != 12)
            DrawMarker(dc, g, o, MarkerBoxes(neck, g, o));
}

// Half the side of every note box: the square of the narrowest cell, the
// last fret of the bottom string, so all notes of a picture are one size.
int NoteHalfSize(const CGuitarNeck& neck, const NeckGeometry& g)
{
    const CRect& rc = neck.Cell(neck.StringCount() - 1, g.n).m_rcCell;
    const CRect sq = CentredSquare({0, 0, rc.Width(), rc.Height()});
    return sq.Height() / 2;
}

void SetCellRects(CGuitarNeck& neck, const NeckGeometry& g)
{
    for (int s = 0; s < neck.StringCount(); ++s) {
        const int nTop = g.y0 + s * g.B - g.B / 2;
        for (int f = 1; f <= g.n; ++f) {
            const int nLeft = f == 1 ? g.rcBoard.left : g.x[f - 2];
            neck.Cell(s, f).m_rcCell = g.Across({nLeft, nTop, g.x[f - 1], nTop + g.B});
        }
    }
    // An open string's note stands just before the nut, a note's width
    // wide, inside the panel as far as the panel's margin allows.
    const int D = NoteHalfSize(neck, g);
    const int cx = std::max(neck.NeckRect().left + D + 1, g.rcBoard.left - neck.PenBorder() - D - 1);
    for (int s = 0; s < neck.StringCount(); ++s) {
        const int nTop = g.y0 + s * g.B - g.B / 2;
        neck.Cell(s, 0).m_rcCell = g.Across({cx - D, nTop, cx + D, nTop + g.B});
    }
}

// The note's box and label, drawn at the box's place.
void PaintNote(CDrawSurface& dc, const NeckCell& cell, const CRect& rcBox, bool bSmallBar)
{
    const CPenSpec oldPen = dc.SelectPen({1, cell.m_crText});
    const COLORREF oldBrush = dc.SelectBrush(cell.m_crBack);
    dc.SetTextColor(cell.m_crText);
    if (bSmallBar || cell.m_nShape == 0)
        DrawRect(dc, rcBox);
    else if (cell.m_nShape == 1)
        DrawEllipse(dc, rcBox);
    if (cell.m_nDisplay != 2)
        dc.DrawText(QString::fromStdString(cell.m_strLabel), rcBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// On a picture of pixels, what looks like something drawn before is copied
// from a small image of it: the board with its strings, frets and markers
// stays the same while the notes change, and a full neck repeats a few dozen
// note looks 150 times; drawing each anew (smoothed outlines, shaped labels)
// would cost most of the picture's time, the more so the larger the neck.
// Printers and scaled painters draw everything anew.
bool DrawsOnPixels(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const int type = device ? device->devType() : 0;
    return (type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget) &&
           painter.transform().type() <= QTransform::TxTranslate;
}

// On a high-density screen a picture has as many pixels as the screen gives
// it, so it is copied pixel for pixel rather than enlarged.
qreal PixelRatio(const CDrawSurface& dc)
{
    return dc.Painter()->device()->devicePixelRatioF();
}

QImage* NewPicture(int nWidth, int nHeight, qreal dpr, QImage::Format format)
{
    auto* pPicture = new QImage(qCeil(nWidth * dpr), qCeil(nHeight * dpr), format);
    pPicture->setDevicePixelRatio(dpr);
    return pPicture;
}

// Everything a note picture shows; equal looks give equal pictures.
struct NoteLook {
    int nShape;
    int nWidth;
    int nHeight;
    COLORREF crBack;
    COLORREF crText;
    int nFontSize;
    qreal dpr;
    std::string strLabel;  // empty when the note shows none
    bool operator==(const NoteLook&) const = default;
};

size_t qHash(const NoteLook& k, size_t seed = 0)
{
    return qHashMulti(seed, k.nShape, k.nWidth, k.nHeight, k.crBack, k.crText, k.nFontSize, k.dpr,
                      QByteArrayView(k.strLabel.data(), qsizetype(k.strLabel.size())));
}

void DrawNoteFromPicture(CDrawSurface& dc, const NeckCell& cell, const CRect& rcBox)
{
    // A few hundred looks of a large neck, in kilobytes.
    static QCache<NoteLook, QImage> s_pictures(32 * 1024);
    constexpr int kMargin = 2;  // room for the outline's smoothed edge
    const NoteLook look{cell.m_nShape, rcBox.Width(), rcBox.Height(), cell.m_crBack, cell.m_crText,
                        dc.SelectedFont().nTenthsOfPoint, PixelRatio(dc),
                        cell.m_nDisplay != 2 ? cell.m_strLabel : std::string()};
    QImage* pPicture = s_pictures.object(look);
    if (!pPicture) {
        pPicture = NewPicture(look.nWidth + 2 * kMargin, look.nHeight + 2 * kMargin, look.dpr,
                              QImage::Format_ARGB32_Premultiplied);
        pPicture->fill(Qt::transparent);
        QPainter painter(pPicture);
        CDrawSurface surface(&painter);
        surface.SelectFont(dc.SelectedFont());
        surface.SetBkModeTransparent();
        PaintNote(surface, cell, {kMargin, kMargin, kMargin + look.nWidth, kMargin + look.nHeight}, false);
        s_pictures.insert(look, pPicture, qMax(1, int(pPicture->sizeInBytes() / 1024)));
    }
    dc.Painter()->drawImage(QPoint(rcBox.left - kMargin, rcBox.top - kMargin), *pPicture);
}

void DrawOneNote(CDrawSurface& dc, const NeckCell& cell, int D, bool bReusePictures, bool bMirror)
{
    const CRect& rc = cell.m_rcCell;
    // The middle of a cell of odd width rounds towards the nut.
    const int cx = bMirror ? rc.right - rc.Width() / 2 : rc.left + rc.Width() / 2;
    const int cy = rc.top + rc.Height() / 2;
    if (cell.m_nShape == 2) {
        // The small rectangle: a bar inside the cell rather than a square.
        PaintNote(dc, cell, {rc.left + 10, rc.top + 7, rc.right - 10, rc.bottom - 7}, true);
        return;
    }
    const CRect rcBox{cx - D, cy - D, cx + D, cy + D};
    if (bReusePictures)
        DrawNoteFromPicture(dc, cell, rcBox);
    else
        PaintNote(dc, cell, rcBox, false);
}

// The sounding note's ring around its box: black and white, so that it
// shows on any board and in any highlight colours.
void DrawSoundingRing(CDrawSurface& dc, const NeckCell& cell, int D, bool bMirror)
{
    const CRect& rc = cell.m_rcCell;
    const int cx = bMirror ? rc.right - rc.Width() / 2 : rc.left + rc.Width() / 2;
    const int cy = rc.top + rc.Height() / 2;
    QPainter* pPainter = dc.Painter();
    pPainter->save();
    pPainter->setBrush(Qt::NoBrush);
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    const int R = D + 3;
    pPainter->setPen(QPen(Qt::black, 3));
    pPainter->drawEllipse(QPoint(cx, cy), R, R);
    pPainter->setPen(QPen(Qt::white, 1));
    pPainter->drawEllipse(QPoint(cx, cy), R, R);
    pPainter->restore();
}

// The part of a picture of pixels being drawn anew: a window repainting
// the cells a change touched clips its painter to them. Empty: all of it.
QRegion PixelsDrawn(const QPainter& painter, bool bPixels)
{
    return bPixels && painter.hasClipping() ? painter.clipRegion() : QRegion();
}

void DrawNotes(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g, bool bReuse, const QRegion& clip)
{
    const int D = NoteHalfSize(neck, g);
    dc.SetBkModeTransparent();
    // Open-string cells (fret 0) are drawn only where a pattern placed its
    // notes on open strings, the nut in view; a note wholly outside the part
    // drawn anew would leave no pixel.
    const int nFirst = neck.OpenStringNotes() && neck.Capo() == 0 ? 0 : 1;
    for (int s = 0; s < neck.StringCount(); ++s)
        for (int f = nFirst; f <= g.n; ++f)
            if (neck.Cell(s, f).m_bShown == 1 && (clip.isEmpty() || clip.intersects(NoteArea(neck.Cell(s, f).m_rcCell)))) {
                DrawOneNote(dc, neck.Cell(s, f), D, bReuse, g.bMirror);
                if (neck.Cell(s, f).m_bSounding)
                    DrawSoundingRing(dc, neck.Cell(s, f), D, g.bMirror);
            }
}

// The capo: a bar across every string, just behind its fret.
void DrawCapo(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g)
{
    const int c = neck.Capo();
    if (c < 1 || c > g.n)
        return;
    const int nWidth = std::max(3, g.w[size_t(c - 1)] / 5);
    const int nRight = g.x[size_t(c - 1)] - nWidth / 2;
    dc.SelectPen({1, 0x000000});
    dc.SelectBrush(0x404040);
    DrawRect(dc, g.Across({nRight - nWidth, g.rcBoard.top + 1, nRight, g.rcBoard.bottom - 1}));
}

// The open strings' names beside the nut, for a guitar not in standard
// tuning.
void DrawOpenNames(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g)
{
    if (!neck.NamesAtNut())
        return;
    dc.SetBkModeTransparent();
    dc.SetTextColor(0x000000);
    const int nLeft = neck.NeckRect().left;
    for (int s = 0; s < neck.StringCount(); ++s) {
        const int y = g.y0 + s * g.B;
        const CRect rc{nLeft, y - g.B / 2, g.rcBoard.left - neck.PenBorder(), y + g.B / 2};
        const CRect rcName = g.bMirror ? CRect{g.rcBoard.right + neck.PenBorder(), rc.top,
                                               neck.NeckRect().right, rc.bottom}
                                       : rc;
        dc.DrawText(QString::fromStdString(neck.ShownNoteName(neck.OpenName(s))), rcName,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// The panel, a white field with a thin black edge, and the board on it with
// its strings, frets and markers: all that the notes are drawn on.
void DrawBoard(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g)
{
    dc.SelectPen({1, 0x000000});
    dc.SelectBrush(0xFFFFFF);
    DrawRect(dc, neck.NeckRect());
    dc.SelectPen({neck.PenBorder(), neck.BorderColor()});
    dc.SelectBrush(neck.NeckBackColor());
    DrawRect(dc, g.rcBoard);
    DrawStrings(dc, neck, g);
    DrawFrets(dc, neck, g);
    if (neck.FretMarkers())
        DrawMarkers(dc, neck, g);
    DrawCapo(dc, neck, g);
}

// Everything the board's picture shows; equal looks give equal pictures.
struct BoardLook {
    std::array<std::int64_t, 24> aValues;
    qreal dpr;
    bool operator==(const BoardLook&) const = default;
};

size_t qHash(const BoardLook& k, size_t seed = 0)
{
    return qHashMulti(seed, qHashRange(k.aValues.begin(), k.aValues.end()), k.dpr);
}

BoardLook LookOfBoard(const CGuitarNeck& neck, const NeckGeometry& g, qreal dpr)
{
    const CRect& rc = neck.NeckRect();
    return {{rc.Width(), rc.Height(), neck.Inset(), neck.BoardDrop(), neck.StringMargin(), neck.NumberRaise(),
             neck.NumberRaiseBottom(), neck.PenThin(), neck.PenMedium(), neck.PenThick(), neck.PenBorder(),
             neck.FontSize(), neck.NeckBackColor(), neck.BorderColor(), neck.StringColor(), neck.FretColor(),
             neck.MarkerFillColor(), neck.MarkerLineColor(), neck.FretMarkers() != 0, g.n, neck.BoardHeight(),
             neck.LeftHanded(), neck.StringCount(), neck.Capo()},
            dpr};
}

// The board's picture holds the panel: it stands in for the drawing where
// nothing of the board reaches beyond the panel, as on screen. A printout's
// board runs to the panel's edges, with the numbers standing above it.
bool BoardStaysInPanel(const CGuitarNeck& neck, const NeckGeometry& g)
{
    const CRect& rc = neck.NeckRect();
    const int nPen = neck.PenBorder();
    if (rc.Width() <= 0 || rc.Height() <= 0 || g.rcBoard.left - nPen < rc.left || g.rcBoard.right + nPen > rc.right ||
        g.rcBoard.top - nPen < rc.top || g.rcBoard.bottom + nPen > rc.bottom)
        return false;
    return !neck.FretMarkers() || g.n <= 2 || MarkerBoxes(neck, g, 2).second.top >= rc.top;
}

// False where the board is better drawn in place: the first time a board of
// its look is drawn whole (a window's first paint), making the picture and
// copying it would double the work. The picture is made when such a board is
// drawn whole a second time, or when part of it is first drawn anew.
bool DrawBoardFromPicture(CDrawSurface& dc, const CGuitarNeck& neck, const NeckGeometry& g, const QRegion& clip)
{
    // A few screens' worth of boards, in kilobytes.
    static QCache<BoardLook, QImage> s_pictures(64 * 1024);
    // The looks drawn whole once, in place, and not yet as a picture.
    static QCache<BoardLook, bool> s_drawnInPlace(64);
    const CRect& rc = neck.NeckRect();
    const BoardLook look = LookOfBoard(neck, g, PixelRatio(dc));
    QImage* pPicture = s_pictures.object(look);
    const QRect panel(rc.left, rc.top, rc.Width(), rc.Height());
    if (!pPicture && (clip.isEmpty() || QRegion(panel).subtracted(clip).isEmpty()) &&
        !s_drawnInPlace.contains(look)) {
        s_drawnInPlace.insert(look, new bool(true));
        return false;
    }
    if (!pPicture) {
        // The panel covers its whole picture; drawn where it stands, moved
        // to the picture's corner, so the pixels are those drawn in place.
        pPicture = NewPicture(rc.Width(), rc.Height(), look.dpr, QImage::Format_RGB32);
        QPainter painter(pPicture);
        painter.translate(-rc.left, -rc.top);
        {
            CDrawSurface surface(&painter);
            surface.SelectFont(dc.SelectedFont());
            DrawBoard(surface, neck, g);
        }
        painter.end();
        s_pictures.insert(look, pPicture, qMax(1, int(pPicture->sizeInBytes() / 1024)));
    }
    if (clip.isEmpty() || look.dpr != 1.0) {
        dc.Painter()->drawImage(panel.topLeft(), *pPicture);
        return true;
    }
    // Only the parts drawn anew, each copied on its own: the cost follows
    // the cells repainted, not the board.
    for (const QRect& part : clip.intersected(panel))
        dc.Painter()->drawImage(part.topLeft(), *pPicture, part.translated(-panel.topLeft()));
    return true;
}

// Keeps the surface's selections and the painter as the caller had them.
class CSurfaceStateGuard {
public:
    explicit CSurfaceStateGuard(CDrawSurface& dc)
        : m_dc(dc), m_pen(dc.SelectedPen()), m_crBrush(dc.SelectedBrush()), m_font(dc.SelectedFont()),
          m_crText(dc.TextColor())
    {
        m_dc.Painter()->save();
    }
    ~CSurfaceStateGuard()
    {
        m_dc.SelectPen(m_pen);
        m_dc.SelectBrush(m_crBrush);
        m_dc.SelectFont(m_font);
        m_dc.SetTextColor(m_crText);
        m_dc.Painter()->restore();
    }
    CSurfaceStateGuard(const CSurfaceStateGuard&) = delete;
    CSurfaceStateGuard& operator=(const CSurfaceStateGuard&) = delete;

private:
    CDrawSurface& m_dc;
    CPenSpec m_pen;
    COLORREF m_crBrush;
    CFontSpec m_font;
    COLORREF m_crText;
};
}  // namespace

void CGuitarNeck::DrawNeck(CDrawSurface& dc)
{
    CSurfaceStateGuard guard(dc);
    dc.SelectFont({QStringLiteral("Arial"), m_nFontSize});
    const NeckGeometry g = BoardGeometry(*this);
    m_nBoardWidth = std::int16_t(g.rcBoard.Width());
    m_nBoardHeight = std::int16_t(g.rcBoard.Height());
    const bool bPixels = DrawsOnPixels(*dc.Painter());
    const QRegion clip = PixelsDrawn(*dc.Painter(), bPixels);
    if (bPixels && BoardStaysInPanel(*this, g)) {
        if (!DrawBoardFromPicture(dc, *this, g, clip)) {
            // In place, leaving the surface as the picture would have.
            CSurfaceStateGuard keep(dc);
            DrawBoard(dc, *this, g);
        }
    } else {
        DrawBoard(dc, *this, g);
    }
    DrawOpenNames(dc, *this, g);
    SetCellRects(*this, g);
    DrawNotes(dc, *this, g, bPixels, clip);
}
