// The synthesiser output: a real note rendered and measured, what reaches
// the synthesiser when it becomes ready, outputs that cannot sound, which
// must stay quiet and cheap, and SoundFonts that cannot be used.
#include "playback/FluidSynthOut.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "playback/Clock.h"
#include "playback/SoundList.h"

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

// Samples are read when a preset is first chosen: a sound the program never
// plays, chosen just before a note, sounds on that note.
TEST(RenderOffline, AnyProgramSoundsOnTheNoteAfterItsChange)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    constexpr int nRate = 44100;
    for (const std::uint32_t nProgram : {0u, 40u, 73u}) {  // piano, violin, flute
        const std::vector<float> signal = RenderOffline(kTimGM6mb, {{0.0, 0xC0 | nProgram << 8}, {0.0, kNoteOnE4}}, 0.3, nRate);
        ASSERT_FALSE(signal.empty());
        EXPECT_GT(Rms({signal.begin(), signal.begin() + nRate / 10}), 0.01) << nProgram;
    }
}

TEST(RenderOffline, WithoutSoundFontGivesNothing)
{
    EXPECT_TRUE(RenderOffline(QStringLiteral("/nonexistent/none.sf2"), {{0.0, kNoteOnE4}}, 0.1).empty());
}

namespace {

// Holds an output in its loading state until opened; opens at the latest
// when it goes out of scope, so that a failed assertion cannot leave the
// loader waiting forever.
class LoadGate {
public:
    std::function<void()> Hook()
    {
        return [state = m_pState] {
            std::unique_lock lock(state->mutex);
            state->cv.wait(lock, [&] { return state->bOpen; });
        };
    }
    void Open()
    {
        std::lock_guard lock(m_pState->mutex);
        m_pState->bOpen = true;
        m_pState->cv.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        bool bOpen = false;
    };
    std::shared_ptr<State> m_pState = std::make_shared<State>();
};

struct GateOpener {
    LoadGate& gate;
    ~GateOpener() { gate.Open(); }
};

constexpr int kRate = 44100;  // FluidSynth's default sample rate
constexpr std::uint32_t kHarmonics = 0x1FC0;
constexpr std::uint32_t kVolume100 = 0xB0 | (7 << 8) | (100 << 16);
constexpr std::uint32_t kNoteOffE4 = 0x80 | (64 << 8);
constexpr std::uint32_t kNoteOnF4 = 0x90 | (65 << 8) | (127 << 16);

}  // namespace

// Words sent while the SoundFont loads: the sound and the controllers are
// applied when the synthesiser becomes ready, the notes are not, so nothing
// sounds until the next note; a note sent then sounds at once.
TEST(FluidSynthOut, BeforeReadyTheStateIsKeptAndTheNotesAreDropped)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    LoadGate gate;
    std::vector<std::uint32_t> applied;
    CFluidSynthOut out({}, {kTimGM6mb},
                       {.beforeReady = gate.Hook(),
                        .onApplied = [&](std::uint32_t w) { applied.push_back(w); },
                        .bRenderByHand = true});
    GateOpener opener{gate};
    EXPECT_FALSE(out.IsReady());
    for (const std::uint32_t word : {kVolume100, kNylonGuitar, kNoteOnE4, kNoteOffE4, kHarmonics, kNoteOnF4})
        out.ShortMsg(word);
    EXPECT_TRUE(applied.empty());
    gate.Open();
    ASSERT_TRUE(out.WaitUntilReady(20000));
    EXPECT_EQ(applied, (std::vector<std::uint32_t>{kVolume100, kHarmonics}));
    EXPECT_LT(Rms(out.RenderByHand(kRate / 2)), 1e-5);

    out.ShortMsg(kNoteOnE4);
    EXPECT_EQ(applied.back(), kNoteOnE4);
    EXPECT_GT(Rms(out.RenderByHand(kRate / 2)), 0.01);
}

// Without an audio output, words cost nothing however long the player goes
// on; Play tries the audio again, at most once in the retry interval, and
// the SoundFont that loaded is never read again.
TEST(FluidSynthOut, WithoutAudioOnlyPlayRetriesAndOnlyTheAudio)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    CManualClock clock;
    testing::internal::CaptureStderr();
    {
        CFluidSynthOut out({.audioDriver = "no-such-driver"}, {kTimGM6mb}, {.pClock = &clock});
        EXPECT_FALSE(out.WaitUntilReady(20000));
        EXPECT_EQ(out.OpenAttempts(), 1);
        for (int i = 0; i < 1000; ++i) {  // 100 s of playing at 600 BPM
            clock.Advance(100);
            out.ShortMsg(i % 2 ? kNoteOffE4 : kNoteOnE4);
        }
        EXPECT_EQ(out.OpenAttempts(), 1);

        out.Retry();  // Play
        EXPECT_FALSE(out.WaitUntilReady(20000));
        EXPECT_EQ(out.OpenAttempts(), 2);
        clock.Advance(CFluidSynthOut::kRetryIntervalMs - 1);
        out.Retry();  // Play again, within the interval
        EXPECT_EQ(out.OpenAttempts(), 2);
        clock.Advance(1);
        out.Retry();
        EXPECT_FALSE(out.WaitUntilReady(20000));
        EXPECT_EQ(out.OpenAttempts(), 3);
        EXPECT_EQ(out.SoundFontLoads(), 1);
    }
    const std::string strErr = testing::internal::GetCapturedStderr();
    // The chosen driver first, then the desktop's (none of them opens here),
    // said once.
    EXPECT_TRUE(strErr.starts_with("Modora: no sound: no audio output (tried no-such-driver, ")) << strErr;
    EXPECT_TRUE(strErr.ends_with(")\n")) << strErr;
    EXPECT_EQ(std::count(strErr.begin(), strErr.end(), '\n'), 1) << strErr;
}

// A SoundFont named on the command line that cannot be used: one line on
// the error output names it and says why, and the system's SoundFont plays
// instead; without one there is no sound, still in one line. The search
// goes past a system SoundFont that is missing.
TEST(FluidSynthOut, AnUnusableSoundFontIsReportedAndTheSystemOnePlays)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, QByteArray bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QByteArray noise(64 * 1024, 0);
    QRandomGenerator rng(7);
    for (char& c : noise)
        c = static_cast<char>(rng.bounded(256));
    QByteArray header("RIFF\x10\0\0\0sfbkLIST", 16);  // a SoundFont's first bytes, and nothing of its body
    const std::pair<QString, std::string> cases[] = {
        {dir.filePath("missing.sf2"), "no such file"},
        {dir.path(), "not a file"},
        {write("noise.sf2", noise), "not a SoundFont"},
        {write("cut.sf2", header + noise), "a damaged SoundFont"},
    };
    for (const auto& [strFont, strWhy] : cases) {
        const std::string strNamed = "the SoundFont " + strFont.toStdString() + " (" + strWhy + ")";
        testing::internal::CaptureStderr();
        {
            CFluidSynthOut out({.soundFont = strFont}, {"/nonexistent/none.sf2", kTimGM6mb}, {.bRenderByHand = true});
            ASSERT_TRUE(out.WaitUntilReady(20000)) << strWhy;
            out.ShortMsg(kNoteOnE4);
            EXPECT_GT(Rms(out.RenderByHand(kRate / 2)), 0.01) << strWhy;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Modora: cannot use " + strNamed + "; playing with " + kTimGM6mb.toStdString() + " instead\n");

        testing::internal::CaptureStderr();
        {
            CFluidSynthOut out({.soundFont = strFont}, {}, {.bRenderByHand = true});
            EXPECT_FALSE(out.WaitUntilReady(20000)) << strWhy;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Modora: no sound: cannot use " + strNamed + ", and no system SoundFont can be used\n");
    }
}

namespace {
// What the process has read so far, in bytes, files and pipes included.
qint64 BytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
}  // namespace

// Of the SoundFont only the samples of the eight sounds are read, while it
// loads. Each sound then plays on its first note, and switching among them
// reads nothing more.
TEST(FluidSynthOut, ReadsOnlyTheSamplesOfItsEightSounds)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    const qint64 nBefore = BytesRead();
    if (nBefore < 0)
        GTEST_SKIP() << "no /proc/self/io";
    CFluidSynthOut out({}, {kTimGM6mb}, {.bRenderByHand = true, .bNoEffects = true});
    ASSERT_TRUE(out.WaitUntilReady(20000));
    const qint64 nLoaded = BytesRead() - nBefore;
    EXPECT_LT(nLoaded, QFileInfo(kTimGM6mb).size() / 4);
    for (int nSound = 0; nSound < kNumSounds; ++nSound) {
        out.ShortMsg(0xC0 | std::uint32_t(SoundProgramByte(nSound)) << 8);
        out.ShortMsg(kNoteOnE4);
        EXPECT_GT(Rms(out.RenderByHand(kRate / 10)), 0.01) << g_strSoundNames[nSound];
        out.ShortMsg(kNoteOffE4);
    }
    EXPECT_LT(BytesRead() - nBefore - nLoaded, 4096);  // what reading /proc/self/io itself reads
}
