// The form's side of the chords of the key: the chord whose tones the
// pattern marks and Arpeggio Only. The drone and the strum are the play
// controller's.
#include "ui/DlgChords.h"
#include "ui/Kivra01View.h"

void CKivra01View::OnViewChords()
{
    const FormState& s = State();
    CDlgChords dlg(s.nKey, s.nScaleType, s.nMode, s.nChordDegree, s.bChordSeventh, window());
    if (dlg.exec() == QDialog::Accepted)
        ChooseChord(dlg.Degree(), dlg.Seventh());
}

void CKivra01View::ChooseChord(int nDegree, bool bSeventh)
{
    ShowChange(m_selection.ChooseChord(nDegree, bSeventh));
    m_scaleInfo.Update();
    emit chordChosen(HasChord(State()));
}

void CKivra01View::SetArpeggioOnly(bool bOn)
{
    ShowChange(m_selection.ChooseArpeggioOnly(bOn));
}
