#include "patterns/Selection.h"

#include <QCoreApplication>
#include <algorithm>

#include "document/Kivra01Doc.h"
#include "theory/NoteNames.h"

namespace {
// The position a list takes when it is given one: past either end it has
// none.
int ListIndex(int nIndex, int nCount)
{
    return nIndex >= 0 && nIndex < nCount ? nIndex : -1;
}

void Add(SelectionOutcome& outcome, Follow what, int nValue = 0)
{
    outcome.steps.push_back({what, nValue});
}

void Refuse(SelectionOutcome& outcome, SelectionMessage message)
{
    outcome.bAccepted = false;
    Add(outcome, Follow::Message, int(message));
}

// The pattern list position of a document's stored selection, as the first
// update reads it.
void StoredPattern(const CKivra01Doc& doc, int& nKind, int& nIndex)
{
    nKind = doc.m_nPatternKind;
    nIndex = 0;
    PatternFromListPos(doc.m_nScaleType, doc.m_nPatternSel, nKind, nIndex);
}
}  // namespace

QString SelectionMessageText(SelectionMessage message)
{
    switch (message) {
    case SelectionMessage::NotEnoughFrets:
        return QCoreApplication::translate("CSelection", "Not enough frets to display scale.");
    case SelectionMessage::PatternDoesNotExist:
        return QCoreApplication::translate("CSelection", "Pattern does not exist for selected scale type. Try selecting a pattern common to "
                              "all scales such as CAGED 1 and then change scale type");
    }
    return {};
}

QStringList SelectionOutcome::Messages() const
{
    QStringList texts;
    for (const FollowStep& step : steps)
        if (step.what == Follow::Message)
            texts << SelectionMessageText(SelectionMessage(step.nValue));
    return texts;
}

bool SelectionOutcome::Has(Follow what) const
{
    return std::any_of(steps.begin(), steps.end(), [what](const FollowStep& step) { return step.what == what; });
}

void PlayRangeInPattern(int nFrom, int nTo, int nNotes, int& nFromOut, int& nToOut)
{
    const int last = std::max(0, nNotes - 1);
    nToOut = std::clamp(nTo, 0, last);
    nFromOut = std::clamp(nFrom, 0, std::min(kFromListLength - 1, last));
}

int CSelection::NumFrets() const
{
    return m_pDoc ? m_pDoc->m_nNumFrets : CKivra01Doc().m_nNumFrets;
}

bool CSelection::ComputeFretOffset(int k, SelectionOutcome& outcome)
{
    m_state.nNeckFrets = NumFrets();
    const int offset = FitFretOffset(m_state, k, NumFrets());
    if (offset > 0) {
        m_state.nFretOffset = offset;
        return true;
    }
    Refuse(outcome, SelectionMessage::NotEnoughFrets);
    return false;
}

void CSelection::ApplyPatternSelection(int p, SelectionOutcome& outcome)
{
    const int oldKind = m_state.nPatternKind;
    const std::int16_t oldIndex = m_state.nPatternIndex;
    int kind = 0;
    int index = 0;
    if (p >= 0 && PatternFromListPos(m_state.nScaleType, p, kind, index)) {
        m_state.nPatternKind = kind;
        m_state.nPatternIndex = std::int16_t(index);
    }
    if (ComputeFretOffset(m_state.nKey, outcome)) {
        m_state.nPatternSel = p;
    } else {
        m_state.nPatternKind = oldKind;
        m_state.nPatternIndex = oldIndex;
        Add(outcome, Follow::ShowPattern, m_state.nPatternSel);
    }
}

void CSelection::ResetPlayRange(SelectionOutcome& outcome)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(m_state, notes);
    m_state.nFromNote = 0;
    m_state.nToNote = n - 1;
    Add(outcome, Follow::ResetRangeLists);
    BuildPlayList();
    Add(outcome, Follow::HandOverPlayList);
}

void CSelection::BuildPlayList()
{
    m_nPlayCount = PlayListOf(m_state, m_aPlayNotes);
}

// A new key, and what a new mode or scale type does again: the player
// waits, the neck is drawn anew.
bool CSelection::Key(int k, SelectionOutcome& outcome)
{
    const bool bFits = ComputeFretOffset(k, outcome);
    if (bFits)
        m_state.nKey = k;
    else
        Add(outcome, Follow::ShowKey);
    for (Follow what : {Follow::RespellNotes, Follow::RewindPlay, Follow::HaltPlayer, Follow::ClearNeck,
                        Follow::RefreshNeck, Follow::SaveSelection, Follow::UpdateScaleInfo})
        Add(outcome, what);
    // The chord's tones are other notes in another key or mode.
    if (ArpeggioOnly(m_state)) {
        BuildPlayList();
        Add(outcome, Follow::HandOverPlayList);
    }
    return bFits;
}

bool CSelection::Mode(int nMode, SelectionOutcome& outcome)
{
    m_state.nMode = nMode;
    const bool bFits = Key(m_state.nKey, outcome);
    for (Follow what : {Follow::RefreshNeck, Follow::SaveSelection, Follow::UpdateScaleInfo})
        Add(outcome, what);
    return bFits;
}

SelectionOutcome CSelection::ChooseChord(int nDegree, bool bSeventh)
{
    SelectionOutcome outcome;
    m_state.nChordDegree = nDegree >= 0 && nDegree < kChordDegrees ? nDegree : -1;
    m_state.bChordSeventh = bSeventh;
    BuildPlayList();
    Add(outcome, Follow::HandOverPlayList);
    Add(outcome, Follow::RefreshNeck);
    return outcome;
}

SelectionOutcome CSelection::ChooseArpeggioOnly(bool bOn)
{
    SelectionOutcome outcome;
    m_state.bArpeggioOnly = bOn;
    BuildPlayList();
    Add(outcome, Follow::HandOverPlayList);
    Add(outcome, Follow::RefreshNeck);
    return outcome;
}

SelectionOutcome CSelection::ChooseKey(int k)
{
    SelectionOutcome outcome;
    Key(k, outcome);
    return outcome;
}

SelectionOutcome CSelection::ChooseMode(int nMode)
{
    SelectionOutcome outcome;
    Mode(nMode, outcome);
    return outcome;
}

SelectionOutcome CSelection::ChoosePattern(int p)
{
    SelectionOutcome outcome;
    Add(outcome, Follow::StopPlayer);
    ApplyPatternSelection(p, outcome);
    ResetPlayRange(outcome);
    Add(outcome, Follow::RefreshNeck);
    Add(outcome, Follow::SaveSelection);
    return outcome;
}

SelectionOutcome CSelection::ChooseScaleType(int t, int p, int nModeShown)
{
    SelectionOutcome outcome;
    const int old = m_state.nScaleType;
    const int k = m_state.nKey;
    if (!PatternExists(k, t, m_state.nPatternKind, m_state.nPatternIndex)) {
        Refuse(outcome, SelectionMessage::PatternDoesNotExist);
        Add(outcome, Follow::ShowScaleType);
        return outcome;
    }
    m_state.nScaleType = t;
    if (!ComputeFretOffset(k, outcome)) {
        m_state.nScaleType = old;
        Add(outcome, Follow::ShowScaleType);
    }
    Add(outcome, Follow::EnableModes);
    if (m_state.nScaleType != kScaleMajor)
        m_state.nMode = DefaultModeMark(m_state.nScaleType);
    // The list is filled anew for the type; a Horizontal pattern keeps its
    // place in it (12 and 13 in the list of fourteen, 7 and 8 in that of nine).
    for (int i = 0; i < 2; ++i)
        if (p == ListPosFromPattern(old, kKindHorizontal, i))
            p = ListPosFromPattern(m_state.nScaleType, kKindHorizontal, i);
    m_state.nPatternSel = p;
    Add(outcome, Follow::RelistPatterns);
    Key(k, outcome);
    if (m_state.nScaleType == kScaleMajor)
        Mode(nModeShown, outcome);
    ResetPlayRange(outcome);
    Add(outcome, Follow::RefreshNeck);
    Add(outcome, Follow::SaveSelection);
    return outcome;
}

// What follows a new From or To: the neck shows the range, the player gets
// the rebuilt list, the document keeps the range.
void CSelection::PlayRangeMoved(SelectionOutcome& outcome)
{
    Add(outcome, Follow::RefreshNeck);
    BuildPlayList();
    Add(outcome, Follow::HandOverPlayList);
    Add(outcome, Follow::SaveSelection);
}

SelectionOutcome CSelection::ChooseFrom(int f, int t)
{
    SelectionOutcome outcome;
    // Compared as unsigned, as the list positions always were.
    unsigned uf = unsigned(f);
    if (uf >= unsigned(t)) {
        outcome.bAccepted = false;
        Add(outcome, Follow::ShowFrom, t);
        uf = unsigned(m_state.nToNote);
    }
    m_state.nFromNote = int(uf);
    PlayRangeMoved(outcome);
    return outcome;
}

SelectionOutcome CSelection::ChooseTo(int t, int f)
{
    SelectionOutcome outcome;
    unsigned ut = unsigned(t);
    if (ut > unsigned(f)) {
        PatternNote notes[kMaxPatternNotes];
        const int n = CurrentPattern(m_state, notes);
        if (ut > unsigned(n - 1)) {
            outcome.bAccepted = false;
            ut = unsigned(n - 1);
            Add(outcome, Follow::ShowTo, int(ut));
        }
        m_state.nToNote = int(ut);
    } else {
        outcome.bAccepted = false;
        Add(outcome, Follow::ShowTo, f);
        m_state.nToNote = m_state.nFromNote;
    }
    PlayRangeMoved(outcome);
    return outcome;
}

SelectionOutcome CSelection::ToggleAllScaleNotes()
{
    SelectionOutcome outcome;
    m_state.bShowInactive = !m_state.bShowInactive;
    Add(outcome, m_state.bShowInactive ? Follow::ShowScaleNotes : Follow::ClearNeck);
    Add(outcome, Follow::ShowAllNotesText);
    Add(outcome, Follow::RefreshNeck);
    Add(outcome, Follow::HaltPlayer);
    Add(outcome, Follow::AnnounceAllNotes);
    return outcome;
}

SelectionOutcome CSelection::PlaceAsFirstUpdate(const CKivra01Doc& doc)
{
    SelectionOutcome outcome;
    FormState& s = m_state;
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
    s.nNeckFrets = doc.m_nNumFrets;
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
    const bool bFits = FitFretOffset(s, s.nKey, doc.m_nNumFrets) > 0;
    if (bFits) {
        s.nFretOffset = FitFretOffset(s, s.nKey, doc.m_nNumFrets);
        s.nPatternSel = p;
    } else {
        s.nPatternKind = oldKind;
        s.nPatternIndex = oldIndex;
    }

    // The stored play range brought into the pattern.
    PatternNote notes[kMaxPatternNotes];
    int nTo = doc.m_nToNote;
    // A range stored to the catalogue pattern's last note runs to the last
    // note of the pattern placed on another guitar, which may have more.
    if (IsTuned(s) && nTo >= CModoraPatterns().GetPattern(s.nScaleType, s.nPatternKind, s.nPatternIndex, notes) - 1)
        nTo = kMaxPatternNotes;
    PlayRangeInPattern(doc.m_nFromNote, nTo, CurrentPattern(s, notes), s.nFromNote, s.nToNote);
    // Every list shows the file first; then the message, over the form as
    // the file left it.
    Add(outcome, Follow::ShowSelection);
    if (!bFits)
        Refuse(outcome, SelectionMessage::NotEnoughFrets);
    BuildPlayList();
    Add(outcome, Follow::HandOverPlayList);
    Add(outcome, Follow::RefreshNeck);
    return outcome;
}

SelectionOutcome CSelection::ChooseTogether(CKivra01Doc& doc, const SelectionChoice& c) const
{
    SelectionOutcome outcome;
    int kind = 0;
    int index = 0;
    StoredPattern(doc, kind, index);
    if (c.pattern)
        PatternFromListPos(kScaleMajor, *c.pattern, kind, index);
    const int t = c.scaleType.value_or(doc.m_nScaleType);
    const int k = c.key.value_or(doc.m_nKey);
    if (!PatternExists(k, t, kind, index)) {
        Refuse(outcome, SelectionMessage::PatternDoesNotExist);
        return outcome;
    }
    const bool bNewPattern = t != doc.m_nScaleType || c.pattern.has_value();
    // Major takes the mode the mode list would show; the others their mark.
    if (c.mode)
        doc.m_nMode = *c.mode;
    else if (t != kScaleMajor)
        doc.m_nMode = DefaultModeMark(t);
    else if (doc.m_nMode < 0 || doc.m_nMode >= kNumModes)
        doc.m_nMode = 0;
    doc.m_nScaleType = t;
    doc.m_nKey = k;
    doc.m_nPatternKind = kind;
    doc.m_nPatternSel = ListPosFromPattern(t, kind, index);
    // A new pattern plays whole, as when it is chosen in the list.
    if (bNewPattern) {
        PatternNote notes[kMaxPatternNotes];
        const int n = CModoraPatterns().GetPattern(t, kind, index, notes);
        doc.m_nFromNote = 0;
        doc.m_nToNote = n - 1;
    }
    return outcome;
}

void PlaceAsFirstUpdate(const CKivra01Doc& doc, FormState& s, const std::function<void(const QString&)>& onMessage)
{
    CSelection selection(s);
    const SelectionOutcome outcome = selection.PlaceAsFirstUpdate(doc);
    s = selection.State();
    if (onMessage)
        for (const QString& text : outcome.Messages())
            onMessage(text);
}
