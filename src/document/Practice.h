#pragma once
// The practice aids of playing: a count-in and a click on the General MIDI
// percussion channel, and the speed trainer that raises the tempo pass by
// pass. Plain values, shared by the player and the MIDI file writer, so
// that what is heard and what is written follow one rule.
#include <algorithm>
#include <cstdint>
#include <vector>
#include "theory/Pitch.h"

// The clicks: a side stick (General MIDI percussion key 37) on channel 10,
// never on the guitar's channel.
constexpr std::uint8_t kClickNoteOn = 0x99;
constexpr std::uint8_t kClickNoteOff = 0x89;
constexpr std::uint8_t kClickKey = 37;
constexpr std::uint8_t kClickVelocity = 100;

constexpr std::uint32_t ClickOnWord()
{
    return kClickNoteOn | std::uint32_t(kClickKey) << 8 | std::uint32_t(kClickVelocity) << 16;
}

constexpr std::uint32_t ClickOffWord()
{
    return kClickNoteOff | std::uint32_t(kClickKey) << 8;
}

// The drone: the shown mode's key note, alone or with its fifth, held on a
// channel of its own (channel 3) in an organ's steady sound while the
// pattern plays, from the first step until Stop.
enum DroneValue : int { kDroneOff = 0, kDroneKey = 1, kDroneKeyAndFifth = 2 };
constexpr std::uint8_t kDroneChannel = 2;  // channel 3, counted from 0
constexpr std::uint8_t kDroneProgram = 19;  // General MIDI church organ
constexpr std::uint8_t kDroneVelocity = 80;

constexpr std::uint32_t DroneProgramWord()
{
    return std::uint32_t(0xC0 | kDroneChannel) | std::uint32_t(kDroneProgram) << 8;
}
constexpr std::uint32_t DroneOnWord(int nNote)
{
    return std::uint32_t(0x90 | kDroneChannel) | std::uint32_t(nNote & 0x7F) << 8 |
           std::uint32_t(kDroneVelocity) << 16;
}
constexpr std::uint32_t DroneOffWord(int nNote)
{
    return std::uint32_t(0x80 | kDroneChannel) | std::uint32_t(nNote & 0x7F) << 8;
}
// The drone's key note for a key note nSemitone above A: low under the
// guitar, from E2 (MIDI 40) to D#3.
constexpr int DroneRootMidi(int nSemitone)
{
    return 40 + SemitonesUp(7, nSemitone);
}
// The notes the drone holds for its key note nRoot.
inline std::vector<int> DroneNotes(int nDrone, int nRoot)
{
    if (nDrone == kDroneKey)
        return {nRoot};
    if (nDrone == kDroneKeyAndFifth)
        return {nRoot, nRoot + 7};
    return {};
}

struct SpeedTrainer {
    static constexpr int kMinStepBpm = 1;
    static constexpr int kMaxStepBpm = 100;
    static constexpr int kMinPasses = 1;
    static constexpr int kMaxPasses = 99;

    bool bOn = false;
    int nStepBpm = 5;        // the rise after every nPassesPerStep passes
    int nPassesPerStep = 2;
    int nMaxBpm = 200;       // the tempo rises no further (40 to 600)

    bool operator==(const SpeedTrainer&) const = default;
};

struct PlayPractice {
    int nCountIn = 0;  // clicks before the first note: 0 to 8
    bool bClick = false;  // a click with every note
    SpeedTrainer trainer;
    int nDrone = kDroneOff;  // a DroneValue
    // While the player's playing is checked: the steps sound their clicks
    // and no guitar note.
    bool bMuteGuitar = false;

    bool operator==(const PlayPractice&) const = default;
};

// The tempo of pass nPass (0 the first) of a training started at nStartBpm:
// one step higher after every nPassesPerStep passes, never above the highest
// tempo; a start at or above the highest tempo stays where it is.
inline int TrainerTempo(const SpeedTrainer& t, int nStartBpm, int nPass)
{
    if (!t.bOn || t.nMaxBpm <= nStartBpm || t.nPassesPerStep <= 0)
        return nStartBpm;
    const long rise = long(nPass / t.nPassesPerStep) * std::max(0, t.nStepBpm);
    return int(std::min<long>(t.nMaxBpm, nStartBpm + rise));
}

// The passes a training takes until the highest tempo has had its passes:
// one without the trainer.
inline int TrainerPasses(const SpeedTrainer& t, int nStartBpm)
{
    if (!t.bOn || t.nMaxBpm <= nStartBpm || t.nStepBpm <= 0 || t.nPassesPerStep <= 0)
        return t.bOn ? std::max(1, t.nPassesPerStep) : 1;
    const int nSteps = (t.nMaxBpm - nStartBpm + t.nStepBpm - 1) / t.nStepBpm;
    return (nSteps + 1) * t.nPassesPerStep;
}

// The speed ladder that listens: after a judged pass at nBpm, the tempo of
// the next. A clean pass raises it by the trainer's step (up to its highest
// tempo) when raising waits for clean passes; a pass with mistakes lowers
// it by a step (not below nFloorBpm) when asked to.
inline int LadderTempo(const SpeedTrainer& t, int nBpm, bool bClean, bool bRaiseOnlyClean, bool bLowerOnMistakes,
                       int nFloorBpm)
{
    if (bClean && bRaiseOnlyClean)
        return nBpm >= t.nMaxBpm ? nBpm : std::min(t.nMaxBpm, nBpm + std::max(0, t.nStepBpm));
    if (!bClean && bLowerOnMistakes)
        return std::max(nFloorBpm, nBpm - std::max(0, t.nStepBpm));
    return nBpm;
}
