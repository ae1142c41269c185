/*
 * Works out where a fingering pattern lies on the neck for a key, translates between pattern-list
 * positions and kind and number, and builds the up-and-down play list. For a placement,
 * PlacePattern fetches the notes, takes an anchor fret from the constant tables and hands it with
 * the pattern's width to one of two fitting rules. The tables are indexed directly by scale type
 * and key, so their row order must follow the scale type numbering. Nothing here keeps state
 * between calls.
 */
#include "patterns/Placement.h"

#include <algorithm>

#include "theory/NoteNames.h"

const int g_nKeyPosE[15] = {8, 3, 10, 5, 12, 7, 2, 9, 13, 6, 11, 4, 9, 2, 7};
const int g_nKeyPosA[15] = {3, 10, 5, 12, 7, 2, 9, 4, 8, 1, 6, 11, 4, 9, 2};
// Two frets below the matching entry of the first two tables, an octave up where that would fall
// under fret 1: 2 becomes 12, not 0.
const int g_nKeyPosE2[15] = {6, 1, 8, 3, 10, 5, 12, 7, 11, 4, 9, 2, 7, 12, 5};
const int g_nKeyPosA2[15] = {1, 8, 3, 10, 5, 12, 7, 2, 6, 11, 4, 9, 2, 7, 12};

// The last three rows have lists of nine patterns; their trailing zeros only fill the row.
const int g_nPrintStartFret[7][14] = {
    {2, 4, 7, 9, 11, 3, 5, 7, 8, 10, 12, 14, 3, 10},
    {3, 5, 7, 10, 12, 3, 5, 6, 8, 10, 11, 13, 3, 10},
    {3, 5, 7, 9, 12, 3, 5, 6, 8, 10, 11, 13, 3, 10},
    {3, 5, 7, 9, 12, 3, 5, 6, 8, 10, 12, 13, 3, 10},
    {2, 4, 7, 9, 12, 3, 10, 3, 10, 0, 0, 0, 0, 0},
    {3, 5, 7, 10, 12, 1, 8, 1, 8, 0, 0, 0, 0, 0},
    {3, 5, 7, 10, 12, 1, 8, 1, 8, 0, 0, 0, 0, 0},
};

namespace {
enum Base { E, A, E2, A2 };

struct Anchor {
    Base base;
    // The lowest is -1, used only with the E table, whose smallest entry is 2. Anchors therefore
    // start at fret 1, and -1 stays free to mean failure.
    int nAdd;
};

// Anchors by scale type, then kind (CAGED, Horizontal, 3 per string) and
// pattern number.
struct ScaleAnchors {
    Anchor caged[5];
    Anchor horizontal[2];
    // The pentatonic and blues rows give two entries; the other five become {E, 0}, which looks
    // like a real anchor, so the number must be checked before the lookup.
    Anchor threePerString[7];
};

const ScaleAnchors kAnchors[7] = {
    // Major
    {{{E, -1}, {E, 1}, {E, 4}, {E, 6}, {E, 8}},
     {{E, 0}, {A, 0}},
     {{E, 0}, {E, 2}, {E, 4}, {E, 5}, {E, 7}, {E, 9}, {E, 11}}},
    // Natural Minor
    {{{E, 0}, {E, 2}, {E, 4}, {E, 7}, {E, 9}},
     {{E, 0}, {A, 0}},
     {{E, 0}, {E, 2}, {E, 3}, {E, 5}, {E, 7}, {E, 8}, {E, 10}}},
    // Harmonic Minor
    {{{E, 0}, {E, 2}, {E, 4}, {E, 6}, {E, 9}},
     {{E, 0}, {A, 0}},
     {{E, 0}, {E, 2}, {E, 3}, {E, 5}, {E, 7}, {E, 8}, {E, 10}}},
    // Melodic Minor
    {{{E, 0}, {E, 2}, {E, 4}, {E, 6}, {E, 9}},
     {{E, 0}, {A, 0}},
     {{E, 0}, {E, 2}, {E, 3}, {E, 5}, {E, 7}, {E, 9}, {E, 10}}},
    // Pentatonic
    {{{E, -1}, {E, 1}, {E, 4}, {E, 6}, {E, 9}}, {{E, 0}, {E, 7}}, {{E, 0}, {A, 0}}},
    // Minor Pentatonic
    {{{E, 0}, {E, 2}, {E, 4}, {E, 7}, {E, 9}}, {{E2, 0}, {E2, 7}}, {{E2, 0}, {A2, 0}}},
    // Blues
    {{{E, 0}, {E, 2}, {E, 4}, {E, 7}, {E, 9}}, {{E2, 0}, {E2, 7}}, {{E2, 0}, {A2, 0}}},
};

int KeyPosition(Base base, int nKey)
{
    switch (base) {
    case E: return g_nKeyPosE[nKey];
    case A: return g_nKeyPosA[nKey];
    case E2: return g_nKeyPosE2[nKey];
    case A2: return g_nKeyPosA2[nKey];
    }
    return 0;
}
}  // namespace

int PatternAnchor(int nScaleType, int nKind, int nIndex, int nKey)
{
    if (nScaleType < 0 || nScaleType > 6 || nKey < 0 || nKey > 14)
        return -1;
    if (nIndex < 0 || nIndex >= PatternCount(nScaleType, nKind))
        return -1;
    const ScaleAnchors& s = kAnchors[nScaleType];
    const Anchor& a = nKind == kKindCaged        ? s.caged[nIndex]
                      : nKind == kKindHorizontal ? s.horizontal[nIndex]
                                                 : s.threePerString[nIndex];
    return KeyPosition(a.base, nKey) + a.nAdd;
}

int FitPatternOffset(int nAnchor, int nWidth, int nNumFrets)
{
    // The last fret used is anchor plus width minus 1. Anchor 19 with width 5 needs fret 23; on 22
    // frets it drops to 7 and ends at 11.
    if (nAnchor + nWidth - 1 <= nNumFrets)
        return nAnchor;
    if (nAnchor - 12 >= 1 && nAnchor - 12 + nWidth - 1 <= nNumFrets)
        return nAnchor - 12;
    return -1;
}

int LowestPatternOffset(int nAnchor, int nWidth, int nNumFrets)
{
    if (nAnchor < 1)
        return -1;
    // Reduces the anchor to 1..12 rather than 0..11: 19 gives 7, 13 gives 1, and 12 stays 12.
    const int offset = (nAnchor - 1) % 12 + 1;
    if (offset + nWidth - 1 <= nNumFrets)
        return offset;
    // Fitting at no octave at fret 1 or above, a pattern from fret 12 fits
    // an octave lower, its lowest notes on the open strings.
    return offset == 12 && nWidth - 1 <= nNumFrets ? 0 : -1;
}

int PlacePattern(int nScaleType, int nKind, int nIndex, int nKey, int nNumFrets, bool bLowest)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(nScaleType, nKind, nIndex, notes);
    const int anchor = PatternAnchor(nScaleType, nKind, nIndex, nKey);
    if (n == 0 || anchor < 0)
        return -1;
    const int width = PatternWidth(notes, n);
    return bLowest ? LowestPatternOffset(anchor, width, nNumFrets) : FitPatternOffset(anchor, width, nNumFrets);
}

bool PatternExists(int /*nKey*/, int nScaleType, int nKind, int nIndex)
{
    // CAGED passes for every scale type, which is why CAGED 1 can serve as the fallback when the
    // type changes.
    return !(nScaleType >= kScalePentatonic && nScaleType <= kScaleBlues && nKind != kKindCaged && nIndex > 1);
}

const char* const g_strOpenPosition = "Open Position";

int PatternListLength(int nScaleType)
{
    return nScaleType <= kScaleMelodicMinor ? 14 : 9;
}

int PatternListLength(int nScaleType, bool bLowestPosition)
{
    return PatternListLength(nScaleType) + (bLowestPosition ? 1 : 0);
}

const char* PatternListText(int nScaleType, int nPos)
{
    int kind = 0;
    int index = 0;
    // Must come first, since PatternFromListPos rejects this position.
    if (nPos == OpenPositionListPos(nScaleType))
        return g_strOpenPosition;
    if (!PatternFromListPos(nScaleType, nPos, kind, index))
        return "";
    if (kind == kKindCaged)
        return g_strPatternNames[index];
    if (kind == kKindThreePerString)
        return g_strPatternNames[5 + index];
    // The names keep the order of the fourteen-entry list, so position 7 of the nine-entry list
    // reads name 12.
    return g_strPatternNames[12 + index];
}

bool PatternFromListPos(int nScaleType, int nPos, int& nKind, int& nIndex)
{
    // The outputs stay untouched on failure; callers preset them and rely on that.
    if (nPos < 0 || nPos >= PatternListLength(nScaleType))
        return false;
    // Position 7 is the third 3 per string pattern for Major but the first Horizontal one for
    // Pentatonic.
    const int horizontalStart = nScaleType <= kScaleMelodicMinor ? 12 : 7;
    if (nPos <= 4) {
        nKind = kKindCaged;
        nIndex = nPos;
    } else if (nPos < horizontalStart) {
        nKind = kKindThreePerString;
        nIndex = nPos - 5;
    } else {
        nKind = kKindHorizontal;
        nIndex = nPos - horizontalStart;
    }
    return true;
}

int ListPosFromPattern(int nScaleType, int nKind, int nIndex)
{
    if (nKind == kKindOpenPosition)
        return OpenPositionListPos(nScaleType);
    // Searching through PatternFromListPos keeps the two directions in agreement.
    for (int pos = 0; pos < PatternListLength(nScaleType); ++pos) {
        int kind = 0;
        int index = 0;
        PatternFromListPos(nScaleType, pos, kind, index);
        if (kind == nKind && index == nIndex)
            return pos;
    }
    return -1;
}

int DefaultModeMark(int nScaleType)
{
    return nScaleType == kScalePentatonic ? 0 : 8;
}

int BuildPlayNotes(const PatternNote* pPattern, int nCount, int nFrom, int nTo, PatternNote* pOut)
{
    // An empty pattern must leave here, because the clamps below need an upper bound of at least
    // 0.
    if (nCount <= 0)
        return 0;
    nFrom = std::clamp(nFrom, 0, nCount - 1);
    nTo = std::clamp(nTo, 0, nCount - 1);
    const int n = nTo - nFrom + 1;
    if (n <= 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const PatternNote& src = pPattern[nFrom + i];
        pOut[i] = PatternNote{src.nString, src.nFret, src.nDegree, 0};
    }
    // Mirrors the rising half, so the top note is entered twice: a b c becomes a b c c b a. pOut
    // needs room for 2 * n notes.
    for (int k = 0; k < n; ++k)
        pOut[n + k] = pOut[n - 1 - k];
    return 2 * n;
}
