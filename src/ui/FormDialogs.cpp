#include "ui/FormDialogs.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "document/Kivra01Doc.h"
#include "ui/DlgChords.h"
#include "ui/DlgConfig.h"

namespace {
constexpr int kFewestFrets = 12;

// The fewest frets the dialog may offer: as many as the play list reaches,
// never fewer than 12.
int MinFretsFor(const PatternNote* aNotes, int nCount, int nFretOffset)
{
    int nMin = kFewestFrets;
    for (int i = 0; i < nCount; ++i)
        nMin = std::max(nMin, nFretOffset + aNotes[i].nFret);
    return nMin;
}

}  // namespace

CFormDialogs::CFormDialogs(CSelection& selection, std::function<void(const SelectionChange&)> show,
                           QWidget* pDialogParent)
    : QObject(pDialogParent), m_selection(selection), m_show(std::move(show)), m_pDialogParent(pDialogParent)
{
}

void CFormDialogs::OnViewChords()
{
    const FormState& s = m_selection.State();
    CDlgChords dlg(s.nKey, s.nScaleType, s.nMode, s.nChordDegree, s.bChordSeventh, m_pDialogParent->window());
    if (dlg.exec() == QDialog::Accepted)
        ChooseChord(dlg.Degree(), dlg.Seventh());
}

void CFormDialogs::ChooseChord(int nDegree, bool bSeventh)
{
    m_show(m_selection.ChooseChord(nDegree, bSeventh));
    emit chordChosen();
}

void CFormDialogs::SetArpeggioOnly(bool bOn)
{
    m_show(m_selection.ChooseArpeggioOnly(bOn));
}

// The dialog edits a copy; document and neck change only on OK. A pattern
// that is playing goes on playing.
void CFormDialogs::OnConfigureGuitarNeck(CKivra01Doc& doc)
{
    CDlgConfig dlg(LooksOf(doc),
                   MinFretsFor(m_selection.PlayNotes(), m_selection.PlayCount(), m_selection.State().nFretOffset),
                   m_pDialogParent->window());
    dlg.setFont(m_pDialogParent->font());
    if (dlg.DoModal() != QDialog::Accepted)
        return;
    doc.SetModifiedFlag();
    // The player reads the highlight colours from the document.
    SetLooks(doc, dlg.Looks());
    emit looksChosen(dlg.Looks());
}
