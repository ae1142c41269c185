// The play controller: the player's host is the selection's state and the
// preferences; what it shows goes out as signals. Its texts keep the form's
// translation context, where the status bar has always found them.
#include "ui/PlayController.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <span>

#include "document/Preferences.h"
#include "patterns/Selection.h"
#include "playback/SoundList.h"
#include "playback/MidiMessage.h"

namespace {
// The strum: a string every 35 ms, the chord ringing two seconds.
constexpr std::uint64_t kStrumGapMs = 35;
constexpr std::uint64_t kStrumRingMs = 2000;
constexpr std::uint64_t kUnitsPerMs = 10000;
constexpr std::uint32_t kStrumVelocity = 100;
}  // namespace

CPlayController::CPlayController(const CSelection& selection, QObject* pParent)
    : QObject(pParent), m_selection(selection)
{
    ConnectPlayer();
}

void CPlayController::ConnectPlayer()
{
    CPlayer::Host host;
    host.output = [this] { return m_midiOut.Get(); };
    host.fretOffset = [this] { return m_selection.State().nFretOffset; };
    host.soundingMidi = [this](int nString, int nFret) { return SoundingMidi(m_selection.State(), nString, nFret); };
    host.showStep = [this](const PatternNote& last, const PatternNote& next) {
        m_dtLastHeard = QDateTime::currentDateTimeUtc();
        emit stepShown(last, next);
    };
    host.droneRoot = [this] { return DroneRootOf(m_selection.State()); };
    host.practice = [this] {
        PlayPractice practice = m_pPrefs ? m_pPrefs->practice : PlayPractice{};
        // While checking, the guitar may be silent; and a ladder that
        // listens sets the tempo itself, pass by pass.
        if (m_checkAids && m_pPrefs) {
            practice.bMuteGuitar = m_checkAids->bMuteGuitar;
            if (m_checkAids->bTrainerOff)
                practice.trainer.bOn = false;
        }
        return practice;
    };
    host.showTempo = [this](int nBpm) { emit tempoShown(nBpm); };
    host.passEnded = [this](int nBpm) { emit passEnded(nBpm); };
    host.outputLost = [this] { OnSoundLost(); };
    host.showWaiting = [this](bool bWaiting) {
        if (bWaiting)
            emit soundStatus(QCoreApplication::translate("CKivra01View", "Waiting for the sound to be ready\u2026"), false);
        else
            ReportSilence(false);
    };
    m_Player.SetHost(std::move(host));
}

void CPlayController::HandOverPlayList()
{
    m_Player.SetPlayList(
        std::span(m_selection.PlayNotes(), std::size_t(std::max(m_selection.PlayCount(), 0))));
}

void CPlayController::Prepare(int nClicks)
{
    m_Player.KillStepTimer();
    m_Player.SetPlaying(true);
    m_Player.CountIn(nClicks);
    m_midiOut.Retry();
    m_dtLastHeard = QDateTime::currentDateTimeUtc();
}

void CPlayController::ReportSilenceUnlessWaiting()
{
    if (!m_Player.IsWaitingForOutput())
        ReportSilence(false);
}

std::optional<int> CPlayController::Stop()
{
    const std::optional<int> nStartBpm = m_Player.IsPlaying() ? m_Player.TrainingStartBpm() : std::nullopt;
    m_Player.Stop();
    m_midiOut.AllNotesOff();
    return nStartBpm;
}

void CPlayController::SetInstrument(int nSound)
{
    m_midiOut.SetInstrument(SoundProgramByte(nSound));
}

void CPlayController::ReportSilence(bool bAlways)
{
    IMidiOut* pOut = m_midiOut.Get();
    const std::string strWhy = pOut ? pOut->SilenceReason() : std::string();
    if (strWhy.empty()) {
        m_strSilenceShown.clear();
        const std::string strRefused = pOut ? pOut->DriverRefused() : std::string();
        emit soundStatus(strRefused.empty()
                             ? QString()
                             : QCoreApplication::translate("CKivra01View",
                                                           "The audio driver %1 did not open; playing through %2")
                                   .arg(QString::fromStdString(strRefused), QString::fromStdString(pOut->DriverInUse())),
                         false);
        return;
    }
    // A reason once said is not said again at every Play; a new one is.
    if (m_bSilenceReported && !bAlways && strWhy == m_strSilenceShown)
        return;
    m_bSilenceReported = true;
    m_strSilenceShown = strWhy;
    emit soundStatus(QCoreApplication::translate("CKivra01View", "No sound: %1").arg(QString::fromStdString(strWhy)), true);
}

// The sound server went away (or the device): the steps would go on
// unheard, so the player stops as at Stop, and the status bar says why until
// the sound is back. The next Play opens the output again.
void CPlayController::OnSoundLost()
{
    emit soundLost(m_dtLastHeard);
    m_Player.Stop();
    m_midiOut.AllNotesOff();
    ReportSilence(true);
}

void CPlayController::OnTestSound()
{
    IMidiOut* pOut = m_midiOut.Get();
    if (!pOut) {
        emit soundStatus(QCoreApplication::translate("CKivra01View", "No sound: there is no synthesiser"), true);
        return;
    }
    m_midiOut.Retry();
    if (pOut->IsOpening()) {
        emit soundStatus(QCoreApplication::translate("CKivra01View", "Waiting for the sound to be ready\u2026"), false);
        QTimer::singleShot(100, this, &CPlayController::OnTestSound);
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
                    p->ShortMsg(MidiNoteOff(nChannel, kNotes[i - 1]));
                p->ShortMsg(MidiNoteOn(nChannel, kNotes[i], 100));
            }
        });
    }
    QTimer::singleShot(4 * kNoteMs + 400, this, [this, kNotes] {
        IMidiOut* p = m_midiOut.Get();
        if (!p)
            return;
        p->ShortMsg(MidiNoteOff(0, kNotes[3]));
        const QString strDevice = QString::fromStdString(p->DeviceInUse());
        const QString strDriver = QString::fromStdString(p->DriverInUse());
        emit soundStatus(strDevice.isEmpty() ? QCoreApplication::translate("CKivra01View", "Test Sound played through %1").arg(strDriver)
                                             : QCoreApplication::translate("CKivra01View", "Test Sound played through %1, device %2").arg(strDriver, strDevice),
                         false);
    });
}

void CPlayController::PlayCellNote(int nRow, int nFret)
{
    IMidiOut* pOut = m_midiOut.Get();
    if (!pOut)
        return;
    const auto nNote = std::uint32_t(SoundingMidi(m_selection.State(), nRow + 1, nFret)) & 0x7F;
    constexpr std::uint32_t kVelocity = 100;
    pOut->ShortMsg(MidiNoteOn(0, int(nNote), kVelocity));
    // The note sounds for a moment, as a plucked string.
    constexpr int kSoundMs = 600;
    QTimer::singleShot(kSoundMs, this, [this, nNote] {
        if (IMidiOut* pLater = m_midiOut.Get())
            pLater->ShortMsg(MidiNoteOff(0, int(nNote)));
    });
}

void CPlayController::PlayChord()
{
    const std::vector<int> notes = StrumNotes(m_selection.State());
    IMidiOut* pOut = m_midiOut.Get();
    if (notes.empty() || !pOut)
        return;
    const std::optional<std::uint64_t> ftNow = pOut->Now();
    for (size_t i = 0; i < notes.size(); ++i) {
        const std::uint32_t on = MidiNoteOn(0, notes[i], kStrumVelocity);
        const std::uint32_t off = MidiNoteOff(0, notes[i]);
        if (ftNow) {
            pOut->ShortMsgAt(on, *ftNow + i * kStrumGapMs * kUnitsPerMs);
            pOut->ShortMsgAt(off, *ftNow + kStrumRingMs * kUnitsPerMs);
        } else {
            pOut->ShortMsg(on);
            QTimer::singleShot(int(kStrumRingMs), this, [this, off] {
                if (IMidiOut* p = m_midiOut.Get())
                    p->ShortMsg(off);
            });
        }
    }
}
