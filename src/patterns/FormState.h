#pragma once
// What the form shows, as a plain value: the selection (key, scale type,
// mode, pattern, its place on the neck and the range to play), the tempo,
// the sound, whether the other scale notes are shown and the print mode.
// The form's handlers update it and its controls show it; printing, every
// export and the command line read it, with the settings document, without
// a widget.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/Preferences.h"
#include "patterns/Placement.h"
#include "theory/Chords.h"
#include "theory/NoteNames.h"
#include "theory/Tempo.h"

class CKivra01Doc;

// The most frets a neck has.
constexpr int kMaxPatternFrets = 24;

// The print modes of the File menu, as the settings file and the menu
// number them: the neck on screen, two modes that print like the coloured
// group sheet, and every pattern of the kind in black and white or colour.
enum PrintModeValue : int {
    kPrintActiveScreen = 0,
    kPrintMode2 = 2,
    kPrintMode3 = 3,
    kPrintGroupBlackAndWhite = 4,
    kPrintGroupColour = 5,
};

// The note label choice of the settings file, and the neck's label mode
// that shows note names on every note of a printed pattern group.
enum NoteDisplayValue : int {
    kShowNoteNames = 0,
    kShowFingerings = 1,
    kShowNoLabels = 2,
    kShowGroupLabels = 8,
};

struct FormState {
    int nKey = 0;
    int nScaleType = 0;
    int nMode = 0;
    int nPatternKind = 0;
    std::int16_t nPatternIndex = 0;
    int nPatternSel = 0;  // the pattern list's position
    int nFretOffset = 7;
    int nFromNote = 0;
    int nToNote = 14;
    int nBPM = kMinTempo;
    int nSound = 0;
    bool bShowInactive = false;
    int nPrintMode = kPrintActiveScreen;
    // The guitar the pattern is placed on, from the preferences, and the
    // neck's frets it must fit; none of them is in the settings file.
    Tuning tuning;
    int nCapo = 0;
    int nNeckFrets = kMaxPatternFrets;
    // The chord of the key whose tones the pattern marks: its degree above
    // the shown mode's key note, -1 for none, and whether it is the seventh
    // chord; with bArpeggioOnly only its tones are shown and played. Kept
    // for the session, never in the settings file.
    int nChordDegree = -1;
    bool bChordSeventh = false;
    bool bArpeggioOnly = false;
    // View > Lowest Position, from the preferences: every pattern at the
    // lowest octave that fits at fret 1 or above, and the open position at
    // the end of the pattern list. The open position is shown in place of
    // the pattern (nPatternKind, nPatternIndex stay the pattern chosen
    // before, which the settings file keeps); neither is in the file.
    bool bLowestPosition = false;
    bool bOpenPosition = false;
    bool operator==(const FormState&) const = default;
};

// Another tuning or a capo: the pattern is placed by PlaceOnTuning, its
// notes in play order, their frets relative to the lowest, which is the
// fret offset.
inline bool IsTuned(const FormState& s)
{
    return s.nCapo != 0 || !s.tuning.IsStandard();
}
// The open position is shown: the notes between the nut (or the capo) and
// four frets above it, open strings at the nut's fret, finger 0.
inline bool ShowsOpenPosition(const FormState& s)
{
    return s.bLowestPosition && s.bOpenPosition;
}
// The pattern list of the selection: its length, and the position of what
// is shown (-1 when the list does not show it).
inline int PatternListLength(const FormState& s)
{
    return PatternListLength(s.nScaleType, s.bLowestPosition);
}
int ShownListPos(const FormState& s);
// The kind a heading names: kKindOpenPosition for the open position.
inline int ShownPatternKind(const FormState& s)
{
    return ShowsOpenPosition(s) ? kKindOpenPosition : s.nPatternKind;
}
// The MIDI note a pattern note sounds at neck fret nFret.
int SoundingMidi(const FormState& s, int nString, int nFret);

// The notes of the selected pattern; returns their number.
int CurrentPattern(const FormState& s, PatternNote* pOut);
// The play list of the selection: notes From..To up and back down; with
// Arpeggio Only, the chord tones among them, rising then falling.
int PlayListOf(const FormState& s, PatternNote* pOut);
// A chord is chosen.
inline bool HasChord(const FormState& s)
{
    return s.nChordDegree >= 0 && s.nChordDegree < kChordDegrees;
}
// The chosen chord of the shown scale and mode; none (no notes) when no
// chord is chosen.
DiatonicChord ChosenChord(const FormState& s);
// Which tone of the chosen chord a pattern note sounds ("R", "3", "b3",
// "5", "b5", "#5", "7", "b7", "bb7"); empty for a passing note or when no
// chord is chosen.
std::string ChordToneOf(const FormState& s, const PatternNote& e);
// Only the chord's tones are shown and played: Arpeggio Only with a chord.
inline bool ArpeggioOnly(const FormState& s)
{
    return s.bArpeggioOnly && HasChord(s);
}
// The chosen chord as a strum inside the position: on each string, low
// to high, the lowest of the pattern's notes there that is a chord tone, as
// MIDI notes; empty without a chord.
std::vector<int> StrumNotes(const FormState& s);
// The same strum string by string, low to high: each string's number, the
// neck fret and the MIDI note (what Check My Chord listens for).
struct StrumString {
    int nString = 0;
    int nFret = 0;
    int nMidi = 0;
};
std::vector<StrumString> StrumVoicing(const FormState& s);
// The MIDI note of the drone: the shown mode's key note, low under the guitar.
int DroneRootOf(const FormState& s);
// The neck fret of a pattern note.
inline int NeckFret(const FormState& s, const PatternNote& e)
{
    return e.nFret + s.nFretOffset;
}
// The mode whose key note intervals count from: none but Major has one.
inline int IntervalRootMode(const FormState& s)
{
    return s.nScaleType == kScaleMajor ? s.nMode : 0;
}
// The mode whose notes "All Scale Notes" shows as key notes.
inline int ShownScaleMode(const FormState& s)
{
    return s.nScaleType == kScaleMajor ? s.nMode : 0;
}
// The fret offset that places the selected pattern in key nKey on a neck of
// nNumFrets frets; -1 when it does not fit.
int FitFretOffset(const FormState& s, int nKey, int nNumFrets);

// The selection as the settings document stores it.
void StoreSelection(const FormState& s, CKivra01Doc& doc);

// What printing and the exports are made from: the settings document, the
// form's state and the program's preferences.
struct FormSource {
    const CKivra01Doc& doc;
    const FormState& state;
    Preferences prefs;
};
