#pragma once
// Notes for the tuner and the chord check to hear: rendered strings
// detuned by a pitch bend, and the real recordings of the shared folder,
// with an independent measure of a recording's pitch.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

#include "listening/PitchSpectrum.h"
#include "listening/RenderedTake.h"
#include "listening/WavFile.h"

inline QString RealGuitarDir()
{
    return QStringLiteral("/work/shared/audio/real-guitar");
}

// One real note's samples, or empty when the file is not here.
inline std::vector<float> RealNote(const QString& relativePath)
{
    WavAudio audio;
    QString why;
    if (!ReadWavFile(RealGuitarDir() + QLatin1Char('/') + relativePath, audio, &why) || audio.nRate != 44100)
        return {};
    return audio.samples;
}

// Where a recorded note's attack begins: the first 5 ms frame 20 dB louder
// than the file's first frame (or than -80 dBFS, the quieter).
inline double AttackMs(const std::vector<float>& x, int nRate)
{
    const auto frame = std::size_t(nRate / 200);
    auto level = [&](std::size_t from) {
        double s = 0.0;
        for (std::size_t i = from; i < from + frame && i < x.size(); ++i)
            s += double(x[i]) * x[i];
        return std::sqrt(s / double(frame));
    };
    const double start = std::max(level(0), 1e-4);
    for (std::size_t from = 0; from + frame <= x.size(); from += frame)
        if (level(from) > 10.0 * start)
            return double(from) * 1000.0 / nRate;
    return 0.0;
}

// The bend a cents value becomes in TakeMidi, as the synthesiser plays it.
inline double RenderedBendCents(int nBendCents)
{
    const int bend = std::clamp(8192 + nBendCents * 8192 / 200, 0, 16383);
    return (bend - 8192) * 200.0 / 8192.0;
}

// The notes one after another, each ringing nRingMs with a gap after it,
// rendered with one bend; mono at 44.1 kHz, empty on failure.
inline std::vector<float> RenderNotes(const QTemporaryDir& dir, const std::vector<int>& notes, int nProgram,
                                      int nBendCents, double nRingMs, double nGapMs)
{
    std::vector<TakeNote> take;
    for (std::size_t i = 0; i < notes.size(); ++i)
        take.push_back({notes[i], 100.0 + double(i) * (nRingMs + nGapMs), nRingMs});
    const QString mid = dir.filePath(QStringLiteral("notes.mid"));
    const QString raw = dir.filePath(QStringLiteral("notes.raw"));
    QFile f(mid);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(TakeMidi(take, nProgram, nBendCents));
    f.close();
    QFile::remove(raw);
    return RenderTake(mid, raw) ? ReadRawStereo(raw) : std::vector<float>{};
}

// One partial of a span by itself: the bins of the span's whole transform
// within fHalfBandHz of fHz kept, turned back into a complex signal, and
// the slope of its unwrapped phase over the middle of the span by least
// squares; with the partial's mean magnitude.
inline std::pair<double, double> PartialByPhase(const std::vector<float>& x, int nRate, std::size_t nFrom,
                                                std::size_t nLength, double fHz, double fHalfBandHz)
{
    std::size_t n = 1;
    while (n < nLength)
        n <<= 1;
    n <<= 1;
    std::vector<std::complex<double>> z(n);
    for (std::size_t i = 0; i < nLength && nFrom + i < x.size(); ++i)
        z[i] = x[nFrom + i];
    Fft(z);
    const double binHz = double(nRate) / double(n);
    for (std::size_t k = 0; k < n; ++k)
        if (std::abs(double(k) * binHz - fHz) > fHalfBandHz)
            z[k] = 0.0;
    Fft(z, true);
    // The middle 80 % of the span, away from its edges' ringing.
    const std::size_t a = nLength / 10, b = nLength - nLength / 10;
    double unwrapped = std::arg(z[a]), last = unwrapped;
    double st = 0, sp = 0, stt = 0, stp = 0, count = 0, magnitude = 0;
    for (std::size_t i = a; i < b; ++i) {
        const double phase = std::arg(z[i]);
        double step = phase - last;
        step -= 2.0 * std::numbers::pi * std::round(step / (2.0 * std::numbers::pi));
        unwrapped += i == a ? 0.0 : step;
        last = phase;
        const double t = double(i - a);
        st += t;
        sp += unwrapped;
        stt += t * t;
        stp += t * unwrapped;
        magnitude += std::abs(z[i]);
        ++count;
    }
    const double slope = (count * stp - st * sp) / (count * stt - st * st);
    return {slope * nRate / (2.0 * std::numbers::pi), magnitude / count};
}

// The pitch of a note's steady part by another road than the tuner's (which
// reads peaks of one window's spectrum): each of the first six partials
// isolated over the whole span and timed by its phase, the second first
// (the strongest of most strings) to find where the others are. A string's
// partials lie a little sharp of its multiples, more so the higher they
// are, so the fundamental is read off the line of (f_k / k)^2 against k^2
// at k = 1, fitted with the partials' magnitudes as weights. fNearHz is the note's
// nominal pitch, within a semitone of the truth.
inline double ReferencePitchHz(const std::vector<float>& x, int nRate, std::size_t nFrom, std::size_t nLength,
                               double fNearHz)
{
    const double f0 = PartialByPhase(x, nRate, nFrom, nLength, 2.0 * fNearHz, 0.2 * fNearHz).first / 2.0;
    std::vector<std::pair<double, double>> partials;  // k and f_k with magnitude
    double strongest = 0.0;
    std::vector<std::array<double, 3>> points;
    for (int k = 1; k <= 6 && k * f0 < 5000.0; ++k) {
        const auto [f, m] = PartialByPhase(x, nRate, nFrom, nLength, k * f0, 0.18 * f0);
        points.push_back({double(k), f, m});
        strongest = std::max(strongest, m);
    }
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [k, f, m] : points) {
        if (m < strongest / 100.0)
            continue;
        const double xk = k * k, y = (f / k) * (f / k);
        sw += m;
        sx += m * xk;
        sy += m * y;
        sxx += m * xk * xk;
        sxy += m * xk * y;
    }
    const double b = (sw * sxy - sx * sy) / (sw * sxx - sx * sx);
    return std::sqrt((sy - std::max(0.0, b) * sx) / sw + std::max(0.0, b));
}
