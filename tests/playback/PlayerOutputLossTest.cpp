// The player over an output whose clock goes while it plays: silent with a
// reason (its sound server went away), the player stops and tells its owner
// once, and Play starts it again once the output is back; an output whose
// clock goes without a word of silence, or that never had one, plays on.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "playback/Clock.h"
#include "playback/MidiOut.h"
#include "playback/Player.h"

namespace {

constexpr std::uint64_t kMs = 10000;

// An output with a clock moved by hand; stamped calls are made when it gets
// to them. Gone: no clock, and silent with the reason given.
class CLosableOut : public IMidiOut {
public:
    bool bClock = true;
    std::string strSilence;
    std::uint64_t ftNow = 5'000 * kMs;

    void ShortMsg(std::uint32_t) override {}
    std::optional<std::uint64_t> Now() override { return bClock ? std::optional(ftNow) : std::nullopt; }
    std::string SilenceReason() override { return strSilence; }
    void CallAt(std::uint64_t ftDue, std::function<void()> fn) override { m_calls.push_back({ftDue, std::move(fn)}); }
    void CancelScheduled() override { m_calls.clear(); }
    void Advance(std::uint64_t ms)
    {
        if (bClock)
            ftNow += ms * kMs;
        std::vector<std::pair<std::uint64_t, std::function<void()>>> due;
        std::erase_if(m_calls, [&](auto& c) {
            if (c.first > ftNow)
                return false;
            due.push_back(std::move(c));
            return true;
        });
        for (auto& c : due)
            c.second();
    }

private:
    std::vector<std::pair<std::uint64_t, std::function<void()>>> m_calls;
};

struct Rig {
    CManualClock clock{1'000 * kMs};
    CLosableOut out;
    CPlayer player;
    int nShown = 0;
    int nLost = 0;

    Rig()
    {
        const PatternNote a{1, 0, 0, 1}, b{1, 2, 1, 2}, c{1, 4, 2, 4};
        const PatternNote list[] = {a, b, c, c, b, a};
        player.SetPlayList(list);
        CPlayer::Host host;
        host.output = [this] { return &out; };
        host.showStep = [this](const PatternNote&, const PatternNote&) { ++nShown; };
        host.outputLost = [this] { ++nLost; };
        player.SetHost(std::move(host));
        player.SetClock(&clock);
    }
    void Play()
    {
        player.SetPlaying(true);
        ASSERT_TRUE(player.Restart(600));  // 100-ms steps
    }
    void Run(int ms)
    {
        for (int t = 0; t < ms; t += 10) {
            out.Advance(10);
            clock.Advance(10);
            player.OnTimer();
            QCoreApplication::processEvents();  // the steps shown from the output's thread
        }
    }
};

}  // namespace

TEST(PlayerOutputLoss, AnOutputGoneSilentStopsThePlayerOnceAndPlayStartsItAgain)
{
    struct Case {
        bool bClockFirst;
        const char* pSilence;  // once the clock has gone
        bool bStops;
    };
    const Case cases[] = {
        {true, "the sound server went away", true},
        {true, "", false},  // a clock gone without silence: the player's own clock takes over
        {false, "", false},  // an output without a clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bClockFirst ? "clocked, " : "unclocked, ") + c.pSilence);
        Rig rig;
        rig.out.bClock = c.bClockFirst;
        rig.Play();
        rig.Run(1000);
        EXPECT_GE(rig.nShown, 8);
        rig.out.bClock = false;
        rig.out.strSilence = c.pSilence;
        rig.Run(100);
        const int nShownThen = rig.nShown;
        rig.Run(1000);
        EXPECT_EQ(rig.player.IsPlaying(), !c.bStops);
        EXPECT_EQ(rig.player.GetState(), c.bStops ? CPlayer::State::Stopped : CPlayer::State::Running);
        EXPECT_EQ(rig.nLost, c.bStops ? 1 : 0);
        if (c.bStops)
            EXPECT_LE(rig.nShown, nShownThen + 1) << "steps shown after the output went";
        else
            EXPECT_GE(rig.nShown, nShownThen + 8);
    }

    // The output back (opened again on Play): the player plays on its clock.
    Rig rig;
    rig.Play();
    rig.Run(500);
    rig.out.bClock = false;
    rig.out.strSilence = "the sound server went away";
    rig.Run(200);
    ASSERT_FALSE(rig.player.IsPlaying());
    rig.out.bClock = true;
    rig.out.strSilence.clear();
    const int nShownThen = rig.nShown;
    rig.Play();
    rig.Run(1000);
    EXPECT_TRUE(rig.player.IsPlaying());
    EXPECT_GE(rig.nShown, nShownThen + 8);
    EXPECT_EQ(rig.nLost, 1);
}
