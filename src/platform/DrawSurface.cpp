#include "platform/DrawSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRectF>

QColor ToQColor(COLORREF cr)
{
    return QColor(int(cr & 0xFF), int((cr >> 8) & 0xFF), int((cr >> 16) & 0xFF));
}

COLORREF FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

int FontPixelHeight(int nTenthsOfPoint)
{
    return nTenthsOfPoint * kScreenPixelsPerInch / 720;
}

QFont MakeQFont(const CFontSpec& spec)
{
    QFont font;
    // Liberation Sans has Arial's metrics; naming it directly keeps the text
    // the same width whatever the fontconfig aliases say.
    const bool bArial = spec.strFace.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0;
    font.setFamily(bArial ? QStringLiteral("Liberation Sans") : spec.strFace);
    font.setPixelSize(qMax(1, FontPixelHeight(spec.nTenthsOfPoint)));
    font.setWeight(QFont::Normal);
    return font;
}

CDrawSurface::CDrawSurface(QPainter* pPainter)
    : m_pPainter(pPainter), m_qFont(MakeQFont(m_font))
{
    // Whatever is drawn through the surface, the caller gets its painter back
    // as it handed it over.
    m_pPainter->save();
    m_pPainter->setBackgroundMode(Qt::TransparentMode);
}

CDrawSurface::~CDrawSurface()
{
    m_pPainter->restore();
}

CPenSpec CDrawSurface::SelectPen(const CPenSpec& pen)
{
    const CPenSpec old = m_pen;
    m_pen = pen;
    return old;
}

COLORREF CDrawSurface::SelectBrush(COLORREF cr)
{
    const COLORREF old = m_crBrush;
    m_crBrush = cr;
    return old;
}

CFontSpec CDrawSurface::SelectFont(const CFontSpec& font)
{
    const CFontSpec old = m_font;
    if (font.strFace != m_font.strFace || font.nTenthsOfPoint != m_font.nTenthsOfPoint)
        m_qFont = MakeQFont(font);
    m_font = font;
    return old;
}

void CDrawSurface::ApplyPen()
{
    // Width 0 is the one-pixel pen whatever the painter's scale (cosmetic).
    QPen pen(ToQColor(m_pen.cr));
    pen.setWidth(qMax(0, m_pen.nWidth));
    pen.setCosmetic(m_pen.nWidth <= 0);
    pen.setJoinStyle(Qt::MiterJoin);
    // Flat caps leave out the end point of a line, as the line calls do.
    pen.setCapStyle(Qt::FlatCap);
    m_pPainter->setPen(pen);
}

void CDrawSurface::ApplyBrush()
{
    m_pPainter->setBrush(ToQColor(m_crBrush));
}

void CDrawSurface::ApplyFont()
{
    m_pPainter->setFont(m_qFont);
}

void CDrawSurface::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    ApplyPen();
    ApplyBrush();
    // Without smoothing, Qt puts a one-pixel outline of a QRect on its edge
    // pixels and spreads wider pens symmetrically with the spare pixel to the
    // right and below: the outline is centred on {left, top, right-1, bottom-1}.
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void CDrawSurface::Ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    ApplyPen();
    ApplyBrush();
    // Smoothed, so the outline is centred on the pixel centres of the
    // bounding box's edge pixels.
    m_pPainter->setRenderHint(QPainter::Antialiasing, true);
    m_pPainter->drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
}

void CDrawSurface::MoveTo(int x, int y)
{
    m_nCurX = x;
    m_nCurY = y;
}

void CDrawSurface::LineTo(int x, int y)
{
    ApplyPen();
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->drawLine(QPoint(m_nCurX, m_nCurY), QPoint(x, y));
    MoveTo(x, y);
}

void CDrawSurface::DrawText(const QString& text, const CRect& rc, unsigned flags)
{
    int align = (flags & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    // Vertical centring only applies to a single line, as with the DT_ flags.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        align |= Qt::AlignVCenter;
    else
        align |= Qt::AlignTop;
    if (flags & DT_SINGLELINE)
        align |= Qt::TextSingleLine;
    ApplyFont();
    m_pPainter->setPen(ToQColor(m_crText));
    const QRect box(rc.left, rc.top, rc.Width(), rc.Height());
    if (!(flags & DT_SINGLELINE)) {
        m_pPainter->drawText(box, align, text);
        return;
    }
    // One line: place it ourselves, which spares a text layout per label
    // (a full neck draws 150 of them).
    const QFontMetrics fm(m_qFont);
    const int width = fm.horizontalAdvance(text);
    const int x = (flags & DT_CENTER) ? box.left() + (box.width() - width) / 2 : box.left();
    const int top = (align & Qt::AlignVCenter) ? box.top() + (box.height() - fm.height()) / 2 : box.top();
    const bool clip = width > box.width() || fm.height() > box.height();
    if (clip) {
        m_pPainter->save();
        m_pPainter->setClipRect(box, Qt::IntersectClip);
    }
    m_pPainter->drawText(QPoint(x, top + fm.ascent()), text);
    if (clip)
        m_pPainter->restore();
}

std::vector<int> CDrawSurface::TabColumns(int x, const QString& text) const
{
    const QFontMetrics fm(m_qFont);
    const int nTab = qMax(1, 8 * AverageCharWidth());
    std::vector<int> aColumns;
    int nCur = x;
    const QStringList segments = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            nCur = x + ((nCur - x) / nTab + 1) * nTab;
        aColumns.push_back(nCur);
        nCur += fm.horizontalAdvance(segments[i]);
    }
    return aColumns;
}

void CDrawSurface::TabbedTextOut(int x, int y, const QString& text)
{
    const std::vector<int> aColumns = TabColumns(x, text);
    const QStringList segments = text.split(QLatin1Char('\t'));
    ApplyFont();
    m_pPainter->setPen(ToQColor(m_crText));
    // y is the top of the text line; Qt draws at the baseline.
    const int nBaseline = y + m_pPainter->fontMetrics().ascent();
    for (qsizetype i = 0; i < segments.size(); ++i)
        if (!segments[i].isEmpty())
            m_pPainter->drawText(QPoint(aColumns[size_t(i)], nBaseline), segments[i]);
}

int CDrawSurface::AverageCharWidth() const
{
    // The classic average width: lower-case letters and the space weighted by
    // how often they occur in text. Fonts today store an average over all
    // their glyphs, which is wider and would spread tab columns further than
    // the layout was made for.
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                     56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
    const QFontMetricsF metrics(m_qFont);
    qreal total = 0;
    for (int i = 0; i < 26; ++i)
        total += metrics.horizontalAdvance(QChar('a' + i)) * kWeights[i];
    total += metrics.horizontalAdvance(QLatin1Char(' ')) * kWeights[26];
    return qRound(total / 1000.0);
}

void CDrawSurface::SetTextColor(COLORREF cr)
{
    m_crText = cr;
}

void CDrawSurface::SetBkModeTransparent()
{
    m_pPainter->setBackgroundMode(Qt::TransparentMode);
}
