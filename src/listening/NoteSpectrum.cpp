#include "listening/NoteSpectrum.h"
#include "theory/Pitch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {
constexpr std::size_t kFftSize = 16384;
constexpr int kPartials = 8;
constexpr double kHighestPartialHz = 5000.0;
constexpr double kPartialCents = 35.0;
constexpr int kNeighbours = 6;

// The magnitude spectrum of the samples, Hann-windowed and padded: bins 0
// to kFftSize / 2, by an iterative radix-2 transform (the program's own, so
// that judging a note needs no audio library).
std::vector<float> Magnitudes(std::span<const float> samples)
{
    const std::size_t n = std::min<std::size_t>(samples.size(), kFftSize);
    std::vector<std::complex<double>> x(kFftSize);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = samples[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n)));
    for (std::size_t i = 1, j = 0; i < kFftSize; ++i) {
        std::size_t bit = kFftSize >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= kFftSize; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / double(len);
        for (std::size_t k = 0; k < len / 2; ++k) {
            const std::complex<double> w = std::polar(1.0, angle * double(k));
            for (std::size_t i = k; i < kFftSize; i += len) {
                const std::complex<double> u = x[i];
                const std::complex<double> v = x[i + len / 2] * w;
                x[i] = u + v;
                x[i + len / 2] = u - v;
            }
        }
    }
    std::vector<float> mags(kFftSize / 2 + 1);
    for (std::size_t i = 0; i < mags.size(); ++i)
        mags[i] = float(std::abs(x[i]));
    return mags;
}

double NoiseFloor(const std::vector<float>& mags, int nRate)
{
    const double binHz = double(nRate) / kFftSize;
    const auto lo = std::size_t(60.0 / binHz);
    const auto hi = std::min(mags.size(), std::size_t(kHighestPartialHz / binHz));
    if (hi <= lo)
        return 1e-9;
    std::vector<float> band(mags.begin() + std::ptrdiff_t(lo), mags.begin() + std::ptrdiff_t(hi));
    std::nth_element(band.begin(), band.begin() + std::ptrdiff_t(band.size() / 2), band.end());
    return std::max(1e-9, double(band[band.size() / 2]));
}

double Salience(const std::vector<float>& mags, int nRate, double fFloor, int nMidi)
{
    const double binHz = double(nRate) / kFftSize;
    const double f0 = FrequencyOfMidi(nMidi);
    const double spread = std::pow(2.0, kPartialCents / 1200.0);
    double sum = 0.0;
    int nPartials = 0;
    for (int h = 1; h <= kPartials && h * f0 < std::min(kHighestPartialHz, nRate / 2.0); ++h) {
        const auto lo = std::size_t(std::floor(h * f0 / spread / binHz));
        const auto hi = std::min(mags.size() - 1, std::size_t(std::ceil(h * f0 * spread / binHz)));
        float peak = 0.f;
        for (std::size_t b = lo; b <= hi; ++b)
            peak = std::max(peak, mags[b]);
        sum += std::log1p(peak / fFloor);
        ++nPartials;
    }
    return nPartials ? sum / nPartials : 0.0;
}
// The peak magnitude within a partial's width of fHz.
float PeakNear(const std::vector<float>& mags, int nRate, double fHz)
{
    const double binHz = double(nRate) / kFftSize;
    const double spread = std::pow(2.0, kPartialCents / 1200.0);
    const auto lo = std::size_t(std::floor(fHz / spread / binHz));
    const auto hi = std::min(mags.size() - 1, std::size_t(std::ceil(fHz * spread / binHz)));
    float peak = 0.f;
    for (std::size_t b = lo; b <= hi; ++b)
        peak = std::max(peak, mags[b]);
    return peak;
}

// The median of four magnitudes.
double Median4(std::array<double, 4> v)
{
    std::sort(v.begin(), v.end());
    return 0.5 * (v[1] + v[2]);
}

// How strongly a note's odd partials (1st, 3rd, 5th, 7th) sound against its
// even ones, as a ratio of their medians.
double OddPartialShare(const std::vector<float>& mags, int nRate, int nMidi)
{
    const double f0 = FrequencyOfMidi(nMidi);
    std::array<double, 4> odd{};
    std::array<double, 4> even{};
    for (int k = 0; k < 4; ++k) {
        if ((2 * k + 1) * f0 < nRate / 2.0)
            odd[std::size_t(k)] = PeakNear(mags, nRate, (2 * k + 1) * f0);
        if ((2 * k + 2) * f0 < nRate / 2.0)
            even[std::size_t(k)] = PeakNear(mags, nRate, (2 * k + 2) * f0);
    }
    return Median4(odd) / std::max(1e-9, Median4(even));
}
}  // namespace

double MidiOfFrequency(double fHz)
{
    return kMidiA4 + 12.0 * std::log2(fHz / 440.0);
}

double FrequencyOfMidi(double fMidi)
{
    return 440.0 * std::pow(2.0, (fMidi - kMidiA4) / 12.0);
}

double NoteSalience(std::span<const float> samples, int nRate, int nMidi)
{
    const std::vector<float> mags = Magnitudes(samples);
    return Salience(mags, nRate, NoiseFloor(mags, nRate), nMidi);
}

int HeardNote(std::span<const float> samples, int nRate, int nExpected, std::optional<double> fDetectedMidi)
{
    if (fDetectedMidi) {
        const int nDetected = int(std::lround(*fDetectedMidi));
        if (SamePitchClass(nDetected, nExpected))
            return nExpected;
    }
    const std::vector<float> mags = Magnitudes(samples);
    const double fFloor = NoiseFloor(mags, nRate);
    int nBest = nExpected;
    double best = Salience(mags, nRate, fFloor, nExpected);
    for (int d = 1; d <= kNeighbours; ++d)
        for (const int m : {nExpected - d, nExpected + d}) {
            const double s = Salience(mags, nRate, fFloor, m);
            if (s > best) {
                best = s;
                nBest = m;
            }
        }
    return nBest;
}

int OctaveHeard(std::span<const float> samples, int nRate, int nExpected, int nDetected)
{
    // Measured on real recorded guitar and bass notes: a note played shows
    // an odd share of 0.43 or more, the octave below one played 0.19 at most.
    constexpr double kOddShare = 0.3;
    // An octave whose odd partials lie closer to the next octave's partials
    // than two of the window's main lobes is not told apart.
    const double lowestHz = 4.0 * nRate / double(std::max<std::size_t>(samples.size(), 1));
    const std::vector<float> mags = Magnitudes(samples);
    int nHeard = std::max(nExpected, nDetected);
    for (int m = nHeard - 12; m >= std::min(nExpected, nDetected); m -= 12) {
        if (FrequencyOfMidi(m) < lowestHz)
            return nExpected;
        if (OddPartialShare(mags, nRate, m) < kOddShare)
            break;
        nHeard = m;
    }
    return nHeard;
}

std::optional<double> PitchNear(std::span<const float> samples, int nRate, double fNearMidi)
{
    constexpr double kRange = 1.5;       // semitones either side
    constexpr double kClear = 0.3;       // the difference at the lag, against the samples' energy
    constexpr double kAsClear = 0.05;    // a lag a whole fraction as long repeating nearly as well
    constexpr std::size_t kLeast = 384;  // samples compared at each lag
    const auto nLo = std::size_t(std::floor(nRate / FrequencyOfMidi(fNearMidi + kRange)));
    const auto nHi = std::size_t(std::ceil(nRate / FrequencyOfMidi(fNearMidi - kRange)));
    if (nLo < 8 || samples.size() < nHi + 2 + std::max(kLeast, nHi / 2))
        return std::nullopt;
    const std::size_t nCompared = samples.size() - nHi - 2;
    auto difference = [&](std::size_t tau) {
        double diff = 0.0;
        double energy = 1e-12;
        for (std::size_t i = 0; i < nCompared; ++i) {
            const double a = samples[i];
            const double b = samples[i + tau];
            diff += (a - b) * (a - b);
            energy += a * a + b * b;
        }
        return diff / energy;
    };
    std::vector<double> d;
    for (std::size_t tau = nLo - 1; tau <= nHi + 1; ++tau)
        d.push_back(difference(tau));
    std::size_t best = 1;
    for (std::size_t k = 1; k + 1 < d.size(); ++k)
        if (d[k] < d[best])
            best = k;
    if (d[best] > kClear || best == 1 || best + 2 == d.size())
        return std::nullopt;  // no clear repeat, or only at the edge of the range
    // The lag between samples, from the parabola through the lowest three.
    const double denom = d[best - 1] - 2.0 * d[best] + d[best + 1];
    const double shift = denom > 0.0 ? 0.5 * (d[best - 1] - d[best + 1]) / denom : 0.0;
    double tau = double(nLo - 1 + best) + shift;
    // Samples that repeat after a lag repeat after its multiples too: the
    // note is the one of the shortest lag that repeats about as well (a note
    // an octave and a fifth up repeats after three of its periods, which is
    // about one period of the note asked about).
    for (int k = 5; k >= 2; --k) {
        const double part = tau / k;
        if (part < 8.0)
            continue;
        double least = 1e9;
        for (auto t = std::size_t(std::floor(part * 0.98)); t <= std::size_t(std::ceil(part * 1.02)); ++t)
            least = std::min(least, difference(t));
        if (least <= d[best] + kAsClear) {
            tau = part;
            break;
        }
    }
    return MidiOfFrequency(double(nRate) / tau);
}
