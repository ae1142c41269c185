#pragma once
// What an output that is not ready yet keeps of the words it is given, to
// hand on once it is: the last program and the last value of each
// controller, per channel. Notes are no state and are not kept; neither are
// the channel-mode messages (controllers 120 and up), which act on notes.
// Used by the output that waits for the synthesiser module and by the
// synthesiser while it loads.
#include <array>
#include <cstdint>

#include "playback/MidiMessage.h"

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
        const int nChannel = MidiChannel(word);
        const int nData1 = MidiData1(word);
        if (MidiKind(word) == kMidiProgramChange)
            m_aProgram[nChannel] = nData1;
        else if (MidiKind(word) == kMidiControlChange && nData1 < kChannelModeFirst)
            m_aControl[nChannel][nData1] = std::int8_t(MidiData2(word));
    }

    // Hands the kept words to send, channel by channel, the controllers
    // first, so that a bank select precedes its program.
    template <typename Send>
    void Replay(Send send) const
    {
        for (std::uint32_t nChannel = 0; nChannel < kChannels; ++nChannel) {
            for (std::uint32_t nControl = 0; nControl < kChannelModeFirst; ++nControl)
                if (const int nValue = m_aControl[nChannel][nControl]; nValue >= 0)
                    send(MidiControlChange(int(nChannel), int(nControl), nValue));
            if (m_aProgram[nChannel] >= 0)
                send(MidiProgramChange(int(nChannel), m_aProgram[nChannel]));
        }
    }

private:
    static constexpr int kChannels = 16;
    static constexpr int kChannelModeFirst = 120;
    std::array<int, kChannels> m_aProgram{};
    std::array<std::array<std::int8_t, kChannelModeFirst>, kChannels> m_aControl{};
};
