#include "neck/VerdictMarks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "neck/GuitarNeck.h"

unsigned VerdictColour(NeckVerdict v)
{
    switch (v) {
    case NeckVerdict::Right: return 0x1E9E3C;
    case NeckVerdict::Wrong: return 0xD42020;
    case NeckVerdict::Late:
    case NeckVerdict::Early: return 0xF08C00;
    case NeckVerdict::Missed: break;
    }
    return 0x8C8C8C;
}

QString VerdictText(const VerdictMark& mark)
{
    switch (mark.verdict) {
    case NeckVerdict::Right: return QStringLiteral("\u2713");
    case NeckVerdict::Wrong: return mark.heard;
    case NeckVerdict::Late: return QStringLiteral("\u25B6");
    case NeckVerdict::Early: return QStringLiteral("\u25C0");
    case NeckVerdict::Missed: break;
    }
    return QStringLiteral("\u2013");
}

namespace {
// Where a mark goes over its cell: its shape's box, and the box of its text.
struct MarkPlace {
    int d = 0;
    QRect box;
    QFont font;
    QRect textBox;
};

MarkPlace PlaceMark(const QFont& base, const QPaintDevice* pDevice, const CRect& rc, const VerdictMark& mark)
{
    MarkPlace p;
    const QRect cell(rc.left, rc.top, rc.Width(), rc.Height());
    p.d = std::max(4, std::min(cell.width(), cell.height()) + 4);
    p.box = QRect(cell.center().x() - p.d / 2, cell.center().y() - p.d / 2, p.d, p.d);
    p.font = base;
    p.font.setPixelSize(std::max(9, p.d / 2));
    p.font.setBold(true);
    const QFontMetrics metrics(p.font, pDevice);
    p.textBox = QRect(p.box.right() - p.d / 4, p.box.top() - p.d / 3,
                      metrics.horizontalAdvance(VerdictText(mark)) + 4, metrics.height());
    return p;
}
}  // namespace

QRect VerdictMarkArea(const QFont& font, const QPaintDevice* pDevice, const CRect& rcCell, const VerdictMark& mark)
{
    const MarkPlace p = PlaceMark(font, pDevice, rcCell, mark);
    // The pen's width and its smoothed edge around the shape, and the
    // wedge's point past the box; the text's glyphs may come from another
    // font than the one measured, and stand out of their box a little.
    const int h = p.textBox.height() / 2;
    return p.box.adjusted(-8, -4, 8, 4) | p.textBox.adjusted(-h, -h, h, h);
}

void DrawVerdictMarks(QPainter& painter, const CGuitarNeck& neck, std::span<const VerdictMark> marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const VerdictMark& mark : marks) {
        if (mark.nString < 1 || mark.nString > kMaxNeckStrings || mark.nFret < 0 || mark.nFret >= kNeckCells)
            continue;
        const CRect& rc = neck.Cell(mark.nString - 1, mark.nFret).m_rcCell;
        if (rc.Width() <= 0 || rc.Height() <= 0)
            continue;
        const QColor colour = QColor::fromRgb(VerdictColour(mark.verdict));
        const MarkPlace place = PlaceMark(painter.font(), painter.device(), rc, mark);
        const int d = place.d;
        const QRect& box = place.box;
        QPen pen(colour, 3);
        if (mark.verdict == NeckVerdict::Missed)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (mark.verdict) {
        case NeckVerdict::Right:
        case NeckVerdict::Missed: painter.drawEllipse(box); break;
        case NeckVerdict::Wrong: painter.drawRect(box); break;
        case NeckVerdict::Late:
        case NeckVerdict::Early: {
            // A wedge pointing the way the note was off: after (right of
            // the note) or before it.
            const int dir = mark.verdict == NeckVerdict::Late ? 1 : -1;
            const QPoint c = box.center();
            const QPolygon wedge({QPoint(c.x() - dir * d / 2, box.top()), QPoint(c.x() + dir * d / 2 + dir * 4, c.y()),
                                  QPoint(c.x() - dir * d / 2, box.bottom())});
            painter.drawPolygon(wedge);
            break;
        }
        }
        // The text beside the mark, on a white ground so that it reads on
        // any neck colour.
        painter.setFont(place.font);
        const QString text = VerdictText(mark);
        const QRect& textBox = place.textBox;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRect(textBox);
        painter.setPen(colour);
        painter.drawText(textBox, Qt::AlignCenter, text);
    }
    painter.restore();
}
