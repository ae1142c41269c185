#include "ui/DialogUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>

namespace {
// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    return int(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

int RightOf(const QRect& rc)
{
    return rc.x() + rc.width();
}

int BottomOf(const QRect& rc)
{
    return rc.y() + rc.height();
}

// The width a drop-down list needs so that its field shows every item whole.
int ComboWidthForItems(const QComboBox* pList, int nWidth, int nHeight)
{
    QStyleOptionComboBox opt;
    opt.initFrom(pList);
    opt.editable = pList->isEditable();
    opt.rect = QRect(0, 0, nWidth, nHeight);
    const QRect field =
        pList->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, pList);
    const QFontMetrics fm(pList->font());
    int nWidest = 0;
    for (int i = 0; i < pList->count(); ++i)
        nWidest = std::max(nWidest, fm.horizontalAdvance(pList->itemText(i)));
    // The style draws the text a pixel inside the field on either side.
    return nWidth + std::max(0, nWidest + 2 - field.width());
}
}  // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    const int n52 = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = std::max(1, (n52 / 26 + 1) / 2);
    m_nBaseY = std::max(1, fm.height());
}

int CDialogUnits::X(int x) const
{
    return MulDiv(x, m_nBaseX, 4);
}

int CDialogUnits::Y(int y) const
{
    return MulDiv(y, m_nBaseY, 8);
}

QRect CDialogUnits::Rect(int x, int y, int w, int h) const
{
    const int nLeft = X(x);
    const int nTop = Y(y);
    return QRect(nLeft, nTop, X(x + w) - nLeft, Y(y + h) - nTop);
}

int DluX(int x)
{
    return CDialogUnits(QApplication::font()).X(x);
}

int DluY(int y)
{
    return CDialogUnits(QApplication::font()).Y(y);
}

QRect DluRect(int x, int y, int w, int h)
{
    return CDialogUnits(QApplication::font()).Rect(x, y, w, h);
}

void CDialogLayout::Add(QWidget* pControl, int x, int y, int w, int h)
{
    m_aItems.push_back({pControl, QRect(x, y, w, h), false, {}});
}

void CDialogLayout::AddGroup(QWidget* pGroup, int x, int y, int w, int h)
{
    m_aItems.push_back({pGroup, QRect(x, y, w, h), true, {}});
}

void CDialogLayout::FitToText(Item& item) const
{
    const QSize hint = item.pControl->sizeHint();
    QRect& rc = item.rcPx;
    if (hint.width() > rc.width())
        rc.setWidth(hint.width());
    if (hint.height() > rc.height()) {
        const int d = hint.height() - rc.height();
        rc.setTop(rc.top() - d / 2);
        rc.setHeight(hint.height());
    }
    if (const auto* pList = qobject_cast<const QComboBox*>(item.pControl))
        rc.setWidth(ComboWidthForItems(pList, rc.width(), rc.height()));
}

void CDialogLayout::MoveAlong(const CDialogUnits& units)
{
    // From left to right, so that a move passes on along the row.
    std::vector<Item*> aRow;
    for (Item& item : m_aItems)
        if (!item.bGroup && !item.pControl->isHidden())
            aRow.push_back(&item);
    std::stable_sort(aRow.begin(), aRow.end(),
                     [](const Item* a, const Item* b) { return a->rcDlu.left() < b->rcDlu.left(); });
    for (size_t i = 0; i < aRow.size(); ++i) {
        const Item& a = *aRow[i];
        for (size_t j = i + 1; j < aRow.size(); ++j) {
            Item& b = *aRow[j];
            const bool bSameRow = a.rcDlu.top() < BottomOf(b.rcDlu) && b.rcDlu.top() < BottomOf(a.rcDlu);
            // Templates let neighbours touch or overlap by a unit or two.
            if (!bSameRow || b.rcDlu.left() < RightOf(a.rcDlu) - 2)
                continue;
            // The neighbour stays put while two units or the template's
            // own gap, if smaller, remain between them.
            const int nGap = std::clamp(units.X(b.rcDlu.left()) - units.X(RightOf(a.rcDlu)), 0, units.X(2));
            const int nShift = RightOf(a.rcPx) + nGap - b.rcPx.left();
            if (nShift > 0)
                b.rcPx.translate(nShift, 0);
        }
    }
}

QSize CDialogLayout::Grown(const CDialogUnits& units, const QRect& rcOuterDlu, const QSize& size,
                           bool bSkipGroups) const
{
    // What the template's items come to on the right and below, and where
    // they come now; the margin the template leaves beyond them is kept.
    int nTemplateRight = 0;
    int nTemplateBottom = 0;
    int nRight = 0;
    int nBottom = 0;
    for (const Item& item : m_aItems) {
        if (item.pControl->isHidden() || (item.bGroup && bSkipGroups) || !rcOuterDlu.contains(item.rcDlu))
            continue;
        nTemplateRight = std::max(nTemplateRight, units.X(RightOf(item.rcDlu)));
        nTemplateBottom = std::max(nTemplateBottom, units.Y(BottomOf(item.rcDlu)));
        nRight = std::max(nRight, RightOf(item.rcPx));
        nBottom = std::max(nBottom, BottomOf(item.rcPx));
    }
    return size.expandedTo(QSize(size.width() + nRight - nTemplateRight, size.height() + nBottom - nTemplateBottom));
}

QSize CDialogLayout::Apply(const CDialogUnits& units, int w, int h)
{
    for (Item& item : m_aItems) {
        item.rcPx = units.Rect(item.rcDlu.x(), item.rcDlu.y(), item.rcDlu.width(), item.rcDlu.height());
        if (!item.bGroup)
            FitToText(item);
    }
    MoveAlong(units);
    // A group box holds the controls inside it.
    for (Item& group : m_aItems)
        if (group.bGroup)
            group.rcPx.setSize(Grown(units, group.rcDlu, group.rcPx.size(), true));
    m_nBottom = 0;
    for (const Item& item : m_aItems) {
        item.pControl->setGeometry(item.rcPx);
        if (!item.pControl->isHidden())
            m_nBottom = std::max(m_nBottom, BottomOf(item.rcPx));
    }
    return Grown(units, QRect(0, 0, w, h), units.Size(w, h), false);
}
