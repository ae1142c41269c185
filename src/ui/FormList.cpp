#include "ui/FormList.h"

#include <QBackingStore>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QTimer>

namespace {
QImage::Format WindowFormat(QWidget* pWidget)
{
    QBackingStore* pStore = pWidget->window()->backingStore();
    const QPaintDevice* pDevice = pStore ? pStore->paintDevice() : nullptr;
    return pDevice && pDevice->devType() == QInternal::Image ? static_cast<const QImage*>(pDevice)->format()
                                                             : QImage::Format_ARGB32_Premultiplied;
}
}  // namespace

CFormList::CFormList(QWidget* pParent) : QComboBox(pParent) {}

bool CFormList::event(QEvent* pEvent)
{
    const bool bDone = QComboBox::event(pEvent);
    // The style, polishing the list, takes the attribute away again.
    if (m_bPaintedOnce && !testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent);
    return bDone;
}

void CFormList::paintEvent(QPaintEvent* pEvent)
{
    // The first paint, mostly the window's first, draws what lies beneath
    // the list as it draws the rest of the window; the picture is drawn
    // right after it, once the window is up.
    if (!m_bPaintedOnce) {
        QComboBox::paintEvent(pEvent);
        m_bPaintedOnce = true;
        setAttribute(Qt::WA_OpaquePaintEvent);
        QTimer::singleShot(0, this, [this] { Underlay(); });
        return;
    }
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), Underlay());
    }
    QComboBox::paintEvent(pEvent);
}

std::vector<QWidget*> CFormList::WidgetsBeneath() const
{
    // The parent's children are painted in their order: those before the
    // list lie beneath it.
    std::vector<QWidget*> widgets;
    for (QObject* pChild : parentWidget()->children()) {
        if (pChild == this)
            break;
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        if (pWidget && !pWidget->isWindow() && pWidget->isVisible() && pWidget->geometry().intersects(geometry()))
            widgets.push_back(pWidget);
    }
    return widgets;
}

const QImage& CFormList::Underlay()
{
    const auto lookOf = [](const QWidget* pWidget) {
        const auto* pGroup = qobject_cast<const QGroupBox*>(pWidget);
        return Beneath{pWidget, pWidget->geometry(), pWidget->isEnabled(), qint64(pWidget->palette().cacheKey()),
                       pWidget->style(), pGroup ? pGroup->title() : QString()};
    };
    QWidget* pParent = parentWidget();
    const std::vector<QWidget*> widgets = WidgetsBeneath();
    // The parent's entry stands for its ground, under the list's place.
    std::vector<Beneath> key{lookOf(pParent)};
    key.front().rc = geometry();
    for (const QWidget* pWidget : widgets)
        key.push_back(lookOf(pWidget));
    const QImage::Format format = WindowFormat(this);
    const qreal dpr = devicePixelRatioF();
    if (key == m_underlayKey && m_underlay.format() == format && m_underlay.devicePixelRatio() == dpr)
        return m_underlay;
    m_underlay = QImage((QSizeF(size()) * dpr).toSize(), format);
    m_underlay.setDevicePixelRatio(dpr);
    m_underlay.fill(Qt::transparent);
    pParent->render(&m_underlay, QPoint(0, 0), QRegion(geometry()), QWidget::DrawWindowBackground);
    for (QWidget* pWidget : widgets) {
        const QRect part = pWidget->geometry().intersected(geometry());
        pWidget->render(&m_underlay, part.topLeft() - pos(), QRegion(part.translated(-pWidget->pos())),
                        QWidget::DrawChildren);
    }
    m_underlayKey = std::move(key);
    return m_underlay;
}
