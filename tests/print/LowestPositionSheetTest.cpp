// A pattern-group sheet in the view's key with the lowest position: every
// pattern at its lowest octave from fret 1, as the form places it.
#include <gtest/gtest.h>
#include <vector>

#include "patterns/FormState.h"
#include "patterns/Patterns.h"
#include "ui/PrintLayout.h"

TEST(LowestPositionSheet, EMajorsCagedPatternsAtTheirLowestFrets)
{
    const PrintLayout layout = ComputePrintLayout(760, 980, kPrintGroupColour, kKindCaged, 0);
    ASSERT_TRUE(layout.bGroup);
    PrintSelection s{4, 0, 0, kKindCaged, 0, 7};  // E major
    // E's tonic on the low string is at fret 12; the CAGED patterns start
    // 1 below, 1, 4, 6 and 8 above it (11, 13, 16, 18, 20), the lowest
    // octaves from fret 1 at 11, 1, 4, 6 and 8.
    s.bLowestPosition = true;
    std::vector<int> starts;
    for (const PrintedNeck& neck : PrintedNecks(layout, s, true))
        starts.push_back(neck.nStartFret);
    EXPECT_EQ(starts, (std::vector<int>{11, 1, 4, 6, 8}));
    // Without it every start lies in the same octave or one higher.
    s.bLowestPosition = false;
    std::vector<int> usual;
    for (const PrintedNeck& neck : PrintedNecks(layout, s, true))
        usual.push_back(neck.nStartFret);
    ASSERT_EQ(usual.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_TRUE(usual[i] == starts[i] || usual[i] == starts[i] + 12) << i;
}
