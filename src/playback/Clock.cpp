/*
 * Converts the steady clock's time since its epoch into 100-nanosecond ticks.
 */
#include "playback/Clock.h"

#include <chrono>

IClock::~IClock() = default;

std::uint64_t CSystemClock::NowFileTime()
{
    using FileTimeTicks = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast truncates: 1,250 ns gives 12 ticks.
    return std::chrono::duration_cast<FileTimeTicks>(since).count();
}
