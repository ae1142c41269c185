#include "listening/Tuner.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

#include "listening/PitchSpectrum.h"
#include "theory/Pitch.h"

namespace {
constexpr double kDipThreshold = 0.25;  // a period's normalised difference below this is clear
constexpr int kPartials = 12;
constexpr double kHighestPartialHz = 5000.0;
constexpr double kPartialSearchCents = 30.0;
constexpr double kPartialOverFloor = 6.0;  // a partial this far over the floor counts

constexpr std::size_t kHop = 1024;
constexpr std::size_t kWindow = 8192;       // 186 ms: a bass's B0 has nearly six periods in it
constexpr std::size_t kShortWindow = 4096;  // enough for a guitar's strings, read sooner
constexpr double kOnsetRise = 2.5;          // this much louder than two hops before begins a note
constexpr double kOverFloor = 4.0;          // a note is this much over the room's level
constexpr double kLeastRms = 1e-4;          // -80 dBFS
constexpr double kDiedAway = 0.01;          // -40 dB under the note's loudest hop
constexpr double kSteadyCents = 2.0;
constexpr int kSteadyWindows = 3;

// The normalised difference of the samples against themselves a lag later,
// for lags up to nMaxLag, through one transform: d'(0) = 1.
std::vector<double> NormalisedDifference(std::span<const float> x, std::size_t nMaxLag)
{
    const std::size_t w = x.size() - nMaxLag;
    const std::size_t n = PowerOfTwoAtLeast(x.size() + w);
    std::vector<std::complex<double>> a(n), b(n);
    for (std::size_t i = 0; i < w; ++i)
        a[i] = x[i];
    for (std::size_t i = 0; i < x.size(); ++i)
        b[i] = x[i];
    Fft(a);
    Fft(b);
    for (std::size_t i = 0; i < n; ++i)
        b[i] *= std::conj(a[i]);
    Fft(b, true);
    std::vector<double> squares(x.size() + 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        squares[i + 1] = squares[i] + double(x[i]) * x[i];
    std::vector<double> d(nMaxLag + 1, 1.0);
    double running = 0.0;
    for (std::size_t tau = 1; tau <= nMaxLag; ++tau) {
        const double r = b[tau].real() / double(n);
        const double diff = std::max(0.0, squares[w] + (squares[tau + w] - squares[tau]) - 2.0 * r);
        running += diff;
        d[tau] = running > 0.0 ? diff * double(tau) / running : 1.0;
    }
    return d;
}

// The lag of the first clear dip (the shortest period that repeats), to a
// fraction of a sample; none where no lag repeats clearly (an attack's
// noise, two strings at odds), so that nothing is read until one does.
std::optional<std::pair<double, double>> PeriodOf(const std::vector<double>& d, std::size_t nMinLag)
{
    std::size_t best = 0;
    for (std::size_t tau = std::max<std::size_t>(nMinLag, 2); tau + 1 < d.size(); ++tau)
        if (d[tau] < kDipThreshold) {
            while (tau + 1 < d.size() && d[tau + 1] < d[tau])
                ++tau;
            best = tau;
            break;
        }
    if (best == 0 || best + 1 >= d.size())
        return std::nullopt;
    const double a = d[best - 1], b = d[best], c = d[best + 1];
    const double denom = a - 2.0 * b + c;
    const double offset = denom > 0.0 ? std::clamp(0.5 * (a - c) / denom, -0.5, 0.5) : 0.0;
    return std::pair{double(best) + offset, std::clamp(1.0 - b, 0.0, 1.0)};
}

// The partials of a string near the multiples of f0 that stand over the
// spectrum's floor: their numbers, frequencies and magnitudes.
struct Partial {
    int k;
    double fHz;
    double fMagnitude;
};

std::vector<Partial> PartialsOf(const CPitchSpectrum& spectrum, double f0, int nRate, double fCents)
{
    const double floor = spectrum.Floor(std::max(20.0, f0 / 2.0), kHighestPartialHz);
    std::vector<Partial> partials;
    for (int k = 1; k <= kPartials && k * f0 < std::min(kHighestPartialHz, nRate / 2.2); ++k) {
        const CPitchSpectrum::Peak peak = spectrum.PeakNear(k * f0, fCents);
        if (peak.fMagnitude >= floor * kPartialOverFloor)
            partials.push_back({k, peak.fHz, peak.fMagnitude});
    }
    return partials;
}

// The partials of f / 2's series at odd multiples of f / 2 (which f's own
// series lacks): how many stand out (at least a thirtieth of the strongest
// of the series) and their magnitudes' sum against the even ones'.
std::pair<int, double> OddPartials(const CPitchSpectrum& spectrum, double f, int nRate)
{
    const std::vector<Partial> all = PartialsOf(spectrum, f / 2.0, nRate, kPartialSearchCents);
    double strongest = 0.0, odd = 0.0, even = 1e-300;
    for (const Partial& p : all)
        strongest = std::max(strongest, p.fMagnitude);
    int n = 0;
    for (const Partial& p : all) {
        if (p.k % 2 == 0) {
            even += p.fMagnitude;
        } else if (p.fMagnitude >= strongest / 30.0) {
            odd += p.fMagnitude;
            n += p.k <= 7 ? 1 : 0;
        }
    }
    return {n, odd / even};
}

// The period's pitch an octave up while its odd partials are missing and
// half the lag repeats well (the lag found was two periods), or down while
// the odd partials of the octave below are there (a tenth of the even ones
// at least) and twice the lag repeats far better (the lag was half a
// period, the fundamental and odd partials weak against the second). d is the normalised difference by lag.
double RightOctave(const CPitchSpectrum& spectrum, const std::vector<double>& d, int nRate, double fLag,
                   double fLowestHz, double fHighestHz)
{
    auto at = [&](double lag) {
        const auto i = std::size_t(std::lround(lag));
        double best = 1.0;
        for (std::size_t j = i > 0 ? i - 1 : 0; j <= i + 1 && j < d.size(); ++j)
            best = std::min(best, d[j]);
        return best;
    };
    auto OddBelow = [&](double f) {
        const auto [n, share] = OddPartials(spectrum, f, nRate);
        return n >= 2 && share >= 0.1;
    };
    for (int i = 0; i < 2 && nRate / fLag * 2.0 <= fHighestHz && at(fLag / 2.0) < 0.5 &&
                    OddPartials(spectrum, 2.0 * nRate / fLag, nRate).first == 0;
         ++i)
        fLag /= 2.0;
    for (int i = 0; i < 2 && nRate / fLag / 2.0 >= fLowestHz && 2.0 * fLag < double(d.size() - 1) &&
                    at(2.0 * fLag) < 0.5 * at(fLag) && OddBelow(nRate / fLag);
         ++i)
        fLag *= 2.0;
    return nRate / fLag;
}

// The fundamental a string's partials give. A string's partials lie a
// little sharp of its multiples, more so the higher they are (its
// stiffness: f_k = k f0 sqrt(1 + B k^2)); (f_k / k)^2 is then a line in
// k^2, fitted over the partials weighted by their magnitudes, whose value at
// k = 1 is the square of the fundamental as the string sounds it. So a weak fundamental (a bass's low string
// through a microphone) is read from its partials, and the partials' stretch
// does not pull the reading sharp. Twice: the second time around the first
// fit's pitch, more narrowly.
std::optional<double> Fundamental(const CPitchSpectrum& spectrum, double f0, int nRate)
{
    std::optional<double> fitted;
    for (const double cents : {kPartialSearchCents, kPartialSearchCents / 2.0}) {
        const std::vector<Partial> partials = PartialsOf(spectrum, fitted.value_or(f0), nRate, cents);
        double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const Partial& p : partials) {
            const double w = p.fMagnitude, x = double(p.k) * p.k, y = (p.fHz / p.k) * (p.fHz / p.k);
            sw += w;
            sx += w * x;
            sy += w * y;
            sxx += w * x * x;
            sxy += w * x * y;
        }
        if (partials.empty())
            return fitted;
        const double det = sw * sxx - sx * sx;
        double square = sy / sw;
        if (partials.size() >= 3 && det > 1e-9 * sw * sxx) {
            const double b = (sw * sxy - sx * sy) / det;
            if (b > 0.0)
                square = (sy - b * sx) / sw + b;
        }
        fitted = std::sqrt(square);
    }
    return fitted;
}
}  // namespace

double MidiAtReference(double fHz, double fA4)
{
    return kMidiA4 + 12.0 * std::log2(fHz / fA4);
}

double HzAtReference(double fMidi, double fA4)
{
    return fA4 * std::pow(2.0, (fMidi - kMidiA4) / 12.0);
}

std::optional<PitchEstimate> EstimatePitch(std::span<const float> samples, int nRate, double fLowestHz,
                                           double fHighestHz)
{
    const auto nMaxLag = std::size_t(std::ceil(nRate / fLowestHz)) + 2;
    const auto nMinLag = std::size_t(std::floor(nRate / fHighestHz));
    if (samples.size() < nMaxLag + std::max<std::size_t>(nMaxLag, 1024))
        return std::nullopt;
    const std::vector<double> d = NormalisedDifference(samples, nMaxLag);
    const std::optional<std::pair<double, double>> period = PeriodOf(d, nMinLag);
    if (!period)
        return std::nullopt;
    const CPitchSpectrum spectrum(samples, nRate, 2 * samples.size());
    const double f0 = RightOctave(spectrum, d, nRate, period->first, fLowestHz, fHighestHz);
    const std::optional<double> fitted = Fundamental(spectrum, f0, nRate);
    return PitchEstimate{fitted.value_or(f0), period->second};
}

CTuner::CTuner(int nRate, std::vector<int> stringMidi, double fA4)
    : m_nRate(nRate), m_stringMidi(std::move(stringMidi)), m_fA4(fA4)
{
}

std::vector<TunerReading> CTuner::Feed(std::span<const float> samples)
{
    m_out.clear();
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    std::size_t at = 0;
    for (; at + kHop <= m_pending.size(); at += kHop)
        Hop(std::span<const float>(m_pending).subspan(at, kHop));
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(at));
    return std::move(m_out);
}

void CTuner::Hop(std::span<const float> hop)
{
    m_history.insert(m_history.end(), hop.begin(), hop.end());
    if (m_history.size() > kWindow)
        m_history.erase(m_history.begin(), m_history.end() - std::ptrdiff_t(kWindow));
    m_nFed += std::int64_t(hop.size());
    // The level over the last two hops (a low string's period is most of a
    // hop), against the two before them.
    const std::span<const float> recent = std::span<const float>(m_history).last(std::min(m_history.size(), 2 * kHop));
    const double rms = std::sqrt(std::inner_product(recent.begin(), recent.end(), recent.begin(), 0.0) /
                                 double(recent.size()));
    m_levels.push_back(rms);
    if (m_levels.size() > 3)
        m_levels.erase(m_levels.begin());
    const double before = m_levels.size() == 3 ? m_levels.front() : 0.0;
    // The room's level: down at once to a quieter hop, up slowly (about a
    // decibel a second) from -80 dBFS, so that neither a ringing note nor
    // one that begins with the input becomes the floor.
    m_fFloor = rms < m_fFloor ? rms : m_fFloor * 1.003;
    const double fLoud = std::max(kLeastRms, m_fFloor * kOverFloor);
    if (rms > fLoud && rms > before * kOnsetRise && !(m_bRinging && m_nFed - m_nOnset < std::int64_t(4 * kHop))) {
        m_bRinging = true;
        m_nOnset = m_nFed - std::int64_t(hop.size());
        m_fPeakRms = rms;
        m_cents.clear();
        m_fNote.reset();
    } else if (m_bRinging && (rms < fLoud || rms < m_fPeakRms * kDiedAway)) {
        m_bRinging = false;
    }
    m_fPeakRms = std::max(m_fPeakRms, rms);
    if (m_bRinging)
        if (const std::optional<TunerReading> reading = Read())
            m_out.push_back(*reading);
}

std::optional<TunerReading> CTuner::Read()
{
    // The window holds only the ringing note, its attack's first hop left out.
    const auto since = std::size_t(m_nFed - m_nOnset) - std::min<std::size_t>(kHop, std::size_t(m_nFed - m_nOnset));
    if (since < kShortWindow)
        return std::nullopt;
    const std::size_t n = since >= kWindow ? kWindow : kShortWindow;
    const std::span<const float> window = std::span<const float>(m_history).last(std::min(n, m_history.size()));
    // Once two windows agree on the note it is followed within a semitone
    // and a half: a string still ringing from before, or one ringing along,
    // cannot pull the period to a note they make together.
    const bool bKnown = m_fNote && m_cents.size() >= 2;
    const double fLowest = bKnown ? HzAtReference(*m_fNote - 1.5, m_fA4) : 25.0;
    const double fHighest = bKnown ? HzAtReference(*m_fNote + 1.5, m_fA4) : 1400.0;
    const std::optional<PitchEstimate> estimate = EstimatePitch(window, m_nRate, fLowest, fHighest);
    if (!estimate)
        return std::nullopt;
    const double fMidi = MidiAtReference(estimate->fHz, m_fA4);
    // Until then a window that disagrees (the attack's first, heard as a
    // note far below) starts the note over.
    if (!m_fNote || (!bKnown && std::abs(fMidi - *m_fNote) > 0.5)) {
        m_fNote = fMidi;
        m_cents.clear();
    }
    // The short window's estimates give way to the long one's.
    if (n == kWindow && since < kWindow + kHop)
        m_cents.clear();
    m_cents.push_back(fMidi);
    // The reading steadies as the note rings: the median of its estimates.
    std::vector<double> sorted(m_cents.end() - std::min<std::ptrdiff_t>(std::ptrdiff_t(m_cents.size()), 9), m_cents.end());
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    TunerReading reading = Name(HzAtReference(median, m_fA4));
    reading.tMs = double(m_nFed) * 1000.0 / m_nRate;
    reading.onsetMs = double(m_nOnset) * 1000.0 / m_nRate;
    bool bSteady = int(m_cents.size()) >= kSteadyWindows;
    for (int i = 1; bSteady && i <= kSteadyWindows; ++i)
        bSteady = std::abs(m_cents[m_cents.size() - std::size_t(i)] - median) * 100.0 <= kSteadyCents;
    reading.bSteady = bSteady;
    return reading;
}

TunerReading CTuner::Name(double fHz) const
{
    TunerReading r;
    r.fHz = fHz;
    const double fMidi = MidiAtReference(fHz, m_fA4);
    r.nMidi = int(std::lround(fMidi));
    if (m_nChosen >= 1 && m_nChosen <= StringCount()) {
        r.nString = m_nChosen;
        r.nMidi = m_stringMidi[std::size_t(m_nChosen - 1)];
    } else {
        // The string whose note is heard; of two strings tuned alike, the lower.
        for (int s = StringCount(); s >= 1; --s)
            if (m_stringMidi[std::size_t(s - 1)] == r.nMidi) {
                r.nString = s;
                break;
            }
    }
    r.fCents = (fMidi - r.nMidi) * 100.0;
    return r;
}
