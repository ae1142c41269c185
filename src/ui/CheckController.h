#pragma once
// The check controller: Check My Playing from the capture device (or a MIDI
// input port) to the verdicts. It opens the input, hands the pass's notes to
// the check session, which judges them on its worker thread, keeps the
// verdict marks for the neck, shows the pass report and chooses the speed
// ladder's next tempo. It plays through the play controller it is given and
// tells the form what changed through its signals.
#include <QObject>
#include <QString>
#include <vector>

#include "neck/VerdictMarks.h"
#include "patterns/Placement.h"
#include "practice/PracticeRecorder.h"

class CAudioCapture;
class CCheckSession;
class CMidiInput;
class CPassReportDialog;
class CPlayController;
class CSelection;
class QTimer;
class QWidget;
struct Preferences;
struct StepVerdict;

class CCheckController : public QObject {
    Q_OBJECT
public:
    // pDialogParent: the window the pass report and the messages belong to.
    CCheckController(const CSelection& selection, CPlayController& play, QWidget* pDialogParent);

    void SetPreferences(const Preferences* pPrefs) { m_pPrefs = pPrefs; }

    // A check begins: the input opened (false, said already, when none
    // can be), the marks cleared, the player rewound. The form then plays,
    // and BeginFirstPass gives the count-in and the first pass to judge.
    bool Start();
    void BeginFirstPass();
    // The check ends (Stop): the input closed, the pass abandoned.
    void End();
    bool IsChecking() const { return m_bChecking; }

    const std::vector<VerdictMark>& Marks() const { return m_marks; }
    // One judged note's mark on the neck, in place of one already there.
    void ShowVerdictMark(const VerdictMark& mark);

signals:
    // The marks changed: the neck is to be repainted.
    void marksChanged();
    // A line for the status bar.
    void statusLine(const QString& text);
    // Pass nPass was heard: its counts, for the practice log.
    void passHeard(const VerdictCounts& counts, int nPass);
    // A checked pass is over: its verdicts' counts.
    void passJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed);
    // The speed ladder's next tempo, for the form to take as the user's.
    void tempoChosen(int nBpm);
    // The capture device went away in the middle of a check: the form stops
    // as at Stop and says text.
    void captureLost(const QString& text);

private:
    // Starts hearing the player: the MIDI input port chosen, else the
    // capture device.
    bool StartInput();
    bool StartMidiInput(const QString& port);
    // The check's clock for notes from MIDI input: the player's, in ms.
    double NowMs() const;
    void BeginPass();
    void OnStepJudged(const StepVerdict& v);
    void OnPassJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed);
    void OnCaptureLost(const QString& strDevice);

    const CSelection& m_selection;
    CPlayController& m_play;
    QWidget* m_pDialogParent;
    const Preferences* m_pPrefs = nullptr;
    // Made on first use, never at start-up.
    CAudioCapture* m_pCapture = nullptr;
    CCheckSession* m_pCheck = nullptr;
    CMidiInput* m_pMidiIn = nullptr;  // while a check hears MIDI input
    QTimer* m_pMidiTick = nullptr;    // steps nobody played are missed as time passes
    CPassReportDialog* m_pPassReport = nullptr;
    bool m_bChecking = false;
    int m_nPass = 0;
    std::vector<PatternNote> m_checkList;  // the play list of the pass, from its first entry
    std::vector<VerdictMark> m_marks;
};
