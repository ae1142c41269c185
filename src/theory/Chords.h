#pragma once
// The chords of a key: the triads and seventh chords stacked in thirds on
// each degree of the shown scale, counted from the shown mode's key note,
// spelled as the key spells its notes. Pentatonic and blues scales take the
// chords of the scale they come from (major, or natural minor).
#include <array>
#include <string>

constexpr int kChordDegrees = 7;

struct DiatonicChord {
    int nDegree = 0;         // 0..6 above the mode's key note
    bool bSeventh = false;   // four notes rather than three
    std::string strDegree;   // "ii7", "vii°", "V7", "III+maj7"
    std::string strName;     // "Dm7", "Bdim", "G7", "Eb+maj7"
    int nCount = 0;          // 3 or 4
    std::array<std::string, 4> aNotes;  // spelled, root first
    std::array<std::string, 4> aTones;  // "R", "3" or "b3", "5"/"b5"/"#5", "7"/"b7"/"bb7"
};

// The scale type whose chords a scale type shows: itself for the seven-note
// types; major for the pentatonic, natural minor for minor pentatonic and blues.
int ChordParentScaleType(int nScaleType);
// The seven notes the chords are built from, the mode's key note first.
std::array<std::string, kChordDegrees> ChordScaleNotes(int nKey, int nScaleType, int nMode);
// The chord on degree nDegree (0..6) of the shown scale and mode.
DiatonicChord GetDiatonicChord(int nKey, int nScaleType, int nMode, int nDegree, bool bSeventh);

// Reads a degree as the command line gives it: a Roman numeral I..VII in
// either case, then optionally the quality marks the chord lists show
// ("°", "o", "ø", "+", "dim", "aug", "maj", "m7b5") and "7" for the seventh
// chord. False for anything else.
bool ParseChordDegree(const std::string& strText, int& nDegree, bool& bSeventh);

// The tone of a chord a spelled pitch (semitones from A) is, "R", "b3" ...;
// empty when the pitch is not in the chord.
std::string ChordToneOfSemitone(const DiatonicChord& chord, int nSemitone);
