// The form's side of the neck configuration dialog.
#include <QCheckBox>
#include <algorithm>

#include "document/Preferences.h"
#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "ui/DlgConfig.h"
#include "ui/Kivra01View.h"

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

// The dialog edits a copy; document and neck change only on OK. A pattern
// that is playing goes on playing.
void CKivra01View::OnConfigureGuitarNeck()
{
    CKivra01Doc& doc = *GetDocument();
    CDlgConfig dlg(LooksOf(doc), MinFretsFor(m_selection.PlayNotes(), m_selection.PlayCount(), State().nFretOffset),
                   window());
    dlg.setFont(font());
    if (dlg.DoModal() != QDialog::Accepted)
        return;

    doc.SetModifiedFlag();
    // The player reads the highlight colours from the document.
    SetLooks(doc, dlg.Looks());
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    ApplyLooks(m_neckView.Neck(), dlg.Looks());
    RefreshNeck();
}
