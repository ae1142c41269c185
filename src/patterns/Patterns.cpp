/*
 * Looks patterns up in two tables: an index entry, found by scale type, kind and index, names a
 * run of notes in one shared array. It also counts a kind's patterns and measures a pattern's
 * width and a note's pitch.
 */
#include "patterns/Patterns.h"

#include <algorithm>

const char* const g_strPatternNames[14] = {
    "CAGED 1",        "CAGED 2",        "CAGED 3",        "CAGED 4",        "CAGED 5",
    "3 per string 1", "3 per string 2", "3 per string 3", "3 per string 4", "3 per string 5",
    "3 per string 6", "3 per string 7", "Horizontal   1", "Horizontal   2"};

namespace {
const PatternEntry* FindPattern(int nScaleType, int nKind, int nIndex)
{
    for (const PatternEntry& e : g_aPatternIndex)
        if (e.nScaleType == nScaleType && e.nKind == nKind && e.nIndex == nIndex)
            return &e;
    return nullptr;
}
}  // namespace

int CModoraPatterns::GetPattern(int nScaleType, int nKind, int nIndex, PatternNote* pOut) const
{
    const PatternEntry* e = FindPattern(nScaleType, nKind, nIndex);
    if (!e || !pOut)
        return 0;
    // The caller's buffer must hold nCount notes, as its size is not known here.
    std::copy_n(g_aPatternNotes + e->nFirst, e->nCount, pOut);
    return e->nCount;
}

int PatternCount(int nScaleType, int nKind)
{
    int n = 0;
    for (const PatternEntry& e : g_aPatternIndex)
        if (e.nScaleType == nScaleType && e.nKind == nKind)
            ++n;
    return n;
}

int PatternWidth(const PatternNote* pNotes, int nCount)
{
    int top = -1;
    for (int i = 0; i < nCount; ++i)
        top = std::max(top, pNotes[i].nFret);
    // Counted from fret 0, so a highest fret of 4 gives 5, and no notes give 0.
    return top + 1;
}

int NotePitch(int nString, int nFret)
{
    // Semitones above the open sixth string in standard tuning. Entry 0 is a filler, as strings
    // count from 1 to 6; string 5 at fret 5 gives 10, the same as string 4 open.
    static const int kStringBase[7] = {0, 24, 19, 15, 10, 5, 0};
    return kStringBase[nString] + nFret;
}
