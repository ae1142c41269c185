#include "ui/PrintLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "patterns/Patterns.h"
#include "patterns/FormState.h"
#include "patterns/Placement.h"
#include "platform/DrawSurface.h"
#include "theory/NoteNames.h"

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
    layout.bGroup = nPrintMode != kPrintActiveScreen;
    layout.bBlackAndWhite = nPrintMode == kPrintGroupBlackAndWhite;
    // 95 % of the page width, centred.
    layout.nLeft = int(H / 2 - 0.95 * H * 0.5);
    layout.nRight = int(layout.nLeft + 0.95 * H);
    if (layout.bGroup)
        LayOutGroup(layout, H, V, nPatternKind, nScaleType);
    else
        LayOutActiveScreen(layout, H, V);
    return layout;
}

std::vector<PrintedNeck> PrintedNecks(const PrintLayout& layout, const PrintSelection& s, bool bInCurrentKey)
{
    constexpr int kGroupKey = 1;  // the sheet's start frets are G's
    std::vector<PrintedNeck> necks;
    if (!layout.bGroup) {
        necks.push_back({0, s.nKey, s.nScaleType, s.nMode, s.nKind, s.nIndex, s.nFretOffset});
        return necks;
    }
    for (int i = 0; i < layout.nCount; ++i) {
        PrintedNeck neck{i, kGroupKey, s.nScaleType, s.nMode, s.nKind, i, layout.aStartFrets[i]};
        if (bInCurrentKey) {
            // As the form places a pattern, on the sheet's number of frets;
            // the form takes no offset below the first fret either.
            neck.nKey = s.nKey;
            neck.nStartFret = PlacePattern(s.nScaleType, s.nKind, i, s.nKey, layout.nNumFrets, s.bLowestPosition);
            if (neck.nStartFret <= 0)
                continue;
        }
        necks.push_back(neck);
    }
    return necks;
}

QString ModeName(int nScaleType, int nMode)
{
    if (nScaleType != kScaleMajor || nMode < 0 || nMode >= kNumModes)
        return {};
    // The list names two of them "Major (Ionian)" and "Minor (Aeolian)".
    QString mode = QLatin1String(g_strModeNames[nMode]);
    const qsizetype open = mode.indexOf(QLatin1Char('('));
    return open >= 0 ? mode.mid(open + 1).chopped(1) : mode;
}

QString PatternHeading(int nKey, int nScaleType, int nMode, int nKind, int nIndex)
{
    if (nKey < 0 || nKey >= kNumKeys || nScaleType < 0 || nScaleType >= kNumScaleTypes)
        return {};
    QString heading = QLatin1String(g_strKeyNames[nKey]) + QLatin1Char(' ') +
                      QLatin1String(g_strScaleTypeNames[nScaleType]);
    // Modes belong to the major scale.
    if (const QString mode = ModeName(nScaleType, nMode); !mode.isEmpty())
        heading += QStringLiteral(" (%1)").arg(mode);
    const int listPos = ListPosFromPattern(nScaleType, nKind, nIndex);
    if (listPos >= 0)
        heading += QStringLiteral(", ") + QString::fromLatin1(PatternListText(nScaleType, listPos)).simplified();
    return heading;
}

namespace {
// The neck drawing's own measures: the board lies 10 pixels below the
// panel's top, its strings a margin inside it, and the fret numbers stand
// above it by the number raise.
constexpr int kBoardDrop = 10;

int StringSpacing(const PrintLayout& layout)
{
    return (layout.nNeckHeight - 2 * layout.style.nStringMargin) / 5;
}

// The fret numbers are drawn from the top of their box; their digits begin
// lower by the font's room above capitals.
int DigitDrop(const PrintLayout& layout)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, FontPixelHeight(layout.style.nFontSize)));
    const QFontMetrics metrics(font);
    return std::max(0, metrics.ascent() - int(std::ceil(metrics.capHeight())) - 1);
}

// The highest ink a neck at nTop draws: its fret numbers, its panel's edge
// or the note boxes of the top string.
int NeckInkTop(const PrintLayout& layout, int nTop, int nDigitDrop)
{
    const int B = StringSpacing(layout);
    const int m = layout.style.nStringMargin;
    const int numbers = nTop + kBoardDrop + m + 2 * B + int(B * 0.2) - layout.style.nNumberRaise -
                        layout.nNeckHeight / 2 + nDigitDrop;
    return std::min({numbers, nTop, nTop + kBoardDrop + m - B / 2});
}

// The lowest ink: the board's border (its pen centred on the edge) or the
// note boxes of the bottom string.
int NeckInkBottom(const PrintLayout& layout, int nTop)
{
    const int B = StringSpacing(layout);
    const int board = nTop + kBoardDrop + layout.nNeckHeight + (layout.style.nPenBorder + 1) / 2;
    const int notes = nTop + kBoardDrop + layout.style.nStringMargin + 5 * B + B / 2 + 1;
    return std::max(board, notes) + 1;
}
}  // namespace

QRect HeadingBand(const PrintLayout& layout, int nSlot)
{
    if (nSlot < 0 || nSlot >= layout.nCount)
        return {};
    const int gap = std::max(1, layout.nNeckHeight / 100);
    const int drop = DigitDrop(layout);
    // Every slot of a page has the same band, as high as the room between
    // two necks allows, and never more than a fifth of a neck.
    int height = layout.nNeckHeight / 5;
    if (layout.nCount > 1)
        height = std::min(height, NeckInkTop(layout, layout.aTops[1], drop) - NeckInkBottom(layout, layout.aTops[0]) -
                                      2 * gap);
    const int bottom = NeckInkTop(layout, layout.aTops[nSlot], drop) - gap;
    height = std::clamp(height, 0, std::max(0, bottom));
    return QRect(QPoint(layout.nLeft, bottom - height), QPoint(layout.nRight - 1, bottom - 1));
}
