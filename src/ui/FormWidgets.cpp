// The form's own widgets and the helpers that make and place them.
#include "ui/FormWidgets.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <cctype>
#include <tuple>

#include "ui/FormList.h"

namespace {
// Height of a closed drop-down list, whatever the template gives for the
// opened list.
constexpr int kComboHeightDlu = 12;

// A group box that lays out its caption only when the caption is to be
// drawn: a list inside the group repaints the group beneath it at every
// change of its choice, far from the caption, and shaping the caption's
// text anew each time was much of that repaint.
class CFormGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* pEvent) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        if (!pEvent->region().intersects(CaptionArea(option)))
            option.subControls &= ~QStyle::SC_GroupBoxLabel;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }

private:
    // Where the caption may leave pixels: its rectangle, and a margin for
    // the focus frame and the glyphs' smoothed edges.
    QRect CaptionArea(const QStyleOptionGroupBox& option)
    {
        const auto key = std::make_tuple(size(), title(), font(), style(), isEnabled());
        if (key != m_captionKey) {
            const int nMargin = fontMetrics().height();
            m_rcCaption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this)
                              .adjusted(-nMargin, -nMargin, nMargin, nMargin);
            m_captionKey = key;
        }
        return m_rcCaption;
    }

    std::tuple<QSize, QString, QFont, QStyle*, bool> m_captionKey;
    QRect m_rcCaption;
};

}  // namespace

QLabel* MakeStatic(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h,
                   const QString& name)
{
    auto* pLabel = new QLabel(text, pParent);
    pLabel->setObjectName(name);
    layout.Add(pLabel, x, y, w, h);
    return pLabel;
}

QComboBox* MakeList(CDialogLayout& layout, QWidget* pParent, int x, int y, int w, int h, const QString& name)
{
    auto* pList = new CFormList(pParent);
    pList->setObjectName(name);
    layout.Add(pList, x, y, w, kComboHeightDlu);
    pList->setMaxVisibleItems(std::max(4, (h - kComboHeightDlu) / 8));
    return pList;
}

void MakeGroup(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h,
               const QString& name)
{
    auto* pGroup = new CFormGroup(text, pParent);
    pGroup->setObjectName(name);
    layout.AddGroup(pGroup, x, y, w, h);
    pGroup->setFocusPolicy(Qt::NoFocus);
}

QPushButton* MakeButton(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h,
                        const QString& name)
{
    auto* pButton = new QPushButton(text, pParent);
    pButton->setObjectName(name);
    layout.Add(pButton, x, y, w, h);
    return pButton;
}


// The edit's text read as a decimal number: leading blanks skipped, an
// optional sign, digits up to the first other character; no digits gives 0.
int ReadDecimal(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    int i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        negative = bytes[i++] == '-';
    long value = 0;
    while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i])) && value < 100000)
        value = value * 10 + (bytes[i++] - '0');
    return int(negative ? -value : value);
}
