#pragma once
// The catalogue of fingering patterns. A pattern is stored key-independent:
// relative frets with the lowest at 0; the placement adds the fret offset.

// One note of a pattern.
struct PatternNote {
    int nString;  // 1 high e .. 6 low E
    int nFret;    // relative fret
    int nDegree;  // degree mark, compared with the view's key-note mark
    int nFinger;  // fretting finger 1..4
};

// Where a pattern's notes stand in the note table.
struct PatternEntry {
    int nScaleType;
    int nKind;
    int nIndex;
    int nFirst;
    int nCount;
};

enum PatternKind { kKindCaged = 0, kKindHorizontal = 1, kKindThreePerString = 2 };
// What a heading or a list names when the open position is shown; no
// catalogue pattern is of this kind, and the settings file never holds it.
constexpr int kKindOpenPosition = 3;

// Room for a pattern placed on eight strings.
constexpr int kMaxPatternNotes = 32;

extern const PatternNote g_aPatternNotes[];
extern const PatternEntry g_aPatternIndex[83];

// The fourteen names of the form's pattern list, in catalogue order.
extern const char* const g_strPatternNames[14];

class CModoraPatterns {
public:
    CModoraPatterns() = default;
    virtual ~CModoraPatterns() = default;

    // Copies the pattern's notes to pOut (room for 24) and returns their
    // number; 0 and pOut untouched when no such pattern exists.
    int GetPattern(int nScaleType, int nKind, int nIndex, PatternNote* pOut) const;
};

// Number of patterns of a kind for a scale type (0 for an unknown pair).
int PatternCount(int nScaleType, int nKind);
// Highest relative fret plus one.
int PatternWidth(const PatternNote* pNotes, int nCount);
// Pitch in semitones above the open low E string.
int NotePitch(int nString, int nFret);
