#pragma once
// Takes made of real recorded notes (the shared real-guitar set, see its
// README for the licences): each step's note from its file, its attack
// found (the first 5 ms frame 20 dB over the file's start), placed on the
// grid with a seeded human spread, ringing into the next attack with a
// 20 ms fade (legato) or cut at 40 % of the step (staccato). A note the set
// lacks is the nearest one shifted (at most two semitones); the whole take
// may be detuned by some cents, as a real guitar rarely is in tune.
#include <QFile>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "listening/WavFile.h"

struct RealNotes {
    int nRate = 44100;
    std::map<int, std::vector<float>> fromAttack;  // MIDI note: samples from its attack on
};

inline QString RealGuitarDir()
{
    return qEnvironmentVariable("MODORA_REAL_GUITAR", QStringLiteral("/work/shared/audio/real-guitar"));
}

// The notes of one instrument ("acoustic-guitar", "electric-guitar",
// "electric-bass"); empty where the set is not at hand.
inline RealNotes ReadRealNotes(const QString& instrument)
{
    RealNotes notes;
    QFile list(RealGuitarDir() + QStringLiteral("/notes.csv"));
    if (!list.open(QIODevice::ReadOnly))
        return notes;
    QTextStream in(&list);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList row = in.readLine().split(QLatin1Char(','));
        if (row.size() < 3 || !row[0].startsWith(instrument + QLatin1Char('/')))
            continue;
        WavAudio audio;
        if (!ReadWavFile(RealGuitarDir() + QLatin1Char('/') + row[0], audio, nullptr))
            continue;
        const std::size_t frame = std::size_t(audio.nRate / 200);
        auto level = [&](std::size_t at) {
            double e = 1e-12;
            for (std::size_t i = at; i < at + frame && i < audio.samples.size(); ++i)
                e += double(audio.samples[i]) * audio.samples[i];
            return e;
        };
        const double start = level(0);
        std::size_t attack = 0;
        while (attack + frame < audio.samples.size() && level(attack) < 100.0 * start)
            attack += frame;
        notes.nRate = audio.nRate;
        notes.fromAttack[row[2].toInt()] = {audio.samples.begin() + std::ptrdiff_t(attack), audio.samples.end()};
    }
    return notes;
}

// x read fFactor times as fast (linear interpolation): up in pitch for a
// factor above 1.
inline std::vector<float> Resampled(const std::vector<float>& x, double fFactor)
{
    std::vector<float> out;
    for (double t = 0; t + 1 < double(x.size()); t += fFactor) {
        const std::size_t i = std::size_t(t);
        const double f = t - double(i);
        out.push_back(float((1 - f) * x[i] + f * x[i + 1]));
    }
    return out;
}

struct RealTakeShape {
    double stepMs = 500;
    bool bLegato = true;
    double spreadMs = 15;  // each attack off the grid by up to this much
    double cents = 0;      // the whole guitar this far off
    double leadMs = 400;
    unsigned seed = 1;
};

// The take of the notes, one a step (a note of -1 is left out: the one
// before rings on over it when legato); false where a note is not within two
// semitones of one the set has.
inline bool SpliceRealTake(const RealNotes& set, const std::vector<int>& notes, const RealTakeShape& shape,
                           std::vector<float>* pTake)
{
    const int nRate = set.nRate;
    std::mt19937 gen(shape.seed);
    std::uniform_real_distribution<double> spread(-shape.spreadMs, shape.spreadMs);
    std::vector<double> at;
    for (std::size_t i = 0; i < notes.size(); ++i)
        at.push_back((shape.leadMs + double(i) * shape.stepMs + spread(gen)) * nRate / 1000.0);
    std::vector<float>& take = *pTake;
    take.assign(std::size_t(at.back() + 2.0 * nRate), 0.f);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] < 0)
            continue;
        std::size_t next = i + 1;
        while (next < notes.size() && notes[next] < 0)
            ++next;
        int nNearest = -1;
        for (const auto& [n, x] : set.fromAttack)
            if (nNearest < 0 || std::abs(n - notes[i]) < std::abs(nNearest - notes[i]))
                nNearest = n;
        if (nNearest < 0 || std::abs(nNearest - notes[i]) > 2)
            return false;
        const double factor = std::pow(2.0, ((notes[i] - nNearest) * 100.0 + shape.cents) / 1200.0);
        const std::vector<float> x = Resampled(set.fromAttack.at(nNearest), factor);
        const double length = shape.bLegato ? (next < notes.size() ? at[next] - at[i] : 1.5 * nRate)
                                            : 0.4 * shape.stepMs * nRate / 1000.0;
        const std::size_t fade = std::size_t(0.020 * nRate);
        const std::size_t n = std::min(x.size(), std::size_t(length) + fade);
        for (std::size_t k = 0; k < n; ++k) {
            const double g = k + fade > n ? double(n - k) / double(fade) : 1.0;
            const std::size_t to = std::size_t(at[i]) + k;
            if (to < take.size())
                take[to] += float(g * x[k]);
        }
    }
    return true;
}
