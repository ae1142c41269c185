/*
 * Judges a player's notes one pass at a time, reporting each verdict as it falls and the totals at
 * the end. Audio, MIDI and the clock all feed the same judge, and are ignored while no pass is
 * running. A finished judge is kept for the next BeginPass to continue from.
 */
#include "listening/CheckSession.h"

#include "listening/NoteDetector.h"

CCheckSession::CCheckSession(QObject* pParent) : QObject(pParent), m_pDetector(std::make_unique<CNoteDetector>()) {}

CCheckSession::~CCheckSession() = default;

void CCheckSession::BeginPass(std::vector<int> expected, double stepMs)
{
    // Ending the running pass fills m_pJudgedPass, so the new pass takes the continuing branch
    // below.
    if (m_pJudge)
        EndPass();
    m_pJudge = std::make_unique<CPassJudge>(std::move(expected), stepMs, CPassJudge::DefaultToleranceMs(stepMs));
    if (m_pJudgedPass) {
        // Right after a pass: the player plays on, and the pass's last note
        // may still ring. The same detector goes on hearing, so that the
        // ringing is no new note; what the pass before took is not this one's.
        m_pJudge->ContinueFrom(*m_pJudgedPass);
        m_pJudgedPass.reset();
        return;
    }
    m_pDetector = std::make_unique<CNoteDetector>();
    m_pDetector->Feed(std::vector<float>(CNoteDetector::kWindow, 0.f));
}

void CCheckSession::Feed(const std::vector<float>& samples)
{
    if (!m_pJudge)
        return;
    m_pDetector->Feed(samples);
    m_pDetector->Forget(30.0);
    Deliver(m_pJudge->Poll(*m_pDetector));
    // Deliver emits signals, and a directly connected slot may end the pass, so the judge is
    // tested again.
    if (m_pJudge && m_pJudge->Done())
        EndPass();
}

void CCheckSession::FeedMidi(double nMs, const MidiNoteEvent& event)
{
    // A MIDI note-on with velocity 0 means a release, not a new note.
    if (!m_pJudge || event.nVelocity <= 0)
        return;
    Deliver(m_pJudge->HearAt(nMs, event.nNote));
    if (m_pJudge && m_pJudge->Done())
        EndPass();
}

void CCheckSession::AdvanceTo(double nMs)
{
    if (!m_pJudge)
        return;
    Deliver(m_pJudge->PassTime(nMs));
    if (m_pJudge && m_pJudge->Done())
        EndPass();
}

void CCheckSession::EndPass()
{
    if (!m_pJudge)
        return;
    if (!m_pJudge->Done())
        Deliver(m_pJudge->Poll(*m_pDetector, true));
    // Copied after the final poll and before the judge moves away, because Verdicts falls back to
    // m_last from then on.
    m_last = m_pJudge->Verdicts();
    m_pJudgedPass = std::move(m_pJudge);
    const PassCounts c = CountVerdicts(m_last);
    emit passJudged(c.nRight, c.nWrong, c.nLate, c.nEarly, c.nMissed);
}

std::vector<StepVerdict> CCheckSession::Verdicts() const
{
    return m_pJudge ? m_pJudge->Verdicts() : m_last;
}

void CCheckSession::Deliver(const std::vector<StepVerdict>& given)
{
    for (const StepVerdict& v : given)
        emit stepJudged(v);
}
