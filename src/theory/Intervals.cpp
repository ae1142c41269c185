/*
 * Works out how far one spelled note lies above another and names the distance as a scale degree
 * with flats or sharps. The letters alone give the degree and the semitones, counted from A, give
 * the accidentals, so both are needed and enharmonic spellings get different names. The mode lines
 * take the major list of a key, start it at the mode's position, and hand each note to the same
 * naming code. Mode numbers are checked before they index a table, while key numbers must already
 * be valid.
 */
#include "theory/Intervals.h"

#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

const char* const g_strModeTitles[7] = {"Ionian", "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian", "Locrian"};

namespace {
// Semitones of each degree of the major scale above its tonic: the
// reference a flat or sharp degree is measured from.
constexpr int kMajorDegrees[7] = {0, 2, 4, 5, 7, 9, 11};
// Notes outside the scale have no degree of their own.
const char* const kChromaticIntervals[12] = {"1", "b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"};

// Position of a letter counted from C, as degrees are counted.
int LetterFromC(char c)
{
    switch (c) {
    case 'C': return 0;
    case 'D': return 1;
    case 'E': return 2;
    case 'F': return 3;
    case 'G': return 4;
    case 'A': return 5;
    case 'B': return 6;
    default: return 0;
    }
}

int Wrap(int n, int nModulus)
{
    // C++ % keeps the sign of the dividend, so the modulus is added before the second %: -1 modulo
    // 12 gives 11, not -1.
    return ((n % nModulus) + nModulus) % nModulus;
}

bool ValidMode(int nMode)
{
    return nMode >= 0 && nMode < kNumModes;
}

// The major list in key nKey, read from position nMode on.
ScaleTokens RotatedMajor(int nKey, int nMode)
{
    // Major is scale type 0, so the key's row start is already its major list.
    const ScaleTokens major = SplitScaleList(g_strKeyNotes[nKey * kNumScaleTypes]);
    ScaleTokens rotated;
    rotated.nCount = major.nCount;
    for (int i = 0; i < major.nCount; ++i)
        rotated.aTokens[i] = major.aTokens[(i + nMode) % major.nCount];
    return rotated;
}

std::string JoinWithTabs(const ScaleTokens& tokens)
{
    std::string line;
    for (int i = 0; i < tokens.nCount; ++i)
        line += (i > 0 ? "\t" : "") + tokens.aTokens[i];
    return line;
}
}  // namespace

int NoteNameSemitone(const std::string& strName)
{
    static constexpr int kNaturals[7] = {3, 5, 7, 8, 10, 0, 2};  // C D E F G A B from A
    if (strName.empty())
        return 0;
    // Accidentals may carry the sum past either end, hence the wrap: "Ab" is 0 - 1 = -1, which
    // becomes 11.
    int n = kNaturals[LetterFromC(strName[0])];
    for (size_t i = 1; i < strName.size(); ++i)
        n += strName[i] == '#' ? 1 : (strName[i] == 'b' ? -1 : 0);
    return Wrap(n, kNumSemitones);
}

std::string GetIntervalName(const std::string& strRoot, const std::string& strNote)
{
    if (strRoot.empty() || strNote.empty())
        return {};
    const int nDegree = Wrap(LetterFromC(strNote[0]) - LetterFromC(strRoot[0]), 7);
    const int nSemis = Wrap(NoteNameSemitone(strNote) - NoteNameSemitone(strRoot), kNumSemitones);
    // C to F# is degree index 3 and 6 semitones; the major fourth has 5, so the shift is 1 and the
    // name "#4". Across the octave the raw difference is off by 12: C to Cb gives 11 - 0 = 11,
    // brought back to -1 and named "b1".
    int nShift = nSemis - kMajorDegrees[nDegree];
    if (nShift > 6)
        nShift -= kNumSemitones;
    else if (nShift < -6)
        nShift += kNumSemitones;
    const std::string strSign(size_t(nShift < 0 ? -nShift : nShift), nShift < 0 ? 'b' : '#');
    return strSign + std::to_string(nDegree + 1);
}

std::string GetModeKeyNote(int nKey, int nScaleType, int nMode)
{
    return GetKeyNote(nKey, nScaleType, nScaleType == kScaleMajor && ValidMode(nMode) ? nMode : 0);
}

std::string GetIntervalLabel(int nKey, int nScaleType, int nMode, int nSemitone)
{
    const std::string strRoot = GetModeKeyNote(nKey, nScaleType, nMode);
    const std::string strNote = GetSpelledNoteName(nKey, nScaleType, nSemitone);
    // Membership is tested on the spelling, so the spelled name must match the key's list exactly.
    if (IsScaleNote(strNote, nKey, nScaleType))
        return GetIntervalName(strRoot, strNote);
    return kChromaticIntervals[Wrap(nSemitone - NoteNameSemitone(strRoot), kNumSemitones)];
}

std::string GetModeTitle(int nKey, int nMode)
{
    if (!ValidMode(nMode))
        return {};
    return GetKeyNote(nKey, 0, nMode) + " " + g_strModeTitles[nMode];
}

std::string GetModeNotesLine(int nKey, int nMode)
{
    return ValidMode(nMode) ? JoinWithTabs(RotatedMajor(nKey, nMode)) : std::string();
}

std::string GetModeIntervalsLine(int nKey, int nMode)
{
    if (!ValidMode(nMode))
        return {};
    ScaleTokens tokens = RotatedMajor(nKey, nMode);
    // A copy is needed, because the first pass of the loop overwrites token 0 with "1".
    const std::string strRoot = tokens.aTokens[0];
    for (int i = 0; i < tokens.nCount; ++i)
        tokens.aTokens[i] = GetIntervalName(strRoot, tokens.aTokens[i]);
    return JoinWithTabs(tokens);
}

std::string GetModeStepsLine(int nMode)
{
    if (!ValidMode(nMode))
        return {};
    const ScaleTokens steps = SplitScaleList(g_strSteps[0]);
    ScaleTokens rotated;
    rotated.nCount = steps.nCount;
    // Dorian (1) turns W W H W W W H into W H W W W H W.
    for (int i = 0; i < steps.nCount; ++i)
        rotated.aTokens[i] = steps.aTokens[(i + nMode) % steps.nCount];
    return JoinWithTabs(rotated);
}
