// A new note from its own first samples: the pitch they repeat at, sought
// near the note expected, and where its attack began in the samples heard.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "listening/NoteDetector.h"
#include "listening/NoteSpectrum.h"

namespace {
constexpr int kRate = 44100;

// A plucked-string-like tone: six partials falling off as 1/h, decaying.
std::vector<float> Tone(double fMidi, std::size_t n, double amplitude = 0.3)
{
    const double f0 = 440.0 * std::pow(2.0, (fMidi - 69.0) / 12.0);
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double v = 0.0;
        for (int h = 1; h <= 6; ++h)
            v += std::sin(2.0 * std::numbers::pi * h * f0 * t + 0.7 * h) / h;
        x[i] = float(amplitude * std::exp(-3.0 * t) * v / 2.45);
    }
    return x;
}

// Young notes of 34 ms (what there is about when aubio first names a note),
// sought near the expected note: each is named as what was played, so that
// a neighbour a semitone off, or a note an octave and a fifth up (which
// repeats after three of its periods, about one of the expected note's),
// is never taken for it.
TEST(YoungNote, PitchNearNamesWhatWasPlayedNotWhatWasExpected)
{
    struct Row {
        double played;
        int nExpected;
    };
    const Row rows[] = {{40, 40},    {57, 57},    {81, 81},   {41, 40},   {39, 40},   {58, 57},   {56, 57},
                        {80, 81},    {82, 81},    {52, 40},   {69, 57},   {59, 40},   {76, 57},   {56.8, 57},
                        {57.25, 57}, {40.3, 40}};
    for (const Row& row : rows) {
        const std::optional<double> pitch = PitchNear(Tone(row.played, 1500), kRate, row.nExpected);
        ASSERT_TRUE(pitch) << row.played << " near " << row.nExpected;
        EXPECT_NEAR(*pitch, row.played, 0.1) << "near " << row.nExpected;
    }
}

TEST(YoungNote, PitchNearNamesNothingInNoiseOrInTooFewSamples)
{
    std::mt19937 gen(3);
    std::normal_distribution<double> normal(0.0, 0.1);
    std::vector<float> noise(1500);
    for (float& v : noise)
        v = float(normal(gen));
    EXPECT_FALSE(PitchNear(noise, kRate, 57));
    // The lowest string needs about 950 samples: a period and a half of
    // lags (a semitone and a half below it) and some to compare.
    EXPECT_FALSE(PitchNear(Tone(40, 800), kRate, 40));
    EXPECT_TRUE(PitchNear(Tone(40, 1000), kRate, 40));
}

// The attack of a note struck after silence, and of one struck onto a note
// still ringing, is found near where it began; a ringing note whose level
// swells and falls back (two partials beating) has no attack.
TEST(YoungNote, AnAttackIsFoundWhereItBeganAndASwellIsNone)
{
    constexpr std::size_t kStart = 6000;
    constexpr double kWithinMs = 6.0;
    auto attackAt = [](const std::vector<float>& x) {
        CNoteDetector detector;
        detector.Feed(x);
        return detector.AttackIn(0, std::int64_t(x.size()), CNoteDetector::kPitchedRise);
    };
    for (const double fMidi : {40.0, 57.0, 81.0}) {
        std::vector<float> afterSilence(kStart, 0.f);
        const std::vector<float> note = Tone(fMidi, 4000);
        afterSilence.insert(afterSilence.end(), note.begin(), note.end());
        const std::optional<std::int64_t> a = attackAt(afterSilence);
        ASSERT_TRUE(a) << fMidi;
        EXPECT_NEAR(double(*a - std::int64_t(kStart)) * 1000.0 / kRate, 0.0, kWithinMs) << fMidi;

        // Struck onto the note a fifth below, ringing at a third of the level.
        std::vector<float> onRinging = Tone(fMidi - 7, kStart + note.size(), 0.1);
        for (std::size_t i = 0; i < note.size(); ++i)
            onRinging[kStart + i] += note[i];
        const std::optional<std::int64_t> b = attackAt(onRinging);
        ASSERT_TRUE(b) << fMidi;
        EXPECT_NEAR(double(*b - std::int64_t(kStart)) * 1000.0 / kRate, 0.0, kWithinMs) << fMidi;
    }
    // Two partials 6 Hz apart: the level falls nearly to nothing and comes
    // back to where it was, again and again.
    std::vector<float> beating(12000);
    for (std::size_t i = 0; i < beating.size(); ++i) {
        const double t = double(i) / kRate;
        beating[i] = float(0.2 * (std::sin(2.0 * std::numbers::pi * 110.0 * t) +
                                  std::sin(2.0 * std::numbers::pi * 116.0 * t)));
    }
    EXPECT_FALSE(attackAt(beating));
}
}  // namespace
