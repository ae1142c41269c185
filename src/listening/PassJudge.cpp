#include "listening/PassJudge.h"

#include <algorithm>
#include <cmath>

#include "listening/NoteDetector.h"
#include "listening/NoteSpectrum.h"

const char* VerdictName(Verdict v)
{
    switch (v) {
    case Verdict::Right: return "right";
    case Verdict::Wrong: return "wrong";
    case Verdict::Late: return "late";
    case Verdict::Early: return "early";
    case Verdict::Missed: break;
    }
    return "missed";
}

PassCounts CountVerdicts(std::span<const StepVerdict> verdicts)
{
    PassCounts c;
    for (const StepVerdict& v : verdicts) {
        switch (v.verdict) {
        case Verdict::Right: ++c.nRight; break;
        case Verdict::Wrong: ++c.nWrong; break;
        case Verdict::Late: ++c.nLate; break;
        case Verdict::Early: ++c.nEarly; break;
        case Verdict::Missed: ++c.nMissed; break;
        }
    }
    return c;
}

std::vector<StepVerdict> WorstSteps(std::span<const StepVerdict> verdicts, int nMax)
{
    auto badness = [](const StepVerdict& v) {
        switch (v.verdict) {
        case Verdict::Wrong: return 3000.0;
        case Verdict::Missed: return 2000.0;
        case Verdict::Right: return -1.0;
        default: return std::abs(v.offsetMs.value_or(0.0));
        }
    };
    std::vector<StepVerdict> worst;
    for (const StepVerdict& v : verdicts)
        if (v.verdict != Verdict::Right)
            worst.push_back(v);
    std::stable_sort(worst.begin(), worst.end(),
                     [&](const StepVerdict& a, const StepVerdict& b) { return badness(a) > badness(b); });
    if (int(worst.size()) > nMax)
        worst.resize(std::size_t(std::max(0, nMax)));
    return worst;
}

double CPassJudge::DefaultToleranceMs(double stepMs)
{
    return std::min(80.0, 0.3 * stepMs);
}

CPassJudge::CPassJudge(std::vector<int> expected, double stepMs, double toleranceMs)
    : m_stepMs(stepMs), m_toleranceMs(toleranceMs)
{
    for (int n : expected)
        m_steps.push_back({n, std::nullopt});
}

double CPassJudge::StepSample(int i, int nRate) const
{
    return *m_firstStep + i * m_stepMs * nRate / 1000.0;
}

// The steps from the first not yet judged whose time on the grid from nFirst
// may lie within window of nAt, as [first, last): a few around it, never the
// whole pass.
std::pair<int, int> CPassJudge::StepsNear(double nFirst, double nAt, double window, int nRate) const
{
    const double nStep = m_stepMs * nRate / 1000.0;
    const int n = int(m_steps.size());
    if (nStep <= 0.0)
        return {m_nFirstOpen, n};
    // One more on either side than the arithmetic gives: the callers test
    // each step's window themselves.
    const double first = std::floor((nAt - window - nFirst) / nStep) - 1.0;
    const double last = std::ceil((nAt + window - nFirst) / nStep) + 2.0;
    return {std::max(m_nFirstOpen, int(std::clamp(first, 0.0, double(n)))), int(std::clamp(last, 0.0, double(n)))};
}

void CPassJudge::Give(int i, const StepVerdict& v, std::vector<StepVerdict>& given)
{
    m_steps[std::size_t(i)].verdict = v;
    ++m_nJudged;
    given.push_back(v);
    while (m_nFirstOpen < int(m_steps.size()) && m_steps[std::size_t(m_nFirstOpen)].verdict)
        ++m_nFirstOpen;
}

namespace {
double Rms(const CNoteDetector& detector, std::int64_t nFrom, std::int64_t nTo)
{
    const std::vector<float> x = detector.Samples(nFrom, nTo);
    double sum = 1e-12;
    for (float v : x)
        sum += double(v) * v;
    return std::sqrt(sum / double(std::max<std::size_t>(1, x.size())));
}

// The same over the band a string's notes sound in: a moving mean of 16
// samples (its first null at 2.8 kHz) leaves out a squeak's, a click's and
// a pick's noise high up.
double BandRms(const CNoteDetector& detector, std::int64_t nFrom, std::int64_t nTo)
{
    constexpr int kMean = 16;
    const std::vector<float> x = detector.Samples(nFrom - kMean, nTo);
    double run = 0, sum = 1e-12;
    std::size_t n = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        run += x[i];
        if (i >= std::size_t(kMean)) {
            run -= x[i - kMean];
            sum += run * run / (kMean * kMean);
            ++n;
        }
    }
    return std::sqrt(sum / double(std::max<std::size_t>(1, n)));
}

std::optional<double> MedianPitch(const CNoteDetector& detector, std::int64_t nFrom, std::int64_t nTo,
                                  float fConfidence = 0.7f)
{
    std::vector<float> pitches;
    for (const CNoteDetector::PitchFrame& f : detector.PitchesEndingIn(nFrom, nTo))
        if (f.fMidi > 0.f && f.fConfidence > fConfidence)
            pitches.push_back(f.fMidi);
    if (pitches.empty())
        return std::nullopt;
    std::nth_element(pitches.begin(), pitches.begin() + std::ptrdiff_t(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}
}  // namespace

// A string struck again, or a new note: the level rises clearly, or the
// pitch moves. A swell in a ringing note (beating partials, a noisy room)
// does neither.
bool CPassJudge::IsStrongAttack(const CNoteDetector& detector, std::int64_t nOnset)
{
    constexpr double kRise = 1.5;
    return BandRms(detector, nOnset, nOnset + 1024) >= kRise * BandRms(detector, nOnset - 1536, nOnset - 512);
}

// The level rises clearly over the whole band: enough for a new note, which
// its pitch then tells; a note struck again needs IsStrongAttack.
bool CPassJudge::IsRise(const CNoteDetector& detector, std::int64_t nOnset)
{
    constexpr double kRise = 1.5;
    return Rms(detector, nOnset, nOnset + 1024) >= kRise * Rms(detector, nOnset - 1536, nOnset - 512);
}

bool CPassJudge::IsStruckAgain(const CNoteDetector& detector, std::int64_t nOnset)
{
    constexpr double kRise = 3.0;
    return Rms(detector, nOnset, nOnset + 1024) >= kRise * Rms(detector, nOnset - 1536, nOnset - 512);
}

bool CPassJudge::IsAttack(const CNoteDetector& detector, std::int64_t nOnset)
{
    if (IsStrongAttack(detector, nOnset))
        return true;
    const std::optional<double> before = MedianPitch(detector, nOnset - 1024, nOnset);
    const std::optional<double> after = MedianPitch(detector, nOnset + CNoteDetector::kWindow, nOnset + 3072);
    return !before || !after || std::abs(*after - *before) >= 0.6;
}

StepVerdict CPassJudge::Judge(const CNoteDetector& detector, int i, std::int64_t nOnset, std::int64_t nEnd) const
{
    const int nRate = detector.SampleRate();
    StepVerdict v;
    v.nStep = i + 1;
    v.nExpected = m_steps[std::size_t(i)].nExpected;
    v.nOnset = detector.NoteStart(nOnset);
    v.offsetMs = (double(v.nOnset) - StepSample(i, nRate)) * 1000.0 / nRate;
    // The detector's pitch over the hops whose window lies mostly after the
    // onset: the median of the confident ones.
    std::optional<double> detected =
        MedianPitch(detector, nOnset + CNoteDetector::kWindow / 2, nEnd + CNoteDetector::kWindow / 2);
    const std::vector<float> samples = detector.Samples(nOnset + kSkipSamples, nEnd);
    v.nHeard = samples.size() < 512 ? v.nExpected : HeardNote(samples, nRate, v.nExpected, detected);
    // The windows wholly after the onset hold none of the note before: a
    // note in another octave, which the spectrum around the expected pitch
    // does not show, is named there.
    const std::optional<double> after =
        MedianPitch(detector, nOnset + CNoteDetector::kWindow, nEnd + CNoteDetector::kWindow / 2);
    if (*v.nHeard != v.nExpected && after && std::abs(*after - std::round(*after)) <= 0.35 &&
        (std::lround(*after) - v.nExpected) % 12 == 0)
        v.nHeard = v.nExpected, detected = after;
    if (*v.nHeard == v.nExpected)
        v.nHeard = OctaveOf(samples, nRate, v.nExpected, detected);
    v.nOctave = (*v.nHeard - v.nExpected) % 12 == 0 ? (*v.nHeard - v.nExpected) / 12 : 0;
    v.verdict = Judged(*v.nHeard, v.nExpected, *v.offsetMs);
    return v;
}

// The steps an onset may belong to: not yet judged, within the window of
// its note's start; the first note heard sets the grid.
std::vector<int> CPassJudge::Candidates(const CNoteDetector& detector, std::int64_t nOnset, double window)
{
    const double nStart = double(detector.NoteStart(nOnset));
    if (!m_firstStep)
        m_firstStep = nStart;
    std::vector<int> candidates;
    const auto [nFrom, nTo] = StepsNear(*m_firstStep, nStart, window, detector.SampleRate());
    for (int i = nFrom; i < nTo; ++i)
        if (!m_steps[std::size_t(i)].verdict && std::abs(nStart - StepSample(i, detector.SampleRate())) <= window)
            candidates.push_back(i);
    return candidates;
}

// The verdict before the look-ahead has been heard, where it is safe: the
// note is struck (its level rises clearly) and the detector's last few
// confident readings all name a candidate step's note, in any octave, within
// a third of a semitone. A neighbour reads a semitone or more away, so only
// a note the detector does not name clearly waits for the spectrum. Where
// the note before is the same note in some octave, its ringing could read
// as the new one: then only windows wholly after the onset count.
//
// A new note is named sooner: yin's window still holds some of the note
// before, so its first readings of the new one are not yet confident. The
// samples since the note's start, by themselves, tell its pitch much
// earlier: when they repeat at a candidate's note, in any octave, within a
// third of a semitone, both with and without the last hop, it is that note
// (a neighbour repeats a semitone away; a note that only repeats after a
// whole number of the expected note's periods is named as itself).
std::optional<StepVerdict> CPassJudge::JudgeEarly(const CNoteDetector& detector, std::int64_t nOnset,
                                                  std::int64_t nEnd, double window)
{
    constexpr float kConfident = 0.8f;
    constexpr double kCloseSemitones = 0.35;
    constexpr int kReadings = 2;
    // The young note's own pitch: from this far after its start (past the
    // pluck), over at least this many samples (the first few periods of a
    // pluck can read well off the note's pitch).
    constexpr std::int64_t kYoungSkip = 256;
    constexpr std::int64_t kYoungLeast = 1024;
    const std::int64_t nSeen = detector.SamplesSeen();
    const std::int64_t nNoteStart = detector.NoteStart(nOnset);
    if (nSeen < std::min(nOnset + CNoteDetector::kWindow / 2, nNoteStart + kYoungSkip) || !IsRise(detector, nOnset))
        return std::nullopt;
    const bool bStruck = IsStrongAttack(detector, nOnset);
    auto semitonesOff = [](double fMidi, int nNote) {
        const double d = std::fmod(fMidi - nNote, 12.0);
        return std::abs(d - 12.0 * std::round(d / 12.0));
    };
    // The newest readings from nFrom on, up to where the note is looked at,
    // name the note.
    auto names = [&](int nNote, std::int64_t nFrom) {
        int nAgree = 0;
        for (const CNoteDetector::PitchFrame& f : detector.PitchesEndingIn(nFrom, nEnd + CNoteDetector::kWindow / 2)) {
            const bool bNames =
                f.fMidi > 0.f && f.fConfidence > kConfident && semitonesOff(f.fMidi, nNote) <= kCloseSemitones;
            nAgree = bNames ? nAgree + 1 : 0;
        }
        return nAgree >= kReadings;
    };
    // The young note's own pitch, from the samples since its start, and
    // again without the last hop: both name the note.
    auto youngNoteNames = [&](int nNote) {
        if (nSeen - CNoteDetector::kHop < nNoteStart + kYoungSkip + kYoungLeast)
            return false;
        for (const std::int64_t nTo : {nSeen - CNoteDetector::kHop, nSeen}) {
            const std::vector<float> x = detector.Samples(nNoteStart + kYoungSkip, nTo);
            const std::optional<double> own = PitchNear(x, detector.SampleRate(), nNote);
            if (!own || semitonesOff(*own, nNote) > kCloseSemitones)
                return false;
        }
        return true;
    };
    const double nStart = double(nNoteStart);
    const int nRate = detector.SampleRate();
    // Without a grid yet, this note is step 1.
    const double nFirst = m_firstStep.value_or(nStart);
    const auto [nFromStep, nToStep] = StepsNear(nFirst, nStart, window, nRate);
    for (int i = nFromStep; i < nToStep; ++i) {
        const double nStep = nFirst + i * m_stepMs * nRate / 1000.0;
        if (m_steps[std::size_t(i)].verdict || std::abs(nStart - nStep) > window)
            continue;
        const int nNote = m_steps[std::size_t(i)].nExpected;
        const bool bSameAsBefore = m_nLastHeard && semitonesOff(*m_nLastHeard, nNote) < 0.5;
        if (bSameAsBefore ? !bStruck || !names(nNote, nOnset + CNoteDetector::kWindow)
                          : !youngNoteNames(nNote) && (nSeen < nOnset + CNoteDetector::kWindow / 2 ||
                                                       !names(nNote, nOnset + CNoteDetector::kWindow / 2)))
            continue;
        m_firstStep = nFirst;
        StepVerdict v;
        v.nStep = i + 1;
        v.nExpected = nNote;
        v.nHeard = OctaveOf(detector.Samples(nNoteStart + kSkipSamples, nSeen), nRate, nNote,
                            MedianPitch(detector, nOnset + CNoteDetector::kWindow / 2, nSeen, 0.5f));
        v.nOctave = (*v.nHeard - nNote) / 12;
        v.nOnset = std::int64_t(nStart);
        v.offsetMs = (nStart - nStep) * 1000.0 / nRate;
        v.verdict = Judged(nNote, v.nExpected, *v.offsetMs);
        return v;
    }
    return std::nullopt;
}

std::vector<StepVerdict> CPassJudge::Poll(const CNoteDetector& detector, bool bEnd)
{
    std::vector<StepVerdict> given;
    const int nRate = detector.SampleRate();
    const double window = 0.75 * m_stepMs * nRate / 1000.0;
    const std::int64_t nSeen = detector.SamplesSeen();
    const std::int64_t nLook = std::int64_t(kLookSamples) * nRate / 44100;
    const std::vector<std::int64_t>& onsets = detector.Onsets();
    auto judged = [&](int i, const StepVerdict& v) { Give(i, v, given); };
    // Once every step has its verdict the onsets after are the next pass's.
    // The onsets are in order: those dealt with come first.
    const std::size_t nNew = std::size_t(std::upper_bound(onsets.begin(), onsets.end(), m_nLastOnset) - onsets.begin());
    for (std::size_t k = nNew; k < onsets.size() && !Done(); ++k) {
        const std::int64_t nOnset = onsets[k];
        if (nOnset <= m_nLastOnset)
            continue;
        // The note is looked at up to the next onset or for the look-ahead,
        // whichever comes first; wait until that much has been heard, unless
        // the detector already names the note a step expects.
        std::int64_t nEnd = nOnset + kSkipSamples + nLook;
        if (k + 1 < onsets.size())
            nEnd = std::min(nEnd, onsets[k + 1]);
        // The room's noise and the program's own sounds are not the player's.
        // The room's noise and the program's own sounds are not the player's:
        // told once enough of the sound has been heard.
        // The first moments are the room's until it has been learnt.
        if (!detector.RoomLearnt() && detector.Hears() && !bEnd)
            break;
        // A floor far under any note (a silent input's) gates nothing.
        constexpr double kAudibleFloorDb = -80.0;
        const bool bOthers = detector.NoiseFloorDb().value_or(-200.0) > kAudibleFloorDb || !m_own.empty() ||
                             m_bClickOnSteps || m_bGuitarOnSteps;
        if (bOthers && nSeen < detector.NoteStart(nOnset) + kLevelSamples / 4 && !bEnd)
            break;
        // Near a click, whether a pitch holds after it tells the player's note.
        if (bOthers && !bEnd && nSeen < nOnset + kSkipSamples + nLook + CNoteDetector::kWindow / 2 &&
            OwnSoundsNear(detector, nOnset).bClick)
            break;
        if (bOthers && (!AboveRoom(detector, nOnset) || IsOwnSound(detector, nOnset))) {
            m_nLastOnset = nOnset;
            continue;
        }
        if (nEnd > nSeen && !bEnd) {
            const std::optional<StepVerdict> early = JudgeEarly(detector, nOnset, nEnd, window);
            if (!early)
                break;
            m_nLastOnset = nOnset;
            m_nLastHeard = early->nHeard;
            HeardPlayer(detector, nOnset);
            judged(early->nStep - 1, *early);
            if (!early->nOctave)
                m_octaveToTell.push_back({early->nStep - 1, nOnset, nEnd});
            continue;
        }
        nEnd = std::min(nEnd, nSeen);
        m_nLastOnset = nOnset;
        // A swell in a ringing note, or a sound without a pitch (a knock,
        // the room's noise starting), is no note.
        if (!IsAttack(detector, nOnset) ||
            !MedianPitch(detector, nOnset + CNoteDetector::kWindow / 2, nEnd + CNoteDetector::kWindow / 2, 0.3f))
            continue;
        const std::vector<int> candidates = Candidates(detector, nOnset, window);
        if (candidates.empty())
            continue;  // a sound between the steps: no note of the pass
        std::optional<StepVerdict> chosen;
        int nChosen = -1;
        for (int i : candidates) {
            StepVerdict v = Judge(detector, i, nOnset, nEnd);
            if (v.verdict != Verdict::Wrong) {
                chosen = v;
                nChosen = i;
                break;
            }
        }
        if (!chosen) {
            // Nobody's note: the nearest step takes it as a wrong note,
            // unless it is the note before ringing on: heard with a swell
            // rather than struck again, or ahead of the step's time (low
            // strings beat strongly as they ring).
            const double nStart = double(detector.NoteStart(nOnset));
            nChosen = *std::min_element(candidates.begin(), candidates.end(), [&](int a, int b) {
                return std::abs(nStart - StepSample(a, nRate)) < std::abs(nStart - StepSample(b, nRate));
            });
            chosen = Judge(detector, nChosen, nOnset, nEnd);
            // A string struck again clearly is a note even when early.
            if (chosen->nHeard == m_nLastHeard &&
                (!IsStrongAttack(detector, nOnset) || (*chosen->offsetMs < 0 && !IsStruckAgain(detector, nOnset))))
                continue;
        }
        m_nLastHeard = chosen->nHeard;
        HeardPlayer(detector, nOnset);
        judged(nChosen, *chosen);
    }
    TellOctaves(detector, bEnd);
    // Steps whose window has passed with no onset waiting that could be
    // theirs are missed. The first onset not yet dealt with is the earliest
    // that could be; the windows close in step order, so the first step
    // still open ends the search.
    if (m_firstStep) {
        const auto waiting = std::upper_bound(onsets.begin(), onsets.end(), m_nLastOnset);
        for (int i = m_nFirstOpen; i < int(m_steps.size()); ++i) {
            if (m_steps[std::size_t(i)].verdict)
                continue;
            const double nClose = StepSample(i, nRate) + window;
            const bool bWaiting = waiting != onsets.end() && double(detector.NoteStart(*waiting)) <= nClose;
            if (!bEnd && (double(nSeen) <= nClose + double(nLook) || bWaiting))
                break;
            StepVerdict v;
            v.nStep = i + 1;
            v.nExpected = m_steps[std::size_t(i)].nExpected;
            NoteOwnAlone(detector, i);
            judged(i, v);
        }
    } else if (bEnd) {
        for (int i = 0; i < int(m_steps.size()); ++i) {
            StepVerdict v;
            v.nStep = i + 1;
            v.nExpected = m_steps[std::size_t(i)].nExpected;
            judged(i, v);
        }
    }
    return given;
}

std::vector<StepVerdict> CPassJudge::Verdicts() const
{
    std::vector<StepVerdict> all;
    for (const Step& s : m_steps)
        if (s.verdict)
            all.push_back(*s.verdict);
    return all;
}

std::vector<StepVerdict> CPassJudge::VerdictsUpTo(double nEnd, int nRate) const
{
    std::vector<StepVerdict> all;
    for (int i = 0; i < int(m_steps.size()); ++i) {
        const std::optional<StepVerdict>& v = m_steps[std::size_t(i)].verdict;
        if (v && (v->verdict != Verdict::Missed || !m_firstStep || StepSample(i, nRate) <= nEnd))
            all.push_back(*v);
    }
    return all;
}

// A note named early is named before the windows wholly after its onset
// have been heard; its octave is told once they have (its verdict stands).
void CPassJudge::TellOctaves(const CNoteDetector& detector, bool bEnd)
{
    std::erase_if(m_octaveToTell, [&](const OctaveToTell& t) {
        if (!bEnd && detector.SamplesSeen() < t.nEnd + CNoteDetector::kWindow / 2)
            return false;
        StepVerdict& v = *m_steps[std::size_t(t.nStep)].verdict;
        const std::optional<double> after =
            MedianPitch(detector, t.nOnset + CNoteDetector::kWindow, t.nEnd + CNoteDetector::kWindow / 2);
        const std::vector<float> x = detector.Samples(t.nOnset + kSkipSamples, t.nEnd);
        const int nHeard = OctaveOf(x, detector.SampleRate(), v.nExpected, after);
        v.nHeard = nHeard;
        v.nOctave = (nHeard - v.nExpected) / 12;
        return true;
    });
}

Verdict CPassJudge::Judged(int nHeard, int nExpected, double offsetMs) const
{
    // The right note in another octave is right; its octave is told apart.
    if ((nHeard - nExpected) % 12 != 0)
        return Verdict::Wrong;
    if (offsetMs > m_toleranceMs)
        return Verdict::Late;
    if (offsetMs < -m_toleranceMs)
        return Verdict::Early;
    return Verdict::Right;
}
