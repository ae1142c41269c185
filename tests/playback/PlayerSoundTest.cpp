// The player through the real synthesiser and its sequencer, rendered
// offline: the sample clock moves only as blocks are rendered, and the
// interface's tick comes every 10 ms of rendered sound. Where each note
// starts is found in the samples.
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "playback/FluidSynthOut.h"
#include "playback/Player.h"
#include "support/OnsetMeasure.h"

namespace {

const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int kRate = 44100;
constexpr int kBlock = COfflineSynth::kBlockFrames;
constexpr int kNylon = 24;

class PlayerSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(kTimGM6mb))
            GTEST_SKIP() << "timgm6mb-soundfont is not installed";
        m_pSynth = std::make_unique<CFluidSynthOut>(MidiOutOptions{}, QStringList{kTimGM6mb},
                                                    FluidSynthHooks{.bRenderByHand = true, .bNoEffects = true});
        ASSERT_TRUE(m_pSynth->WaitUntilReady(30000));
        m_pTap = std::make_unique<CNoteTap>(*m_pSynth, kRate);
        m_pSynth->ShortMsg(0xC0 | kNylon << 8);
        // C major from C3: c d e f g, played up and down.
        const int frets[] = {8, 10, 12, 13, 15};
        PatternNote list[10];
        for (int i = 0; i < 5; ++i)
            list[i] = list[9 - i] = PatternNote{6, frets[i], i, 1};
        m_player.SetPlayList(list);
        CPlayer::Host host;
        host.output = [this] { return m_pTap.get(); };
        host.fretOffset = [] { return 0; };
        host.showStep = [this](const PatternNote&, const PatternNote&) { ++m_nShown; };
        m_player.SetHost(std::move(host));
    }
    // Renders nFrames, the player ticking every 7 blocks (10.2 ms).
    void Render(int nFrames)
    {
        for (int i = 0; i < nFrames; i += kBlock) {
            const std::vector<float> block = m_pSynth->RenderByHand(kBlock);
            m_signal.insert(m_signal.end(), block.begin(), block.end());
            if (++m_nBlocks % 7 == 0)
                m_player.OnTimer();
        }
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CFluidSynthOut> m_pSynth;
    std::unique_ptr<CNoteTap> m_pTap;
    CPlayer m_player;
    std::vector<float> m_signal;
    int m_nBlocks = 0;
    int m_nShown = 0;
};

}  // namespace

// At 600 BPM every note starts within one block of its step on the grid,
// the notes come in the list's order (any other note, or none, would not
// match), and every step is shown.
TEST_F(PlayerSound, EveryNoteStartsWithinOneBlockOfItsStep)
{
    Render(kBlock * 10);
    m_player.SetPlaying(true);
    ASSERT_TRUE(m_player.Restart(600));
    const double dStart = double(*m_pTap->Now()) / 10'000'000.0 * kRate;
    Render(kRate * 6);  // about 60 steps
    ASSERT_GE(m_pTap->notes.size(), 55u);
    COnsetFinder finder(kTimGM6mb, kRate, kNylon);
    ASSERT_TRUE(finder.IsValid());
    const std::size_t nPlayed = m_pTap->notes.size() - 1;  // the last one may lie past the end
    const OnsetResult result =
        finder.Find(m_signal, std::vector<PlayedNote>(m_pTap->notes.begin(), m_pTap->notes.begin() + nPlayed));
    EXPECT_LT(result.dWorstMismatch, 1e-3);
    const int expected[] = {48, 50, 52, 53, 55, 55, 53, 52, 50, 48};
    for (std::size_t k = 0; k < nPlayed; ++k) {
        const double dDue = dStart + (k + 1) * 0.1 * kRate;
        EXPECT_EQ(m_pTap->notes[k].nNote, expected[k % 10]) << "step " << k;
        EXPECT_NEAR(m_pTap->notes[k].dDueFrame, dDue, 1e-6) << "step " << k;
        EXPECT_LE(std::abs(double(result.onsets[k]) - dDue), kBlock) << "step " << k;
    }
    EXPECT_GE(m_nShown, int(nPlayed));
}

// Stop while a step is handed over and not yet played: the note-offs of
// Stop end what sounds, nothing stamped sounds afterwards, and once the
// release has died away the output is silent.
TEST_F(PlayerSound, AfterStopNoScheduledNoteSounds)
{
    m_player.SetPlaying(true);
    ASSERT_TRUE(m_player.Restart(600));
    Render(kRate / 2 - kBlock * 7);
    // A step is due at 500 ms and handed over; stop 10 ms before it.
    while (m_pTap->notes.size() < 5)
        Render(kBlock);
    ASSERT_GT(m_pTap->notes.back().dDueFrame, double(m_signal.size()));
    m_player.Stop();
    for (std::uint32_t note = 0; note < 128; ++note)
        m_pSynth->ShortMsg(0x80 | note << 8);
    const std::size_t nStop = m_signal.size();
    Render(kRate * 3);

    // No onset after Stop: the sound only fades, window by window.
    const int nWindow = kRate / 100;
    double dLast = 1e300;
    for (std::size_t i = nStop; i + nWindow <= m_signal.size(); i += nWindow) {
        double dEnergy = 0;
        for (int j = 0; j < nWindow; ++j)
            dEnergy += double(m_signal[i + j]) * m_signal[i + j];
        EXPECT_LE(dEnergy, dLast * 2 + 1e-12) << "sound rises " << double(i - nStop) / kRate << " s after Stop";
        dLast = dEnergy;
    }
    // And after the release, nothing at all.
    const auto tail = std::vector<float>(m_signal.end() - kRate, m_signal.end());
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](float f) { return f == 0.0f; }));
}

// The count-in's clicks sound through the synthesiser's percussion
// channel: the beats before the first note are not silent, and the guitar
// starts on the third step.
TEST_F(PlayerSound, TheCountInSoundsOnThePercussionChannel)
{
    m_player.SetPlaying(true);
    m_player.CountIn(2);
    ASSERT_TRUE(m_player.Restart(600));
    const std::size_t nStart = m_signal.size();
    Render(kRate / 4);  // steps at 100 and 200 ms: the two clicks (key 37)
    ASSERT_GE(m_pTap->notes.size(), 2u);
    EXPECT_EQ(m_pTap->notes[0].nNote, 37);
    EXPECT_EQ(m_pTap->notes[1].nNote, 37);
    const auto loudest = [this](std::size_t from, std::size_t to) {
        float f = 0;
        for (std::size_t i = from; i < to && i < m_signal.size(); ++i)
            f = std::max(f, std::abs(m_signal[i]));
        return f;
    };
    EXPECT_EQ(loudest(nStart, nStart + kRate / 10 - kBlock), 0.0f);  // before the first click
    EXPECT_GT(loudest(nStart + kRate / 10, nStart + kRate / 4), 0.01f);
    Render(kRate / 10);
    ASSERT_GE(m_pTap->notes.size(), 3u);
    EXPECT_EQ(m_pTap->notes[2].nNote, 48);
    EXPECT_NEAR(m_pTap->notes[2].dDueFrame - m_pTap->notes[0].dDueFrame, 0.2 * kRate, 1e-6);
}
