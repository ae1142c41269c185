#include "playback/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// The player multiplies milliseconds by 10000, so the clock must count
// 100-ns units. The reading is bracketed by an independent measurement of
// the same sleep; nothing here depends on how long the sleep really takes.
TEST(SystemClock, CountsHundredsOfNanoseconds)
{
    using namespace std::chrono;
    CSystemClock clock;
    const auto outerStart = steady_clock::now();
    const std::uint64_t ftStart = clock.NowFileTime();
    const auto innerStart = steady_clock::now();
    std::this_thread::sleep_for(milliseconds(20));
    const auto innerEnd = steady_clock::now();
    const std::uint64_t ftEnd = clock.NowFileTime();
    const auto outerEnd = steady_clock::now();

    const auto ToTicks = [](steady_clock::duration d) { return duration_cast<nanoseconds>(d).count() / 100; };
    EXPECT_GE(ftEnd - ftStart + 1, std::uint64_t(ToTicks(innerEnd - innerStart)));
    EXPECT_LE(ftEnd - ftStart, std::uint64_t(ToTicks(outerEnd - outerStart)) + 1);
}

TEST(ManualClock, MovesOnlyWhenTold)
{
    CManualClock clock(130'000'000'000'000'000ull);
    EXPECT_EQ(clock.NowFileTime(), 130'000'000'000'000'000ull);
    clock.Advance(833);
    EXPECT_EQ(clock.NowFileTime(), 130'000'000'008'330'000ull);
    clock.Set(5);
    EXPECT_EQ(clock.NowFileTime(), 5u);
}
