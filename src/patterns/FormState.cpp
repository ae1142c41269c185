#include "patterns/FormState.h"

#include "document/Kivra01Doc.h"

int CurrentPattern(const FormState& s, PatternNote* pOut)
{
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
