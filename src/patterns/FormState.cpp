/*
 * Works out from a FormState which notes are selected, where they lie, how they sound and which
 * belong to the chosen chord. CurrentPattern is the centre: it returns frets relative to the
 * pattern's start, and FitFretOffset finds the neck fret to add back. The play list and the strum
 * are both built from its notes, filtered through ChordToneOf. Nothing is cached, so each call
 * follows the state it is given.
 */
#include "patterns/FormState.h"

#include <algorithm>
#include <optional>

#include "document/Kivra01Doc.h"
#include "patterns/TuningPlacement.h"
#include "theory/Intervals.h"
#include "theory/Pitch.h"

namespace {
// The tuned placement of the selection in key nKey; the notes' frets are
// the neck's.
PlacedPattern PlaceTuned(const FormState& s, int nKey, int nNumFrets)
{
    // The open position is tested first, so it wins over the chosen pattern in any tuning.
    if (ShowsOpenPosition(s))
        return PlaceOpenPosition(s.tuning, s.nCapo, s.nScaleType, nKey, nNumFrets);
    return PlaceOnTuning(s.tuning, s.nCapo, s.nScaleType, s.nPatternKind, s.nPatternIndex, nKey, nNumFrets,
                         s.bLowestPosition);
}

int LowestFret(const PlacedPattern& placed)
{
    // Starts above the largest pattern fret, so an empty placement returns kMaxPatternFrets + 1.
    int lowest = kMaxPatternFrets + 1;
    for (const PatternNote& e : placed.aNotes)
        lowest = std::min(lowest, e.nFret);
    return lowest;
}
}  // namespace

int SoundingMidi(const FormState& s, int nString, int nFret)
{
    return SoundingMidi(s.tuning, nString, nFret);
}

int ShownListPos(const FormState& s)
{
    return ShowsOpenPosition(s) ? OpenPositionListPos(s.nScaleType)
                                : ListPosFromPattern(s.nScaleType, s.nPatternKind, s.nPatternIndex);
}

int CurrentPattern(const FormState& s, PatternNote* pOut)
{
    if (IsTuned(s) || ShowsOpenPosition(s)) {
        const PlacedPattern placed = PlaceTuned(s, s.nKey, s.nNeckFrets);
        // A placement that does not fit yields no notes, which callers see as an empty pattern.
        if (!placed.bFits)
            return 0;
        // The open position counts its frets from the nut, open strings at 0.
        const int lowest = ShowsOpenPosition(s) ? placed.nFretOffset : LowestFret(placed);
        // Limits the copy to the caller's buffer, which must hold kMaxPatternNotes entries.
        const int n = std::min<int>(int(placed.aNotes.size()), kMaxPatternNotes);
        for (int i = 0; i < n; ++i) {
            pOut[i] = placed.aNotes[size_t(i)];
            // Turns neck frets into relative ones: 7, 9 and 10 with a lowest of 7 become 0, 2 and
            // 3. FitFretOffset returns the matching 7 for the same placement, so the two must use
            // the same base.
            pOut[i].nFret -= lowest;
        }
        return n;
    }
    return CModoraPatterns().GetPattern(s.nScaleType, s.nPatternKind, s.nPatternIndex, pOut);
}

int PlayListOf(const FormState& s, PatternNote* pOut)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    const int nPlay = BuildPlayNotes(notes, n, s.nFromNote, s.nToNote, pOut);
    if (!ArpeggioOnly(s))
        return nPlay;
    // The list rises and falls; the chord's tones keep that order.
    int nKept = 0;
    // Filters in place. nKept never passes i, so no note is overwritten before it has been read.
    for (int i = 0; i < nPlay; ++i)
        if (!ChordToneOf(s, pOut[i]).empty())
            pOut[nKept++] = pOut[i];
    return nKept;
}

DiatonicChord ChosenChord(const FormState& s)
{
    if (!HasChord(s))
        return {};
    return GetDiatonicChord(s.nKey, s.nScaleType, s.nMode, s.nChordDegree, s.bChordSeventh);
}

std::string ChordToneOf(const FormState& s, const PatternNote& e)
{
    if (!HasChord(s))
        return {};
    // MIDI 69 is A, the semitone the note names count from.
    const int nSemitone = SoundingMidi(s, e.nString, NeckFret(s, e)) - kMidiA4;
    return ChordToneOfSemitone(ChosenChord(s), nSemitone);
}

int FitFretOffset(const FormState& s, int nKey, int nNumFrets)
{
    if (ShowsOpenPosition(s)) {
        const PlacedPattern placed = PlaceTuned(s, nKey, nNumFrets);
        // -1 means no place was found. It cannot be mistaken for an offset, as 0 is a valid one at
        // the nut.
        return placed.bFits ? placed.nFretOffset : -1;
    }
    if (IsTuned(s)) {
        const PlacedPattern placed = PlaceTuned(s, nKey, nNumFrets);
        return placed.bFits ? LowestFret(placed) : -1;
    }
    PatternNote notes[kMaxPatternNotes];
    // Only the standard table pattern is left at this point, and it does not depend on the key.
    // That is why nKey enters through the anchor alone.
    const int n = CurrentPattern(s, notes);
    const int anchor = PatternAnchor(s.nScaleType, s.nPatternKind, s.nPatternIndex, nKey);
    if (n <= 0 || anchor <= 0)
        return -1;
    const int width = PatternWidth(notes, n);
    // Both choices need the width as well as the anchor, since the whole pattern has to fit within
    // nNumFrets.
    return s.bLowestPosition ? LowestPatternOffset(anchor, width, nNumFrets) : FitPatternOffset(anchor, width, nNumFrets);
}

void StoreSelection(const FormState& s, CKivra01Doc& doc)
{
    doc.m_nKey = s.nKey;
    doc.m_nBPM = s.nBPM;
    // The settings file has no open position: it keeps the pattern chosen
    // before, with its place and range.
    if (!ShowsOpenPosition(s)) {
        // The file's place starts at fret 1; a pattern reaching the open
        // strings is placed anew from the key when the file is opened.
        if (s.nFretOffset >= 1)
            doc.m_nFretOffset = s.nFretOffset;
        doc.m_nPatternKind = s.nPatternKind;
        doc.m_nPatternSel = s.nPatternSel;
        doc.m_nFromNote = s.nFromNote;
        doc.m_nToNote = s.nToNote;
    }
    doc.m_nMode = s.nMode;
    doc.m_nScaleType = s.nScaleType;
    doc.m_nSound = s.nSound;
}

int DroneRootOf(const FormState& s)
{
    // The root is the key note of the mode, not of the scale's key, so changing the mode moves the
    // drone.
    return DroneRootMidi(NoteNameSemitone(GetModeKeyNote(s.nKey, s.nScaleType, s.nMode)));
}

std::vector<StrumString> StrumVoicing(const FormState& s)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    std::vector<StrumString> strum;
    // Runs from the highest string number down to 1, so the strum starts at the lowest string.
    for (int nString = s.tuning.StringCount(); nString >= 1; --nString) {
        // Starts empty for each string. A string without a chord tone in the pattern is left out,
        // and without a chosen chord the whole voicing is empty.
        std::optional<StrumString> lowest;
        for (int i = 0; i < n; ++i)
            if (notes[i].nString == nString && !ChordToneOf(s, notes[i]).empty()) {
                const int fret = NeckFret(s, notes[i]);
                const int midi = SoundingMidi(s, nString, fret);
                // One string sounds one note, so only its lowest chord tone is kept: of MIDI 45
                // and 48 on a string, 45 stays.
                if (!lowest || midi < lowest->nMidi)
                    lowest = StrumString{nString, fret, midi};
            }
        if (lowest)
            strum.push_back(*lowest);
    }
    return strum;
}

std::vector<int> StrumNotes(const FormState& s)
{
    std::vector<int> notes;
    // Keeps the voicing's order, so the notes run from the lowest string to the highest.
    for (const StrumString& string : StrumVoicing(s))
        notes.push_back(string.nMidi);
    return notes;
}
