#include <gtest/gtest.h>

#include "theory/Pitch.h"

// Worked by hand from C4 = 60: octave n starts at 12 * (n + 1).
static_assert(PitchClass(-1) == 11 && MidiNumber(0, 4) == 60, "usable in constant expressions");

namespace {
struct MidiRow {
    int nMidi;
    int nClass;      // semitones above C
    int nClassFromA; // semitones above A
    int nOctave;
};

const MidiRow kMidiRows[] = {
    {60, 0, 3, 4},    // C4
    {59, 11, 2, 3},   // B3
    {69, 9, 0, 4},    // A4
    {21, 9, 0, 0},    // A0, the piano's lowest
    {40, 4, 7, 2},    // E2, the guitar's low E
    {127, 7, 10, 9},  // G9, the highest MIDI note
    {0, 0, 3, -1},    // C-1, the lowest
    {11, 11, 2, -1},  // B-1
    {12, 0, 3, 0},    // C0
    {-1, 11, 2, -2},  // below the range: still a class, octave rounded down
    {-12, 0, 3, -2},
    {-13, 11, 2, -3},
    {-7, 5, 8, -2},
};

TEST(Pitch, ClassesAndOctavesOfMidiNumbers)
{
    for (const MidiRow& r : kMidiRows) {
        SCOPED_TRACE(r.nMidi);
        EXPECT_EQ(PitchClass(r.nMidi), r.nClass);
        EXPECT_EQ(PitchClassFromA(r.nMidi), r.nClassFromA);
        EXPECT_EQ(MidiOctave(r.nMidi), r.nOctave);
    }
}

TEST(Pitch, MidiNumberOfAClassInAnOctave)
{
    struct Row {
        int nClass;
        int nOctave;
        int nMidi;
    };
    const Row rows[] = {
        {0, 4, 60},   // C4
        {9, 0, 21},   // A0
        {7, 9, 127},  // G9
        {0, -1, 0},   // C-1
        {4, 2, 40},   // E2
        {9, 4, 69},   // A4
        {12, 3, 60},  // B#3: the octave is the letter's, so it sounds as C4
        {-1, 4, 59},  // Cb4 sounds as B3
        {13, 3, 61},  // B##3
        {-2, 4, 58},  // Cbb4
    };
    for (const Row& r : rows)
        EXPECT_EQ(MidiNumber(r.nClass, r.nOctave), r.nMidi) << r.nClass << " in octave " << r.nOctave;
}

// Class and octave name every number once, and give it back.
TEST(Pitch, ClassAndOctaveRebuildEveryNumber)
{
    for (int n = -40; n <= 170; ++n) {
        ASSERT_GE(PitchClass(n), 0) << n;
        ASSERT_LE(PitchClass(n), 11) << n;
        ASSERT_EQ(MidiNumber(PitchClass(n), MidiOctave(n)), n);
        ASSERT_EQ(PitchClass(n + 12), PitchClass(n)) << n;
        ASSERT_EQ(MidiOctave(n + 12), MidiOctave(n) + 1) << n;
    }
}

TEST(Pitch, DistancesFoldToAnOctave)
{
    struct Row {
        int nFrom;
        int nTo;
        int nUp;
    };
    const Row rows[] = {{60, 67, 7}, {67, 60, 5}, {60, 60, 0}, {60, 72, 0}, {71, 60, 1},
                        {-1, 0, 1},  {0, -1, 11}, {40, 64, 0}, {7, 0, 5}};
    for (const Row& r : rows) {
        EXPECT_EQ(SemitonesUp(r.nFrom, r.nTo), r.nUp) << r.nFrom << " to " << r.nTo;
        EXPECT_EQ(SamePitchClass(r.nFrom, r.nTo), r.nUp == 0) << r.nFrom << " and " << r.nTo;
    }
    EXPECT_EQ(FoldToOctave(-25), 11);
    EXPECT_EQ(FoldToOctave(25), 1);
}

TEST(Pitch, TheMidiRange)
{
    EXPECT_FALSE(IsMidiNote(-1));
    EXPECT_TRUE(IsMidiNote(0));
    EXPECT_TRUE(IsMidiNote(127));
    EXPECT_FALSE(IsMidiNote(128));
}
}  // namespace
