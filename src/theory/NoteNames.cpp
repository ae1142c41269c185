/*
 * Keeps the fixed texts for notes, keys, scales and modes in tables and looks note names up in
 * them by number. The key tables share one order, C and the sharp keys first, then the flat keys,
 * so one key number picks matching entries from each; scale names, intervals and steps share the
 * scale type number in the same way. The lookups index directly, so the caller must pass numbers
 * inside the tables.
 */
#include "theory/NoteNames.h"

const char* const g_strPairNames[12] = {"A",  "A#Bb", "B", "C",    "C#Db", "D",
                                        "D#Eb", "E",  "F", "F#Gb", "G",    "G#Ab"};

const char* const g_strKeyListTexts[15] = {
    "C   - no sharps or flats", "G   - 1 sharp", "D   - 2 sharps", "A   - 3 sharps",
    "E   - 4 sharps",           "B   - 5 sharps", "F# - 6 sharps", "C# - 7 sharps",
    "F   - 1 flat",             "Bb - 2 flats",  "Eb - 3 flats",  "Ab - 4 flats",
    "Db - 5 flats",             "Gb - 6 flats",  "Cb - 7 flats"};

const char* const g_strKeyNames[15] = {"C", "G",  "D",  "A",  "E",  "B",  "F#", "C#",
                                       "F", "Bb", "Eb", "Ab", "Db", "Gb", "Cb"};

// Keys that sound alike share a tonic: C# and Db are both 4, F# and Gb both 9, B and Cb both 2.
const int g_nKeyTonic[15] = {3, 10, 5, 0, 7, 2, 9, 4, 8, 1, 6, 11, 4, 9, 2};

const char* const g_strScaleTypeNames[7] = {"Major",      "Natural Minor",    "Harmonic Minor",
                                            "Melodic Minor", "Pentatonic", "Minor Pentatonic",
                                            "Blues"};

const char* const g_strModeNames[7] = {"Major (Ionian)", "Dorian",          "Phrygian", "Lydian",
                                       "Mixolydian",     "Minor (Aeolian)", "Locrian"};

const char* const g_strIntervals[7] = {"1 2 3 4 5 6 7",  "1 2 b3 4 5 b6 b7", "1 2 b3 4 5 b6 7",
                                       "1 2 b3 4 5 6 7", "1 2 3 5 6",        "1 b3 4 5 b7",
                                       "1 b3 4 b5 5 b7"};

const char* const g_strSteps[7] = {"W W H W W W H",   "W H W W H W W", "W H W W H W+H H",
                                   "W H W W W W H",   "W W W+H W W+H", "W+H W W W+H W",
                                   "W+H W H H W+H W"};

std::string GetPairNoteName(int nSemitone)
{
    return g_strPairNames[nSemitone];
}

std::string GetSpelledNoteName(int nKey, int nScaleType, int nSemitone)
{
    // 84 is 7 scale types of 12 semitones: key 1, type 2, semitone 3 gives 84 + 24 + 3 = 111.
    return g_strSpelledNames[nKey * 84 + nScaleType * 12 + nSemitone];
}

int ScaleNoteCount(int nScaleType)
{
    return nScaleType <= 3 ? 7 : (nScaleType == 6 ? 6 : 5);
}

std::string GermanNoteName(const std::string& strName)
{
    if (strName.empty() || strName[0] != 'B')
        return strName;
    // The flat must be tested before the plain B, or "Bb2" would become "Hb2"; here it gives "B2".
    if (strName.size() > 1 && strName[1] == 'b')
        return "B" + strName.substr(2);
    return "H" + strName.substr(1);
}
