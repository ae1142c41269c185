#include "playback/Player.h"

#include <QTimer>
#include <algorithm>

#include "playback/Clock.h"
#include "playback/MidiOut.h"
#include "document/Practice.h"
#include "theory/Tuning.h"
#include "playback/MidiMessage.h"

namespace {
constexpr std::uint64_t kTicksPerMs = 10000;  // the clocks count 100 ns
constexpr std::uint32_t kVelocity = 127;

std::uint32_t NoteOffWord(int nNote)
{
    return MidiNoteOff(0, nNote);
}

std::uint32_t NoteOnWord(int nNote)
{
    return MidiNoteOn(0, nNote, kVelocity);
}
}  // namespace

CPlayer::CPlayer(QObject* pParent)
    : QObject(pParent), m_pOwnClock(std::make_unique<CSystemClock>()), m_pTimer(new QTimer(this)),
      m_pDueTimer(new QTimer(this))
{
    m_pClock = m_pOwnClock.get();
    m_pTimer->setTimerType(Qt::PreciseTimer);
    m_pTimer->setInterval(kTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &CPlayer::OnTimer);
    m_pDueTimer->setTimerType(Qt::PreciseTimer);
    m_pDueTimer->setSingleShot(true);
    connect(m_pDueTimer, &QTimer::timeout, this, &CPlayer::OnTimer);
}

// Nothing handed ahead may call back into a player that is gone. Every
// step may have been marked played while the output is still inside the
// call of the last one, about to post its picture here: the output is told
// to cancel whether or not steps are pending, and its cancel returns only
// once it is out of that call.
CPlayer::~CPlayer()
{
    if (m_pAheadOut)
        m_pAheadOut->CancelScheduled();
}

void CPlayer::SetPlayList(std::span<const PatternNote> notes)
{
    TakeBackForNewPosition();
    m_nPlayCount = int(std::min<std::size_t>(notes.size(), kMaxPlayNotes));
    std::copy_n(notes.begin(), m_nPlayCount, m_aPlayNotes);
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
}

void CPlayer::RewindPlayList()
{
    TakeBackForNewPosition();
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
}

void CPlayer::TakeBackForNewPosition()
{
    const bool bHanded = !m_pending.empty();
    TakeBackPending();
    // A step played and not yet shown belongs to the old list or position;
    // the form has redrawn the neck since.
    ++m_nGeneration;
    if (bHanded && m_pTimer->isActive())
        m_pDueTimer->start(0);
}

void CPlayer::SetClock(IClock* pClock)
{
    m_pClock = pClock ? pClock : m_pOwnClock.get();
}

std::uint32_t CPlayer::StepMsFor(int nBpm)
{
    return std::uint32_t(60.0 / nBpm * 1000.0);
}

CPlayer::State CPlayer::GetState() const
{
    if (!m_bPlaying)
        return State::Stopped;
    return m_pTimer->isActive() ? State::Running : State::Halted;
}

IMidiOut* CPlayer::Output() const
{
    return m_host.output ? m_host.output() : nullptr;
}

bool CPlayer::Restart(int nBpm)
{
    TakeBackPending();
    m_nStepMs = StepMsFor(nBpm);
    // The training goes on from this tempo. One the user set is also where
    // Stop goes back to; Play again at the raised tempo keeps the start.
    if (nBpm != m_nTrainerBpm) {
        m_nRaisedFrom.reset();
        m_nRaisedTo.reset();
    }
    m_nBaseBpm = m_nTrainerBpm = nBpm;
    m_nPasses = m_nNoteSteps = 0;
    ++m_nTraining;
    IMidiOut* pOut = Output();
    // An output still being opened would drop the first notes: the grid
    // starts once it is there, and the tick looks for it meanwhile.
    const bool bWait = pOut && pOut->IsOpening();
    StartGrid(pOut);
    m_pTimer->start();
    if (!m_pTimer->isActive())
        return false;
    if (bWait) {
        m_pDueTimer->stop();
        if (!m_bWaitingForOutput && m_host.showWaiting)
            m_host.showWaiting(true);
        m_bWaitingForOutput = true;
        return true;
    }
    EndWaitForOutput();
    StartDrone();
    ArmDueTimer(m_ftLastStep, m_bOnOutputClock ? kLookAheadMs * kTicksPerMs : 0);
    return true;
}

void CPlayer::StartGrid(IMidiOut* pOut)
{
    const std::optional<std::uint64_t> ftOut = pOut ? pOut->Now() : std::nullopt;
    m_bOnOutputClock = ftOut.has_value();
    const std::uint64_t ftNow = m_bOnOutputClock ? *ftOut : m_pClock->NowFileTime();
    m_ftLastStep = ftNow;
    m_ftNextDue = ftNow + m_nStepMs * kTicksPerMs;
}

void CPlayer::EndWaitForOutput()
{
    if (!m_bWaitingForOutput)
        return;
    m_bWaitingForOutput = false;
    if (m_host.showWaiting)
        m_host.showWaiting(false);
}

void CPlayer::KillStepTimer()
{
    m_pTimer->stop();
    m_pDueTimer->stop();
    EndWaitForOutput();
    TakeBackPending();
    ++m_nGeneration;
    ++m_nTraining;
}

void CPlayer::Stop()
{
    KillStepTimer();
    m_bPlaying = false;
    m_nSoundingNote.reset();
    m_nCountInLeft = 0;
    m_nRaisedFrom.reset();
    m_nRaisedTo.reset();
    EndClick();
    EndDrone();
}

void CPlayer::Halt()
{
    KillStepTimer();
    if (m_nSoundingNote) {
        if (IMidiOut* pOut = Output())
            pOut->ShortMsg(NoteOffWord(*m_nSoundingNote));
        m_nSoundingNote.reset();
    }
    EndClick();
    EndDrone();
}

void CPlayer::StartDrone()
{
    if (!m_aDroneSounding.empty() || !m_host.droneRoot || !m_host.practice)
        return;
    IMidiOut* pOut = Output();
    const std::vector<int> notes = DroneNotes(m_host.practice().nDrone, m_host.droneRoot());
    if (!pOut || notes.empty())
        return;
    pOut->ShortMsg(DroneProgramWord());
    for (const int n : notes)
        pOut->ShortMsg(DroneOnWord(n));
    m_aDroneSounding = notes;
}

void CPlayer::EndDrone()
{
    if (m_aDroneSounding.empty())
        return;
    if (IMidiOut* pOut = Output())
        for (const int n : m_aDroneSounding)
            pOut->ShortMsg(DroneOffWord(n));
    m_aDroneSounding.clear();
}

void CPlayer::UpdateDrone()
{
    EndDrone();
    if (m_pTimer->isActive())
        StartDrone();
}

void CPlayer::EndClick()
{
    if (m_bClickSounding)
        if (IMidiOut* pOut = Output())
            pOut->ShortMsg(ClickOffWord());
    m_bClickSounding = m_bClickHanded = false;
}

void CPlayer::OnTimer()
{
    if (m_nPlayCount <= 0 || !m_pTimer->isActive())
        return;
    IMidiOut* pOut = Output();
    if (m_bWaitingForOutput) {
        if (pOut && pOut->IsOpening())
            return;
        // The output is there (or failed, and the steps go on silent): Play
        // starts now, from where it was pressed.
        EndWaitForOutput();
        StartGrid(pOut);
        StartDrone();
    }
    const std::optional<std::uint64_t> ftOut = pOut ? pOut->Now() : std::nullopt;
    const std::uint64_t ftOwn = m_pClock->NowFileTime();
    const bool bOnOutput = ftOut.has_value();
    // The output's clock went and the output is silent: nothing more would
    // be heard, and the player stops rather than go on unheard.
    if (m_bOnOutputClock && !bOnOutput && pOut && !pOut->SilenceReason().empty()) {
        Stop();
        if (m_host.outputLost)
            m_host.outputLost();
        return;
    }
    // The output's clock came (the synthesiser finished loading) or went:
    // the grid moves over, the next step keeping its distance.
    if (bOnOutput != m_bOnOutputClock) {
        const std::uint64_t ftLeft = !m_bOnOutputClock && m_ftNextDue > ftOwn ? m_ftNextDue - ftOwn : 0;
        const std::uint64_t ftDue = (bOnOutput ? *ftOut : ftOwn) + ftLeft;
        m_ftNextDue = (ftDue + kTicksPerMs / 2) / kTicksPerMs * kTicksPerMs;
        m_bOnOutputClock = bOnOutput;
    }
    const std::uint64_t ftNow = bOnOutput ? *ftOut : ftOwn;
    const std::uint64_t ftAhead = bOnOutput ? kLookAheadMs * kTicksPerMs : 0;
    SettlePlayed();
    while (m_ftNextDue <= ftNow + ftAhead) {
        // Steps missed by more than a step length (the interface was busy)
        // are skipped, not played late in a burst; the grid stays.
        const std::uint64_t ftStep = m_nStepMs * kTicksPerMs;
        if (ftNow > m_ftNextDue + ftStep && ftStep > 0)
            m_ftNextDue += (ftNow - m_ftNextDue) / ftStep * ftStep;
        Step(pOut, bOnOutput, m_ftNextDue);
        m_ftLastStep = m_ftNextDue;
        // The step length after a step the trainer made faster is the new one.
        m_ftNextDue += m_nStepMs * kTicksPerMs;
    }
    ArmDueTimer(ftNow, ftAhead);
}

CPlayer::Position CPlayer::Where() const
{
    return {m_nPlayIndex, m_nCountInLeft, m_nPasses, m_nNoteSteps, m_nTrainerBpm};
}

void CPlayer::GoBackTo(const Position& pos)
{
    m_nPlayIndex = pos.nIndex;
    m_nCountInLeft = pos.nCountInLeft;
    m_nPasses = pos.nPasses;
    m_nNoteSteps = pos.nNoteSteps;
    if (pos.nBpm != m_nTrainerBpm) {
        m_nTrainerBpm = pos.nBpm;
        m_nStepMs = StepMsFor(pos.nBpm);
    }
}

std::optional<int> CPlayer::EndPass(const PlayPractice& practice)
{
    ++m_nPasses;
    const int nBpm = TrainerTempo(practice.trainer, m_nBaseBpm, m_nPasses);
    if (nBpm <= m_nTrainerBpm)
        return std::nullopt;
    m_nTrainerBpm = nBpm;
    m_nStepMs = StepMsFor(nBpm);
    return nBpm;
}

CPlayer::StepWords CPlayer::NextStep()
{
    const PlayPractice practice = m_host.practice ? m_host.practice() : PlayPractice{};
    StepWords step;
    // A click ends as the next step begins, as a note does.
    if (m_bClickHanded)
        step.Add(ClickOffWord());
    if (m_nCountInLeft > 0) {
        --m_nCountInLeft;
        step.Add(ClickOnWord());
        step.bClick = true;
        return step;
    }
    if (m_nPlayIndex < 0 || m_nPlayIndex >= m_nPlayCount)
        m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
    step.last = m_aPlayNotes[m_nPlayIndex];
    m_nPlayIndex = std::int16_t(m_nPlayIndex + 1);
    if (m_nPlayIndex > m_nPlayCount - 1)
        m_nPlayIndex = 0;
    step.next = m_aPlayNotes[m_nPlayIndex];
    if (m_nPlayIndex == 0 && m_nNoteSteps > 0) {
        step.nPassEndedAt = m_nTrainerBpm;
        step.nRaisedBpm = EndPass(practice);
    }
    ++m_nNoteSteps;
    const int nFretOffset = m_host.fretOffset ? m_host.fretOffset() : 0;
    auto midi = [this](int nString, int nFret) {
        return m_host.soundingMidi ? m_host.soundingMidi(nString, nFret) : GuitarMidiNote(nString, nFret);
    };
    const int nOff = midi(step.last.nString, step.last.nFret + nFretOffset);
    const int nOn = midi(step.next.nString, step.next.nFret + nFretOffset);
    // The note-off goes first: the top and bottom notes, played twice in a
    // row, are struck anew.
    step.Add(NoteOffWord(nOff));
    if (!practice.bMuteGuitar)
        step.Add(NoteOnWord(nOn));
    if (practice.bClick || practice.bMuteGuitar) {
        step.Add(ClickOnWord());
        step.bClick = true;
    }
    if (!practice.bMuteGuitar)
        step.nNoteOn = nOn;
    step.bShowNotes = true;
    return step;
}

void CPlayer::Step(IMidiOut* pOut, bool bAhead, std::uint64_t ftDue)
{
    const Position before = Where();
    const StepWords step = NextStep();
    m_bClickHanded = step.bClick;
    if (!bAhead) {
        if (pOut)
            for (int i = 0; i < step.nWords; ++i)
                pOut->ShortMsg(step.aWords[i]);
        if (step.nNoteOn)
            m_nSoundingNote = step.nNoteOn;
        m_bClickSounding = step.bClick;
        Show(step, m_nGeneration, m_nTraining);
        return;
    }
    for (int i = 0; i < step.nWords; ++i)
        pOut->ShortMsgAt(step.aWords[i], ftDue);
    const std::uint64_t nSerial = ++m_nSerial;
    m_pending.push_back({nSerial, before, ftDue, m_ftLastStep, step.nNoteOn, step.bClick});
    m_pAheadOut = pOut;
    // Called on the output's thread as the notes play: the step is marked
    // played there and then, and shown on the interface's thread.
    pOut->CallAt(ftDue, [this, pPlayed = m_pPlayed, nSerial, nGeneration = m_nGeneration, nTraining = m_nTraining,
                         step] {
        pPlayed->store(nSerial);
        QMetaObject::invokeMethod(
            this, [this, step, nGeneration, nTraining] { Show(step, nGeneration, nTraining); },
            Qt::QueuedConnection);
    });
}

void CPlayer::Show(const StepWords& step, std::uint64_t nGeneration, std::uint64_t nTraining)
{
    if (nGeneration != m_nGeneration)
        return;
    if (step.bShowNotes && m_host.showStep)
        m_host.showStep(step.last, step.next);
    if (step.nPassEndedAt && m_host.passEnded)
        m_host.passEnded(*step.nPassEndedAt);
    // A tempo raised before the user set one, or before Stop, is not shown.
    if (step.nRaisedBpm && nTraining == m_nTraining) {
        if (!m_nRaisedFrom)
            m_nRaisedFrom = m_nBaseBpm;
        m_nRaisedTo = step.nRaisedBpm;
        if (m_host.showTempo)
            m_host.showTempo(*step.nRaisedBpm);
    }
}

void CPlayer::SettlePlayed()
{
    const std::uint64_t nPlayed = m_pPlayed->load();
    while (!m_pending.empty() && m_pending.front().nSerial <= nPlayed) {
        if (m_pending.front().nNoteOn)
            m_nSoundingNote = m_pending.front().nNoteOn;
        m_bClickSounding = m_pending.front().bClick;
        m_pending.pop_front();
    }
}

void CPlayer::TakeBackPending()
{
    if (m_pending.empty())
        return;
    // Once the output has dropped them, the played ones are final.
    m_pAheadOut->CancelScheduled();
    SettlePlayed();
    if (!m_pending.empty()) {
        // The grid goes back too: a player still running hands the first
        // step taken back over again at its own time.
        GoBackTo(m_pending.front().before);
        m_ftNextDue = m_pending.front().ftDue;
        m_ftLastStep = m_pending.front().ftLastStep;
    }
    m_pending.clear();
    m_bClickHanded = m_bClickSounding;
}

void CPlayer::ArmDueTimer(std::uint64_t ftNow, std::uint64_t ftAhead)
{
    if (!m_pTimer->isActive())
        return;
    const std::uint64_t ftWake = m_ftNextDue > ftAhead ? m_ftNextDue - ftAhead : 0;
    const std::uint64_t ftLeft = ftWake > ftNow ? ftWake - ftNow : 0;
    m_pDueTimer->start(int((ftLeft + kTicksPerMs - 1) / kTicksPerMs));
}
