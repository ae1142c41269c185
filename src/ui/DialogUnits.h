#pragma once
// Dialog units, in which the form and the dialogs are laid out. A horizontal
// unit is a quarter of the dialog font's average character width, a vertical
// unit an eighth of its height, taken from the font as the platform the
// layouts were made on takes its base units: the width of "A".."Z" "a".."z"
// over 26, halved with rounding up, and the font's height. So a layout grows
// with the font it is shown in.
#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    // Given base units (average character width, height) in pixels.
    CDialogUnits(int nBaseX, int nBaseY) : m_nBaseX(nBaseX), m_nBaseY(nBaseY) {}

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }
    // Lengths and places in pixels, rounded to the nearest pixel.
    int X(int x) const;
    int Y(int y) const;
    // A rectangle at x, y of w x h units; each edge is mapped on its own, so
    // rectangles that meet in units meet in pixels.
    QRect Rect(int x, int y, int w, int h) const;
    QSize Size(int w, int h) const { return {X(w), Y(h)}; }

private:
    int m_nBaseX;
    int m_nBaseY;
};

// The units of the application's dialog font.
int DluX(int x);
int DluY(int y);
QRect DluRect(int x, int y, int w, int h);

// Places a window's controls from their rectangles in dialog units and makes
// each fit its text: a control narrower than it needs grows to the right
// (and one lower than it needs grows about its middle); a control to its
// right on the same row moves along when the grown one would reach it; a
// group box grows to hold what it holds, and the window to hold everything.
class CDialogLayout {
public:
    // A control at x, y of w x h dialog units.
    void Add(QWidget* pControl, int x, int y, int w, int h);
    // A group box; the controls inside its rectangle belong to it.
    void AddGroup(QWidget* pGroup, int x, int y, int w, int h);
    // Lays out for the units; returns the window's client size: the template
    // size of w x h units, or more when controls had to grow.
    QSize Apply(const CDialogUnits& units, int w, int h);
    // Where the lowest visible control or group ends, in pixels.
    int Bottom() const { return m_nBottom; }

private:
    struct Item {
        QWidget* pControl;
        QRect rcDlu;
        bool bGroup;
        QRect rcPx;
    };
    void FitToText(Item& item) const;
    void MoveAlong(const CDialogUnits& units);
    // size, grown as far as the visible items inside rcOuterDlu (without
    // the group boxes when bSkipGroups) reach beyond where the template has
    // them.
    QSize Grown(const CDialogUnits& units, const QRect& rcOuterDlu, const QSize& size, bool bSkipGroups) const;

    std::vector<Item> m_aItems;
    int m_nBottom = 0;
};
