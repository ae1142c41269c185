#pragma once
// The play controller: the MIDI output and the player that plays the play
// list on it, with the count-in, the click and the drone the practice aids
// ask for, the strummed chord, a neck cell's note and Test Sound. It reads
// the form's state through the selection and tells the form what to show
// through its signals; it knows no widget of the form.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "playback/MidiOut.h"
#include "playback/Player.h"

class CSelection;
class IClock;
struct Preferences;

class CPlayController : public QObject {
    Q_OBJECT
public:
    // The practice aids as a check changes them: the guitar muted, the
    // speed trainer left to the check's own ladder.
    struct CheckAids {
        bool bMuteGuitar = false;
        bool bTrainerOff = false;
    };

    CPlayController(const CSelection& selection, QObject* pParent = nullptr);

    void SetPreferences(const Preferences* pPrefs) { m_pPrefs = pPrefs; }
    void SetClock(IClock* pClock) { m_Player.SetClock(pClock); }
    // While a check runs, the aids it changes; none: the preferences' own.
    void SetCheckAids(std::optional<CheckAids> aids) { m_checkAids = aids; }

    CPlayer& Player() { return m_Player; }
    const CPlayer& Player() const { return m_Player; }
    QTimer* PlayTimer() const { return m_Player.Timer(); }
    // The play list the selection built, from its last entry.
    void HandOverPlayList();

    // Play's start: the steps end, the play state set (and heard from now), the count-in of
    // nClicks, a silent output asked to try again. Restart then runs the
    // steps at the tempo (false: the tick cannot run).
    void Prepare(int nClicks);
    bool Restart(int nBpm) { return m_Player.Restart(nBpm); }
    // Says why nothing sounds, once, unless Play waits for the output.
    void ReportSilenceUnlessWaiting();
    // Stop: the steps end, every note of the guitar's channel off. The
    // tempo a training started from, if one was going on.
    std::optional<int> Stop();
    // The steps end, the play state kept (a new key, a file opened).
    void Halt() { m_Player.Halt(); }
    void SetInstrument(int nSound);

    // Play > Test Sound: a short arpeggio, then the status says which
    // driver and device played it, or why nothing could.
    void OnTestSound();
    // The note of one neck cell (row 0 is string 1) for a moment.
    void PlayCellNote(int nRow, int nFret);
    // The chord chosen, strummed.
    void PlayChord();
    void UpdateDrone() { m_Player.UpdateDrone(); }

signals:
    // What the sound is doing, for the status bar (see CKivra01View).
    void soundStatus(const QString& strText, bool bOfferSoundPage);
    // A step to show: last sounded until now, next sounds from now.
    void stepShown(const PatternNote& last, const PatternNote& next);
    // The speed trainer's tempo, to show in the tempo controls.
    void tempoShown(int nBpm);
    // A pass has been played at that tempo.
    void passEnded(int nBpm);
    // The output went away while playing: the player stops as at Stop and
    // the reason is shown; whatever hears or logs the playing ends, the log
    // with the last step that sounded.
    void soundLost(const QDateTime& lastHeard);

private:
    void ConnectPlayer();
    // Says once that no output could be opened, and why; clears a waiting
    // message otherwise. bAlways: say it again (the user asked).
    void ReportSilence(bool bAlways);
    void OnSoundLost();

    const CSelection& m_selection;
    const Preferences* m_pPrefs = nullptr;
    std::optional<CheckAids> m_checkAids;
    bool m_bSilenceReported = false;
    std::string m_strSilenceShown;  // the reason the status bar shows
    QDateTime m_dtLastHeard;        // when the player last showed a step, or Play
    // The output the player and the neck's notes play on; it outlives the
    // player, which is made after it.
    CMidiOutOwner m_midiOut;
    CPlayer m_Player;
};
