#pragma once
// The selection's rules without a widget: every choice the user makes in the
// form (key, scale type, mode, pattern, From, To, all scale notes) and the
// first update from a document, as one operation each on the form's state
// and its play list. An operation answers what happened: accepted or
// refused, and the steps that follow, in the order the form takes them:
// the messages to show, the lists to set back or fill again, the range to
// reset, the player to halt or stop, the neck to redraw, the document to
// update. The form carries the steps out; the command line reads the
// messages.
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

// What follows a choice, one step at a time.
enum class Follow {
    Message,           // show the message nValue (a SelectionMessage)
    ShowKey,           // the key list back to the key
    ShowScaleType,     // the scale type list back to the scale type
    ShowPattern,       // the pattern list to position nValue
    EnableModes,       // the mode list enabled exactly for Major
    RelistPatterns,    // the pattern list filled for the scale type, its choice selected
    ResetRangeLists,   // From at its first note, To filled with the pattern's notes, its last selected
    ShowFrom,          // the From list to position nValue
    ShowTo,            // the To list to position nValue
    ShowSelection,     // every list shows the state (the first update)
    RespellNotes,      // the neck's note names respelled for the key, when names are shown
    RewindPlay,        // the player's place back to the list's last entry, so that it starts again
    HaltPlayer,        // the steps end, the play state stays
    StopPlayer,        // the Stop command, and the steps end
    HandOverPlayList,  // the play list was built anew: the player takes it, from its last entry
    ClearNeck,         // every note off the neck
    ShowScaleNotes,    // every note of the scale on the neck
    ShowAllNotesText,  // the hidden button's text follows the all-notes choice
    AnnounceAllNotes,  // the "All Scale Notes" check mark follows
    RefreshNeck,       // the pattern marked on the neck
    SaveSelection,     // the selection into the document, marked modified
    UpdateScaleInfo,   // the Scale Info window follows
};

struct FollowStep {
    Follow what;
    int nValue = 0;
    bool operator==(const FollowStep&) const = default;
};

struct SelectionOutcome {
    bool bAccepted = true;
    std::vector<FollowStep> steps;

    // The texts of the messages, in the order they are shown.
    QStringList Messages() const;
    bool Has(Follow what) const;
};

// The command line's choices: taken together and placed by the first update.
// The pattern is a position in the full list of fourteen.
struct SelectionChoice {
    std::optional<int> key, scaleType, mode, pattern;
};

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

    // A chord of the key was chosen (nDegree -1: none), or Arpeggio Only
    // turned on or off: the neck is marked anew and, as the arpeggio is
    // played with Arpeggio Only on, the player takes the new list.
    SelectionOutcome ChooseChord(int nDegree, bool bSeventh);
    SelectionOutcome ChooseArpeggioOnly(bool bOn);

    // A key was picked: k is the key list's choice.
    SelectionOutcome ChooseKey(int k);
    // A mode was picked (the list offers them for Major only).
    SelectionOutcome ChooseMode(int nMode);
    // A pattern was picked: p is its position in the pattern list.
    SelectionOutcome ChoosePattern(int p);
    // A scale type was picked; p is the pattern list's choice and nModeShown
    // the mode list's, which Major takes back.
    SelectionOutcome ChooseScaleType(int t, int p, int nModeShown);
    // A From or To position was picked; the other list's choice with it.
    SelectionOutcome ChooseFrom(int f, int t);
    SelectionOutcome ChooseTo(int t, int f);
    // "All Scale Notes" switched.
    SelectionOutcome ToggleAllScaleNotes();
    // The first update: the document's selection, the pattern placed in the
    // key (one that does not fit keeps the stored place, with the message),
    // the play range brought into the pattern and the play list built.
    SelectionOutcome PlaceAsFirstUpdate(const CKivra01Doc& doc);
    // The command line's choices into the stored selection of doc, checked
    // as the handlers check them; the first update then places them. A new
    // scale type or pattern plays whole.
    SelectionOutcome ChooseTogether(CKivra01Doc& doc, const SelectionChoice& choice) const;

    // The whole pattern as the play range; the play list built anew.
    void ResetPlayRange(SelectionOutcome& outcome);
    // The play list of the range From..To, built anew.
    void BuildPlayList();

private:
    void PlayRangeMoved(SelectionOutcome& outcome);
    // The pattern placed in key k; false (the message added, the place
    // kept) when it does not fit.
    bool ComputeFretOffset(int k, SelectionOutcome& outcome);
    void ApplyPatternSelection(int p, SelectionOutcome& outcome);
    bool Key(int k, SelectionOutcome& outcome);
    bool Mode(int nMode, SelectionOutcome& outcome);
    int NumFrets() const;

    const CKivra01Doc* m_pDoc = nullptr;
    FormState m_state;
    PatternNote m_aPlayNotes[kMaxPlayNotes] = {};
    int m_nPlayCount = 0;
};

// The first update over a document without a form: the state it leaves, the
// messages through onMessage.
void PlaceAsFirstUpdate(const CKivra01Doc& doc, FormState& s, const std::function<void(const QString&)>& onMessage);
