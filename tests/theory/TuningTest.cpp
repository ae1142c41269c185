#include <gtest/gtest.h>

#include "theory/Tuning.h"

// Standard tuning, E2 A2 D3 G3 B3 E4 from string 6 to string 1, one
// semitone a fret.
TEST(Tuning, PositionsSoundTheirNotes)
{
    struct Case {
        int nString;
        int nFret;
        int nNote;
    };
    for (const Case c : {Case{6, 0, 40}, {1, 24, 88}, {2, 5, 64}, {1, 0, 64}, {3, 0, 55}, {5, 7, 52}, {4, 12, 62}})
        EXPECT_EQ(GuitarMidiNote(c.nString, c.nFret), c.nNote) << c.nString << ":" << c.nFret;
}
