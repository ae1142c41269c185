// Check My Playing: the capture device and the check are made on first use;
// a MIDI input port chosen in the preferences is listened to instead of the
// capture device, opened for the check and closed after it. The player
// plays the list from its first entry after the count-in, and each verdict
// is marked as it comes. After each pass: a status line, the pass report,
// the counts for whoever keeps a log, and the speed ladder's next tempo.
#include "ui/CheckController.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "document/Preferences.h"
#include "listening/AudioCapture.h"
#include "listening/CheckSession.h"
#include "listening/MidiInput.h"
#include "listening/PerformanceCheck.h"
#include "patterns/Selection.h"
#include "platform/MessageBox.h"
#include "playback/Clock.h"
#include "theory/Tuning.h"
#include "ui/DlgPassReport.h"
#include "ui/PlayController.h"

namespace {
NeckVerdict ToNeck(Verdict v)
{
    switch (v) {
    case Verdict::Right: return NeckVerdict::Right;
    case Verdict::Wrong: return NeckVerdict::Wrong;
    case Verdict::Late: return NeckVerdict::Late;
    case Verdict::Early: return NeckVerdict::Early;
    case Verdict::Missed: break;
    }
    return NeckVerdict::Missed;
}
}  // namespace

CCheckController::CCheckController(const CSelection& selection, CPlayController& play, QWidget* pDialogParent)
    : QObject(pDialogParent), m_selection(selection), m_play(play), m_pDialogParent(pDialogParent)
{
}

bool CCheckController::Start()
{
    if (!m_pCheck) {
        m_pCapture = new CAudioCapture(this);
        m_pCheck = new CCheckSession(this);
        connect(m_pCapture, &CAudioCapture::samplesArrived, m_pCheck, &CCheckSession::Feed);
        connect(m_pCapture, &CAudioCapture::deviceLost, this, &CCheckController::OnCaptureLost);
        connect(m_pCheck, &CCheckSession::stepJudged, this, &CCheckController::OnStepJudged);
        connect(m_pCheck, &CCheckSession::passJudged, this, &CCheckController::OnPassJudged);
    }
    if (!StartInput())
        return false;
    m_bChecking = true;
    if (m_pPrefs)
        m_play.SetCheckAids(CPlayController::CheckAids{
            m_pPrefs->bMuteWhileChecking, m_pPrefs->bRaiseAfterCleanPass || m_pPrefs->bLowerAfterMistakes});
    m_marks.clear();
    m_nPass = 0;
    m_play.Player().RewindPlayList();
    const std::span<const PatternNote> list = m_play.Player().PlayList();
    m_checkList.assign(list.begin(), list.end());
    return true;
}

void CCheckController::BeginFirstPass()
{
    // The count-in chosen, none when none is: step 1 is the first note the
    // player plays, so no bar of clicks is needed to come in.
    m_play.Player().CountIn(m_pPrefs ? m_pPrefs->practice.nCountIn : 0);
    BeginPass();
}

bool CCheckController::StartInput()
{
    const QString port = m_pPrefs ? m_pPrefs->midiInputPort : QString();
    if (!port.isEmpty())
        return StartMidiInput(port);
    QString why;
    QString note;
    if (!m_pCapture->Start(m_pPrefs ? m_pPrefs->captureDevice.toUtf8() : QByteArray(), &why, &note)) {
        AfxMessageBox(why, m_pDialogParent);
        return false;
    }
    if (!note.isEmpty())
        emit statusLine(note);
    return true;
}

// A MIDI guitar or keyboard: its notes need no detection, and the capture
// device stays closed.
bool CCheckController::StartMidiInput(const QString& port)
{
    QString why;
    if (m_pMidiIn)
        m_pMidiIn->deleteLater();  // a check started again: a port of its own
    m_pMidiIn = new CMidiInput(this);
    if (!m_pMidiIn->Open(&why) || !m_pMidiIn->Connect(port)) {
        if (why.isEmpty())
            why = QCoreApplication::translate("CKivra01View",
                                              "The MIDI input port %1 cannot be listened to; choose another under "
                                              "Configure > Preferences, Input.")
                      .arg(port);
        AfxMessageBox(why, m_pDialogParent);
        delete m_pMidiIn;
        m_pMidiIn = nullptr;
        return false;
    }
    connect(m_pMidiIn, &CMidiInput::noteEvent, this, [this](const MidiNoteEvent& e) {
        if (m_bChecking)
            m_pCheck->FeedMidi(NowMs(), e);
    });
    if (!m_pMidiTick) {
        m_pMidiTick = new QTimer(this);
        m_pMidiTick->setInterval(20);
        connect(m_pMidiTick, &QTimer::timeout, this, [this] {
            if (m_bChecking && m_pMidiIn)
                m_pCheck->AdvanceTo(NowMs());
        });
    }
    m_pMidiTick->start();
    return true;
}

double CCheckController::NowMs() const
{
    return double(m_play.Player().Clock().NowFileTime()) / 10000.0;
}

void CCheckController::BeginPass()
{
    const FormState& s = m_selection.State();
    std::vector<int> expected;
    for (const PatternNote& e : m_checkList)
        expected.push_back(SoundingMidi(s, e.nString, NeckFret(s, e)));
    m_pCheck->BeginPass(std::move(expected), 60000.0 / std::max(1, s.nBPM));
}

void CCheckController::End()
{
    if (!m_bChecking)
        return;
    m_bChecking = false;
    m_play.SetCheckAids(std::nullopt);
    m_pCapture->Stop();
    if (m_pMidiIn) {
        m_pMidiTick->stop();
        m_pMidiIn->deleteLater();  // closes the sequencer port
        m_pMidiIn = nullptr;
    }
    m_pCheck->Abandon();
}

// What the sound server records instead of a microphone that went away
// (another source, even this program's own output) is not the guitarist: the
// check and the playing stop before any of it is judged or logged, and the
// pass under way is not logged.
void CCheckController::OnCaptureLost(const QString& strDevice)
{
    if (!m_bChecking || m_pMidiIn)
        return;
    emit captureLost(QCoreApplication::translate("CKivra01View",
                                                 "The capture device %1 went away, and the check stopped; nothing "
                                                 "was judged or logged after it. Connect it again, or choose another "
                                                 "under Configure > Preferences, Input.")
                         .arg(strDevice));
}

void CCheckController::OnStepJudged(const StepVerdict& v)
{
    if (!m_bChecking || v.nStep < 1 || v.nStep > int(m_checkList.size()))
        return;
    const PatternNote& e = m_checkList[std::size_t(v.nStep - 1)];
    VerdictMark mark;
    mark.nString = e.nString;
    mark.nFret = NeckFret(m_selection.State(), e);
    mark.verdict = ToNeck(v.verdict);
    if (v.nHeard && v.verdict == Verdict::Wrong)
        mark.heard = QString::fromStdString(MidiNoteName(*v.nHeard));
    // The same place played again later in the pass (the way back down)
    // shows its latest verdict.
    ShowVerdictMark(mark);
}

void CCheckController::ShowVerdictMark(const VerdictMark& mark)
{
    std::erase_if(m_marks, [&](const VerdictMark& m) { return m.nString == mark.nString && m.nFret == mark.nFret; });
    m_marks.push_back(mark);
    emit marksChanged();
}

void CCheckController::OnPassJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed)
{
    if (!m_bChecking)
        return;
    ++m_nPass;
    const std::vector<StepVerdict> verdicts = m_pCheck->Verdicts();
    const PassCounts counts{nRight, nWrong, nLate, nEarly, nMissed};
    emit statusLine(QCoreApplication::translate("CKivra01View", "Pass %1: %2").arg(m_nPass).arg(PassSummary(counts)));
    if (!m_pPassReport)
        m_pPassReport = new CPassReportDialog(m_pDialogParent);
    m_pPassReport->ShowPass(verdicts, m_nPass,
                            [](int nMidi) { return QString::fromStdString(MidiNoteName(nMidi)); });
    emit passHeard(VerdictCounts{nRight, nWrong, nLate, nEarly, nMissed}, m_nPass);
    emit passJudged(nRight, nWrong, nLate, nEarly, nMissed);
    // The speed ladder that listens.
    const int nNow = m_selection.State().nBPM;
    if (m_pPrefs && m_pPrefs->practice.trainer.bOn &&
        (m_pPrefs->bRaiseAfterCleanPass || m_pPrefs->bLowerAfterMistakes)) {
        const int nBpm = LadderTempo(m_pPrefs->practice.trainer, nNow, counts.Clean(),
                                     m_pPrefs->bRaiseAfterCleanPass, m_pPrefs->bLowerAfterMistakes, kMinTempo);
        if (nBpm != nNow)
            emit tempoChosen(nBpm);
    }
    BeginPass();
}
