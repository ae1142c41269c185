// The drone under the player: its words on a channel of their own, from
// Play to Stop; then through the real synthesiser, rendered offline, the
// key note's pitch sounding over the whole pass and gone after Stop.
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "document/Practice.h"
#include "playback/FluidSynthOut.h"
#include "playback/MidiOut.h"
#include "playback/Player.h"

namespace {

// Records every word; no clock of its own, so steps go out when due.
class CWordLog : public IMidiOut {
public:
    void ShortMsg(std::uint32_t word) override { words.push_back(word); }
    void ShortMsgAt(std::uint32_t word, std::uint64_t) override { words.push_back(word); }
    std::vector<std::uint32_t> words;
    std::vector<std::uint32_t> OnChannel(int nChannel) const
    {
        std::vector<std::uint32_t> out;
        for (std::uint32_t w : words)
            if (int(w & 0x0F) == nChannel)
                out.push_back(w);
        return out;
    }
};

// Channel 3 is 0x_2: program change 19 (0x13), notes at velocity 80 (0x50).
constexpr std::uint32_t kProgram = 0x13C2;
std::uint32_t On(int n)
{
    return 0x500092u | std::uint32_t(n) << 8;
}
std::uint32_t Off(int n)
{
    return 0x82u | std::uint32_t(n) << 8;
}

struct Rig {
    CWordLog out;
    CPlayer player;
    PlayPractice practice;
    int nRoot = 48;
    Rig()
    {
        const PatternNote a{1, 1, 0, 1}, b{1, 3, 1, 3};
        const PatternNote list[] = {a, b, b, a};
        player.SetPlayList(list);
        CPlayer::Host host;
        host.output = [this] { return &out; };
        host.fretOffset = [] { return 0; };
        host.practice = [this] { return practice; };
        host.droneRoot = [this] { return nRoot; };
        player.SetHost(std::move(host));
    }
};
}  // namespace

TEST(Drone, WordsFromPlayToStopOnChannelThree)
{
    struct Case {
        int nDrone;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {kDroneOff, {}},
        {kDroneKey, {kProgram, On(48), Off(48)}},
        {kDroneKeyAndFifth, {kProgram, On(48), On(55), Off(48), Off(55)}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.practice.nDrone = c.nDrone;
        rig.player.SetPlaying(true);
        ASSERT_TRUE(rig.player.Restart(600));
        // A new tempo while it sounds does not start it again.
        ASSERT_TRUE(rig.player.Restart(300));
        rig.player.Stop();
        EXPECT_EQ(rig.out.OnChannel(2), c.expected) << c.nDrone;
        EXPECT_TRUE(rig.player.DroneSounding().empty());
        // Nothing of the drone's on the guitar's channel.
        for (std::uint32_t w : rig.out.OnChannel(0))
            EXPECT_NE(int(w >> 8 & 0x7F), 48) << std::hex << w;
    }
}

// A halt (a new key) ends it; the next start sounds the new key note; a new
// choice while playing changes it at once.
TEST(Drone, FollowsHaltsAndNewChoices)
{
    Rig rig;
    rig.practice.nDrone = kDroneKey;
    rig.player.SetPlaying(true);
    ASSERT_TRUE(rig.player.Restart(120));
    rig.player.Halt();
    rig.nRoot = 50;
    ASSERT_TRUE(rig.player.Restart(120));
    rig.practice.nDrone = kDroneKeyAndFifth;
    rig.player.UpdateDrone();
    rig.practice.nDrone = kDroneOff;
    rig.player.UpdateDrone();
    EXPECT_EQ(rig.out.OnChannel(2), (std::vector<std::uint32_t>{kProgram, On(48), Off(48), kProgram, On(50), Off(50),
                                                                 kProgram, On(50), On(57), Off(50), Off(57)}));
    // A choice while stopped waits for Play.
    rig.player.Stop();
    rig.practice.nDrone = kDroneKey;
    rig.player.UpdateDrone();
    EXPECT_TRUE(rig.player.DroneSounding().empty());
}

namespace {
const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int kRate = 44100;
constexpr int kBlock = COfflineSynth::kBlockFrames;

// Power at a frequency over a Hann-windowed stretch (Goertzel).
double PowerAt(const std::vector<float>& x, size_t nFrom, size_t nLength, double dHz)
{
    const double w = 2.0 * std::numbers::pi * dHz / kRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < nLength; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(nLength - 1));
        const double s0 = hann * x[nFrom + i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The key note C in three octaves (C3, the drone's, and its harmonics).
double PowerOfC(const std::vector<float>& x, size_t nFrom, size_t nLength)
{
    return PowerAt(x, nFrom, nLength, 130.81) + PowerAt(x, nFrom, nLength, 261.63) +
           PowerAt(x, nFrom, nLength, 523.25);
}

// Plays F4 G4 G4 F4 (nothing near a C) at 120 beats a minute, one pass,
// then Stop; returns the signal and the frames where the pass began and
// where Stop came.
struct Rendered {
    std::vector<float> signal;
    size_t nStart = 0;
    size_t nStop = 0;
};

Rendered RenderPass(int nDrone)
{
    Rendered r;
    CFluidSynthOut synth(MidiOutOptions{}, QStringList{kTimGM6mb},
                         FluidSynthHooks{.bRenderByHand = true, .bNoEffects = true});
    if (!synth.WaitUntilReady(30000))
        return r;
    synth.ShortMsg(0xC0 | 24 << 8);  // nylon guitar on channel 1
    PlayPractice practice;
    practice.nDrone = nDrone;
    CPlayer player;
    const PatternNote f{1, 1, 0, 1}, g{1, 3, 1, 3};
    const PatternNote list[] = {f, g, g, f};
    player.SetPlayList(list);
    CPlayer::Host host;
    host.output = [&synth] { return &synth; };
    host.fretOffset = [] { return 0; };
    host.practice = [&practice] { return practice; };
    host.droneRoot = [] { return 48; };
    player.SetHost(std::move(host));
    int nBlocks = 0;
    auto render = [&](int nFrames) {
        for (int i = 0; i < nFrames; i += kBlock) {
            const std::vector<float> block = synth.RenderByHand(kBlock);
            r.signal.insert(r.signal.end(), block.begin(), block.end());
            if (++nBlocks % 7 == 0)
                player.OnTimer();
        }
        QCoreApplication::processEvents();
    };
    render(kBlock * 10);
    player.SetPlaying(true);
    if (!player.Restart(120))
        return {};
    r.nStart = r.signal.size();
    render(kRate * 2);  // four steps of half a second
    player.Stop();
    r.nStop = r.signal.size();
    render(kRate);
    return r;
}
}  // namespace

TEST(DroneSound, KeyNoteSoundsForTheWholePassAndEndsOnStop)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    const Rendered on = RenderPass(kDroneKey);
    const Rendered off = RenderPass(kDroneOff);
    ASSERT_FALSE(on.signal.empty()) << "the synthesiser did not start";
    ASSERT_FALSE(off.signal.empty()) << "the synthesiser did not start";
    constexpr size_t kWindow = 4096;  // 93 ms
    // Every window of the pass, from its first 50 ms on: the C of the
    // drone stands far above what the guitar alone puts there (its attacks
    // spread a little over every frequency).
    std::vector<double> levels;
    for (size_t at = on.nStart + kRate / 20; at + kWindow <= on.nStop; at += kWindow / 2) {
        const double dOn = PowerOfC(on.signal, at, kWindow);
        const double dOff = PowerOfC(off.signal, at, kWindow);
        EXPECT_GT(dOn, 10.0 * dOff) << "at " << double(at - on.nStart) / kRate << " s";
        levels.push_back(dOn);
    }
    ASSERT_GE(levels.size(), 20u);
    std::sort(levels.begin(), levels.end());
    const double dMedian = levels[levels.size() / 2];
    // Steady: no window of the pass falls far below the rest.
    EXPECT_GT(levels.front(), dMedian / 10.0);
    // Half a second after Stop the drone has gone.
    const double dAfter = PowerOfC(on.signal, on.nStop + kRate / 2, kWindow);
    EXPECT_LT(dAfter, dMedian / 1000.0);
}
