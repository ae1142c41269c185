#pragma once
// The spectrum the tuner and the chord check read: a Hann-windowed block,
// padded to a power of two, as magnitudes; the peak near a frequency found
// to a fraction of a bin; the spectrum's own noise floor. The program's own
// transform, so that hearing a pitch needs no audio library.
#include <complex>
#include <span>
#include <vector>

// An in-place radix-2 transform; x.size() is a power of two.
void Fft(std::vector<std::complex<double>>& x, bool bInverse = false);

class CPitchSpectrum {
public:
    // The samples Hann-windowed and padded to nPadded (a power of two, at
    // least samples.size()).
    CPitchSpectrum(std::span<const float> samples, int nRate, std::size_t nPadded);

    double BinHz() const { return m_binHz; }
    const std::vector<double>& Magnitudes() const { return m_mags; }
    // The median magnitude between fLoHz and fHiHz: the floor peaks are
    // measured against.
    double Floor(double fLoHz, double fHiHz) const;

    struct Peak {
        double fHz = 0.0;
        double fMagnitude = 0.0;
    };
    // The highest local maximum within fCents of fHz (at least two bins
    // either side), its frequency from a parabola through the logarithms
    // of its bin and its neighbours. Magnitude 0 when there is none.
    Peak PeakNear(double fHz, double fCents) const;
    // The largest magnitude within fCents of fHz (0 outside the spectrum).
    double MaxNear(double fHz, double fCents) const;

private:
    double m_binHz = 0.0;
    std::vector<double> m_mags;
};

// The power of two at or above n.
std::size_t PowerOfTwoAtLeast(std::size_t n);
