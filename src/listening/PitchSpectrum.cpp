/*
 * Turns a block of samples into bin magnitudes once, at construction; the queries then only read
 * those stored magnitudes. Each query converts its range in Hz to bins through the bin width,
 * which padding makes finer. Magnitudes are not normalised, so they grow with the block's length
 * and compare directly only within one spectrum.
 */
#include "listening/PitchSpectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Neither direction divides by the length, so a forward and then an inverse pass returns the input
// times x.size().
void Fft(std::vector<std::complex<double>>& x, bool bInverse)
{
    const std::size_t n = x.size();
    // j counts in bit-reversed order, carrying from the top bit down: for n = 8 it runs 4, 2, 6 as
    // i runs 1, 2, 3. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = (bInverse ? 2.0 : -2.0) * std::numbers::pi / double(len);
        const std::complex<double> step = std::polar(1.0, angle);
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = x[i + k];
                const std::complex<double> v = x[i + k + len / 2] * w;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

std::size_t PowerOfTwoAtLeast(std::size_t n)
{
    std::size_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

CPitchSpectrum::CPitchSpectrum(std::span<const float> samples, int nRate, std::size_t nPadded)
{
    nPadded = PowerOfTwoAtLeast(std::max(nPadded, samples.size()));
    std::vector<std::complex<double>> x(nPadded);
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i)
        x[i] = samples[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (double(i) + 0.5) / double(n)));
    Fft(x);
    m_binHz = double(nRate) / double(nPadded);
    // Real input mirrors its upper half, so bins 0 to nPadded / 2 hold everything.
    m_mags.resize(nPadded / 2 + 1);
    for (std::size_t i = 0; i < m_mags.size(); ++i)
        m_mags[i] = std::abs(x[i]);
}

double CPitchSpectrum::Floor(double fLoHz, double fHiHz) const
{
    const auto lo = std::min(m_mags.size() - 1, std::size_t(std::max(1.0, fLoHz / m_binHz)));
    const auto hi = std::min(m_mags.size(), std::size_t(fHiHz / m_binHz));
    // Fewer than two bins give the same tiny positive value that bounds the median, so the result
    // is never zero.
    if (hi <= lo + 1)
        return 1e-12;
    std::vector<double> band(m_mags.begin() + std::ptrdiff_t(lo), m_mags.begin() + std::ptrdiff_t(hi));
    std::nth_element(band.begin(), band.begin() + std::ptrdiff_t(band.size() / 2), band.end());
    return std::max(1e-12, band[band.size() / 2]);
}

CPitchSpectrum::Peak CPitchSpectrum::PeakNear(double fHz, double fCents) const
{
    const double spread = std::pow(2.0, fCents / 1200.0);
    const double centre = fHz / m_binHz;
    // Low notes need the two-bin minimum: at 2 Hz a bin, 50 cents around 100 Hz is under 1.5 bins,
    // so bins 48 to 52 are searched.
    const auto lo = std::size_t(std::max(1.0, std::floor(std::min(fHz / spread / m_binHz, centre - 2.0))));
    const auto hi = std::size_t(std::ceil(std::max(fHz * spread / m_binHz, centre + 2.0)));
    if (hi + 1 >= m_mags.size() || lo >= hi)
        return {};
    std::size_t best = 0;
    // Since lo is at least 1, b - 1 is valid and best == 0 can mean none found. Of two equal top
    // bins, the left one counts.
    for (std::size_t b = lo; b <= hi; ++b)
        if (m_mags[b] > m_mags[b - 1] && m_mags[b] >= m_mags[b + 1] && (best == 0 || m_mags[b] > m_mags[best]))
            best = b;
    if (best == 0)
        return {};
    const double a = std::log(m_mags[best - 1] + 1e-300);
    const double b = std::log(m_mags[best] + 1e-300);
    const double c = std::log(m_mags[best + 1] + 1e-300);
    const double denom = a - 2.0 * b + c;
    // With logarithms 1, 2, 1.5 the offset is 1/6 bin, towards the louder neighbour.
    const double offset = denom < 0.0 ? std::clamp(0.5 * (a - c) / denom, -0.5, 0.5) : 0.0;
    return {(double(best) + offset) * m_binHz, std::exp(b - 0.25 * (a - c) * offset)};
}

double CPitchSpectrum::MaxNear(double fHz, double fCents) const
{
    const double spread = std::pow(2.0, fCents / 1200.0);
    const auto lo = std::size_t(std::max(0.0, std::floor(fHz / spread / m_binHz)));
    // A range wholly above the spectrum leaves lo beyond hi, and the result 0.
    const auto hi = std::min(m_mags.size() - 1, std::size_t(std::ceil(fHz * spread / m_binHz)));
    double peak = 0.0;
    for (std::size_t b = lo; b <= hi && b < m_mags.size(); ++b)
        peak = std::max(peak, m_mags[b]);
    return peak;
}
