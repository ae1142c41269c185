#include "patterns/FormState.h"

#include <algorithm>

#include "document/Kivra01Doc.h"
#include "patterns/TuningPlacement.h"

namespace {
// The tuned placement of the selection in key nKey; the notes' frets are
// the neck's.
PlacedPattern PlaceTuned(const FormState& s, int nKey, int nNumFrets)
{
    return PlaceOnTuning(s.tuning, s.nCapo, s.nScaleType, s.nPatternKind, s.nPatternIndex, nKey, nNumFrets);
}

int LowestFret(const PlacedPattern& placed)
{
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

int CurrentPattern(const FormState& s, PatternNote* pOut)
{
    if (IsTuned(s)) {
        const PlacedPattern placed = PlaceTuned(s, s.nKey, s.nNeckFrets);
        if (!placed.bFits)
            return 0;
        const int lowest = LowestFret(placed);
        const int n = std::min<int>(int(placed.aNotes.size()), kMaxPatternNotes);
        for (int i = 0; i < n; ++i) {
            pOut[i] = placed.aNotes[size_t(i)];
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
    return BuildPlayNotes(notes, n, s.nFromNote, s.nToNote, pOut);
}

int FitFretOffset(const FormState& s, int nKey, int nNumFrets)
{
    if (IsTuned(s)) {
        const PlacedPattern placed = PlaceTuned(s, nKey, nNumFrets);
        return placed.bFits ? LowestFret(placed) : -1;
    }
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    const int anchor = PatternAnchor(s.nScaleType, s.nPatternKind, s.nPatternIndex, nKey);
    return n > 0 && anchor > 0 ? FitPatternOffset(anchor, PatternWidth(notes, n), nNumFrets) : -1;
}

void StoreSelection(const FormState& s, CKivra01Doc& doc)
{
    doc.m_nKey = s.nKey;
    doc.m_nFretOffset = s.nFretOffset;
    doc.m_nBPM = s.nBPM;
    doc.m_nPatternKind = s.nPatternKind;
    doc.m_nPatternSel = s.nPatternSel;
    doc.m_nFromNote = s.nFromNote;
    doc.m_nToNote = s.nToNote;
    doc.m_nMode = s.nMode;
    doc.m_nScaleType = s.nScaleType;
    doc.m_nSound = s.nSound;
}
