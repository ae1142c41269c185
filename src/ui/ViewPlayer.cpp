// The form's side of the player: the Play and Stop buttons, the tempo slider
// and edit and the Sound list hand over to the player (playback/Player.h),
// which steps on a fixed grid; each step it shows is drawn here, the note
// that sounded in its own colours and the one that sounds now highlighted.
#include <QApplication>
#include <QDateTime>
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
#include "ui/Kivra01View.h"
#include "ui/NeckPanel.h"

namespace {
// The edit's text read as a decimal number: leading blanks skipped, an
// optional sign, digits up to the first other character; no digits gives 0.
int ReadDecimal(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    int i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        negative = bytes[i++] == '-';
    long value = 0;
    while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i])) && value < 100000)
        value = value * 10 + (bytes[i++] - '0');
    return int(negative ? -value : value);
}
}  // namespace

void CKivra01View::ConnectPlayer()
{
    CPlayer::Host host;
    host.output = [this] { return m_midiOut.Get(); };
    host.fretOffset = [this] { return State().nFretOffset; };
    host.soundingMidi = [this](int nString, int nFret) { return SoundingMidi(State(), nString, nFret); };
    host.showStep = [this](const PatternNote& last, const PatternNote& next) {
        m_dtLastHeard = QDateTime::currentDateTimeUtc();
        DrawPlayNote(last, false);
        DrawPlayNote(next, true);
    };
    host.practice = [this] { return m_pPrefs ? m_pPrefs->practice : PlayPractice{}; };
    host.droneRoot = [this] { return DroneRootOf(State()); };
    host.practice = [this] {
        PlayPractice practice = m_pPrefs ? m_pPrefs->practice : PlayPractice{};
        // While checking, the guitar may be silent; and a ladder that
        // listens sets the tempo itself, pass by pass.
        if (m_bChecking && m_pPrefs) {
            practice.bMuteGuitar = m_pPrefs->bMuteWhileChecking;
            if (m_pPrefs->bRaiseAfterCleanPass || m_pPrefs->bLowerAfterMistakes)
                practice.trainer.bOn = false;
        }
        return practice;
    };
    // The speed trainer's tempo shows in the slider and the edit; the
    // document keeps the tempo the training started from.
    host.showTempo = [this](int nBpm) {
        m_slTempo->setValue(nBpm);
        m_edTempo->setText(QString::number(m_slTempo->value()));
    };
    host.passEnded = [this](int nBpm) { LogPass(nBpm); };
    host.outputLost = [this] { OnSoundLost(); };
    host.showWaiting = [this](bool bWaiting) {
        if (bWaiting)
            emit soundStatus(tr("Waiting for the sound to be ready\u2026"), false);
        else
            ReportSilence(false);
    };
    m_Player.SetHost(std::move(host));
}

void CKivra01View::ReportSilence(bool bAlways)
{
    IMidiOut* pOut = m_midiOut.Get();
    const std::string strWhy = pOut ? pOut->SilenceReason() : std::string();
    if (strWhy.empty()) {
        m_strSilenceShown.clear();
        const std::string strRefused = pOut ? pOut->DriverRefused() : std::string();
        emit soundStatus(strRefused.empty() ? QString()
                                            : tr("The audio driver %1 did not open; playing through %2")
                                                  .arg(QString::fromStdString(strRefused),
                                                       QString::fromStdString(pOut->DriverInUse())),
                         false);
        return;
    }
    // A reason once said is not said again at every Play; a new one is.
    if (m_bSilenceReported && !bAlways && strWhy == m_strSilenceShown)
        return;
    m_bSilenceReported = true;
    m_strSilenceShown = strWhy;
    emit soundStatus(tr("No sound: %1").arg(QString::fromStdString(strWhy)), true);
}

// The sound server went away (or the device): the steps would go on
// unheard, so the player stops as at Stop, the run logged ends with the last
// step that sounded, and the status bar says why until the sound is back.
// The next Play opens the output again.
void CKivra01View::OnSoundLost()
{
    const QDateTime dtHeard = m_dtLastHeard;
    EndCheck();
    m_Player.Stop();
    m_midiOut.AllNotesOff();
    EndPracticeRun(dtHeard);
    ReportSilence(true);
}

void CKivra01View::OnTestSound()
{
    IMidiOut* pOut = m_midiOut.Get();
    if (!pOut) {
        emit soundStatus(tr("No sound: there is no synthesiser"), true);
        return;
    }
    m_midiOut.Retry();
    if (pOut->IsOpening()) {
        emit soundStatus(tr("Waiting for the sound to be ready\u2026"), false);
        QTimer::singleShot(100, this, &CKivra01View::OnTestSound);
        return;
    }
    if (!pOut->SilenceReason().empty()) {
        ReportSilence(true);
        return;
    }
    // C major's arpeggio around middle C, an eighth of a second a note.
    constexpr int kNotes[] = {60, 64, 67, 72};
    constexpr int kNoteMs = 125;
    const std::uint32_t nChannel = 0;
    for (int i = 0; i < 4; ++i) {
        QTimer::singleShot(i * kNoteMs, this, [this, i, nChannel, kNotes] {
            if (IMidiOut* p = m_midiOut.Get()) {
                if (i > 0)
                    p->ShortMsg(0x80u | nChannel | std::uint32_t(kNotes[i - 1]) << 8);
                p->ShortMsg(0x90u | nChannel | std::uint32_t(kNotes[i]) << 8 | 100u << 16);
            }
        });
    }
    QTimer::singleShot(4 * kNoteMs + 400, this, [this, kNotes] {
        IMidiOut* p = m_midiOut.Get();
        if (!p)
            return;
        p->ShortMsg(0x80u | std::uint32_t(kNotes[3]) << 8);
        const QString strDevice = QString::fromStdString(p->DeviceInUse());
        const QString strDriver = QString::fromStdString(p->DriverInUse());
        emit soundStatus(strDevice.isEmpty() ? tr("Test Sound played through %1").arg(strDriver)
                                             : tr("Test Sound played through %1, device %2").arg(strDriver, strDevice),
                         false);
    });
}

void CKivra01View::KillStepTimer()
{
    m_Player.KillStepTimer();
}

void CKivra01View::RestartStepClock()
{
    if (!m_Player.Restart(State().nBPM)) {
        AfxMessageBox(tr("Error: Can't create timer"), this);
        QCoreApplication::exit(1);
    }
}

void CKivra01View::DrawPlayNote(const PatternNote& e, bool bHighlight)
{
    const CKivra01Doc& doc = *m_pDoc;
    MarkSelectionNote(m_Neck, this, doc, bHighlight ? HighlightColours(doc) : DocumentColours(doc), State(), e,
                      LabelDisplay(), false);
    m_Neck.SetSounding(e.nString, NeckFret(State(), e), bHighlight);
    // The note now sounding is said to a screen reader as it changes.
    if (bHighlight)
        m_pNeckPanel->AnnounceSounding(e.nString, NeckFret(State(), e));
}

void CKivra01View::PlayCellNote(int nRow, int nFret)
{
    IMidiOut* pOut = m_midiOut.Get();
    if (!pOut)
        return;
    const auto nNote = std::uint32_t(SoundingMidi(State(), nRow + 1, nFret)) & 0x7F;
    constexpr std::uint32_t kVelocity = 100;
    pOut->ShortMsg(0x90 | nNote << 8 | kVelocity << 16);
    // The note sounds for a moment, as a plucked string.
    constexpr int kSoundMs = 600;
    QTimer::singleShot(kSoundMs, this, [this, nNote] {
        if (IMidiOut* pLater = m_midiOut.Get())
            pLater->ShortMsg(0x80 | nNote << 8);
    });
}

void CKivra01View::OnPlay()
{
    // An empty play list (To before From) neither sounds nor draws.
    if (m_Player.PlayCount() <= 0)
        return;
    update();
    KillStepTimer();
    m_edTempo->setText(QString::number(State().nBPM));
    m_Player.SetPlaying(true);
    m_Player.CountIn(m_pPrefs ? m_pPrefs->practice.nCountIn : 0);
    m_midiOut.Retry();
    RefreshNeck();
    RestartStepClock();
    m_dtLastHeard = QDateTime::currentDateTimeUtc();
    StartPracticeRun();
    if (!m_Player.IsWaitingForOutput())
        ReportSilence(false);
}

void CKivra01View::OnStop()
{
    // Stop ends a training: the tempo it started from comes back.
    const std::optional<int> nStartBpm = m_Player.IsPlaying() ? m_Player.TrainingStartBpm() : std::nullopt;
    EndCheck();
    m_Player.Stop();
    m_midiOut.AllNotesOff();
    EndPracticeRun();
    if (nStartBpm) {
        m_slTempo->setValue(*nStartBpm);
        m_edTempo->setText(QString::number(m_slTempo->value()));
        m_pDoc->m_nBPM = m_slTempo->value();
    }
}

void CKivra01View::OnTimer()
{
    m_Player.OnTimer();
}

// A new key, mode or scale type, or the non-active notes shown or hidden:
// the player waits for a new tempo. A sustaining sound would ring on at full
// level until Stop, so the note it started is ended; the other notes are
// already off, so one note-off does it rather than Stop's 128.
void CKivra01View::HaltPlayer()
{
    m_Player.Halt();
}

// A file opened or a New while playing stops the steps; the note that was
// sounding is ended too, for the same reason as at a halt.
void CKivra01View::OnUpdate()
{
    HaltPlayer();
}

void CKivra01View::OnReleasedCaptureTempo()
{
    if (m_Player.IsPlaying())
        RestartStepClock();
    m_edTempo->setText(QString::number(State().nBPM));
    SaveSelection();
}

void CKivra01View::OnChangeTempo()
{
    int v = ReadDecimal(m_edTempo->text());
    if (v < kMinTempo)
        return;
    if (v > kMaxTempo) {
        v = kMaxTempo;
        m_edTempo->setText(QString::number(v));
    }
    m_slTempo->setValue(v);
    SaveSelection();
    if (m_Player.IsPlaying())
        RestartStepClock();
}

// Typing ignores a number below 40 (it may be the start of a longer one).
// Once the user is done with the box, such a text would claim a tempo the
// player does not play: the box shows the tempo in use again.
void CKivra01View::OnTempoEditFinished()
{
    if (ReadDecimal(m_edTempo->text()) < kMinTempo)
        m_edTempo->setText(QString::number(m_slTempo->value()));
}

void CKivra01View::OnSelendokSound()
{
    m_midiOut.SetInstrument(SoundProgramByte(State().nSound));
    SaveSelection();
}
