#pragma once
// The MIDI output behind a small interface: it takes the 32-bit short message
// (status in the lowest byte, then data 1, then data 2). The synthesiser's
// library stays out of this header.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IMidiOut {
public:
    virtual ~IMidiOut() = default;
    virtual void ShortMsg(std::uint32_t word) = 0;
    // Tries again to open an output that failed; outputs that cannot fail
    // ignore it.
    virtual void Retry() {}
};

using MidiOutFactory = std::function<std::unique_ptr<IMidiOut>()>;

// The output every neck opens on first use. Without one set, notes go
// nowhere.
void SetMidiOutFactory(MidiOutFactory factory);
std::unique_ptr<IMidiOut> OpenDefaultMidiOut();

// An output that keeps every word, for tests and for writing MIDI files.
class CRecordingMidiOut : public IMidiOut {
public:
    explicit CRecordingMidiOut(std::shared_ptr<std::vector<std::uint32_t>> pLog)
        : m_pLog(std::move(pLog))
    {
    }
    void ShortMsg(std::uint32_t word) override { m_pLog->push_back(word); }

private:
    std::shared_ptr<std::vector<std::uint32_t>> m_pLog;
};
