#pragma once
// What an output that is not ready yet keeps of the words it is given, to
// hand on once it is: the last program and the last value of each
// controller, per channel. Notes are no state and are not kept; neither are
// the channel-mode messages (controllers 120 and up), which act on notes.
// Used by the output that waits for the synthesiser module and by the
// synthesiser while it loads.
#include <array>
#include <cstdint>

class CKeptMidiState {
public:
    CKeptMidiState()
    {
        m_aProgram.fill(-1);
        for (auto& aChannel : m_aControl)
            aChannel.fill(-1);
    }

    // Keeps word if it is a program change or a controller.
    void Remember(std::uint32_t word)
    {
        const int nChannel = word & 0x0F;
        const int nData1 = (word >> 8) & 0x7F;
        if ((word & 0xF0) == 0xC0)
            m_aProgram[nChannel] = nData1;
        else if ((word & 0xF0) == 0xB0 && nData1 < kChannelModeFirst)
            m_aControl[nChannel][nData1] = std::int8_t((word >> 16) & 0x7F);
    }

    // Hands the kept words to send, channel by channel, the controllers
    // first, so that a bank select precedes its program.
    template <typename Send>
    void Replay(Send send) const
    {
        for (std::uint32_t nChannel = 0; nChannel < kChannels; ++nChannel) {
            for (std::uint32_t nControl = 0; nControl < kChannelModeFirst; ++nControl)
                if (const int nValue = m_aControl[nChannel][nControl]; nValue >= 0)
                    send(0xB0 | nChannel | nControl << 8 | std::uint32_t(nValue) << 16);
            if (m_aProgram[nChannel] >= 0)
                send(0xC0 | nChannel | std::uint32_t(m_aProgram[nChannel]) << 8);
        }
    }

private:
    static constexpr int kChannels = 16;
    static constexpr int kChannelModeFirst = 120;
    std::array<int, kChannels> m_aProgram{};
    std::array<std::array<std::int8_t, kChannelModeFirst>, kChannels> m_aControl{};
};
