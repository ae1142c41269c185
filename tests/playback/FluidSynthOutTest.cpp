// The synthesiser output: a real note rendered and measured, the queue that
// keeps the first words until the synthesiser is ready, and outputs that
// cannot sound, which must stay quiet and cheap.
#include "playback/FluidSynthOut.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr std::uint32_t kNylonGuitar = 0x18C0;  // program change, byte 24
constexpr std::uint32_t kNoteOnE4 = 0x90 | (64 << 8) | (127 << 16);

double Rms(const std::vector<float>& signal)
{
    double dSum = 0;
    for (const float f : signal)
        dSum += double(f) * f;
    return signal.empty() ? 0 : std::sqrt(dSum / signal.size());
}

// Fundamental frequency by autocorrelation: the shortest lag whose
// correlation comes close to the best one (so that the period is not
// mistaken for twice the period), refined between samples by a parabola.
double PitchHz(const std::vector<float>& signal, int nSampleRate)
{
    const int nMinLag = nSampleRate / 1000;
    const int nMaxLag = nSampleRate / 80;
    std::vector<double> r(nMaxLag + 2, 0.0);
    for (int lag = nMinLag - 1; lag <= nMaxLag + 1; ++lag)
        for (std::size_t i = 0; i + lag < signal.size(); ++i)
            r[lag] += double(signal[i]) * signal[i + lag];
    const double dBest = *std::max_element(r.begin() + nMinLag, r.begin() + nMaxLag + 1);
    for (int lag = nMinLag; lag <= nMaxLag; ++lag) {
        if (r[lag] >= 0.9 * dBest && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            const double dDenominator = a - 2 * b + c;
            const double dShift = dDenominator != 0 ? 0.5 * (a - c) / dDenominator : 0;
            return nSampleRate / (lag + dShift);
        }
    }
    return 0;
}

// The int16 samples of a WAV file's "data" chunk.
std::vector<std::int16_t> ReadWavSamples(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    qsizetype pos = 12;  // after "RIFF", size, "WAVE"
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        std::uint32_t nSize = 0;
        std::memcpy(&nSize, bytes.constData() + pos + 4, 4);
        pos += 8;
        if (id == "data") {
            const qsizetype nBytes = std::min<qsizetype>(nSize, bytes.size() - pos);
            std::vector<std::int16_t> samples(nBytes / 2);
            std::memcpy(samples.data(), bytes.constData() + pos, samples.size() * 2);
            return samples;
        }
        pos += nSize + (nSize & 1);
    }
    return {};
}

int CountLines(const std::string& str)
{
    return static_cast<int>(std::count(str.begin(), str.end(), '\n'));
}

}  // namespace

TEST(RenderOffline, NylonGuitarE4SoundsAtItsPitch)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    constexpr int nRate = 44100;
    const std::vector<float> signal = RenderOffline(kTimGM6mb, {{0.0, kNylonGuitar}, {0.0, kNoteOnE4}}, 0.7, nRate);
    ASSERT_EQ(signal.size(), std::size_t(0.7 * nRate + 0.5));

    const std::vector<float> sustain(signal.begin() + nRate / 10, signal.begin() + 6 * nRate / 10);
    EXPECT_GT(Rms(sustain), 0.01);
    EXPECT_NEAR(PitchHz(sustain, nRate), 329.63, 329.63 * 0.01);
}

TEST(RenderOffline, WithoutSoundFontGivesNothing)
{
    EXPECT_TRUE(RenderOffline(QStringLiteral("/nonexistent/none.sf2"), {{0.0, kNoteOnE4}}, 0.1).empty());
}

TEST(FluidSynthOut, MissingSoundFontIsQuietAndNotRetriedPerMessage)
{
    testing::internal::CaptureStderr();
    {
        CFluidSynthOut out({.soundFont = QStringLiteral("/nonexistent/none.sf2")}, {});
        out.ShortMsg(kNylonGuitar);
        EXPECT_FALSE(out.WaitUntilReady(10000));
        for (int i = 0; i < 1000; ++i)
            EXPECT_NO_THROW(out.ShortMsg(kNoteOnE4));
        out.Retry();
        EXPECT_LE(out.OpenAttempts(), 2);
    }
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(strErr), 1) << strErr;
    EXPECT_NE(strErr.find("Modora: no sound:"), std::string::npos) << strErr;
}

TEST(FluidSynthOut, CorruptSoundFontIsQuiet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFont = dir.filePath("broken.sf2");
    {
        QFile file(strFont);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray noise(64 * 1024, 0);
        QRandomGenerator rng(7);
        for (char& c : noise)
            c = static_cast<char>(rng.bounded(256));
        file.write(noise);
    }

    testing::internal::CaptureStderr();
    {
        CFluidSynthOut out({.soundFont = strFont, .audioDriver = "file", .audioFile = dir.filePath("out.wav")}, {});
        out.ShortMsg(kNylonGuitar);
        out.ShortMsg(kNoteOnE4);
        EXPECT_FALSE(out.WaitUntilReady(10000));
        EXPECT_NO_THROW(out.ShortMsg(kNoteOnE4));
    }
    EXPECT_LE(CountLines(testing::internal::GetCapturedStderr()), 1);
}

// The words given before the synthesiser is ready are played once it is: the
// program change and note sent right after construction end up in the WAV of
// the file driver. The first SoundFont named is missing, so this also shows
// that the search goes on to the next.
TEST(FluidSynthOut, WordsBeforeReadyArePlayed)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strWav = dir.filePath("out.wav");
    {
        CFluidSynthOut out({.soundFont = "/nonexistent/none.sf2", .audioDriver = "file", .audioFile = strWav},
                           {kTimGM6mb});
        EXPECT_FALSE(out.IsReady());  // so the words below go to the queue
        out.ShortMsg(kNylonGuitar);
        out.ShortMsg(kNoteOnE4);
        ASSERT_TRUE(out.WaitUntilReady(20000));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const std::vector<std::int16_t> samples = ReadWavSamples(strWav);
    ASSERT_FALSE(samples.empty());
    const auto peak = std::max_element(samples.begin(), samples.end(),
                                       [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*peak), 1000);
}
