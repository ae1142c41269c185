#pragma once
// The musical vocabulary: semitones counted from A (0 = A ... 11 = G#/Ab),
// the fifteen keys, the seven scale types and the seven modes, and the names
// under which every note is shown.
#include <array>
#include <string>

constexpr int kNumKeys = 15;
constexpr int kNumScaleTypes = 7;
constexpr int kNumModes = 7;
constexpr int kNumSemitones = 12;

// The scale types, as the form's list and the settings file number them.
// Major alone has modes.
enum ScaleTypeValue : int {
    kScaleMajor = 0,
    kScaleNaturalMinor = 1,
    kScaleHarmonicMinor = 2,
    kScaleMelodicMinor = 3,
    kScalePentatonic = 4,
    kScaleMinorPentatonic = 5,
    kScaleBlues = 6,
};

// Pair names: one per semitone, a black key as sharp and flat together ("C#Db").
extern const char* const g_strPairNames[12];
// Spelled names: key * 84 + scale type * 12 + semitone.
extern const char* const g_strSpelledNames[1260];
// Key-note lists: key * 7 + scale type, tonic first.
extern const char* const g_strKeyNotes[105];
extern const char* const g_strIntervals[7];
extern const char* const g_strSteps[7];

// Texts of the form's lists.
extern const char* const g_strKeyListTexts[15];
extern const char* const g_strKeyNames[15];
extern const char* const g_strScaleTypeNames[7];
extern const char* const g_strModeNames[7];
// Tonic semitone of each key.
extern const int g_nKeyTonic[15];

std::string GetPairNoteName(int nSemitone);
std::string GetSpelledNoteName(int nKey, int nScaleType, int nSemitone);
// A note name as German writes it: B natural is H, B flat is B (so "B" is
// "H", "B#" "H#", "Bb" "B", "Bbb" "Bb"); every other name, and whatever
// follows the accidentals (an octave), stays.
std::string GermanNoteName(const std::string& strName);

// Notes in the scale of a scale type (7, 5 or 6).
int ScaleNoteCount(int nScaleType);
