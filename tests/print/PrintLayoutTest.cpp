// The page geometry of the printout on the worked example, a printable area
// of 760 x 980 pixels.
#include <gtest/gtest.h>
#include <vector>

#include "patterns/Patterns.h"
#include "patterns/Placement.h"
#include "ui/PrintLayout.h"

namespace {
constexpr int H = 760;
constexpr int V = 980;

std::vector<int> Tops(const PrintLayout& layout)
{
    return {layout.aTops.begin(), layout.aTops.begin() + layout.nCount};
}
}  // namespace

TEST(PrintLayout, ActiveScreenIsOneNeckAcrossTheMiddle)
{
    const PrintLayout p = ComputePrintLayout(H, V, 0, kKindCaged, 0);
    EXPECT_FALSE(p.bGroup);
    EXPECT_EQ(p.nLeft, 19);
    EXPECT_EQ(p.nRight, 741);
    EXPECT_EQ(Tops(p), std::vector<int>{416});
    EXPECT_EQ(p.aTops[0] + p.nNeckHeight, 563);
    EXPECT_EQ(p.nNumFrets, 0);  // the document's
    const PrintNeckStyle& s = p.style;
    EXPECT_EQ((std::vector<int>{s.nPenThin, s.nPenMedium, s.nPenThick, s.nPenBorder}),
              (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(s.nFontSize, 76);
    EXPECT_EQ(s.nStringMargin, 4);
    EXPECT_EQ(s.nNumberRaise, 49);
    EXPECT_EQ(s.nNumberRaiseBottom, 49);
}

TEST(PrintLayout, GroupsStackTheirNecksDownThePage)
{
    struct Case {
        int nKind;
        int nSlot;
        int nHeight;
        std::vector<int> tops;
    };
    const Case cases[] = {
        {kKindCaged, 176, 123, {98, 274, 450, 626, 802}},
        // 70 % of the slot would be more than 0.3 of the width: 0.2 of it.
        {kKindHorizontal, 441, 144, {98, 539}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nKind);
        const PrintLayout p = ComputePrintLayout(H, V, 5, c.nKind, 0);
        EXPECT_TRUE(p.bGroup);
        EXPECT_EQ(p.nLeft, 19);
        EXPECT_EQ(p.nRight, 741);
        EXPECT_EQ(p.nSlot, c.nSlot);
        EXPECT_EQ(p.nNeckHeight, c.nHeight);
        EXPECT_EQ(Tops(p), c.tops);
        EXPECT_EQ(p.style.nNumberRaise, 19);
        EXPECT_EQ(p.style.nNumberRaiseBottom, 17);
        EXPECT_EQ(p.style.nPenBorder, 5);  // colour: the active screen's pens
    }
}

TEST(PrintLayout, BlackAndWhiteDrawsEvenLinesAndNoStringMargin)
{
    const PrintLayout p = ComputePrintLayout(H, V, 4, kKindCaged, 0);
    EXPECT_TRUE(p.bBlackAndWhite);
    const PrintNeckStyle& s = p.style;
    EXPECT_EQ((std::vector<int>{s.nPenThin, s.nPenMedium, s.nPenThick, s.nPenBorder}),
              (std::vector<int>{1, 1, 1, 3}));
    EXPECT_EQ(s.nFontSize, 76);
    EXPECT_EQ(s.nStringMargin, 0);
}

TEST(PrintLayout, GroupsTakeTheirNecksAndStartFretsFromKindAndScaleType)
{
    // Each neck of a sheet starts where its pattern sounds G, the key the
    // sheet is spelled in.
    constexpr int kKeyG = 1;
    for (int type = 0; type < 7; ++type)
        for (int kind : {kKindCaged, kKindHorizontal, kKindThreePerString}) {
            SCOPED_TRACE(testing::Message() << "scale type " << type << " kind " << kind);
            const PrintLayout p = ComputePrintLayout(H, V, 4, kind, type);
            ASSERT_EQ(p.nCount, PatternCount(type, kind));
            for (int i = 0; i < p.nCount; ++i)
                EXPECT_EQ(p.aStartFrets[i], PatternAnchor(type, kind, i, kKeyG)) << "pattern " << i;
        }
    // The sheets of short patterns use 17 frets, the others all 24.
    struct Case {
        int nScaleType;
        int nKind;
        int nFrets;
    };
    const Case cases[] = {{0, kKindCaged, 17}, {1, kKindThreePerString, 24}, {0, kKindHorizontal, 24},
                          {4, kKindThreePerString, 24}, {6, kKindHorizontal, 24}};
    for (const Case& c : cases)
        EXPECT_EQ(ComputePrintLayout(H, V, 4, c.nKind, c.nScaleType).nNumFrets, c.nFrets);
}
