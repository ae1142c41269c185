#pragma once
// The neck on the form: the neck model, the panel that gives it a keyboard
// and a screen reader, where each cell was last drawn, and the repaint of
// only what changed. The form places the panel and paints; the neck view
// asks the form's widget for the repaints (QWidget::update) and nothing more.
#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

#include "neck/GuitarNeck.h"
#include "neck/NeckPicture.h"
#include "neck/NeckRepaint.h"
#include "neck/VerdictMarks.h"

class CDrawSurface;
class CNeckPanel;
class CSelection;
class QPainter;
class QRegion;
class QWidget;

// The neck's label mode for the configuration dialog's choice.
int NeckDisplayFor(int nNoteDisplay);

class CNeckView : public QObject, public INeckWindow {
    Q_OBJECT
public:
    // pForm: the widget the neck is painted on. playNote sounds a cell's
    // note; marks gives the verdict marks drawn over the notes.
    CNeckView(QWidget* pForm, const CSelection& selection, std::function<void(int nRow, int nFret)> playNote,
              std::function<const std::vector<VerdictMark>&()> marks);
    ~CNeckView() override;

    // The panel, made in the form's tab order.
    void CreatePanel();
    CGuitarNeck& Neck() { return m_Neck; }
    const CGuitarNeck& Neck() const { return m_Neck; }
    CNeckPanel* PanelWidget() const { return m_pPanel; }
    // The neck's panel on the form (see CKivra01View's layout).
    const CRect& PanelRect() const { return m_rcPanel; }
    // The panel moved or resized: its old and new places repainted.
    void SetPanelRect(const CRect& rc);
    // Where a note cell was last drawn on the form (row 0 is string 1).
    const CRect& ScreenCell(int nRow, int nFret) const { return m_aScreenCells[size_t(nRow)][size_t(nFret)]; }

    // Repaints, once the handling of the change is over, only the cells
    // whose notes or marks changed, or the whole panel when the board did.
    void RedrawNeck() override;
    // The neck and the marks over it, when region reaches the panel; the
    // marks are written in the painter's font.
    void Draw(CDrawSurface& dc, QPainter& painter, const QRegion& region);
    // The whole panel repainted.
    void UpdatePanel();

private:
    // Compares what the neck shows now with what was last asked for, and
    // asks for the cells that differ.
    void UpdateChanged();

    QWidget* m_pForm;
    const CSelection& m_selection;
    std::function<void(int, int)> m_playNote;
    std::function<const std::vector<VerdictMark>&()> m_marks;
    CGuitarNeck m_Neck;
    CNeckPanel* m_pPanel = nullptr;
    NeckCellRects m_aScreenCells{};
    CRect m_rcPanel;
    // What the panel was last asked to show, for RedrawNeck.
    bool m_bCheckPosted = false;
    NeckShown m_shown;
    std::vector<VerdictMark> m_marksShown;
    CRect m_rcPanelShown;
};
