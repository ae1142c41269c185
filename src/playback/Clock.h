#pragma once
// The time the player steps by: a count of 100-nanosecond intervals, the
// unit the player's step arithmetic is written in (step ms x 10000). Only
// differences of two readings mean anything.
#include <cstdint>

class IClock {
public:
    virtual ~IClock();
    virtual std::uint64_t NowFileTime() = 0;
};

// The machine's monotonic clock. The player only ever compares a reading
// with an earlier one, so the wall-clock date is not needed, and a monotonic
// clock keeps playback going when the date is set back (by the user or by
// time synchronisation), which would otherwise hold the next note back for
// as long as the clock jumped.
class CSystemClock : public IClock {
public:
    std::uint64_t NowFileTime() override;
};

// A clock that moves only when told to, for tests of the player's timing.
class CManualClock : public IClock {
public:
    explicit CManualClock(std::uint64_t ftStart = 0) : m_ftNow(ftStart) {}
    std::uint64_t NowFileTime() override { return m_ftNow; }
    void Advance(std::uint64_t ms) { m_ftNow += ms * 10000; }
    void Set(std::uint64_t ft) { m_ftNow = ft; }

private:
    std::uint64_t m_ftNow;
};
