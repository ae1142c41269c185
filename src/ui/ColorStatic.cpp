/*
 * Fills the whole widget with one stored colour; setting a new colour schedules the repaint that
 * shows it.
 */
#include "ui/ColorStatic.h"

#include <QPainter>

CColorStatic::CColorStatic(QWidget* pParent)
    : QFrame(pParent), m_crSwatch(FromQColor(palette().color(QPalette::Button)))
{
}

void CColorStatic::SetBackColor(COLORREF cr)
{
    m_crSwatch = cr;
    update();
}

void CColorStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_crSwatch));
}
