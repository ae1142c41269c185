#pragma once
// The guitar's standard tuning as MIDI note numbers: what a position on the
// neck sounds.
#include <cstdint>

constexpr int kGuitarStrings = 6;

// Open strings from string 1 (the high e, E4 = 64) to string 6 (the low E,
// E2 = 40).
constexpr int kOpenStringMidi[kGuitarStrings] = {64, 59, 55, 50, 45, 40};

// Note number of a position (string 1..6, any fret): the open string's number
// plus the fret. A string outside 1..6 counts as the low E; the number is
// kept to a byte.
constexpr int GuitarMidiNote(int nString, int nFret)
{
    const int nOpen = (nString >= 1 && nString <= kGuitarStrings) ? kOpenStringMidi[nString - 1]
                                                                  : kOpenStringMidi[kGuitarStrings - 1];
    return std::uint8_t(nOpen + nFret);
}
