// Which octave a note was played in, from its spectrum: a detector's reading
// an octave off must not move a note, and a note played an octave off must
// not be taken for the one asked.
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "listening/NoteSpectrum.h"
#include "listening/WavFile.h"

namespace {
constexpr int kRate = 44100;

// A plucked string's partials, decaying, the fundamental at fFundamental of
// its 1/h share (a small pickup or body gives the low strings little of it).
// The quiz reads a note's first 2944 samples (from 3 ms after its onset to
// 70 ms).
std::vector<float> Pluck(int nMidi, double fFundamental = 1.0)
{
    const double f0 = 440.0 * std::pow(2.0, (nMidi - 69) / 12.0);
    std::vector<float> x(2944);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = double(i) / kRate;
        double v = fFundamental * std::sin(2.0 * std::numbers::pi * f0 * t);
        for (int h = 2; h <= 8; ++h)
            v += std::sin(2.0 * std::numbers::pi * h * f0 * t + 0.4 * h) / h * std::exp(-t * h);
        x[i] = float(0.2 * v * std::exp(-2.0 * t));
    }
    return x;
}
}  // namespace

// The readings each note is tried with: the note asked, the detector's
// reading, both the note played or an octave off it.
struct Reading {
    int nAsked;
    int nRead;
};
std::vector<Reading> ReadingsOf(int played)
{
    // The detector slipped an octave down or up on the right note; the
    // player played an octave off and the detector read it so.
    return {{played, played - 12}, {played, played + 12}, {played + 12, played}, {played - 12, played},
            {played + 24, played}, {played, played - 24}};
}

// The lowest octave the quiz's 70 ms tell apart: B1 (62 Hz), a 7-string's
// low string.
constexpr int kLowestTold = 35;

// Every note from the guitar's low E to its 24th fret, with a full and with
// a weak fundamental, answers with the octave played.
TEST(OctaveHeard, TheOctavePlayedFromE2ToE6)
{
    for (double fundamental : {1.0, 0.15})
        for (int played = 40; played <= 88; ++played)
            for (const Reading& r : ReadingsOf(played))
                if (std::min(r.nAsked, r.nRead) >= kLowestTold)
                    EXPECT_EQ(OctaveHeard(Pluck(played, fundamental), kRate, r.nAsked, r.nRead), played)
                    << "played " << played << ", asked " << r.nAsked << ", read " << r.nRead << ", fundamental "
                    << fundamental;
}

// Where the samples cannot tell an octave, the note asked stands: the low
// E1 of a bass in 70 ms.
TEST(OctaveHeard, TooLowToTellKeepsTheNoteAsked)
{
    EXPECT_EQ(OctaveHeard(Pluck(40), kRate, 40, 28), 40);
    EXPECT_EQ(OctaveHeard(Pluck(28), kRate, 40, 28), 40);
}

// Real recorded notes (see REAL-PARTS.md beside the shared notes): each file
// read from its attack for 70 ms, as the quiz reads a note, with the
// readings above where both octaves lie above 60 Hz. Skipped where the
// recordings are not at hand.
TEST(OctaveHeard, RealGuitarAndBassNotes)
{
    const QString dir = qEnvironmentVariable("MODORA_REAL_GUITAR", QStringLiteral("/work/shared/audio/real-guitar"));
    QFile list(dir + QStringLiteral("/notes.csv"));
    if (!list.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no real recordings at " << dir.toStdString() << " (set MODORA_REAL_GUITAR)";
    QTextStream in(&list);
    in.readLine();
    int tried = 0;
    while (!in.atEnd()) {
        const QStringList row = in.readLine().split(QLatin1Char(','));
        if (row.size() < 3)
            continue;
        WavAudio audio;
        QString why;
        ASSERT_TRUE(ReadWavFile(dir + QLatin1Char('/') + row[0], audio, &why)) << why.toStdString();
        // The attack: the first 5 ms frame 20 dB over the file's start.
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
        const std::size_t from = attack + 128;
        const std::size_t to = std::min(audio.samples.size(), from + 2944);
        const std::vector<float> note(audio.samples.begin() + std::ptrdiff_t(from),
                                      audio.samples.begin() + std::ptrdiff_t(to));
        const int played = row[2].toInt();
        for (const Reading& r : ReadingsOf(played)) {
            if (std::min(r.nAsked, r.nRead) < kLowestTold)
                continue;
            ++tried;
            EXPECT_EQ(OctaveHeard(note, audio.nRate, r.nAsked, r.nRead), played)
                << row[0].toStdString() << " asked " << r.nAsked << ", read " << r.nRead;
        }
    }
    EXPECT_GT(tried, 200);
}
