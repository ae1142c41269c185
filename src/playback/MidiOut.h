#pragma once
// The MIDI output behind a small interface: it takes the 32-bit short message
// (status in the lowest byte, then data 1, then data 2), at once or stamped
// with a time on the output's own clock. The synthesiser's library stays out
// of this header.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IMidiOut {
public:
    virtual ~IMidiOut() = default;
    virtual void ShortMsg(std::uint32_t word) = 0;
    // Tries again to open an output that failed; outputs that cannot fail
    // ignore it.
    virtual void Retry() {}
    // True while the output is still being opened (a synthesiser loading
    // its SoundFont and starting its audio): a note given now would be
    // dropped. Outputs that are there at once are never opening.
    virtual bool IsOpening() { return false; }
    // Where the sound goes, once it goes somewhere ("pulseaudio", device
    // "default"); nothing for an output without a driver.
    virtual std::string DriverInUse() { return {}; }
    virtual std::string DeviceInUse() { return {}; }
    // Why an output that could not be opened is silent; nothing while it
    // sounds or is still being opened.
    virtual std::string SilenceReason() { return {}; }
    // The audio driver the user chose when it did not open and another
    // one plays instead; nothing otherwise.
    virtual std::string DriverRefused() { return {}; }

    // Playing ahead of time. An output that keeps a clock of its own (the
    // synthesiser's sample clock) gives its time in 100-ns units; one that
    // has none, or none yet, gives nothing, and the caller sends each word
    // when it is due.
    virtual std::optional<std::uint64_t> Now() { return std::nullopt; }
    // Plays word when the output's clock reaches ftDue; an output without a
    // clock plays it at once.
    virtual void ShortMsgAt(std::uint32_t word, std::uint64_t ftDue)
    {
        (void)ftDue;
        ShortMsg(word);
    }
    // Calls fn when the output's clock reaches ftDue, together with the words
    // stamped with the same time, on the output's own thread; an output
    // without a clock calls it at once.
    virtual void CallAt(std::uint64_t ftDue, std::function<void()> fn)
    {
        (void)ftDue;
        fn();
    }
    // Drops every word and call stamped for later. When it returns, none of
    // them is played or called any more.
    virtual void CancelScheduled() {}
};

using MidiOutFactory = std::function<std::unique_ptr<IMidiOut>()>;

// The output every player opens on first use. Without one set, notes go
// nowhere.
void SetMidiOutFactory(MidiOutFactory factory);
std::unique_ptr<IMidiOut> OpenDefaultMidiOut();

// The output of whoever plays, opened on first use from a factory (the
// program's default unless told otherwise). One that cannot be opened is
// tried again at the next use; the output is closed with its owner.
class CMidiOutOwner {
public:
    CMidiOutOwner() = default;
    explicit CMidiOutOwner(MidiOutFactory factory) : m_factory(std::move(factory)) {}
    // The output, opened if it is not yet; null without one.
    IMidiOut* Get();
    // Asks an output that could not start its sound to try again; opens
    // nothing.
    void Retry();
    // Program change on channel 1: the instrument the notes sound with.
    void SetInstrument(int nProgram);
    // The note-off of every note number, 0 to 127, on channel 1; nothing
    // without an output, which is looked for once for the whole sweep.
    void AllNotesOff();

private:
    MidiOutFactory m_factory;
    std::unique_ptr<IMidiOut> m_pOut;
};

// An output that keeps every word, for tests and for writing MIDI files. A
// stamped word is kept the moment it is given.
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
