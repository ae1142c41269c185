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

void CopyToDialog(const CKivra01Doc& doc, CDlgConfig& dlg)
{
    dlg.m_crBorder = doc.m_crBorder;
    dlg.m_crNeckBack = doc.m_crNeckBack;
    dlg.m_crFret = doc.m_crFret;
    dlg.m_crString = doc.m_crString;
    dlg.m_crNonKeyText = doc.m_crNonKeyText;
    dlg.m_crNonKeyBack = doc.m_crNonKeyBack;
    dlg.m_crKeyText = doc.m_crKeyText;
    dlg.m_crKeyBack = doc.m_crKeyBack;
    dlg.m_nNumFrets = doc.m_nNumFrets;
    dlg.m_nKeyShape = doc.m_nKeyShape;
    dlg.m_nNonKeyShape = doc.m_nNonKeyShape;
    dlg.m_nNoteDisplay = doc.m_nNoteDisplay;
    dlg.m_bFretMarkers = doc.m_bFretMarkers;
    dlg.m_crHiliteBack = doc.m_crHiliteBack;
    dlg.m_crHiliteText = doc.m_crHiliteText;
}

// The fields the neck is drawn with, in the order they go back.
void CopyNeckFieldsBack(const CDlgConfig& dlg, CKivra01Doc& doc)
{
    doc.m_crBorder = dlg.m_crBorder;
    doc.m_crNeckBack = dlg.m_crNeckBack;
    doc.m_crFret = dlg.m_crFret;
    doc.m_crString = dlg.m_crString;
    doc.m_crNonKeyText = dlg.m_crNonKeyText;
    doc.m_crNonKeyBack = dlg.m_crNonKeyBack;
    doc.m_crKeyText = dlg.m_crKeyText;
    doc.m_crKeyBack = dlg.m_crKeyBack;
    doc.m_nNumFrets = dlg.m_nNumFrets;
    doc.m_nKeyShape = dlg.m_nKeyShape;
    doc.m_nNonKeyShape = dlg.m_nNonKeyShape;
    doc.m_nNoteDisplay = dlg.m_nNoteDisplay;
}

}  // namespace

// The dialog edits a copy; document and neck change only on OK. A pattern
// that is playing goes on playing.
void CKivra01View::OnConfigureGuitarNeck()
{
    CKivra01Doc& doc = *GetDocument();
    CDlgConfig dlg(window());
    dlg.setFont(font());
    CopyToDialog(doc, dlg);
    dlg.m_nMinFrets = MinFretsFor(m_selection.PlayNotes(), m_selection.PlayCount(), State().nFretOffset);
    if (dlg.DoModal() != QDialog::Accepted)
        return;

    doc.SetModifiedFlag();
    CopyNeckFieldsBack(dlg, doc);
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    // The player reads the highlight colours from the document.
    doc.m_bFretMarkers = dlg.m_bFretMarkers;
    doc.m_crHiliteBack = dlg.m_crHiliteBack;
    doc.m_crHiliteText = dlg.m_crHiliteText;
    ApplyDocumentLooks(m_neckView.Neck(), doc);
    RefreshNeck();
}

