// The listening tools of the Play menu: the tuner and Check My Chord, each a
// window of its own beside the form, fed the guitar and the preferences
// when opened; what they change goes back into the preferences.
#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "patterns/FormState.h"
#include "ui/ChordCheckDialog.h"
#include "ui/Kivra01View.h"
#include "ui/TunerDialog.h"

void CKivra01App::OnTuner()
{
    if (!m_pTuner) {
        m_pTuner = new CTunerDialog(m_pFrame.get());
        m_pTuner->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pTuner, &CTunerDialog::referenceChanged, this, [this](int nA4) {
            m_prefs.nReferenceA4 = nA4;
            m_prefs.Write(*m_pSettings);
        });
    }
    m_pTuner->SetGuitar(m_prefs.tuning, m_prefs.nCapo);
    m_pTuner->SetReference(m_prefs.nReferenceA4);
    m_pTuner->show();
    m_pTuner->raise();
    m_pTuner->activateWindow();
    m_pTuner->Listen(m_prefs.captureDevice.toUtf8());
}

void CKivra01App::OnCheckChord()
{
    if (!m_pChordCheck) {
        m_pChordCheck = new CChordCheckDialog(m_pFrame.get());
        m_pChordCheck->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pChordCheck, &CChordCheckDialog::lenientChanged, this, [this](bool bLenient) {
            m_prefs.bChordLenient = bLenient;
            m_prefs.Write(*m_pSettings);
        });
    }
    const FormState& state = GetView()->State();
    std::vector<ChordString> voicing;
    if (HasChord(state))
        for (const StrumString& s : StrumVoicing(state))
            voicing.push_back({s.nString, s.nFret, s.nMidi});
    m_pChordCheck->SetChord(QString::fromStdString(ChosenChord(state).strName), voicing);
    m_pChordCheck->SetLenient(m_prefs.bChordLenient);
    m_pChordCheck->SetDevice(m_prefs.captureDevice.toUtf8());
    m_pChordCheck->show();
    m_pChordCheck->raise();
    m_pChordCheck->activateWindow();
}
