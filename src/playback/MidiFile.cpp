/*
 * Builds the whole file in memory, the events first and the headers around them afterwards. One
 * running tick count goes through the count-in and then the passes, a beat at a time. The track
 * stores each event as its distance from the one before, so events must be added in time order.
 */
#include "playback/MidiFile.h"
#include "playback/MidiMessage.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {
constexpr std::uint32_t kTicksPerQuarter = 480;
constexpr std::uint8_t kNoteOn = kMidiNoteOn;
constexpr std::uint8_t kNoteOff = kMidiNoteOff;
constexpr std::uint8_t kVelocity = 127;

// Writes the low nBytes bytes of v, highest first: 480 in two bytes gives 01 E0.
void PutBE(QByteArray& out, std::uint32_t v, int nBytes)
{
    for (int i = nBytes - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The track's events in time order, each delta time a variable-length
// quantity: seven bits a byte, high first.
class CTrack {
public:
    void Put(std::uint32_t nTick, std::initializer_list<std::uint8_t> bytes)
    {
        // nTick must not be less than the last one given, or the unsigned difference wraps to a
        // huge delay.
        std::uint32_t ticks = nTick - m_nLastTick;
        m_nLastTick = nTick;
        QByteArray delta(1, char(ticks & 0x7F));
        // Built from the low end, so higher groups go in front with the top bit set, meaning more
        // follow: 480 becomes 83 60.
        while (ticks >>= 7)
            delta.prepend(char(0x80 | (ticks & 0x7F)));
        m_bytes.append(delta);
        for (std::uint8_t b : bytes)
            m_bytes.append(char(b));
    }
    void PutTempo(std::uint32_t nTick, int nBpm)
    {
        // Microseconds per quarter note: 120 gives 500000, stored as 07 A1 20. The lower bound of
        // 1 avoids dividing by zero.
        const std::uint32_t us = 60000000u / std::uint32_t(std::max(1, nBpm));
        Put(nTick, {0xFF, 0x51, 0x03, std::uint8_t(us >> 16), std::uint8_t(us >> 8), std::uint8_t(us)});
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    std::uint32_t m_nLastTick = 0;
};
}  // namespace

QByteArray PlayListMidiFile(std::span<const int> notes, int nBpm, int nProgramByte, const MidiFileOptions& options)
{
    const PlayPractice& practice = options.practice;
    const int nPasses = options.nPasses > 0 ? options.nPasses : TrainerPasses(practice.trainer, nBpm);
    CTrack track;
    track.PutTempo(0, nBpm);
    track.Put(0, {kMidiProgramChange, std::uint8_t(nProgramByte)});
    const std::vector<int> drone =
        options.nDroneRoot >= 0 && !notes.empty() ? DroneNotes(practice.nDrone, options.nDroneRoot) : std::vector<int>{};
    if (!drone.empty())
        track.Put(0, {MidiStatusByte(kMidiProgramChange, kDroneChannel), kDroneProgram});
    for (const int n : drone)
        track.Put(0, {MidiStatusByte(kMidiNoteOn, kDroneChannel), std::uint8_t(n), kDroneVelocity});
    std::uint32_t t = 0;
    // The count-in: clicks a beat apart at the first pass's tempo.
    for (int i = 0; i < practice.nCountIn; ++i) {
        track.Put(t, {kClickNoteOn, kClickKey, kClickVelocity});
        t += kTicksPerQuarter;
        track.Put(t, {kClickNoteOff, kClickKey, 0x00});
    }
    // The tempo at tick 0 is already written, so a pass adds an event only where its tempo differs
    // from the last.
    int nTempo = nBpm;
    for (int nPass = 0; nPass < nPasses && !notes.empty(); ++nPass) {
        if (const int nPassTempo = TrainerTempo(practice.trainer, nBpm, nPass); nPassTempo != nTempo) {
            nTempo = nPassTempo;
            track.PutTempo(t, nTempo);
        }
        // Each note sounds for one beat and stops as the next one starts.
        for (const int n : notes) {
            const auto note = std::uint8_t(n);
            track.Put(t, {kNoteOn, note, kVelocity});
            if (practice.bClick)
                track.Put(t, {kClickNoteOn, kClickKey, kClickVelocity});
            t += kTicksPerQuarter;
            // Comes before the next note's start at the same tick, so a repeated note is released
            // before it is struck again.
            track.Put(t, {kNoteOff, note, 0x00});
            if (practice.bClick)
                track.Put(t, {kClickNoteOff, kClickKey, 0x00});
        }
    }
    for (const int n : drone)
        track.Put(t, {MidiStatusByte(kMidiNoteOff, kDroneChannel), std::uint8_t(n), 0x00});
    track.Put(t, {0xFF, 0x2F, 0x00});

    QByteArray file("MThd");
    PutBE(file, 6, 4);
    PutBE(file, 0, 2);  // format 0: one track
    PutBE(file, 1, 2);
    PutBE(file, kTicksPerQuarter, 2);
    file.append("MTrk");
    // The chunk's length precedes its data, so the track has to be finished by now.
    PutBE(file, std::uint32_t(track.Bytes().size()), 4);
    file.append(track.Bytes());
    return file;
}
