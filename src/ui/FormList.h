#pragma once
// A list of the form that keeps a picture of what lies beneath it: the
// form's ground and the group box around it. A new choice repaints the
// list, and Qt first repaints whatever its rounded corners let through;
// the group box's frame, drawn from an image the style loads anew each
// time, and its caption's layout cost more than the list itself. The
// picture is drawn by the same painting as the window's, into an image of
// the window's own format, so its pixels are the window's; it is drawn
// anew when anything beneath could look different.
#include <QComboBox>
#include <QImage>
#include <vector>

class CFormList : public QComboBox {
public:
    explicit CFormList(QWidget* pParent);

    // What lies beneath the list, as the window paints it there.
    const QImage& Underlay();

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // A widget under the list, with what its looks depend on.
    struct Beneath {
        const QWidget* pWidget;
        QRect rc;
        bool bEnabled;
        qint64 nPalette;
        const QStyle* pStyle;
        QString text;
        bool operator==(const Beneath&) const = default;
    };
    std::vector<QWidget*> WidgetsBeneath() const;

    // Until its first paint the list is painted over what lies beneath it,
    // as any list is.
    bool m_bPaintedOnce = false;
    std::vector<Beneath> m_underlayKey;
    QImage m_underlay;
};
