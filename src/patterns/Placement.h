#pragma once
// Where a pattern lies on the neck for a key, which pattern a position of the
// form's pattern list stands for, and the up-and-down play list. None of it
// needs a widget.
#include "patterns/Patterns.h"

constexpr int kMaxPlayNotes = 2 * kMaxPatternNotes;

// Fret of the key's tonic on the low E string (2..13), on the A string
// (1..12), and two frets below each (1..12).
extern const int g_nKeyPosE[15];
extern const int g_nKeyPosA[15];
extern const int g_nKeyPosE2[15];
extern const int g_nKeyPosA2[15];

// The first placement of a pattern for a key: key position plus the
// pattern's constant. -1 for a pattern that does not exist.
int PatternAnchor(int nScaleType, int nKind, int nIndex, int nKey);

// The fret offset at which a pattern of width nWidth placed at nAnchor fits a
// neck of nNumFrets frets: the anchor, else an octave lower; -1 if neither.
int FitPatternOffset(int nAnchor, int nWidth, int nNumFrets);

// The placement a guitarist learns first: the pattern at nAnchor moved by
// whole octaves to the lowest place where it lies at fret 1 or above, if it
// fits the neck's nNumFrets frets there. One that fits at no such octave
// takes the octave below with its lowest notes on the open strings (offset
// 0) where that fits; -1 if nothing fits.
int LowestPatternOffset(int nAnchor, int nWidth, int nNumFrets);

// The complete placement: the fret offset, or -1 when it does not fit. With
// bLowest, the lowest octave that fits (LowestPatternOffset).
int PlacePattern(int nScaleType, int nKind, int nIndex, int nKey, int nNumFrets, bool bLowest = false);

// False exactly for "3 per string 3" to "3 per string 7" under the pentatonic
// and blues scale types.
bool PatternExists(int nKey, int nScaleType, int nKind, int nIndex);

// The pattern list: 14 names for scale types 0..3, 9 for 4..6. With the
// lowest position on, "Open Position" follows them.
int PatternListLength(int nScaleType);
int PatternListLength(int nScaleType, bool bLowestPosition);
// The open position's place in the list: just past the patterns.
inline int OpenPositionListPos(int nScaleType)
{
    return PatternListLength(nScaleType);
}
extern const char* const g_strOpenPosition;
const char* PatternListText(int nScaleType, int nPos);
// List position to kind and number; false for a position past the
// catalogue's patterns (the open position among them).
bool PatternFromListPos(int nScaleType, int nPos, int& nKind, int& nIndex);
// Kind and number to list position; -1 when the list does not show it.
int ListPosFromPattern(int nScaleType, int nKind, int nIndex);

// The key-note mark that a scale type gives its notes when no mode applies:
// 0 for Pentatonic, 8 for the minor, minor pentatonic and blues types.
int DefaultModeMark(int nScaleType);

// The play list of notes nFrom..nTo of a pattern: those notes in stored
// order, then backwards. The range is clamped into the pattern; a To before
// From gives an empty list. Returns the number of entries (at most 48).
int BuildPlayNotes(const PatternNote* pPattern, int nCount, int nFrom, int nTo,
                   PatternNote* pOut);

// The frets a pattern-group printout adds to each pattern, by scale type and
// pattern-list column.
extern const int g_nPrintStartFret[7][14];
