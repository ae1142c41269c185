#include "listening/ChordCheck.h"

#include <algorithm>
#include <cmath>

#include "listening/PitchSpectrum.h"
#include "listening/Tuner.h"

namespace {
constexpr int kPartials = 6;
constexpr int kOtherPartials = 12;      // an other string's partials that can hide one of ours
constexpr double kSameCents = 30.0;     // partials this close are one
constexpr double kPresentDb = 12.0;     // a note's own partials this far over their surroundings: it rings
constexpr double kWrongOverDb = 6.0;    // a wrong fret's partials this far over the right one's
constexpr double kOverLowerShare = 0.1; // an octave string's fundamental against its lower string's own partials
constexpr double kFloorLobes = 2.0;    // a partial's surroundings reach this many main lobes past it
constexpr int kFretsOff = 1;            // wrong frets looked for, either side
constexpr double kSemitone = 1.0594630943592953;
constexpr double kStrumGapMs = 40.0;    // the slowest strum, between strings
constexpr double kSettleMs = 60.0;

double Hz(int nMidi)
{
    return HzAtReference(nMidi, kDefaultReferenceA4);
}

bool SameFrequency(double a, double b)
{
    return std::abs(1200.0 * std::log2(a / b)) < kSameCents;
}

// Whether another of the voicing's notes has a partial at fHz.
bool SharedWithOthers(double fHz, int nOwn, const std::vector<int>& others)
{
    for (const int nOther : others) {
        if (nOther == nOwn)
            continue;
        for (int k = 1; k <= kOtherPartials; ++k)
            if (SameFrequency(fHz, k * Hz(nOther)))
                return true;
    }
    return false;
}

class CChordEar {
public:
    CChordEar(std::span<const float> window, int nRate) : m_spectrum(window, nRate, 2 * kChordWindow)
    {
        m_floor = m_spectrum.Floor(60.0, 5000.0);
        m_fLobeHz = 2.0 * nRate / double(window.size());  // a Hann window's main lobe, either side
    }

    // A partial's level in dB over the spectrum around it (the median
    // within a semitone either side, and at least two of the window's main
    // lobes: below about 360 Hz a semitone is narrower than the partial's
    // own peak, which would be its own surroundings), 0 when it does not
    // stand out: in a chord's dense spectrum a stray peak stands over the
    // floor too.
    double Level(double fHz) const
    {
        const CPitchSpectrum::Peak peak = m_spectrum.PeakNear(fHz, kSameCents);
        if (peak.fMagnitude <= 0.0)
            return 0.0;
        const double width = std::max(fHz * (kSemitone - 1.0), kFloorLobes * m_fLobeHz);
        const double around = std::max(m_floor, m_spectrum.Floor(fHz - width, fHz + width));
        return peak.fMagnitude > around ? 20.0 * std::log10(peak.fMagnitude / around) : 0.0;
    }

    // How strongly the note rings by its own partials (the mean level of
    // the ones no other note of the chord has); none when it has none of
    // its own.
    std::optional<double> OwnLevel(int nMidi, const std::vector<int>& others) const
    {
        double sum = 0.0;
        int n = 0;
        bool bFundamentalOnly = true;
        for (int k = 1; k <= kPartials; ++k) {
            const double f = k * Hz(nMidi);
            if (f > 5000.0 || SharedWithOthers(f, nMidi, others))
                continue;
            sum += Level(f);
            ++n;
            bFundamentalOnly = bFundamentalOnly && k == 1;
        }
        if (n == 0)
            return std::nullopt;
        // The chord's bass often has nothing of its own but its fundamental,
        // which a guitar's low string sounds weakly: half the level counts.
        return bFundamentalOnly ? 2.0 * sum : sum / n;
    }

    // A note whose every partial another note of the chord has (an octave
    // above a lower string): its fundamental must stand out, and hold a
    // tenth at least of the lower string's strongest partial of its own
    // (what the lower string puts there alone is mostly far weaker).
    bool Fundamental(int nMidi, const std::vector<int>& others) const
    {
        const double f = Hz(nMidi);
        if (Level(f) < kPresentDb)
            return false;
        for (const int nLower : others)
            if (nLower == nMidi - 12 || nLower == nMidi - 24) {
                // The lower string's strongest partial of its own.
                double strongest = 0.0;
                for (int k = 1; k <= kPartials; ++k) {
                    const double fk = k * Hz(nLower);
                    if (!SharedWithOthers(fk, nLower, others))
                        strongest = std::max(strongest, m_spectrum.PeakNear(fk, kSameCents).fMagnitude);
                }
                if (strongest > 0.0)
                    return m_spectrum.PeakNear(f, kSameCents).fMagnitude >= strongest * kOverLowerShare;
            }
        return true;
    }

    // A wrong fret is heard only by partials of its own, its fundamental or
    // second among them, at least two standing out.
    std::optional<double> WrongFretLevel(int nMidi, const std::vector<int>& notes) const
    {
        int nOwn = 0;
        bool bLow = false;
        for (int k = 1; k <= kPartials; ++k) {
            const double f = k * Hz(nMidi);
            if (f > 5000.0 || SharedWithOthers(f, nMidi, notes) || Level(f) < kPresentDb)
                continue;
            ++nOwn;
            bLow = bLow || k <= 2;
        }
        if (nOwn < 2 || !bLow)
            return std::nullopt;
        return OwnLevel(nMidi, notes);
    }

private:
    CPitchSpectrum m_spectrum;
    double m_floor = 1e-12;
    double m_fLobeHz = 1.0;
};

StringCheck Judge(const CChordEar& ear, const ChordString& s, const std::vector<int>& notes)
{
    StringCheck check{s, StringVerdict::Missing, std::nullopt};
    const std::optional<double> own = ear.OwnLevel(s.nMidi, notes);
    const bool bRings = own ? *own >= kPresentDb : ear.Fundamental(s.nMidi, notes);
    // The best of the wrong frets that rings by partials of its own.
    int nBest = 0;
    double best = 0.0;
    for (int d = -kFretsOff; d <= kFretsOff; ++d) {
        const int n = s.nMidi + d;
        if (d == 0 || std::find(notes.begin(), notes.end(), n) != notes.end())
            continue;
        const std::optional<double> level = ear.WrongFretLevel(n, notes);
        if (level && *level > best) {
            best = *level;
            nBest = n;
        }
    }
    // A wrong fret heard by partials of its own wins over a note far
    // weaker by its own.
    const bool bWrong = nBest && own && best >= *own + kWrongOverDb;
    if (bRings && !bWrong) {
        check.verdict = StringVerdict::Right;
        check.heard = s.nMidi;
    } else if (nBest) {
        check.verdict = StringVerdict::Wrong;
        check.heard = nBest;
    }
    return check;
}
}  // namespace

bool ChordPasses(int nRang, int nOf, ChordLeniency leniency)
{
    if (nOf <= 0)
        return false;
    return leniency == ChordLeniency::AllStrings ? nRang == nOf : nRang * 10 >= nOf * 6;
}

std::optional<std::size_t> StrumOnset(std::span<const float> samples, int nRate)
{
    const auto frame = std::size_t(nRate / 200);
    double quietest = 1e-3;  // -60 dBFS
    for (std::size_t from = 0; from + frame <= samples.size(); from += frame) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + frame; ++i)
            sum += double(samples[i]) * samples[i];
        const double level = std::sqrt(sum / double(frame));
        if (level > 10.0 * quietest)
            return from;
        quietest = std::max(1e-4, std::min(quietest, level));
    }
    return std::nullopt;
}

std::size_t ChordWindowStart(std::size_t nOnset, std::size_t nStrings, int nRate)
{
    const double ms = kStrumGapMs * double(nStrings > 0 ? nStrings - 1 : 0) + kSettleMs;
    return nOnset + std::size_t(ms * nRate / 1000.0);
}

ChordVerdict CheckChord(std::span<const float> samples, int nRate, std::size_t nOnset,
                        const std::vector<ChordString>& voicing, ChordLeniency leniency)
{
    ChordVerdict verdict;
    verdict.nOf = int(voicing.size());
    const std::size_t start = std::min(samples.size(), ChordWindowStart(nOnset, voicing.size(), nRate));
    const std::size_t length = std::min(kChordWindow, samples.size() - start);
    const CChordEar ear(samples.subspan(start, length), nRate);
    std::vector<int> notes;
    for (const ChordString& s : voicing)
        notes.push_back(s.nMidi);
    for (const ChordString& s : voicing) {
        verdict.strings.push_back(Judge(ear, s, notes));
        if (verdict.strings.back().verdict == StringVerdict::Right)
            ++verdict.nRang;
    }
    verdict.bPassed = ChordPasses(verdict.nRang, verdict.nOf, leniency);
    return verdict;
}
