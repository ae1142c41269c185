#pragma once
// A colour swatch beside a colour button of the configuration dialog: a
// static control that paints its whole area in the colour it was given.
#include <QFrame>

#include "platform/DrawSurface.h"

class CColorStatic : public QFrame {
    Q_OBJECT
public:
    // Starts in the button-face colour, so a swatch not yet given a colour
    // does not show.
    explicit CColorStatic(QWidget* pParent = nullptr);

    // Shows cr from the next paint on.
    void SetBackColor(COLORREF cr);
    COLORREF GetBackColor() const { return m_crSwatch; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    COLORREF m_crSwatch;
};
