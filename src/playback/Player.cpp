#include "playback/Player.h"

#include <QTimer>

#include "neck/GuitarNeck.h"
#include "playback/Clock.h"
#include "playback/MidiOut.h"

namespace {
constexpr std::uint64_t kTicksPerMs = 10000;  // the clocks count 100 ns
constexpr std::uint32_t kNoteOn = 0x90;
constexpr std::uint32_t kNoteOff = 0x80;
constexpr std::uint32_t kVelocity = 127;

std::uint32_t NoteOffWord(int nNote)
{
    return kNoteOff | std::uint32_t(nNote) << 8;
}

std::uint32_t NoteOnWord(int nNote)
{
    return kNoteOn | std::uint32_t(nNote) << 8 | kVelocity << 16;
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

// Nothing handed ahead may call back into a player that is gone.
CPlayer::~CPlayer()
{
    TakeBackPending();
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
    m_nStepMs = StepMsFor(nBpm);
    TakeBackPending();
    IMidiOut* pOut = Output();
    const std::optional<std::uint64_t> ftOut = pOut ? pOut->Now() : std::nullopt;
    m_bOnOutputClock = ftOut.has_value();
    const std::uint64_t ftNow = m_bOnOutputClock ? *ftOut : m_pClock->NowFileTime();
    m_ftLastStep = ftNow;
    m_ftNextDue = ftNow + m_nStepMs * kTicksPerMs;
    m_pTimer->start();
    if (!m_pTimer->isActive())
        return false;
    ArmDueTimer(ftNow, m_bOnOutputClock ? kLookAheadMs * kTicksPerMs : 0);
    return true;
}

void CPlayer::KillStepTimer()
{
    m_pTimer->stop();
    m_pDueTimer->stop();
    TakeBackPending();
    ++m_nGeneration;
}

void CPlayer::Stop()
{
    KillStepTimer();
    m_bPlaying = 0;
    m_nSoundingNote.reset();
}

void CPlayer::Halt()
{
    KillStepTimer();
    if (m_nSoundingNote) {
        if (IMidiOut* pOut = Output())
            pOut->ShortMsg(NoteOffWord(*m_nSoundingNote));
        m_nSoundingNote.reset();
    }
}

void CPlayer::OnTimer()
{
    if (m_nPlayCount <= 0 || !m_pTimer->isActive())
        return;
    IMidiOut* pOut = Output();
    const std::optional<std::uint64_t> ftOut = pOut ? pOut->Now() : std::nullopt;
    const std::uint64_t ftOwn = m_pClock->NowFileTime();
    const bool bOnOutput = ftOut.has_value();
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
    const std::uint64_t ftStep = m_nStepMs * kTicksPerMs;
    SettlePlayed();
    while (m_ftNextDue <= ftNow + ftAhead) {
        // Steps missed by more than a step length (the interface was busy)
        // are skipped, not played late in a burst; the grid stays.
        if (ftNow > m_ftNextDue + ftStep && ftStep > 0)
            m_ftNextDue += (ftNow - m_ftNextDue) / ftStep * ftStep;
        Step(pOut, bOnOutput, m_ftNextDue);
        m_ftLastStep = m_ftNextDue;
        m_ftNextDue += ftStep;
    }
    ArmDueTimer(ftNow, ftAhead);
}

void CPlayer::Step(IMidiOut* pOut, bool bAhead, std::uint64_t ftDue)
{
    if (m_nPlayIndex < 0 || m_nPlayIndex >= m_nPlayCount)
        m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
    const std::int16_t nIndexBefore = m_nPlayIndex;
    const PatternNote last = m_aPlayNotes[m_nPlayIndex];
    m_nPlayIndex = std::int16_t(m_nPlayIndex + 1);
    if (m_nPlayIndex > m_nPlayCount - 1)
        m_nPlayIndex = 0;
    const PatternNote next = m_aPlayNotes[m_nPlayIndex];
    const int nFretOffset = m_host.fretOffset ? m_host.fretOffset() : 0;
    const int nOff = CGuitarNeck::MidiNoteNumber(last.nString, last.nFret + nFretOffset);
    const int nOn = CGuitarNeck::MidiNoteNumber(next.nString, next.nFret + nFretOffset);

    if (!bAhead) {
        if (pOut) {
            pOut->ShortMsg(NoteOffWord(nOff));
            pOut->ShortMsg(NoteOnWord(nOn));
        }
        m_nSoundingNote = nOn;
        if (m_host.showStep)
            m_host.showStep(last, next);
        return;
    }
    // The note-off goes first: the top and bottom notes, played twice in a
    // row, are struck anew.
    pOut->ShortMsgAt(NoteOffWord(nOff), ftDue);
    pOut->ShortMsgAt(NoteOnWord(nOn), ftDue);
    const std::uint64_t nSerial = ++m_nSerial;
    m_pending.push_back({nSerial, nIndexBefore, nOn});
    m_pAheadOut = pOut;
    m_nIndexAfterPending = m_nPlayIndex;
    // Called on the output's thread as the notes play: the step is marked
    // played there and then, and shown on the interface's thread.
    pOut->CallAt(ftDue, [this, pPlayed = m_pPlayed, nSerial, nGeneration = m_nGeneration, last, next] {
        pPlayed->store(nSerial);
        QMetaObject::invokeMethod(
            this, [this, nGeneration, last, next] { ShowIfCurrent(nGeneration, last, next); },
            Qt::QueuedConnection);
    });
}

void CPlayer::ShowIfCurrent(std::uint64_t nGeneration, const PatternNote& last, const PatternNote& next)
{
    if (nGeneration == m_nGeneration && m_host.showStep)
        m_host.showStep(last, next);
}

void CPlayer::SettlePlayed()
{
    const std::uint64_t nPlayed = m_pPlayed->load();
    while (!m_pending.empty() && m_pending.front().nSerial <= nPlayed) {
        m_nSoundingNote = m_pending.front().nNoteOn;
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
    // The position goes back to before the first step not played, unless
    // placement has set it anew meanwhile.
    if (!m_pending.empty() && m_nPlayIndex == m_nIndexAfterPending)
        m_nPlayIndex = m_pending.front().nIndexBefore;
    m_pending.clear();
}

void CPlayer::ArmDueTimer(std::uint64_t ftNow, std::uint64_t ftAhead)
{
    if (!m_pTimer->isActive())
        return;
    const std::uint64_t ftWake = m_ftNextDue > ftAhead ? m_ftNextDue - ftAhead : 0;
    const std::uint64_t ftLeft = ftWake > ftNow ? ftWake - ftNow : 0;
    m_pDueTimer->start(int((ftLeft + kTicksPerMs - 1) / kTicksPerMs));
}
