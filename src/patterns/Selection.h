#pragma once
// The selection's rules without a widget: every choice the user makes in the
// form (key, scale type, mode, pattern, From, To, all scale notes) and the
// first update from a document, as one operation each on the form's state
// and its play list. An operation answers what changed: accepted or refused,
// the messages to show, the lists to set back or fill again, the player to
// stop, halt or rewind, and whether the neck, the document and Scale Info
// follow. The form shows the new state once from it; the command line reads
// the messages.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "patterns/FormState.h"
#include "patterns/Placement.h"

class CKivra01Doc;

// The messages a choice can be refused with.
enum class SelectionMessage {
    NotEnoughFrets,       // the pattern does not fit the neck in the key
    PatternDoesNotExist,  // "3 per string 3" to "7" under a pentatonic or blues type
};
QString SelectionMessageText(SelectionMessage message);

// What the player does after a choice.
enum class PlayerChange {
    None,
    Halt,           // the steps end, the play state stays
    RewindAndHalt,  // the place back to the list's first entry, and halted
    Stop,           // the Stop command, and the steps end; before any message
};

// What a choice changed, for the form to show once. The form shows it in
// this order, which is what the user sees: the player stopped (a new
// pattern); every list from the state (the first update); the messages, in
// order, over the lists as the user left them; the lists set back or filled
// anew; the note names respelled; the player halted or rewound and given
// the new play list; the neck redrawn; the all-notes choice shown; the
// document saved; Scale Info.
struct SelectionChange {
    bool bAccepted = true;
    bool bAllLists = false;  // every list shows the state (the first update)
    std::vector<SelectionMessage> messages;
    bool bKeyShown = false;          // the key list back to the state's key
    bool bScaleTypeShown = false;    // the scale type list back to the state's
    bool bPatternShown = false;      // the pattern list back to the state's choice
    bool bPatternsRelisted = false;  // the pattern list filled for the scale type, the mode list enabled for Major
    bool bRangeReset = false;        // From at its first note, To filled with the pattern's notes
    std::optional<int> fromShown;    // the From list to this position
    std::optional<int> toShown;      // the To list to this position
    bool bRespell = false;           // the neck's note names respelled for the key, when names are shown
    PlayerChange player = PlayerChange::None;
    bool bPlayListBuilt = false;     // the play list was built anew: the player takes it, from its last entry
    bool bRedraw = false;            // the pattern (and the scale notes, when shown) marked on the neck
    bool bAllNotesSwitched = false;  // the hidden button's text and the "All Scale Notes" check mark follow
    bool bSave = false;              // the selection into the document, marked modified
    bool bScaleInfo = false;         // the Scale Info window follows

    // The texts of the messages, in the order they are shown.
    QStringList Messages() const;
};

// The command line's choices: taken together and placed by the first update.
// The pattern is a position in the full list of fourteen.
struct SelectionChoice {
    std::optional<int> key, scaleType, mode, pattern;
};

// The open position placed as the selection, after the first update (the
// settings file cannot name it): played whole, or the range nFrom..nTo of
// its notes where they are given. False with the message when it does not
// fit.
bool PlaceOpenPosition(FormState& s, std::optional<int> nFrom, std::optional<int> nTo,
                       const std::function<void(const QString&)>& onMessage);

// The number of positions the From list offers.
constexpr int kFromListLength = 16;

// The stored range brought into a pattern of nNotes notes; the From list
// reaches its first sixteen notes only.
void PlayRangeInPattern(int nFrom, int nTo, int nNotes, int& nFromOut, int& nToOut);

class CSelection {
public:
    CSelection() = default;
    // Starts from a state kept elsewhere (the command line's): its guitar,
    // and what the first update does not set.
    explicit CSelection(const FormState& state) : m_state(state) {}

    // The document gives the number of frets the pattern must fit.
    void SetDocument(const CKivra01Doc* pDoc) { m_pDoc = pDoc; }

    const FormState& State() const { return m_state; }
    const PatternNote* PlayNotes() const { return m_aPlayNotes; }
    int PlayCount() const { return m_nPlayCount; }

    // Choices that ask for nothing more than to be kept.
    void SetTempo(int nBpm) { m_state.nBPM = nBpm; }
    void SetSound(int nSound) { m_state.nSound = nSound; }
    void SetPrintMode(int nPrintMode) { m_state.nPrintMode = nPrintMode; }
    // The guitar from the preferences; the next placement uses it.
    void SetGuitar(const Tuning& tuning, int nCapo)
    {
        m_state.tuning = tuning;
        m_state.nCapo = nCapo;
    }
    // View > Lowest Position from the preferences; the next placement uses
    // it. Off, the open position gives way to the pattern chosen before.
    void SetLowestPosition(bool bOn)
    {
        m_state.bLowestPosition = bOn;
        if (!bOn)
            m_state.bOpenPosition = false;
    }
    // The guitar or Lowest Position changed: the pattern is placed anew as
    // when it is chosen, the pattern list filled anew when its length
    // changed.
    SelectionChange ChooseGuitar(const Tuning& tuning, int nCapo, bool bLowestPosition);

    // A chord of the key was chosen (nDegree -1: none), or Arpeggio Only
    // turned on or off: the neck is marked anew and, as the arpeggio is
    // played with Arpeggio Only on, the player takes the new list.
    SelectionChange ChooseChord(int nDegree, bool bSeventh);
    SelectionChange ChooseArpeggioOnly(bool bOn);

    // A key was picked: k is the key list's choice.
    SelectionChange ChooseKey(int k);
    // A mode was picked (the list offers them for Major only).
    SelectionChange ChooseMode(int nMode);
    // A pattern was picked: p is its position in the pattern list.
    SelectionChange ChoosePattern(int p);
    // A scale type was picked; p is the pattern list's choice and nModeShown
    // the mode list's, which Major takes back.
    SelectionChange ChooseScaleType(int t, int p, int nModeShown);
    // A From or To position was picked; the other list's choice with it.
    SelectionChange ChooseFrom(int f, int t);
    SelectionChange ChooseTo(int t, int f);
    // "All Scale Notes" switched.
    SelectionChange ToggleAllScaleNotes();
    // The first update: the document's selection, the pattern placed in the
    // key (one that does not fit keeps the stored place, with the message),
    // the play range brought into the pattern and the play list built.
    SelectionChange PlaceAsFirstUpdate(const CKivra01Doc& doc);
    // The command line's choices into the stored selection of doc, checked
    // as the handlers check them; the first update then places them. A new
    // scale type or pattern plays whole.
    SelectionChange ChooseTogether(CKivra01Doc& doc, const SelectionChoice& choice) const;

    // The whole pattern as the play range; the play list built anew.
    void ResetPlayRange(SelectionChange& change);
    // The play list of the range From..To, built anew.
    void BuildPlayList();

private:
    void PlayRangeMoved(SelectionChange& change);
    // The pattern placed in key k; false (the message added, the place
    // kept) when it does not fit.
    bool ComputeFretOffset(int k, SelectionChange& change);
    void ApplyPatternSelection(int p, SelectionChange& change);
    bool Key(int k, SelectionChange& change);
    bool Mode(int nMode, SelectionChange& change);
    int NumFrets() const;

    const CKivra01Doc* m_pDoc = nullptr;
    FormState m_state;
    PatternNote m_aPlayNotes[kMaxPlayNotes] = {};
    int m_nPlayCount = 0;
};

// The first update over a document without a form: the state it leaves, the
// messages through onMessage.
void PlaceAsFirstUpdate(const CKivra01Doc& doc, FormState& s, const std::function<void(const QString&)>& onMessage);
