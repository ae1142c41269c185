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

void Refuse(SelectionChange& change, SelectionMessage message)
{
    change.bAccepted = false;
    change.messages.push_back(message);
}

// The pattern list position of a document's stored selection, as the first
// update reads it.
void StoredPattern(const CKivra01Doc& doc, int& nKind, int& nIndex)
{
    // The stored kind with number 0 stands when the stored position is not in the list, because
    // PatternFromListPos then writes nothing.
    nKind = doc.m_nPatternKind;
    nIndex = 0;
    PatternFromListPos(doc.m_nScaleType, doc.m_nPatternSel, nKind, nIndex);
}
}  // namespace

QString SelectionMessageText(SelectionMessage message)
{
    // The texts must stay literals inside the translate calls: Qt's lupdate collects them there,
    // and the text itself is the key to its translation.
    switch (message) {
    case SelectionMessage::NotEnoughFrets:
        return QCoreApplication::translate("CSelection", "Not enough frets to display scale.");
    case SelectionMessage::PatternDoesNotExist:
        return QCoreApplication::translate("CSelection", "Pattern does not exist for selected scale type. Try selecting a pattern common to "
                              "all scales such as CAGED 1 and then change scale type");
    }
    return {};
}

QStringList SelectionChange::Messages() const
{
    QStringList texts;
    for (SelectionMessage message : messages)
        texts << SelectionMessageText(message);
    return texts;
}

void PlayRangeInPattern(int nFrom, int nTo, int nNotes, int& nFromOut, int& nToOut)
{
    // An empty pattern gives last = 0, so both ends become 0 and std::clamp never gets an upper
    // bound below its lower one. With 24 notes, From 20 becomes 15 while To may reach 23.
    const int last = std::max(0, nNotes - 1);
    nToOut = std::clamp(nTo, 0, last);
    nFromOut = std::clamp(nFrom, 0, std::min(kFromListLength - 1, last));
}

int CSelection::NumFrets() const
{
    // Without a document, the fret count of a newly constructed one serves.
    return m_pDoc ? m_pDoc->m_nNumFrets : CKivra01Doc().m_nNumFrets;
}

bool CSelection::ComputeFretOffset(int k, SelectionChange& change)
{
    m_state.nNeckFrets = NumFrets();
    const int offset = FitFretOffset(m_state, k, NumFrets());
    // Only with the lowest position does a pattern reach the nut, fret 0.
    if (offset > 0 || (offset == 0 && m_state.bLowestPosition)) {
        m_state.nFretOffset = offset;
        return true;
    }
    Refuse(change, SelectionMessage::NotEnoughFrets);
    return false;
}

void CSelection::ApplyPatternSelection(int p, SelectionChange& change)
{
    const int oldKind = m_state.nPatternKind;
    const std::int16_t oldIndex = m_state.nPatternIndex;
    const bool oldOpen = m_state.bOpenPosition;
    // The open position's entry left the list: the pattern chosen before it.
    if (p == OpenPositionListPos(m_state.nScaleType) && !m_state.bLowestPosition)
        p = ListPosFromPattern(m_state.nScaleType, oldKind, oldIndex);
    m_state.bOpenPosition = m_state.bLowestPosition && p == OpenPositionListPos(m_state.nScaleType);
    int kind = 0;
    int index = 0;
    if (p >= 0 && PatternFromListPos(m_state.nScaleType, p, kind, index)) {
        m_state.nPatternKind = kind;
        m_state.nPatternIndex = std::int16_t(index);
    }
    if (ComputeFretOffset(m_state.nKey, change)) {
        m_state.nPatternSel = p;
    } else {
        m_state.nPatternKind = oldKind;
        m_state.nPatternIndex = oldIndex;
        m_state.bOpenPosition = oldOpen;
        change.bPatternShown = true;
    }
}

SelectionChange CSelection::ChooseGuitar(const Tuning& tuning, int nCapo, bool bLowestPosition)
{
    const int oldLength = PatternListLength(m_state);
    SetGuitar(tuning, nCapo);
    m_state.bLowestPosition = bLowestPosition;
    SelectionChange change = ChoosePattern(m_state.nPatternSel);
    if (PatternListLength(m_state) != oldLength)
        change.bPatternsRelisted = true;
    return change;
}

void CSelection::ResetPlayRange(SelectionChange& change)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(m_state, notes);
    m_state.nFromNote = 0;
    m_state.nToNote = n - 1;
    change.bRangeReset = true;
    BuildPlayList();
    change.bPlayListBuilt = true;
}

void CSelection::BuildPlayList()
{
    m_nPlayCount = PlayListOf(m_state, m_aPlayNotes);
}

// A new key, and what a new mode or scale type does too: the player waits
// from the list's start, the neck is drawn anew.
bool CSelection::Key(int k, SelectionChange& change)
{
    const bool bFits = ComputeFretOffset(k, change);
    if (bFits)
        m_state.nKey = k;
    else
        change.bKeyShown = true;
    change.bRespell = true;
    change.player = PlayerChange::RewindAndHalt;
    change.bRedraw = change.bSave = change.bScaleInfo = true;
    // The chord's tones are other notes in another key or mode.
    if (ArpeggioOnly(m_state)) {
        BuildPlayList();
        change.bPlayListBuilt = true;
    }
    return bFits;
}

bool CSelection::Mode(int nMode, SelectionChange& change)
{
    m_state.nMode = nMode;
    return Key(m_state.nKey, change);
}

SelectionChange CSelection::ChooseChord(int nDegree, bool bSeventh)
{
    SelectionChange change;
    m_state.nChordDegree = nDegree >= 0 && nDegree < kChordDegrees ? nDegree : -1;
    m_state.bChordSeventh = bSeventh;
    BuildPlayList();
    change.bPlayListBuilt = change.bRedraw = true;
    return change;
}

SelectionChange CSelection::ChooseArpeggioOnly(bool bOn)
{
    SelectionChange change;
    m_state.bArpeggioOnly = bOn;
    BuildPlayList();
    change.bPlayListBuilt = change.bRedraw = true;
    return change;
}

SelectionChange CSelection::ChooseKey(int k)
{
    SelectionChange change;
    Key(k, change);
    return change;
}

SelectionChange CSelection::ChooseMode(int nMode)
{
    SelectionChange change;
    Mode(nMode, change);
    return change;
}

SelectionChange CSelection::ChoosePattern(int p)
{
    SelectionChange change;
    change.player = PlayerChange::Stop;
    ApplyPatternSelection(p, change);
    ResetPlayRange(change);
    change.bRedraw = change.bSave = true;
    return change;
}

SelectionChange CSelection::ChooseScaleType(int t, int p, int nModeShown)
{
    SelectionChange change;
    const int old = m_state.nScaleType;
    const int k = m_state.nKey;
    // The open position is there for every scale type; the pattern kept
    // behind it gives way to CAGED 1 where the type has none such.
    if (ShowsOpenPosition(m_state) && !PatternExists(k, t, m_state.nPatternKind, m_state.nPatternIndex)) {
        m_state.nPatternKind = kKindCaged;
        m_state.nPatternIndex = 0;
    }
    if (!PatternExists(k, t, m_state.nPatternKind, m_state.nPatternIndex)) {
        Refuse(change, SelectionMessage::PatternDoesNotExist);
        change.bScaleTypeShown = true;
        return change;
    }
    m_state.nScaleType = t;
    if (!ComputeFretOffset(k, change)) {
        m_state.nScaleType = old;
        change.bScaleTypeShown = true;
    }
    if (m_state.nScaleType != kScaleMajor)
        m_state.nMode = DefaultModeMark(m_state.nScaleType);
    // The list is filled anew for the type; a Horizontal pattern keeps its
    // place in it (12 and 13 in the list of fourteen, 7 and 8 in that of nine).
    for (int i = 0; i < 2; ++i)
        if (p == ListPosFromPattern(old, kKindHorizontal, i))
            p = ListPosFromPattern(m_state.nScaleType, kKindHorizontal, i);
    if (ShowsOpenPosition(m_state))
        p = OpenPositionListPos(m_state.nScaleType);
    m_state.nPatternSel = p;
    change.bPatternsRelisted = true;
    if (m_state.nScaleType == kScaleMajor)
        Mode(nModeShown, change);
    else
        Key(k, change);
    ResetPlayRange(change);
    return change;
}

// What follows a new From or To: the neck shows the range, the player gets
// the rebuilt list, the document keeps the range.
void CSelection::PlayRangeMoved(SelectionChange& change)
{
    BuildPlayList();
    change.bRedraw = change.bPlayListBuilt = change.bSave = true;
}

SelectionChange CSelection::ChooseFrom(int f, int t)
{
    SelectionChange change;
    // Compared as unsigned, as the list positions always were.
    unsigned uf = unsigned(f);
    if (uf >= unsigned(t)) {
        change.bAccepted = false;
        change.fromShown = t;
        uf = unsigned(m_state.nToNote);
    }
    m_state.nFromNote = int(uf);
    PlayRangeMoved(change);
    return change;
}

SelectionChange CSelection::ChooseTo(int t, int f)
{
    SelectionChange change;
    unsigned ut = unsigned(t);
    if (ut > unsigned(f)) {
        PatternNote notes[kMaxPatternNotes];
        const int n = CurrentPattern(m_state, notes);
        if (ut > unsigned(n - 1)) {
            change.bAccepted = false;
            ut = unsigned(n - 1);
            change.toShown = int(ut);
        }
        m_state.nToNote = int(ut);
    } else {
        change.bAccepted = false;
        change.toShown = f;
        m_state.nToNote = m_state.nFromNote;
    }
    PlayRangeMoved(change);
    return change;
}

SelectionChange CSelection::ToggleAllScaleNotes()
{
    SelectionChange change;
    m_state.bShowInactive = !m_state.bShowInactive;
    change.bRedraw = change.bAllNotesSwitched = true;
    change.player = PlayerChange::Halt;
    return change;
}

SelectionChange CSelection::PlaceAsFirstUpdate(const CKivra01Doc& doc)
{
    SelectionChange change;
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
    s.bOpenPosition = false;  // the settings file names a pattern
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
    const bool bFits = FitFretOffset(s, s.nKey, doc.m_nNumFrets) >= (s.bLowestPosition ? 0 : 1);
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
    change.bAllLists = true;
    if (!bFits)
        Refuse(change, SelectionMessage::NotEnoughFrets);
    BuildPlayList();
    change.bPlayListBuilt = change.bRedraw = true;
    return change;
}

SelectionChange CSelection::ChooseTogether(CKivra01Doc& doc, const SelectionChoice& c) const
{
    SelectionChange change;
    int kind = 0;
    int index = 0;
    StoredPattern(doc, kind, index);
    if (c.pattern)
        PatternFromListPos(kScaleMajor, *c.pattern, kind, index);
    const int t = c.scaleType.value_or(doc.m_nScaleType);
    const int k = c.key.value_or(doc.m_nKey);
    if (!PatternExists(k, t, kind, index)) {
        Refuse(change, SelectionMessage::PatternDoesNotExist);
        return change;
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
    return change;
}

bool PlaceOpenPosition(FormState& s, std::optional<int> nFrom, std::optional<int> nTo,
                       const std::function<void(const QString&)>& onMessage)
{
    FormState open = s;
    open.bLowestPosition = true;
    open.bOpenPosition = true;
    const int offset = FitFretOffset(open, open.nKey, open.nNeckFrets);
    if (offset < 0) {
        if (onMessage)
            onMessage(SelectionMessageText(SelectionMessage::NotEnoughFrets));
        return false;
    }
    open.nFretOffset = offset;
    open.nPatternSel = OpenPositionListPos(open.nScaleType);
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(open, notes);
    PlayRangeInPattern(nFrom.value_or(0), nTo.value_or(n - 1), n, open.nFromNote, open.nToNote);
    s = open;
    return true;
}

void PlaceAsFirstUpdate(const CKivra01Doc& doc, FormState& s, const std::function<void(const QString&)>& onMessage)
{
    CSelection selection(s);
    const SelectionChange change = selection.PlaceAsFirstUpdate(doc);
    s = selection.State();
    if (onMessage)
        for (const QString& text : change.Messages())
            onMessage(text);
}
