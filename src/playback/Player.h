#pragma once
// The player: it steps through the play list up and back down at a tempo,
// on a fixed grid: step k is due at the start plus k step lengths, however
// late the tick that sends it, so the tempo never drifts.
//
// With an output that keeps a clock of its own (the synthesiser's sample
// clock), each step's note-off and note-on are handed over a short
// look-ahead before they are due, stamped with their time on that clock,
// together with a call at the same time that shows the step; the picture
// then follows the sound whatever the audio device's clock does. With any
// other output (a recording, or a synthesiser still loading) the words go
// out, and the step is shown, when the step is due on the player's clock.
//
// The practice aids ride on the same steps: a count-in takes the first
// steps after Play with clicks alone, a click with every note goes out in
// its step's words, both on the percussion channel; the speed trainer
// shortens the steps from the first note of a faster pass on.
#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "patterns/Placement.h"
#include "document/Practice.h"

class IClock;
class IMidiOut;
class QTimer;

class CPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Running, Halted };

    // What the player needs from its owner.
    struct Host {
        // The output the notes go to (opened on first use); may give null.
        std::function<IMidiOut*()> output;
        // The neck fret of a play list entry's fret 0.
        std::function<int()> fretOffset;
        // The MIDI note a string sounds at a neck fret; without it, the
        // standard tuning's.
        std::function<int(int nString, int nFret)> soundingMidi;
        // Shows a step: last sounded until now, next sounds from now.
        std::function<void(const PatternNote& last, const PatternNote& next)> showStep;
        // The practice aids, read at every step; none given: all off.
        std::function<PlayPractice()> practice;
        // Shows the tempo the speed trainer has raised the playing to.
        std::function<void(int nBpm)> showTempo;
        // A pass has been played, at that tempo: called as the step that
        // starts the next pass is shown.
        std::function<void(int nBpm)> passEnded;
        // Shows that Play waits for the sound (true) or waits no more.
        std::function<void(bool bWaiting)> showWaiting;
        // The MIDI note of the drone's key note; the practice's drone
        // choice says whether it sounds.
        std::function<int()> droneRoot;
        // The output's clock stopped while playing (its sound server went
        // away) and the player has stopped; the output says why.
        std::function<void()> outputLost;
    };

    // How far ahead of its time a step is handed to a clocked output: more
    // than the 10-ms tick and the lateness a busy machine gives it, less
    // than the shortest step (100 ms).
    static constexpr int kLookAheadMs = 80;
    static constexpr int kTickMs = 10;

    explicit CPlayer(QObject* pParent = nullptr);
    ~CPlayer() override;

    void SetHost(Host host) { m_host = std::move(host); }
    // The clock of the steps when the output keeps none; null: the machine's.
    void SetClock(IClock* pClock);
    IClock& Clock() const { return *m_pClock; }

    // Starts the steps at a tempo: the next step is due one step length from
    // now (from the moment the output is there, if it is still being
    // opened: no step, no count-in click, goes to an output that would drop
    // it), and steps handed ahead and not yet played are taken back. The
    // speed trainer starts again from this tempo. False if the tick cannot
    // run.
    bool Restart(int nBpm);
    // The next nClicks steps are clicks alone, before the notes go on.
    void CountIn(int nClicks) { m_nCountInLeft = nClicks; }
    // The tempo the speed trainer started from, once it has raised it; none
    // before the first rise and after Stop.
    std::optional<int> TrainingStartBpm() const { return m_nRaisedFrom; }
    // The tempo the speed trainer last showed, while TrainingStartBpm() has one.
    std::optional<int> RaisedBpm() const { return m_nRaisedTo; }
    // The steps end and nothing more sounds; the play state says stopped,
    // and the training ends. The caller silences the guitar's channel; a
    // click still sounding is ended here.
    void Stop();
    // The steps end; the note sounding gets its note-off; the play state is
    // kept, so that a new tempo resumes.
    void Halt();
    // The steps end; nothing is sent.
    void KillStepTimer();
    // The drone follows a new choice or key note at once while the steps run.
    void UpdateDrone();
    // The notes the drone holds now.
    const std::vector<int>& DroneSounding() const { return m_aDroneSounding; }
    // One tick: hands over (or sends) every step that has come due.
    void OnTimer();

    State GetState() const;
    // Play was pressed while the output was being opened, and the steps
    // wait for it.
    bool IsWaitingForOutput() const { return m_bWaitingForOutput; }
    QTimer* Timer() const { return m_pTimer; }
    // 60 / bpm seconds, in whole milliseconds rounded down.
    static std::uint32_t StepMsFor(int nBpm);

    // The play list that placement builds. Steps of the old list handed
    // ahead and not yet played are taken back first, so none of them
    // sounds; the next step plays the new list's first entry, on the grid
    // the taken-back step was on.
    void SetPlayList(std::span<const PatternNote> notes);
    // The next step plays the list's first entry again, its note-off going
    // to the last entry (a new key or mode). Steps handed ahead are taken
    // back first, so the index set here is the one the next step starts from.
    void RewindPlayList();
    std::span<const PatternNote> PlayList() const { return {m_aPlayNotes, std::size_t(m_nPlayCount)}; }
    int PlayCount() const { return m_nPlayCount; }
    // The entry that sounds now.
    int PlayIndex() const { return m_nPlayIndex; }
    // The play state: set from Play until Stop or the form's first update.
    bool IsPlaying() const { return m_bPlaying; }
    void SetPlaying(bool bPlaying) { m_bPlaying = bPlaying; }
    std::uint32_t StepMs() const { return m_nStepMs; }
    // The time the last step sent was due (or of the last start).
    std::uint64_t LastStepTime() const { return m_ftLastStep; }

private:
    // Where the steps stand: taken back with the steps not played.
    struct Position {
        std::int16_t nIndex;  // the play list position
        int nCountInLeft;
        int nPasses;     // passes ended since the training started
        int nNoteSteps;  // notes played since then
        int nBpm;        // the training's tempo
    };
    // A step handed to the output ahead of its time.
    struct Pending {
        std::uint64_t nSerial;
        Position before;
        std::uint64_t ftDue;       // its place on the grid
        std::uint64_t ftLastStep;  // the step's before it
        std::optional<int> nNoteOn;  // none for a click of the count-in
        bool bClick;
    };
    // What one step sends, and what it shows.
    struct StepWords {
        std::uint32_t aWords[4] = {};
        int nWords = 0;
        std::optional<int> nNoteOn;
        bool bClick = false;
        bool bShowNotes = false;
        PatternNote last{}, next{};
        std::optional<int> nRaisedBpm;
        std::optional<int> nPassEndedAt;  // the tempo of the pass this step ends
        void Add(std::uint32_t word) { aWords[nWords++] = word; }
    };

    IMidiOut* Output() const;
    void Step(IMidiOut* pOut, bool bAhead, std::uint64_t ftDue);
    StepWords NextStep();
    // A pass ends where the list turns back to its first entry; the trainer
    // may raise the tempo there.
    std::optional<int> EndPass(const PlayPractice& practice);
    Position Where() const;
    void GoBackTo(const Position& pos);
    void Show(const StepWords& step, std::uint64_t nGeneration, std::uint64_t nTraining);
    // Ends a click that sounds, at once.
    void EndClick();
    // The drone's notes on and off, on its own channel, at once.
    void StartDrone();
    void EndDrone();
    // Takes back the steps handed over and not yet played.
    void TakeBackPending();
    // Forgets the steps the output has played; the last one's note sounds.
    void SettlePlayed();
    void ArmDueTimer(std::uint64_t ftNow, std::uint64_t ftAhead);
    // The list or its position was set anew: what was handed ahead goes, and
    // a running player hands the next step over again at once.
    void TakeBackForNewPosition();
    // Ends the wait for the output, shown or not.
    void EndWaitForOutput();
    // Puts the next step one step length after ftNow, on the output's
    // clock if it keeps one.
    void StartGrid(IMidiOut* pOut);

    // The play list, the entry that sounds now (every rebuild sets it to
    // the last entry, so that the next step plays the first), the play
    // state, the step length and the time the last step sent was due.
    PatternNote m_aPlayNotes[kMaxPlayNotes] = {};
    int m_nPlayCount = 0;
    std::int16_t m_nPlayIndex = 0;
    bool m_bPlaying = false;
    std::uint32_t m_nStepMs = 833;
    std::uint64_t m_ftLastStep = 0;

    Host m_host;
    IClock* m_pClock;
    std::unique_ptr<IClock> m_pOwnClock;
    QTimer* m_pTimer;     // the 10-ms tick
    QTimer* m_pDueTimer;  // a single shot at the next step's time
    std::uint64_t m_ftNextDue = 0;  // the next step not yet sent
    bool m_bOnOutputClock = false;  // m_ftNextDue is on the output's clock
    bool m_bWaitingForOutput = false;  // the steps have not started yet
    // The note whose note-on was played last and not yet ended.
    std::optional<int> m_nSoundingNote;
    // Steps handed ahead and their output.
    std::deque<Pending> m_pending;
    IMidiOut* m_pAheadOut = nullptr;
    std::uint64_t m_nSerial = 0;
    // The serial of the last step the output has played, set on its thread.
    std::shared_ptr<std::atomic<std::uint64_t>> m_pPlayed = std::make_shared<std::atomic<std::uint64_t>>(0);
    // Steps shown after the player was halted or stopped are not shown.
    std::uint64_t m_nGeneration = 0;
    // Count-in and speed trainer.
    int m_nCountInLeft = 0;
    int m_nPasses = 0;
    int m_nNoteSteps = 0;
    int m_nBaseBpm = 0;
    int m_nTrainerBpm = 0;
    std::optional<int> m_nRaisedFrom;
    std::optional<int> m_nRaisedTo;
    // Tempos shown after a restart or Stop are not shown.
    std::uint64_t m_nTraining = 0;
    // The last step handed over had a click; a click has played and not
    // been ended.
    bool m_bClickHanded = false;
    bool m_bClickSounding = false;
    std::vector<int> m_aDroneSounding;
};
