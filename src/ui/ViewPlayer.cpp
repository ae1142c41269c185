// The form's side of the player and the check: the Play and Stop buttons,
// Check My Playing, the tempo slider and edit and the Sound list hand over to
// the play controller, whose player steps on a fixed grid; each step it shows
// is drawn here, the note that sounded in its own colours and the one that
// sounds now highlighted. The rooms' signals are connected here.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <cctype>

#include "document/Preferences.h"
#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "platform/MessageBox.h"
#include "playback/MidiOut.h"
#include "playback/SoundList.h"
#include "ui/FormWidgets.h"
#include "ui/Kivra01View.h"
#include "ui/NeckPanel.h"


void CKivra01View::SetPreferences(const Preferences* pPrefs)
{
    m_pPrefs = pPrefs;
    m_play.SetPreferences(pPrefs);
    m_check.SetPreferences(pPrefs);
    m_scaleInfo.SetPreferences(pPrefs);
}

void CKivra01View::ConnectRooms()
{
    connect(&m_play, &CPlayController::soundStatus, this, &CKivra01View::soundStatus);
    connect(&m_play, &CPlayController::stepShown, this, [this](const PatternNote& last, const PatternNote& next) {
        DrawPlayNote(last, false);
        DrawPlayNote(next, true);
    });
    // The speed trainer's tempo shows in the slider and the edit; the
    // document keeps the tempo the training started from.
    connect(&m_play, &CPlayController::tempoShown, this, &CKivra01View::ShowTempo);
    connect(&m_play, &CPlayController::passEnded, this, [this](int nBpm) { m_practice.LogPass(nBpm); });
    connect(&m_play, &CPlayController::soundLost, this, [this](const QDateTime& lastHeard) {
        m_check.End();
        m_practice.End(lastHeard);
    });
    connect(&m_check, &CCheckController::captureLost, this, [this](const QString& text) {
        m_practice.ForgetPending();
        OnStop();
        emit statusLine(text);
        AfxMessageBox(text, this);
    });
    connect(&m_check, &CCheckController::marksChanged, &m_neckView, &CNeckView::RedrawNeck);
    connect(&m_check, &CCheckController::statusLine, this, &CKivra01View::statusLine);
    connect(&m_check, &CCheckController::passHeard, this,
            [this](const VerdictCounts& counts, int nPass) { m_practice.PassHeard(counts, nPass); });
    connect(&m_check, &CCheckController::passJudged, this, &CKivra01View::passJudged);
    connect(&m_dialogs, &CFormDialogs::chordChosen, this, &CKivra01View::AfterChordChosen);
    connect(&m_dialogs, &CFormDialogs::looksChosen, this, &CKivra01View::ShowLooks);
    connect(&m_scaleInfo, &CScaleInfoPresenter::modeLinesToggled, this, &CKivra01View::scaleInfoModeLinesToggled);
    // The ladder's tempo is taken as if the user had chosen it.
    connect(&m_check, &CCheckController::tempoChosen, this, [this](int nBpm) {
        ShowTempo(nBpm);
        SaveSelection();
        RestartStepClock();
    });
}

void CKivra01View::ShowTempo(int nBpm)
{
    m_controls.TempoSlider()->setValue(nBpm);
    m_controls.TempoEdit()->setText(QString::number(m_controls.TempoSlider()->value()));
}

void CKivra01View::RestartStepClock()
{
    if (!m_play.Restart(State().nBPM)) {
        AfxMessageBox(tr("Error: Can't create timer"), this);
        QCoreApplication::exit(1);
    }
}

void CKivra01View::DrawPlayNote(const PatternNote& e, bool bHighlight)
{
    const CKivra01Doc& doc = *m_pDoc;
    MarkSelectionNote(m_neckView.Neck(), &m_neckView, doc, bHighlight ? HighlightColours(doc) : DocumentColours(doc), State(), e,
                      LabelDisplay(), false);
    m_neckView.Neck().SetSounding(e.nString, NeckFret(State(), e), bHighlight);
    // The note now sounding is said to a screen reader as it changes.
    if (bHighlight)
        m_neckView.PanelWidget()->AnnounceSounding(e.nString, NeckFret(State(), e));
}

void CKivra01View::OnPlay()
{
    // An empty play list (To before From) neither sounds nor draws.
    if (m_play.Player().PlayCount() <= 0)
        return;
    update();
    m_controls.TempoEdit()->setText(QString::number(State().nBPM));
    m_play.Prepare(m_pPrefs ? m_pPrefs->practice.nCountIn : 0);
    RefreshNeck();
    RestartStepClock();
    m_practice.Start(PracticeSubjectOf(State()));
    m_play.ReportSilenceUnlessWaiting();
}

void CKivra01View::OnCheckMyPlaying()
{
    if (m_play.Player().PlayCount() <= 0 || !m_check.Start())
        return;
    m_practice.ForgetPending();
    OnPlay();
    m_check.BeginFirstPass();
}

void CKivra01View::OnStop()
{
    // Stop ends a training: the tempo it started from comes back.
    m_check.End();
    const std::optional<int> nStartBpm = m_play.Stop();
    m_practice.End();
    if (nStartBpm) {
        ShowTempo(*nStartBpm);
        m_pDoc->m_nBPM = m_controls.TempoSlider()->value();
    }
}

// A file opened or a New while playing stops the steps; the note that was
// sounding is ended too: a sustaining sound would ring on at full level
// until Stop.
void CKivra01View::OnUpdate()
{
    m_play.Halt();
}

void CKivra01View::OnReleasedCaptureTempo()
{
    if (m_play.Player().IsPlaying())
        RestartStepClock();
    m_controls.TempoEdit()->setText(QString::number(State().nBPM));
    SaveSelection();
}

void CKivra01View::OnChangeTempo()
{
    int v = ReadDecimal(m_controls.TempoEdit()->text());
    if (v < kMinTempo)
        return;
    if (v > kMaxTempo) {
        v = kMaxTempo;
        m_controls.TempoEdit()->setText(QString::number(v));
    }
    m_controls.TempoSlider()->setValue(v);
    SaveSelection();
    if (m_play.Player().IsPlaying())
        RestartStepClock();
}

// Typing ignores a number below 40 (it may be the start of a longer one).
// Once the user is done with the box, such a text would claim a tempo the
// player does not play: the box shows the tempo in use again.
void CKivra01View::OnTempoEditFinished()
{
    if (ReadDecimal(m_controls.TempoEdit()->text()) < kMinTempo)
        m_controls.TempoEdit()->setText(QString::number(m_controls.TempoSlider()->value()));
}

void CKivra01View::OnSelendokSound()
{
    m_play.SetInstrument(State().nSound);
    SaveSelection();
}
