#pragma once
// A note's pitch read from a recording, for tests that listen to what the
// program played.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

// The pitch of a stretch of signal as a MIDI note number, by the
// difference function with its cumulative-mean normalisation: the first
// dip under a threshold is the period, unless twice that lag matches far
// better (a note whose second harmonic outweighs its fundamental); none if
// no period between 60 Hz and 1.4 kHz stands out.
inline std::optional<int> PitchOf(const std::vector<float>& signal, int nRate, std::size_t nFrom, int nWindow)
{
    const int nMinLag = nRate / 1400, nMaxLag = nRate / 60;
    if (nFrom + std::size_t(nWindow + nMaxLag) > signal.size())
        return std::nullopt;
    std::vector<double> d(nMaxLag + 1, 0.0);
    for (int lag = 1; lag <= nMaxLag; ++lag)
        for (int i = 0; i < nWindow; ++i) {
            const double diff = double(signal[nFrom + i]) - signal[nFrom + i + lag];
            d[lag] += diff * diff;
        }
    std::vector<double> norm(nMaxLag + 1, 1.0);
    double dSum = 0;
    for (int lag = 1; lag <= nMaxLag; ++lag) {
        dSum += d[lag];
        norm[lag] = d[lag] * lag / std::max(dSum, 1e-30);
    }
    auto Bottom = [&](int lag) {  // down to the dip's bottom
        while (lag < nMaxLag && norm[lag + 1] < norm[lag])
            ++lag;
        return lag;
    };
    for (int lag = nMinLag; lag <= nMaxLag; ++lag) {
        if (norm[lag] > 0.2)
            continue;
        lag = Bottom(lag);
        if (2 * lag + 2 <= nMaxLag) {
            const int nDouble = Bottom(2 * lag - 2);
            if (norm[nDouble] < 0.5 * norm[lag])
                lag = nDouble;
        }
        return int(std::lround(69.0 + 12.0 * std::log2(double(nRate) / lag / 440.0)));
    }
    return std::nullopt;
}

// The samples of a 16-bit stereo WAV as a mono signal; a file whose writer
// was ended before it could fill in the lengths is read to its end.
inline std::vector<float> ReadWavMono(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const int nData = bytes.indexOf("data");
    if (nData < 0)
        return {};
    std::vector<float> mono;
    for (qsizetype i = nData + 8; i + 4 <= bytes.size(); i += 4) {
        std::int16_t left = 0, right = 0;
        std::memcpy(&left, bytes.constData() + i, 2);
        std::memcpy(&right, bytes.constData() + i + 2, 2);
        mono.push_back((float(left) + float(right)) / 2.0f / 32768.0f);
    }
    return mono;
}
