#pragma once
// The form's own widgets and the helpers that make them at their places in
// dialog units, each named for tests and screen readers.
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QObject>
#include <QString>
#include <functional>

#include "ui/DialogUnits.h"

class QComboBox;
class QEvent;
class QLabel;
class QPushButton;
class QWidget;

// Calls the view back when the user lets go of the tempo slider, after a drag
// or a click on its track; keyboard moves do not count.
class SliderReleaseFilter : public QObject {
public:
    SliderReleaseFilter(QObject* pParent, std::function<void()> onRelease)
        : QObject(pParent), m_onRelease(std::move(onRelease))
    {
    }

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
            // Let the slider finish its own handling first.
            QSlider* pSlider = static_cast<QSlider*>(pObj);
            pSlider->event(pEvent);
            m_onRelease();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onRelease;
};

// The tempo box asks for room for its few digits, not for the seventeen
// characters an edit box asks for by default.
class CTempoEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        const QSize hint = QLineEdit::sizeHint();
        const int nDigits = fm.horizontalAdvance(QString(maxLength(), QLatin1Char('0')));
        return {hint.width() - 17 * fm.horizontalAdvance(QLatin1Char('x')) + nDigits, hint.height()};
    }
};

QLabel* MakeStatic(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h,
                   const QString& name);
QComboBox* MakeList(CDialogLayout& layout, QWidget* pParent, int x, int y, int w, int h, const QString& name);
void MakeGroup(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h,
               const QString& name);
QPushButton* MakeButton(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h,
                        const QString& name);

// The edit's text read as a decimal number: leading blanks skipped, an
// optional sign, digits up to the first other character; no digits gives 0.
int ReadDecimal(const QString& text);
