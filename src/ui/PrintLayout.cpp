#include "ui/PrintLayout.h"

#include "patterns/Patterns.h"
#include "patterns/Placement.h"

namespace {
struct GroupShape {
    int nCount;
    int nFrets;
    int nFirstColumn;  // column of g_nPrintStartFret for pattern 0
};

// CAGED fits on 17 frets; the 3-per-string and horizontal patterns reach
// higher and get the whole 24. The pentatonic and blues types have two
// patterns of those kinds, in columns of their own.
GroupShape GroupFor(int nPatternKind, int nScaleType)
{
    const bool bFiveNote = nScaleType >= 4;
    switch (nPatternKind) {
    case kKindCaged: return {5, 17, 0};
    case kKindThreePerString: return {bFiveNote ? 2 : 7, 24, 5};
    default: return {2, 24, bFiveNote ? 7 : 12};
    }
}

PrintNeckStyle ColourStyle(int H, int V)
{
    return {.nPenThin = int(0.001 * H),
            .nPenMedium = int(0.002 * H),
            .nPenThick = int(0.003 * H),
            .nPenBorder = int(0.007 * H),
            .nFontSize = int(0.1 * H),
            .nStringMargin = int(0.005 * V),
            .nNumberRaise = int(0.05 * V),
            .nNumberRaiseBottom = int(0.05 * V)};
}

void LayOutActiveScreen(PrintLayout& layout, int H, int V)
{
    layout.style = ColourStyle(H, V);
    const int nTop = int(V / 2 - 0.15 * V * 0.5);
    const int nBottom = int(nTop + 0.15 * V);
    layout.nCount = 1;
    layout.aTops[0] = nTop;
    layout.nNeckHeight = nBottom - nTop;
}

void LayOutGroup(PrintLayout& layout, int H, int V, int nPatternKind, int nScaleType)
{
    if (layout.bBlackAndWhite) {
        const int nPen = int(0.002 * H);
        layout.style = {.nPenThin = nPen,
                        .nPenMedium = nPen,
                        .nPenThick = nPen,
                        .nPenBorder = int(0.004 * H),
                        .nFontSize = int(0.1 * H),
                        .nStringMargin = 0};
    } else {
        layout.style = ColourStyle(H, V);
    }
    // The fret numbers sit closer to a group neck, which is much lower.
    layout.style.nNumberRaise = int(0.02 * V);
    layout.style.nNumberRaiseBottom = int(0.018 * V);

    const GroupShape group = GroupFor(nPatternKind, nScaleType);
    const int nWidth = layout.nRight - layout.nLeft;
    layout.nCount = group.nCount;
    layout.nNumFrets = group.nFrets;
    layout.nSlot = int(0.9 * V) / group.nCount;
    layout.nNeckHeight = int(layout.nSlot * 0.7);
    // Two necks on a page would be taller than a neck looks; keep them
    // slim then.
    if (float(layout.nNeckHeight) / float(nWidth) > 0.3f)
        layout.nNeckHeight = int(nWidth * 0.2);
    int nTop = int(0.1 * V);
    for (int i = 0; i < group.nCount; ++i) {
        layout.aTops[i] = nTop;
        layout.aStartFrets[i] = g_nPrintStartFret[nScaleType][group.nFirstColumn + i];
        nTop += layout.nSlot;
    }
}
}  // namespace

PrintLayout ComputePrintLayout(int H, int V, int nPrintMode, int nPatternKind, int nScaleType)
{
    PrintLayout layout;
    layout.bGroup = nPrintMode != 0;
    layout.bBlackAndWhite = nPrintMode == 4;
    // 95 % of the page width, centred.
    layout.nLeft = int(H / 2 - 0.95 * H * 0.5);
    layout.nRight = int(layout.nLeft + 0.95 * H);
    if (layout.bGroup)
        LayOutGroup(layout, H, V, nPatternKind, nScaleType);
    else
        LayOutActiveScreen(layout, H, V);
    return layout;
}
