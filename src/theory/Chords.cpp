/*
 * Builds chords by taking every other note of a seven-note scale and names them from the distances
 * between those notes. GetDiatonicChord() gets the spelled notes from ChordScaleNotes(), measures
 * them in semitones above the root, and lets QualityOf() choose the suffixes and the case of the
 * numeral. ChordToneOfSemitone() looks a pitch up in a finished chord, while ParseChordDegree()
 * turns text into the degree and seventh flag that GetDiatonicChord() takes.
 */
#include "theory/Chords.h"

#include <algorithm>
#include <cctype>

#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"
#include "theory/Pitch.h"

namespace {
const char* const kUpperNumerals[kChordDegrees] = {"I", "II", "III", "IV", "V", "VI", "VII"};
const char* const kLowerNumerals[kChordDegrees] = {"i", "ii", "iii", "iv", "v", "vi", "vii"};

int SemitonesAbove(const std::string& strRoot, const std::string& strNote)
{
    return SemitonesUp(NoteNameSemitone(strRoot), NoteNameSemitone(strNote));
}

// The name's suffix and the degree's, from the third, fifth and seventh in
// semitones above the root (nSeventh < 0 for a triad).
struct Quality {
    const char* strName;
    const char* strDegree;
    bool bMinorNumeral;
};

// The fifth is tested first, and with 6 or 8 the third is not looked at. D F A C gives 3, 7 and
// 10, hence "m7" for the name and "7" with a lower-case numeral for the degree: "Dm7", "ii7".
Quality QualityOf(int nThird, int nFifth, int nSeventh)
{
    const bool minor = nThird == 3;
    if (nSeventh < 0) {
        if (nFifth == 6)
            return {"dim", "°", true};
        if (nFifth == 8)
            return {"+", "+", false};
        return {minor ? "m" : "", "", minor};
    }
    if (nFifth == 6)
        return nSeventh == 9 ? Quality{"dim7", "°7", true} : Quality{"m7b5", "ø7", true};
    if (nFifth == 8)
        return nSeventh == 11 ? Quality{"+maj7", "+maj7", false} : Quality{"+7", "+7", false};
    if (minor)
        return nSeventh == 11 ? Quality{"mMaj7", "maj7", true} : Quality{"m7", "7", true};
    return nSeventh == 11 ? Quality{"maj7", "maj7", false} : Quality{"7", "7", false};
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The part must not be empty: an empty one is found at every pass and the loop would not end.
void EraseAll(std::string& s, const std::string& part)
{
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part))
        s.erase(at, part.size());
}
}  // namespace

int ChordParentScaleType(int nScaleType)
{
    switch (nScaleType) {
    case kScalePentatonic: return kScaleMajor;
    case kScaleMinorPentatonic:
    case kScaleBlues: return kScaleNaturalMinor;
    default: return nScaleType;
    }
}

// A major-scale mode is the same seven notes begun nMode places later, wrapping at the end: C
// major with nMode 1 runs from D to C. A mode out of range counts as 0.
std::array<std::string, kChordDegrees> ChordScaleNotes(int nKey, int nScaleType, int nMode)
{
    const int nParent = ChordParentScaleType(nScaleType);
    // Only the major scale has modes; the others count from their tonic.
    const int nStart = nScaleType == kScaleMajor && nMode >= 0 && nMode < kNumModes ? nMode : 0;
    std::array<std::string, kChordDegrees> notes;
    for (int i = 0; i < kChordDegrees; ++i)
        notes[size_t(i)] = GetKeyNote(nKey, nParent, (i + nStart) % kChordDegrees);
    return notes;
}

DiatonicChord GetDiatonicChord(int nKey, int nScaleType, int nMode, int nDegree, bool bSeventh)
{
    DiatonicChord chord;
    // The chord returned here has nCount 0, so ChordToneOfSemitone() finds nothing in it.
    if (nDegree < 0 || nDegree >= kChordDegrees)
        return chord;
    const auto scale = ChordScaleNotes(nKey, nScaleType, nMode);
    chord.nDegree = nDegree;
    chord.bSeventh = bSeventh;
    chord.nCount = bSeventh ? 4 : 3;
    for (int i = 0; i < chord.nCount; ++i) {
        // Steps of two degrees stack the thirds, and the modulo wraps past the seventh: degree 6
        // takes notes 6, 1, 3 and, with the seventh, 5.
        chord.aNotes[size_t(i)] = scale[size_t((nDegree + 2 * i) % kChordDegrees)];
        // The root is set by hand because GetIntervalName() would call it "1".
        chord.aTones[size_t(i)] = i == 0 ? "R" : GetIntervalName(chord.aNotes[0], chord.aNotes[size_t(i)]);
    }
    const std::string& root = chord.aNotes[0];
    const Quality q = QualityOf(SemitonesAbove(root, chord.aNotes[1]), SemitonesAbove(root, chord.aNotes[2]),
                                bSeventh ? SemitonesAbove(root, chord.aNotes[3]) : -1);
    chord.strName = root + q.strName;
    chord.strDegree = std::string(q.bMinorNumeral ? kLowerNumerals[nDegree] : kUpperNumerals[nDegree]) + q.strDegree;
    return chord;
}

// The outputs are written only on success. Case and quality marks do not affect the result, so
// "II7" and "ii7" both give degree 1 with a seventh; the scale decides the quality.
bool ParseChordDegree(const std::string& strText, int& nDegree, bool& bSeventh)
{
    std::string rest = Lower(strText);
    // The longest numeral first: "vii" before "vi" before "v".
    static const char* const kByLength[kChordDegrees] = {"vii", "iii", "ii", "iv", "vi", "i", "v"};
    // Runs parallel to kByLength, so both must be reordered together: "vii" is first there and 6
    // is first here.
    static constexpr int kDegreeOf[kChordDegrees] = {6, 2, 1, 3, 5, 0, 4};
    int found = -1;
    for (int i = 0; i < kChordDegrees && found < 0; ++i)
        if (rest.rfind(kByLength[i], 0) == 0) {
            found = kDegreeOf[i];
            rest.erase(0, std::string(kByLength[i]).size());
        }
    if (found < 0)
        return false;
    // The half-diminished seventh's name holds its "7".
    if (const size_t at = rest.find("m7b5"); at != std::string::npos)
        rest.replace(at, 4, "7");
    // "maj" and "dim" must go before the bare "m", which would otherwise leave "aj" or "di" behind
    // and make the text fail.
    for (const char* mark : {"maj", "dim", "aug", "\u00b0", "\u00f8", "+", "o", "m"})
        EraseAll(rest, mark);
    // What is left may only be nothing, for a triad, or a single "7": "iii+maj7" has come down to
    // "7" by now.
    if (!rest.empty() && rest != "7")
        return false;
    nDegree = found;
    bSeventh = rest == "7";
    return true;
}

// Compares by pitch, not spelling, with A as 0: for Dm7, semitone 8 is F and gives "b3".
std::string ChordToneOfSemitone(const DiatonicChord& chord, int nSemitone)
{
    for (int i = 0; i < chord.nCount; ++i)
        if (NoteNameSemitone(chord.aNotes[size_t(i)]) == FoldToOctave(nSemitone))
            return chord.aTones[size_t(i)];
    return {};
}
