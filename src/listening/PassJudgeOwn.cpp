// What the judge hears that is not the player's: the program's own sounds
// (the count-in and the click, its own guitar) and the room's noise.
#include <algorithm>
#include <cmath>

#include "listening/NoteDetector.h"
#include "listening/NoteSpectrum.h"
#include "listening/PassJudge.h"

namespace {
// An onset this close to an own sound's start may be that sound.
constexpr double kOwnNearMs = 40.0;
// The own guitar alone reaches at most this share of the player's level;
// above it, the player's note and the program's cannot be told apart.
constexpr double kOwnShare = 0.6;
// The own note shows beside another at least this strongly.
constexpr double kOwnShown = 0.8;
// From this share of the player's level on, the own guitar is heard strongly.
constexpr double kOwnStrong = 0.25;
// The level over the note's first 46 ms.
constexpr std::int64_t kLevelSpan = CPassJudge::kLevelSamples;

double Level(const CNoteDetector& detector, std::int64_t nFrom)
{
    const std::vector<float> x = detector.Samples(nFrom, std::min(nFrom + kLevelSpan, detector.SamplesSeen()));
    double sum = 1e-20;
    for (float v : x)
        sum += double(v) * v;
    return std::sqrt(sum / double(std::max<std::size_t>(1, x.size())));
}
}  // namespace

void CPassJudge::AddOwnSounds(std::span<const OwnSound> sounds)
{
    m_own.insert(m_own.end(), sounds.begin(), sounds.end());
    std::stable_sort(m_own.begin(), m_own.end(), [](const OwnSound& a, const OwnSound& b) { return a.nAt < b.nAt; });
}

// The room's own noise makes onsets of its own (hum starting, a swell of
// the room): a note of the player's rises clearly above the floor learnt.
bool CPassJudge::AboveRoom(const CNoteDetector& detector, std::int64_t nOnset)
{
    const std::optional<double> floor = detector.NoiseFloorDb();
    if (!floor)
        return true;
    const double db = 20.0 * std::log10(Level(detector, detector.NoteStart(nOnset)));
    return db >= *floor + CNoteDetector::kOverFloorDb;
}

// An onset near one of the program's own sounds that sounds like it: a
// click has no pitch that holds (a note of the player's struck with it
// does); the own guitar's note alone is quieter than the player's notes.
CPassJudge::OwnNear CPassJudge::OwnSoundsNear(const CNoteDetector& detector, std::int64_t nOnset) const
{
    const int nRate = detector.SampleRate();
    const double nStart = double(detector.NoteStart(nOnset));
    const double near = kOwnNearMs * nRate / 1000.0;
    bool bClick = false;
    std::optional<int> ownNote;
    for (auto it = std::lower_bound(m_own.begin(), m_own.end(), nStart - near,
                                    [](const OwnSound& s, double n) { return s.nAt < n; });
         it != m_own.end() && it->nAt <= nStart + near; ++it) {
        if (it->kind == OwnSound::Kind::Click)
            bClick = true;
        else
            ownNote = it->nNote;
    }
    if (m_firstStep && m_stepMs > 0 && (m_bClickOnSteps || m_bGuitarOnSteps)) {
        const double nStep = m_stepMs * nRate / 1000.0;
        const double k = std::round((nStart - *m_firstStep) / nStep);
        if (k >= 0 && k < double(m_steps.size()) && std::abs(nStart - StepSample(int(k), nRate)) <= near) {
            bClick = bClick || m_bClickOnSteps;
            if (m_bGuitarOnSteps)
                ownNote = m_steps[std::size_t(k)].nExpected;
        }
    }
    return {bClick, ownNote};
}

bool CPassJudge::IsOwnSound(const CNoteDetector& detector, std::int64_t nOnset)
{
    const int nRate = detector.SampleRate();
    const double nStart = double(detector.NoteStart(nOnset));
    const auto [bClick, ownNote] = OwnSoundsNear(detector, nOnset);
    if (!bClick && !ownNote)
        return false;
    if (ownNote && m_fPlayerLevel > 0) {
        const double share = Level(detector, std::int64_t(nStart)) / m_fPlayerLevel;
        const std::vector<float> x = detector.Samples(std::int64_t(nStart) + kSkipSamples,
                                                      std::int64_t(nStart) + kSkipSamples + kLookSamples);
        // Its note shows in the spectrum, best or beside what rings on of
        // the note before.
        const int nHeard = x.size() >= 512 ? HeardNote(x, nRate, *ownNote, std::nullopt) : *ownNote;
        const bool bItsNote = (nHeard - *ownNote) % 12 == 0 ||
                              NoteSalience(x, nRate, *ownNote) >= kOwnShown * NoteSalience(x, nRate, nHeard);
        if (bItsNote && share < kOwnShare) {
            m_bHearsOwn = m_bHearsOwn || share >= kOwnStrong;
            return true;
        }
    }
    // A click alone: nothing that holds a pitch follows it.
    return bClick && !HoldsPitch(detector, nOnset, nOnset + kSkipSamples + kLookSamples);
}

// A step missed while the program's own guitar played its note: heard
// there at a fair share of the player's level, it is heard strongly.
void CPassJudge::NoteOwnAlone(const CNoteDetector& detector, int i)
{
    if (!m_bGuitarOnSteps || m_fPlayerLevel <= 0 || !m_firstStep)
        return;
    const std::int64_t nAt = std::int64_t(StepSample(i, detector.SampleRate()));
    if (Level(detector, nAt) >= kOwnStrong * m_fPlayerLevel)
        m_bHearsOwn = true;
}

void CPassJudge::HeardPlayer(const CNoteDetector& detector, std::int64_t nOnset)
{
    const double level = Level(detector, detector.NoteStart(nOnset));
    // The player's level follows their playing: the mean of the last notes,
    // in decibels.
    m_fPlayerLevel = m_fPlayerLevel > 0 ? std::exp(0.7 * std::log(m_fPlayerLevel) + 0.3 * std::log(level)) : level;
}

// A pitch that holds: several readings of moderate confidence within half a
// semitone of each other, among those over the note's first frames. Noise,
// a squeak, a click or pick noise reads no pitch, or one that wanders.
bool CPassJudge::HoldsPitch(const CNoteDetector& detector, std::int64_t nOnset, std::int64_t nEnd)
{
    constexpr float kModerate = 0.5f;
    constexpr int kHolding = 3;
    std::vector<float> pitches;
    for (const CNoteDetector::PitchFrame& f :
         detector.PitchesEndingIn(nOnset + CNoteDetector::kWindow / 2, nEnd + CNoteDetector::kWindow / 2))
        if (f.fMidi > 0.f && f.fConfidence > kModerate)
            pitches.push_back(f.fMidi);
    if (int(pitches.size()) < kHolding)
        return false;
    std::vector<float> sorted = pitches;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const float median = sorted[sorted.size() / 2];
    // In any octave: yin slips to a sub-harmonic for a frame.
    const auto near = std::count_if(pitches.begin(), pitches.end(), [&](float p) {
        const double d = std::fmod(double(p - median), 12.0);
        return std::abs(d - 12.0 * std::round(d / 12.0)) < 0.5;
    });
    return near >= kHolding;
}

// The octave of a right pitch class: from the detector's reading when it
// names the note in another octave, decided by the spectrum (yin slips an
// octave where the spectrum does not).
int CPassJudge::OctaveOf(std::span<const float> samples, int nRate, int nExpected, std::optional<double> detected)
{
    if (!detected || samples.size() < 512)
        return nExpected;
    const int nRead = int(std::lround(*detected));
    // Below the lowest string of a guitar yin's slips to a sub-harmonic
    // outnumber the notes played there: an octave down is told only above it.
    constexpr int kLowestString = 40;
    if (nRead == nExpected || (nRead - nExpected) % 12 != 0 || std::abs(*detected - nRead) > 0.5 ||
        (nRead < nExpected && nRead < kLowestString))
        return nExpected;
    return OctaveHeard(samples, nRate, nExpected, nRead);
}
