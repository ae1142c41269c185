// Play > Check My Playing on the form: the capture device and the check
// are made on first use; a MIDI input port chosen in the preferences is
// listened to instead of the capture device, opened for the check and
// closed after it. The player plays the list from its first entry
// after the count-in, and each verdict is marked on the neck as it comes.
// After each pass: a status line, the pass report, the counts for whoever
// keeps a log, and the speed ladder's next tempo.
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "document/Kivra01Doc.h"
#include "document/Preferences.h"
#include "listening/AudioCapture.h"
#include "listening/CheckSession.h"
#include "listening/MidiInput.h"
#include "listening/PerformanceCheck.h"
#include "platform/MessageBox.h"
#include "playback/Clock.h"
#include "theory/Tuning.h"
#include "ui/DlgPassReport.h"
#include "ui/Kivra01View.h"

namespace {
// With no count-in chosen, a check still gives the player a bar to come in.
constexpr int kCheckCountIn = 4;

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

void CKivra01View::OnCheckMyPlaying()
{
    if (m_Player.PlayCount() <= 0)
        return;
    if (!m_pCheck) {
        m_pCapture = new CAudioCapture(this);
        m_pCheck = new CCheckSession(this);
        connect(m_pCapture, &CAudioCapture::samplesArrived, m_pCheck, &CCheckSession::Feed);
        connect(m_pCapture, &CAudioCapture::deviceLost, this, &CKivra01View::OnCaptureLost);
        connect(m_pCheck, &CCheckSession::stepJudged, this, &CKivra01View::OnStepJudged);
        connect(m_pCheck, &CCheckSession::passJudged, this, &CKivra01View::OnPassJudged);
    }
    if (!StartCheckInput())
        return;
    m_bChecking = true;
    m_marks.clear();
    m_nCheckPass = 0;
    m_pendingVerdicts.reset();
    m_Player.RewindPlayList();
    const std::span<const PatternNote> list = m_Player.PlayList();
    m_checkList.assign(list.begin(), list.end());
    OnPlay();
    m_Player.CountIn(m_pPrefs && m_pPrefs->practice.nCountIn > 0 ? m_pPrefs->practice.nCountIn : kCheckCountIn);
    BeginCheckPass();
}

bool CKivra01View::StartCheckInput()
{
    const QString port = m_pPrefs ? m_pPrefs->midiInputPort : QString();
    QString why;
    if (port.isEmpty()) {
        QString note;
        if (!m_pCapture->Start(m_pPrefs ? m_pPrefs->captureDevice.toUtf8() : QByteArray(), &why, &note)) {
            AfxMessageBox(why, this);
            return false;
        }
        if (!note.isEmpty())
            emit statusLine(note);
        return true;
    }
    // A MIDI guitar or keyboard: its notes need no detection, and the
    // capture device stays closed.
    if (m_pMidiIn)
        m_pMidiIn->deleteLater();  // a check started again: a port of its own
    m_pMidiIn = new CMidiInput(this);
    if (!m_pMidiIn->Open(&why) || !m_pMidiIn->Connect(port)) {
        if (why.isEmpty())
            why = tr("The MIDI input port %1 cannot be listened to; choose another under Configure > Preferences, "
                     "Input.")
                      .arg(port);
        AfxMessageBox(why, this);
        delete m_pMidiIn;
        m_pMidiIn = nullptr;
        return false;
    }
    connect(m_pMidiIn, &CMidiInput::noteEvent, this, [this](const MidiNoteEvent& e) {
        if (m_bChecking)
            m_pCheck->FeedMidi(CheckNowMs(), e);
    });
    if (!m_pMidiTick) {
        m_pMidiTick = new QTimer(this);
        m_pMidiTick->setInterval(20);
        connect(m_pMidiTick, &QTimer::timeout, this, [this] {
            if (m_bChecking && m_pMidiIn)
                m_pCheck->AdvanceTo(CheckNowMs());
        });
    }
    m_pMidiTick->start();
    return true;
}

double CKivra01View::CheckNowMs() const
{
    return double(m_Player.Clock().NowFileTime()) / 10000.0;
}

void CKivra01View::BeginCheckPass()
{
    std::vector<int> expected;
    for (const PatternNote& e : m_checkList)
        expected.push_back(SoundingMidi(State(), e.nString, NeckFret(State(), e)));
    m_pCheck->BeginPass(std::move(expected), 60000.0 / std::max(1, State().nBPM));
}

void CKivra01View::EndCheck()
{
    if (!m_bChecking)
        return;
    m_bChecking = false;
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
void CKivra01View::OnCaptureLost(const QString& strDevice)
{
    if (!m_bChecking || m_pMidiIn)
        return;
    m_pendingVerdicts.reset();
    OnStop();
    const QString text = tr("The capture device %1 went away, and the check stopped; nothing was judged or logged "
                            "after it. Connect it again, or choose another under Configure > Preferences, Input.")
                             .arg(strDevice);
    emit statusLine(text);
    AfxMessageBox(text, this);
}

void CKivra01View::OnStepJudged(const StepVerdict& v)
{
    if (!m_bChecking || v.nStep < 1 || v.nStep > int(m_checkList.size()))
        return;
    const PatternNote& e = m_checkList[std::size_t(v.nStep - 1)];
    VerdictMark mark;
    mark.nString = e.nString;
    mark.nFret = NeckFret(State(), e);
    mark.verdict = ToNeck(v.verdict);
    if (v.nHeard && v.verdict == Verdict::Wrong)
        mark.heard = QString::fromStdString(MidiNoteName(*v.nHeard));
    // The same place played again later in the pass (the way back down)
    // shows its latest verdict.
    ShowVerdictMark(mark);
}

void CKivra01View::ShowVerdictMark(const VerdictMark& mark)
{
    std::erase_if(m_marks, [&](const VerdictMark& m) { return m.nString == mark.nString && m.nFret == mark.nFret; });
    m_marks.push_back(mark);
    RedrawNeck();
}

void CKivra01View::OnPassJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed)
{
    if (!m_bChecking)
        return;
    ++m_nCheckPass;
    const std::vector<StepVerdict> verdicts = m_pCheck->Verdicts();
    const PassCounts counts{nRight, nWrong, nLate, nEarly, nMissed};
    emit statusLine(tr("Pass %1: %2").arg(m_nCheckPass).arg(PassSummary(counts)));
    if (!m_pPassReport)
        m_pPassReport = new CPassReportDialog(this);
    m_pPassReport->ShowPass(verdicts, m_nCheckPass,
                            [](int nMidi) { return QString::fromStdString(MidiNoteName(nMidi)); });
    // What was heard goes into the practice log with its pass: the last
    // note is judged a moment after it sounds, mostly before the player
    // ends the pass, so the counts wait for the pass when it is not logged yet.
    const VerdictCounts heard{nRight, nWrong, nLate, nEarly, nMissed};
    if (CPracticeRecorder* pLog = m_practiceLog ? m_practiceLog() : nullptr;
        pLog && pLog->InRun() && pLog->PassesInRun() >= m_nCheckPass)
        pLog->RecordPassVerdicts(heard);
    else
        m_pendingVerdicts = heard;
    emit passJudged(nRight, nWrong, nLate, nEarly, nMissed);
    // The speed ladder that listens.
    if (m_pPrefs && m_pPrefs->practice.trainer.bOn &&
        (m_pPrefs->bRaiseAfterCleanPass || m_pPrefs->bLowerAfterMistakes)) {
        const int nBpm = LadderTempo(m_pPrefs->practice.trainer, State().nBPM, counts.Clean(),
                                     m_pPrefs->bRaiseAfterCleanPass, m_pPrefs->bLowerAfterMistakes, kMinTempo);
        if (nBpm != State().nBPM) {
            m_slTempo->setValue(nBpm);
            m_edTempo->setText(QString::number(m_slTempo->value()));
            SaveSelection();
            RestartStepClock();
        }
    }
    BeginCheckPass();
}
