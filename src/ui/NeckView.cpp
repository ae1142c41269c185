#include "ui/NeckView.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "patterns/Selection.h"
#include "platform/DrawSurface.h"
#include "ui/NeckPanel.h"

namespace {
// The marks' font, as the form's title leaves it with the painter.
const CFontSpec kMarkFont{QStringLiteral("Arial"), 200};

QRect ToQRect(const CRect& rc)
{
    return {rc.left, rc.top, rc.Width(), rc.Height()};
}
}  // namespace

int NeckDisplayFor(int nNoteDisplay)
{
    return nNoteDisplay == 0 ? 0 : (nNoteDisplay == 2 ? 2 : 1);
}

CNeckView::CNeckView(QWidget* pForm, const CSelection& selection, std::function<void(int, int)> playNote,
                     std::function<const std::vector<VerdictMark>&()> marks)
    : QObject(pForm),
      m_pForm(pForm),
      m_selection(selection),
      m_playNote(std::move(playNote)),
      m_marks(std::move(marks))
{
}

CNeckView::~CNeckView()
{
    // The panel may lose the focus while QWidget takes the form down, when
    // the form is no longer whole: it must not ask for the cells.
    if (m_pPanel)
        m_pPanel->ForgetCells();
}

void CNeckView::CreatePanel()
{
    CNeckPanel::Host host;
    host.neck = [this]() -> const CGuitarNeck& { return m_Neck; };
    host.state = [this]() -> const FormState& { return m_selection.State(); };
    host.playNote = [this](int nRow, int nFret) { m_playNote(nRow, nFret); };
    host.cellRect = [this](int nRow, int nFret) { return ScreenCell(nRow, nFret); };
    m_pPanel = new CNeckPanel(m_pForm, std::move(host));
}

void CNeckView::SetPanelRect(const CRect& rc)
{
    if (rc == m_rcPanel)
        return;
    UpdatePanel();
    m_rcPanel = rc;
    m_pPanel->setGeometry(ToQRect(rc));
    UpdatePanel();
    // The panel is repainted whole in its new place, as it shows now: the
    // next change repaints only what it touches, as before a maximised
    // window's first key.
    m_rcPanelShown = rc;
}

void CNeckView::UpdatePanel()
{
    m_pForm->update(ToQRect(m_rcPanel));
}

void CNeckView::RedrawNeck()
{
    // A change is many model steps (clear, relabel, each note marked), each
    // asking for a repaint: the comparison runs once, after the last, and
    // before the window's repaint, which Qt posts at a lower priority.
    if (m_bCheckPosted)
        return;
    m_bCheckPosted = true;
    QMetaObject::invokeMethod(this, &CNeckView::UpdateChanged, Qt::QueuedConnection);
}

void CNeckView::UpdateChanged()
{
    m_bCheckPosted = false;
    NeckShown now = ShownOf(m_Neck);
    const std::vector<VerdictMark>& marks = m_marks();
    // Before the first paint no cell has its place yet.
    const bool bPlaced = ScreenCell(0, 1).Width() > 0;
    if (!bPlaced || m_rcPanel != m_rcPanelShown || !SameBoard(now, m_shown)) {
        UpdatePanel();
    } else {
        // One rectangle around the parts within the panel: the window system
        // takes a few large rectangles faster than many small ones (measured
        // again on a maximised window: the cells themselves, some 26
        // rectangles and two thirds of the pixels, took longer from the key
        // to the X server), and gathering the parts as a region cost more
        // than all the rest of the comparison.
        const QRect panel = ToQRect(m_rcPanel);
        QRect changed;
        for (int r = 0; r < kMaxNeckStrings; ++r)
            for (int f = 1; f < kNeckCells; ++f)
                if (now.aNotes[size_t(r)][size_t(f)] != m_shown.aNotes[size_t(r)][size_t(f)] &&
                    ScreenCell(r, f).Width() > 0)
                    changed |= NoteArea(ScreenCell(r, f)) & panel;
        // A mark gone and one come; a mark that stays stays as it is.
        const auto markArea = [this](const VerdictMark& mark) {
            const bool bOnNeck = mark.nString >= 1 && mark.nString <= kMaxNeckStrings && mark.nFret >= 0 &&
                                 mark.nFret < kNeckCells;
            return bOnNeck ? VerdictMarkArea(MakeQFont(kMarkFont), m_pForm, ScreenCell(mark.nString - 1, mark.nFret),
                                             mark)
                           : QRect();
        };
        for (const VerdictMark& mark : m_marksShown)
            if (std::find(marks.begin(), marks.end(), mark) == marks.end())
                changed |= markArea(mark) & panel;
        for (const VerdictMark& mark : marks)
            if (std::find(m_marksShown.begin(), m_marksShown.end(), mark) == m_marksShown.end())
                changed |= markArea(mark) & panel;
        m_pForm->update(changed);
    }
    m_shown = std::move(now);
    m_marksShown = marks;
    m_rcPanelShown = m_rcPanel;
}

void CNeckView::Draw(CDrawSurface& dc, QPainter& painter, const QRegion& region)
{
    // A repaint beside the neck, as of what lies beneath a list of the
    // form, leaves the neck alone.
    if (!region.intersects(ToQRect(m_rcPanel)))
        return;
    // The verdicts of a checked pass over the notes.
    const std::vector<VerdictMark>& marks = m_marks();
    if (marks.empty())
        DrawNeckInPanel(m_Neck, dc, m_rcPanel, m_aScreenCells);
    else
        DrawNeckInPanel(m_Neck, dc, m_rcPanel, m_aScreenCells,
                        [&](const CGuitarNeck& neck) { DrawVerdictMarks(painter, neck, marks); });
}
