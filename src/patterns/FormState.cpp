#include "patterns/FormState.h"

#include <algorithm>

#include "document/Kivra01Doc.h"

namespace {
// The position a list takes when it is given one: past either end it has
// none.
int ListIndex(int nIndex, int nCount)
{
    return nIndex >= 0 && nIndex < nCount ? nIndex : -1;
}
}  // namespace

QString NotEnoughFretsMessage()
{
    return QStringLiteral("Not enough frets to display scale.");
}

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

void PlaceAsFirstUpdate(const CKivra01Doc& doc, FormState& s, const std::function<void(const QString&)>& onMessage)
{
    s.nPrintMode = kPrintActiveScreen;
    s.nKey = doc.m_nKey;
    s.nFretOffset = doc.m_nFretOffset;
    s.nPatternSel = doc.m_nPatternSel;
    s.nMode = doc.m_nMode;
    s.nScaleType = doc.m_nScaleType;
    s.nPatternKind = doc.m_nPatternKind;
    s.nSound = doc.m_nSound;
    s.nBPM = std::clamp(doc.m_nBPM, kMinTempo, kMaxTempo);
    s.bShowInactive = false;
    int kind = 0;
    int index = 0;
    if (PatternFromListPos(s.nScaleType, s.nPatternSel, kind, index))
        s.nPatternIndex = std::int16_t(index);

    // The pattern list's choice, placed in the key; one that does not fit
    // keeps the stored pattern and place.
    const int p = ListIndex(doc.m_nPatternSel, PatternListLength(s.nScaleType));
    const int oldKind = s.nPatternKind;
    const std::int16_t oldIndex = s.nPatternIndex;
    if (p >= 0 && PatternFromListPos(s.nScaleType, p, kind, index)) {
        s.nPatternKind = kind;
        s.nPatternIndex = std::int16_t(index);
    }
    if (const int offset = FitFretOffset(s, s.nKey, doc.m_nNumFrets); offset > 0) {
        s.nFretOffset = offset;
        s.nPatternSel = p;
    } else {
        if (onMessage)
            onMessage(NotEnoughFretsMessage());
        s.nPatternKind = oldKind;
        s.nPatternIndex = oldIndex;
    }

    // The whole pattern first, then the stored play range brought into it
    // (the From list offers its first sixteen notes only).
    PatternNote notes[kMaxPatternNotes];
    const int nNotes = CurrentPattern(s, notes);
    s.nFromNote = 0;
    s.nToNote = nNotes - 1;
    PatternNote list[kMaxPlayNotes];
    const int n = PlayListOf(s, list) / 2;
    s.nToNote = std::clamp(doc.m_nToNote, 0, std::max(0, n - 1));
    s.nFromNote = std::clamp(doc.m_nFromNote, 0, std::min(15, std::max(0, n - 1)));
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
