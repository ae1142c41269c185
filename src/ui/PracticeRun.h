#pragma once
// The form's side of the practice log: a run from Play to Stop, its passes
// written as the player ends them, the verdicts of a checked pass with the
// pass they belong to. The log itself (practice/PracticeRecorder.h) is
// asked for at the first Play, when it opens.
#include <QDateTime>
#include <functional>
#include <optional>

#include "practice/PracticeRecorder.h"

struct FormState;

// What a run practises, as the form shows it in that state.
RunSubject PracticeSubjectOf(const FormState& s);

class CPracticeRun {
public:
    // Null or none given: nothing is logged.
    void SetLog(std::function<CPracticeRecorder*()> practiceLog) { m_practiceLog = std::move(practiceLog); }

    // Play: the run so far ends, a new one starts with that subject.
    void Start(const RunSubject& subject);
    // Stop, or the program closing: the run ends now, or at the time given
    // (the sound went away: the last step that sounded).
    void End(const QDateTime& ended = {});
    // The player ended a pass at that tempo.
    void LogPass(int nBpm);
    // Checked pass nPass was heard: the counts go with their pass, now or,
    // as the last note is judged mostly before the player ends the pass,
    // when it is logged.
    void PassHeard(const VerdictCounts& counts, int nPass);
    // The counts for the pass just logged; false when no run is logged.
    bool RecordPassVerdicts(const VerdictCounts& counts);
    // A new check: counts still waiting are dropped.
    void ForgetPending() { m_pendingVerdicts.reset(); }

private:
    CPracticeRecorder* Log() const { return m_practiceLog ? m_practiceLog() : nullptr; }

    std::function<CPracticeRecorder*()> m_practiceLog;
    std::optional<VerdictCounts> m_pendingVerdicts;
};
