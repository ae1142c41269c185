#pragma once
// Intervals named as a scale spells its own degrees: the distance of a note
// above a key note, by letter (the degree) and by semitone (its flat or
// sharp), so Lydian has "#4", Locrian "b5" and harmonic minor "7". Also the
// lines of a mode of the major scale read from its own key note.
#include <string>

// Short names of the seven modes, for headings: "Ionian" .. "Locrian".
extern const char* const g_strModeTitles[7];

// Semitone index (0 = A) of a spelled note name such as "Bbb" or "E#".
int NoteNameSemitone(const std::string& strName);
// The interval of strNote above strRoot, both spelled names: "1", "b3",
// "#4", "b5", "7" ...
std::string GetIntervalName(const std::string& strRoot, const std::string& strNote);
// The key note of the shown mode: the mode's own with the major scale, the
// scale's tonic with every other scale type.
std::string GetModeKeyNote(int nKey, int nScaleType, int nMode);
// The label of semitone nSemitone in interval mode: its interval above the
// key note of the shown mode, spelled as the scale spells the note; a note
// outside the scale takes the plain chromatic name (b2, b3, b5, b6, b7).
std::string GetIntervalLabel(int nKey, int nScaleType, int nMode, int nSemitone);

// A mode of the major scale in key nKey, from its own key note, joined with
// single TABs: the heading ("D Dorian"), the notes, the intervals, the steps.
std::string GetModeTitle(int nKey, int nMode);
std::string GetModeNotesLine(int nKey, int nMode);
std::string GetModeIntervalsLine(int nKey, int nMode);
std::string GetModeStepsLine(int nMode);
