#pragma once
// The neck's place on the form as a widget of its own, over the picture the
// form draws: it takes the keyboard focus (Tab reaches it), moves a focus
// cell over strings and frets with the arrow keys, plays the focused note
// with Enter, and is the neck's accessible object: a screen reader reads the
// selection as its description, the marked notes string by string as its
// children, and the focused or sounding note as its value. It paints only
// the focus cell; mouse clicks go on to the form below.
#include <QWidget>
#include <array>
#include <functional>

#include "neck/GuitarNeck.h"
#include "patterns/FormState.h"

class CNeckPanel : public QWidget {
    Q_OBJECT
public:
    struct Host {
        std::function<const CGuitarNeck&()> neck;
        std::function<const FormState&()> state;
        // Sounds one note of the neck (row 0 is string 1, neck fret).
        std::function<void(int nRow, int nFret)> playNote;
        // Where a cell was last drawn, in the parent's coordinates.
        std::function<CRect(int nRow, int nFret)> cellRect;
    };
    CNeckPanel(QWidget* pParent, Host host);
    ~CNeckPanel() override;

    const CGuitarNeck& Neck() const { return m_host.neck(); }
    const FormState& State() const { return m_host.state(); }
    CRect CellRect(int nRow, int nFret) const { return m_host.cellRect ? m_host.cellRect(nRow, nFret) : CRect{}; }
    // The view going away: its cells are no longer asked for (the focus
    // leaving the panel while the view is taken down repaints it whole).
    void ForgetCells() { m_host.cellRect = nullptr; }

    // The focus cell: row 0 is string 1, frets 1 to the drawn frets.
    int FocusRow() const { return m_nRow; }
    int FocusFret() const { return m_nFret; }
    void SetFocusCell(int nRow, int nFret);
    // What the neck says now: the focus cell, or the note sounding.
    const QString& Spoken() const { return m_strSpoken; }
    // A note of the play list starts sounding: said to the screen reader.
    void AnnounceSounding(int nString, int nFret);
    // The selection or the marks changed: the description and children too.
    void SelectionChanged();

    // Installs the accessible interfaces of the neck (once per program).
    static void InstallAccessibleFactory();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    friend class CNeckAccessible;
    void Say(const QString& text);
    void ClampFocusCell();
    // Where the focus cell's outline is drawn, in the panel; empty before
    // the neck was first drawn.
    QRect FocusOutline() const;
    void UpdateFocusOutline();

    Host m_host;
    int m_nRow = 0;
    int m_nFret = 1;
    QString m_strSpoken;
    // The accessible strings, registered with Qt's accessibility, which
    // owns them; their ids, to take them back with the panel.
    std::array<unsigned, kMaxNeckStrings> m_aStringIds{};
};
