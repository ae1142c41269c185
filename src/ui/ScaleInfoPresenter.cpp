#include "ui/ScaleInfoPresenter.h"

#include <QCheckBox>

#include "document/Preferences.h"
#include "patterns/Selection.h"
#include "ui/ScaleInfoDialog.h"

namespace {
// The lines for the current selection; the mode's lines only while the
// window's check box (before it opens: the preference) asks for them.
ScaleInfoText ScaleInfoFor(const FormState& state, bool bModeLines)
{
    ScaleInfoText text = BuildScaleInfoText(state.nKey, state.nScaleType, bModeLines ? IntervalRootMode(state) : 0);
    // The chords of the key, once a chord is chosen.
    if (HasChord(state))
        text.strChords = BuildChordsLine(state.nKey, state.nScaleType, state.nMode, state.bChordSeventh);
    return text;
}
}  // namespace

CScaleInfoPresenter::CScaleInfoPresenter(const CSelection& selection, QWidget* pForm)
    : QObject(pForm), m_selection(selection), m_pForm(pForm)
{
}

void CScaleInfoPresenter::Open()
{
    if (m_pDlg) {
        m_pDlg->raise();
        m_pDlg->activateWindow();
        m_pDlg->setFocus();
        return;
    }
    auto* pDlg = new CScaleInfoDialog(m_pForm->window());
    pDlg->setFont(m_pForm->font());
    connect(pDlg, &CScaleInfoDialog::closed, this, [this] { m_pDlg = nullptr; });
    connect(pDlg, &CScaleInfoDialog::modeLinesToggled, this, &CScaleInfoPresenter::OnModeLines);
    m_pDlg = pDlg;
    const bool bModeLines = !m_pPrefs || m_pPrefs->bScaleInfoModeLines;
    pDlg->SetModeLinesChecked(bModeLines);
    pDlg->OnScaleInfoUpdate(ScaleInfoFor(m_selection.State(), bModeLines));
    pDlg->MoveToTemplatePosition();
    pDlg->show();
}

// The window always shows the scale from the key's tonic, whatever the mode;
// a mode of the major scale other than Ionian adds its own lines below.
void CScaleInfoPresenter::Update()
{
    if (!m_pDlg)
        return;
    m_pDlg->OnScaleInfoUpdate(ScaleInfoFor(m_selection.State(), m_pDlg->ModeLinesChecked()));
}

void CScaleInfoPresenter::OnModeLines(bool bOn)
{
    if (m_pDlg)
        m_pDlg->OnScaleInfoUpdate(ScaleInfoFor(m_selection.State(), bOn));
    emit modeLinesToggled(bOn);
}
