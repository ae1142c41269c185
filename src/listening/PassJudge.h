#pragma once
// Judging a pass: the play list's notes expected one per step on a grid,
// the onsets and pitches the detector heard, and for each step a verdict:
// right, wrong (with the note heard), late, early or missed.
//
// A note is judged as soon as the detector names it clearly (about the
// detector's own delay after its onset), so that its mark follows the
// playing; a note it does not name clearly waits for a short stretch to be
// heard, and the spectrum tells the expected note from its neighbours. A new
// note (not the one before again) is named sooner, from its own first
// samples, once they repeat at its pitch. A step nobody played is missed
// once its window has passed. Times are counted in samples heard, each onset
// taken back to where its note began. An onset belongs to a step whose time
// lies within three quarters of a step of it; where two steps could take it,
// the earlier one whose note it is.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class CNoteDetector;

enum class Verdict { Right, Wrong, Late, Early, Missed };

// "right", "wrong", "late", "early", "missed".
const char* VerdictName(Verdict v);

struct StepVerdict {
    int nStep = 0;  // from 1
    int nExpected = 0;
    std::optional<int> nHeard;
    std::optional<double> offsetMs;  // the onset against the step's time
    Verdict verdict = Verdict::Missed;
    std::int64_t nOnset = -1;  // the sample where the note began, -1 for none
    // The right note played in another octave: how many up (+) or down (-).
    int nOctave = 0;
};

// A sound the program itself makes while the player is heard (the count-in
// and the click, its own guitar, the drone, the chord): where it starts on
// the detector's timeline, in samples, and its note (none for a click).
struct OwnSound {
    enum class Kind : char { Click, Note };
    Kind kind = Kind::Click;
    double nAt = 0;
    int nNote = 0;
};

struct PassCounts {
    int nRight = 0, nWrong = 0, nLate = 0, nEarly = 0, nMissed = 0;
    int Total() const { return nRight + nWrong + nLate + nEarly + nMissed; }
    bool Clean() const { return Total() > 0 && nRight == Total(); }
    bool operator==(const PassCounts&) const = default;
};

PassCounts CountVerdicts(std::span<const StepVerdict> verdicts);
// The steps that went worst, worst first: wrong, missed, then late and
// early by how far off; at most nMax.
std::vector<StepVerdict> WorstSteps(std::span<const StepVerdict> verdicts, int nMax);

class CPassJudge {
public:
    // How long after an onset its note is judged, in samples at 44.1 kHz.
    static constexpr int kLookSamples = 3072;
    static constexpr int kSkipSamples = 128;
    // What an onset's level is measured over (the room's floor and the own
    // sounds are told by it).
    static constexpr int kLevelSamples = 2048;

    // Within the tolerance a note is on time: 80 ms or 30 % of a step,
    // whichever is smaller.
    static double DefaultToleranceMs(double stepMs);

    CPassJudge(std::vector<int> expected, double stepMs, double toleranceMs);

    // Step 1's time on the detector's timeline, in samples; without it, the
    // first onset heard is step 1.
    void SetFirstStepAt(double nSample) { m_firstStep = nSample; }
    std::optional<double> FirstStepAt() const { return m_firstStep; }
    // The program's own sounds to be heard with the player's: an onset near
    // one that sounds like it is not the player's. Given in time order.
    void AddOwnSounds(std::span<const OwnSound> sounds);
    // Own sounds on every step of the grid, once it is known: the click,
    // and the program's own guitar playing each step's note.
    void SetOwnOnSteps(bool bClick, bool bGuitar)
    {
        m_bClickOnSteps = bClick;
        m_bGuitarOnSteps = bGuitar;
    }
    // The onsets up to nOnset are not the player's (the count-in).
    void SkipOnsetsUpTo(std::int64_t nOnset) { m_nLastOnset = std::max(m_nLastOnset, nOnset); }
    // The program's own guitar was heard alone, loud enough beside the
    // player's notes that judging it is guesswork: the player should hear
    // it through headphones, or mute it while checking.
    bool HearsOwnSound() const { return m_bHearsOwn; }
    // The pass after before, heard by the same detector: the onsets before
    // took are theirs (the last note of a pass rings on into the next).
    void ContinueFrom(const CPassJudge& before)
    {
        m_nLastOnset = before.m_nLastOnset;
        m_nLastHeard = before.m_nLastHeard;
        m_fPlayerLevel = before.m_fPlayerLevel;
    }
    // Judges what can be judged; bEnd: nothing more will be heard, every
    // step left is judged now. Returns the verdicts given in this call.
    std::vector<StepVerdict> Poll(const CNoteDetector& detector, bool bEnd = false);

    // A note heard with no detection needed (MIDI input): its note-on's
    // time, in ms on the caller's clock, and its note. Steps whose window
    // closed before it are missed first. Returns the verdicts given.
    std::vector<StepVerdict> HearAt(double nMs, int nNote);
    // Time has passed to nMs with nothing heard (MIDI input); bEnd: the
    // pass is over, every step left is missed.
    std::vector<StepVerdict> PassTime(double nMs, bool bEnd = false);

    bool Done() const { return m_nJudged == int(m_steps.size()); }
    int StepCount() const { return int(m_steps.size()); }
    // Every step's verdict so far, in step order; steps not yet judged are
    // missing from it.
    std::vector<StepVerdict> Verdicts() const;
    // The same for a recording that ended at nEnd (in samples heard): a
    // step whose time came after it was never asked for, and is left out
    // unless a note was heard for it.
    std::vector<StepVerdict> VerdictsUpTo(double nEnd, int nRate) const;

private:
    // A heard note against its step: wrong, else late, early or right by the tolerance.
    Verdict Judged(int nHeard, int nExpected, double offsetMs) const;
    struct Step {
        int nExpected;
        std::optional<StepVerdict> verdict;
    };
    double StepSample(int i, int nRate) const;
    std::pair<int, int> StepsNear(double nFirst, double nAt, double window, int nRate) const;
    void Give(int i, const StepVerdict& v, std::vector<StepVerdict>& given);
    static bool IsAttack(const CNoteDetector& detector, std::int64_t nOnset);
    static bool IsStruckAgain(const CNoteDetector& detector, std::int64_t nOnset);
    static bool AboveRoom(const CNoteDetector& detector, std::int64_t nOnset);
    struct OwnNear {
        bool bClick = false;
        std::optional<int> note;
    };
    OwnNear OwnSoundsNear(const CNoteDetector& detector, std::int64_t nOnset) const;
    bool IsOwnSound(const CNoteDetector& detector, std::int64_t nOnset);
    void NoteOwnAlone(const CNoteDetector& detector, int i);
    static bool HoldsPitch(const CNoteDetector& detector, std::int64_t nOnset, std::int64_t nEnd);
    static int OctaveOf(std::span<const float> samples, int nRate, int nExpected, std::optional<double> detected);
    void HeardPlayer(const CNoteDetector& detector, std::int64_t nOnset);
    static bool IsStrongAttack(const CNoteDetector& detector, std::int64_t nOnset);
    static bool IsRise(const CNoteDetector& detector, std::int64_t nOnset);
    std::vector<int> Candidates(const CNoteDetector& detector, std::int64_t nOnset, double window);
    std::optional<StepVerdict> JudgeEarly(const CNoteDetector& detector, std::int64_t nOnset, std::int64_t nEnd,
                                          double window);
    StepVerdict Judge(const CNoteDetector& detector, int i, std::int64_t nOnset, std::int64_t nEnd) const;

    std::vector<Step> m_steps;
    double m_stepMs;
    double m_toleranceMs;
    std::optional<double> m_firstStep;
    std::int64_t m_nLastOnset = -1;  // onsets up to this one are dealt with
    int m_nJudged = 0;
    int m_nFirstOpen = 0;  // every step before it has its verdict
    std::optional<int> m_nLastHeard;  // the note of the last onset taken
    struct OctaveToTell {
        int nStep;  // from 0
        std::int64_t nOnset, nEnd;
    };
    std::vector<OctaveToTell> m_octaveToTell;
    void TellOctaves(const CNoteDetector& detector, bool bEnd);
    std::vector<OwnSound> m_own;
    bool m_bClickOnSteps = false;
    bool m_bGuitarOnSteps = false;
    bool m_bHearsOwn = false;
    double m_fPlayerLevel = 0;  // the level of the player's notes so far (RMS), 0 before the first
};
