#pragma once
// The MIDI short message as one 32-bit word, as every output takes it: the
// status byte (the message's kind in the high nibble, the channel in the
// low one) in the lowest byte, data 1 above it and data 2 above that. A
// channel is counted from 0 here (0..15, shown to the user as 1..16); data
// bytes are 7 bits and are kept to them. The MIDI file writer puts the same
// status bytes into its events.
#include <cstdint>

constexpr std::uint8_t kMidiNoteOff = 0x80;
constexpr std::uint8_t kMidiNoteOn = 0x90;
constexpr std::uint8_t kMidiControlChange = 0xB0;
constexpr std::uint8_t kMidiProgramChange = 0xC0;
constexpr std::uint8_t kMidiChannelPressure = 0xD0;
constexpr std::uint8_t kMidiPitchBend = 0xE0;
constexpr int kMidiChannels = 16;
// Controller 123 silences every note of its channel.
constexpr int kMidiAllNotesOffController = 123;
// The pitch bend's 14-bit value at rest; 0 bends fully down, 16383 up.
constexpr int kMidiBendCentre = 8192;

constexpr std::uint8_t MidiStatusByte(std::uint8_t kind, int nChannel)
{
    return std::uint8_t(kind | (nChannel & 0x0F));
}

constexpr std::uint32_t MidiWord(std::uint8_t status, int nData1, int nData2 = 0)
{
    return std::uint32_t(status) | std::uint32_t(nData1 & 0x7F) << 8 | std::uint32_t(nData2 & 0x7F) << 16;
}

constexpr std::uint32_t MidiNoteOn(int nChannel, int nNote, int nVelocity)
{
    return MidiWord(MidiStatusByte(kMidiNoteOn, nChannel), nNote, nVelocity);
}

// A note off with velocity 0, as every output here sends it.
constexpr std::uint32_t MidiNoteOff(int nChannel, int nNote)
{
    return MidiWord(MidiStatusByte(kMidiNoteOff, nChannel), nNote);
}

constexpr std::uint32_t MidiProgramChange(int nChannel, int nProgram)
{
    return MidiWord(MidiStatusByte(kMidiProgramChange, nChannel), nProgram);
}

constexpr std::uint32_t MidiControlChange(int nChannel, int nController, int nValue)
{
    return MidiWord(MidiStatusByte(kMidiControlChange, nChannel), nController, nValue);
}

// nValue 0..16383: its low 7 bits in data 1, its high 7 in data 2.
constexpr std::uint32_t MidiPitchBend(int nChannel, int nValue)
{
    return MidiWord(MidiStatusByte(kMidiPitchBend, nChannel), nValue & 0x7F, (nValue >> 7) & 0x7F);
}

constexpr std::uint32_t MidiAllNotesOff(int nChannel)
{
    return MidiControlChange(nChannel, kMidiAllNotesOffController, 0);
}

// Reading a word.
constexpr std::uint8_t MidiStatus(std::uint32_t word)
{
    return std::uint8_t(word & 0xFF);
}

// The message's kind: the status without its channel (0x80, 0x90, ...).
constexpr std::uint8_t MidiKind(std::uint32_t word)
{
    return std::uint8_t(word & 0xF0);
}

constexpr int MidiChannel(std::uint32_t word)
{
    return int(word & 0x0F);
}

constexpr int MidiData1(std::uint32_t word)
{
    return int((word >> 8) & 0x7F);
}

constexpr int MidiData2(std::uint32_t word)
{
    return int((word >> 16) & 0x7F);
}

constexpr int MidiBendValue(std::uint32_t word)
{
    return MidiData1(word) | MidiData2(word) << 7;
}
