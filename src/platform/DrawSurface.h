#pragma once
// A drawing surface over QPainter with the semantics the neck geometry relies
// on: Rectangle and Ellipse exclude right and bottom, a pen of width 0 draws
// one pixel, fonts are given in tenths of a point and converted at 96 pixels
// per inch, DrawText takes DT_ flags, TabbedTextOut has a stop every eight
// average character widths counted from the line's own x.
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
QColor ToQColor(COLORREF cr);
COLORREF FromQColor(const QColor& c);

// Screen resolution used to turn point sizes into pixel heights, whatever the
// surface.
constexpr int kScreenPixelsPerInch = 96;
// Height in pixels of a font of nTenthsOfPoint.
int FontPixelHeight(int nTenthsOfPoint);

enum DrawTextFlags : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_VCENTER = 0x4,
    DT_SINGLELINE = 0x20,
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

struct CPenSpec {
    int nWidth = 1;
    COLORREF cr = 0;
};

struct CFontSpec {
    QString strFace = QStringLiteral("Arial");
    int nTenthsOfPoint = 80;
};

// The Qt font of a face and size in tenths of a point ("Arial" is drawn as
// Liberation Sans, which has the same metrics).
QFont MakeQFont(const CFontSpec& spec);

class CDrawSurface {
public:
    // The painter is not owned; it must outlive the surface.
    explicit CDrawSurface(QPainter* pPainter);
    ~CDrawSurface();
    CDrawSurface(const CDrawSurface&) = delete;
    CDrawSurface& operator=(const CDrawSurface&) = delete;

    // Selecting returns what was selected before, so callers restore it.
    CPenSpec SelectPen(const CPenSpec& pen);
    COLORREF SelectBrush(COLORREF cr);
    CFontSpec SelectFont(const CFontSpec& font);

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void DrawText(const QString& text, const CRect& rc, unsigned flags);
    // Draws a line whose TABs advance to the next multiple of eight average
    // character widths counted from x; y is the top of the line.
    void TabbedTextOut(int x, int y, const QString& text);
    // Where TabbedTextOut starts each TAB-separated piece of text.
    std::vector<int> TabColumns(int x, const QString& text) const;
    int AverageCharWidth() const;

    void SetTextColor(COLORREF cr);
    void SetBkModeTransparent();

    QPainter* Painter() const { return m_pPainter; }
    CPenSpec SelectedPen() const { return m_pen; }
    COLORREF SelectedBrush() const { return m_crBrush; }
    CFontSpec SelectedFont() const { return m_font; }
    COLORREF TextColor() const { return m_crText; }

private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();

    QPainter* m_pPainter;
    CPenSpec m_pen;
    COLORREF m_crBrush = 0xFFFFFF;
    CFontSpec m_font;
    QFont m_qFont;  // m_font made once per selection, not per text
    COLORREF m_crText = 0;
    int m_nCurX = 0;
    int m_nCurY = 0;
};
