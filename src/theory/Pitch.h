#pragma once
// Pitch classes and MIDI note numbers, with one anchor for the whole
// program: MIDI note 60 is C4, so octave n starts at MIDI 12 * (n + 1) and
// MIDI 0 is C-1, 21 the piano's A0 and 127 G9. Octaves are numbered as the
// note names print them: a note's octave is its letter's, so that B#3 sounds
// as C4 and Cb4 as B3 (the spelling decides the octave, not the sound).
// A pitch class counts semitones up from C (0 = C, 11 = B) and is always
// 0..11, also for a negative number; the spelling tables count from A
// instead (0 = A), which PitchClassFromA() answers.

constexpr int kSemitonesPerOctave = 12;
constexpr int kMinMidiNote = 0;
constexpr int kMaxMidiNote = 127;
// The anchor: C4. Every other named note is counted from it.
constexpr int kMidiMiddleC = 60;
constexpr int kMiddleCOctave = 4;
// A4, the tuning reference (440 Hz unless the user tunes elsewhere): 69.
constexpr int kMidiA4 = kMidiMiddleC + 9;
// A0: 21.
constexpr int kMidiA0 = kMidiA4 - kMiddleCOctave * 12;

// nSemitones folded into 0..11, also below zero.
constexpr int FoldToOctave(int nSemitones)
{
    return (nSemitones % kSemitonesPerOctave + kSemitonesPerOctave) % kSemitonesPerOctave;
}

// Semitones above C: 60 (C4) -> 0, 69 (A4) -> 9, -1 -> 11.
constexpr int PitchClass(int nMidi)
{
    return FoldToOctave(nMidi);
}

// Semitones above A, as the spelling tables count: 21 (A0) -> 0, 60 -> 3.
constexpr int PitchClassFromA(int nMidi)
{
    return FoldToOctave(nMidi - kMidiA0);
}

// The octave a MIDI number lies in (C to B): 60 -> 4, 59 -> 3, 0 -> -1,
// -1 -> -2 (rounded down, not towards zero).
constexpr int MidiOctave(int nMidi)
{
    const int nFromMiddleC = nMidi - kMidiMiddleC;
    return kMiddleCOctave + (nFromMiddleC - FoldToOctave(nFromMiddleC)) / kSemitonesPerOctave;
}

// The MIDI number of a pitch class (semitones above C, may lie outside 0..11
// for a B# or a Cb) in an octave: (C, 4) -> 60, (A, 0) -> 21, (-1, 4) -> 59.
constexpr int MidiNumber(int nPitchClass, int nOctave)
{
    return kMidiMiddleC + (nOctave - kMiddleCOctave) * kSemitonesPerOctave + nPitchClass;
}

// The distance between two notes folded to an octave, upwards from nFrom:
// (60, 67) -> 7, (67, 60) -> 5.
constexpr int SemitonesUp(int nFrom, int nTo)
{
    return FoldToOctave(nTo - nFrom);
}

// Whether two notes are the same pitch class, octaves apart or not.
constexpr bool SamePitchClass(int nA, int nB)
{
    return FoldToOctave(nA - nB) == 0;
}

constexpr bool IsMidiNote(int nMidi)
{
    return nMidi >= kMinMidiNote && nMidi <= kMaxMidiNote;
}
