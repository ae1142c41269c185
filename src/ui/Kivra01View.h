#pragma once
// The main form: the lists for key, scale type, mode and pattern, the play
// controls, and the drawn guitar neck below them. The view owns the
// selection, the play list, the player and the neck, and copies the settings
// document into them on every first update.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "neck/GuitarNeck.h"
#include "neck/VerdictMarks.h"
#include "neck/NeckPicture.h"
#include "neck/NeckRepaint.h"
#include "patterns/FormState.h"
#include "patterns/Placement.h"
#include "patterns/Selection.h"
#include "playback/MidiOut.h"
#include "playback/Player.h"
#include "practice/PracticeRecorder.h"
#include "ui/DialogUnits.h"

class CKivra01Doc;
struct Preferences;
struct PrintedNeck;
class CNeckPanel;
class CScaleInfoDialog;
class IClock;
class QComboBox;
class QLabel;
class QLineEdit;
class QPaintDevice;
class QPrinter;
class QPushButton;
class QSlider;

class CAudioCapture;
class CCheckSession;
class CMidiInput;
class CPassReportDialog;
struct StepVerdict;

class CKivra01View : public QWidget, public INeckWindow {
    Q_OBJECT
public:
    explicit CKivra01View(QWidget* pParent = nullptr);
    ~CKivra01View() override;

    void SetDocument(CKivra01Doc* pDoc)
    {
        m_pDoc = pDoc;
        m_selection.SetDocument(pDoc);
    }
    CKivra01Doc* GetDocument() const { return m_pDoc; }
    // The program's preferences (null: all off); they outlive the view.
    void SetPreferences(const Preferences* pPrefs) { m_pPrefs = pPrefs; }
    const Preferences* GetPreferences() const { return m_pPrefs; }
    // The player asks this clock for the time; tests advance one by hand.
    void SetClock(IClock* pClock);

    // Copies the document into the lists, the neck and the selection.
    void OnInitialUpdate();
    void OnUpdate();

    // Another tuning or capo: the neck redrawn with its strings and the
    // pattern placed anew, played whole.
    void SetGuitar(const Tuning& tuning, int nCapo);

    // The play list built anew for the range From..To and handed to the
    // player.
    void BuildPlayList();

    // Selection handlers and refresh.
    void RefreshNeck();
    void SaveSelection();
    void OnSelendokKey();
    void OnSelendokMode();
    void OnSelendokPattern();
    void OnSelendokScaleType();
    void OnSelendokFrom();
    void OnSelendokTo();
    void OnViewAllScaleNotes();
    void OnNonActiveNotes();
    bool OnUpdateViewAllScaleNotes() const { return State().bShowInactive; }
    void OnAllNotesOff() { m_Neck.ClearNotes(); }
    void OnAllNotesOn() { m_Neck.AllNotesOn(); }

    // Player.
    void OnPlay();
    void OnStop();
    // Play > Test Sound: a short arpeggio, then the status bar says which
    // driver and device played it, or why nothing could.
    void OnTestSound();
    // Play > Check My Playing: the count-in, then the play list played (or
    // only clicked) while the capture device listens; each note judged is
    // marked on the neck, and each pass reported.
    void OnCheckMyPlaying();
    bool IsChecking() const { return m_bChecking; }
    const std::vector<VerdictMark>& VerdictMarksShown() const { return m_marks; }
    // One judged note's mark on the neck, in place of one already there.
    void ShowVerdictMark(const VerdictMark& mark);
    void OnTimer();
    void OnReleasedCaptureTempo();
    void OnChangeTempo();
    // Enter in the tempo edit, or the edit losing the focus.
    void OnTempoEditFinished();
    void OnSelendokSound();
    void RestartStepClock();

    // Neck configuration and Scale Info.
    void OnConfigureGuitarNeck();
    void OnViewScaleInfo();
    void UpdateScaleInfo();
    void OnScaleInfoClosed();
    void OnScaleInfoModeLines(bool bOn);
    CScaleInfoDialog* ScaleInfoDialog() const { return m_pScaleInfoDlg; }

    // Practice aids from the program's preferences, not the settings file:
    // the neck drawn for a left-handed player, and interval labels, which
    // while on stand in for the file's label choice everywhere the neck is
    // drawn or exported.
    void SetPracticeAids(bool bLeftHanded, bool bIntervalLabels);
    // The label choice the neck is drawn with: the file's, or names (which
    // then hold the intervals) while interval labels are on.
    int LabelDisplay() const;

    // The practice log: Play starts a run, each pass played is written as
    // it ends, Stop ends the run. The log is asked for at the first Play
    // (it opens then); null or none given: nothing is logged.
    void SetPracticeLog(std::function<CPracticeRecorder*()> practiceLog) { m_practiceLog = std::move(practiceLog); }
    // What a run practises, as the form shows it now.
    RunSubject PracticeSubject() const;
    // Ends the practice run going on, if any (Stop does it too), now or at
    // the time given.
    void EndPracticeRun(const QDateTime& ended = {});
    // The listening check's verdicts for the pass just played; false when
    // no run is being logged.
    bool RecordPassVerdicts(const VerdictCounts& counts);
    // The chords of the key: the dialog, the chord whose tones are marked
    // (-1: none), Arpeggio Only, the drone's new choice and the strum.
    void OnViewChords();
    void ChooseChord(int nDegree, bool bSeventh);
    void SetArpeggioOnly(bool bOn);
    void UpdateDrone();
    void OnPlayChord();

    // Printing: the print dialog and the preview of the one page.
    void OnFilePrint();
    void OnFilePrintPreview();
    // One page; the print dialog. False when the user cancels.
    bool OnPreparePrinting(QPrinter& printer);
    // Draws the page of the current print mode on a page of H x V pixels.
    void OnPrint(QPainter& painter, int H, int V);
    // The page on a printer or PDF writer: its printable area, origin at the
    // area's top-left corner.
    void PrintPage(QPaintDevice& device);
    // Sets up the print neck for each neck of that page in turn and hands it
    // to onNeck; the neck has no window and paints only where onNeck draws.
    void PreparePrintNecks(int H, int V, const std::function<void(CGuitarNeck&)>& onNeck) const;

    // What the form shows, as a plain value: the handlers update it, the
    // controls show it, printing and the exports read it.
    const FormState& State() const { return m_selection.State(); }
    // For tests that set up a state no handler reaches.
    FormState& StateForTest() { return m_selection.StateForTest(); }
    // The selection's rules and the play list they build.
    const CSelection& Selection() const { return m_selection; }
    // The print mode the File menu chooses.
    void SetPrintMode(int nPrintMode) { m_selection.SetPrintMode(nPrintMode); }
    // The document, the state and the preferences, for printing and export.
    FormSource Source() const;

    // Repaints, once the handling of the change is over, only the cells
    // whose notes or marks changed, or the whole panel when the board did.
    void RedrawNeck() override;

    // Draws the titles and the neck, those of them that reach into region;
    // screen and image share it.
    void OnDraw(QPainter& painter, const QRegion& region);

    // The neck's panel on the form: below the controls, as wide as the form
    // less its margins, as high as the picture's proportions ask for that
    // width and the room below the controls allows; never smaller than the
    // neck's own panel.
    const CRect& NeckPanel() const { return m_rcPanel; }
    // The form's size in the current font, without the neck's growth.
    QSize FormSize() const { return m_szForm; }

    // The neck on the form, and the player that plays the play list.
    CGuitarNeck& Neck() { return m_Neck; }
    const CGuitarNeck& Neck() const { return m_Neck; }
    const CPlayer& Player() const { return m_Player; }
    // The neck's keyboard and screen-reader side, over the drawn neck.
    CNeckPanel* NeckPanelWidget() const { return m_pNeckPanel; }
    // Where a note cell was last drawn on the form (row 0 is string 1).
    const CRect& ScreenCell(int nRow, int nFret) const { return m_aScreenCells[size_t(nRow)][size_t(nFret)]; }
    // Sounds the note of one neck cell (row 0 is string 1) for a moment.
    void PlayCellNote(int nRow, int nFret);
    QTimer* PlayTimer() const { return m_Player.Timer(); }

    // The neck's label mode for the configuration dialog's choice.
    static int NeckDisplayFor(int nNoteDisplay);

signals:
    // What the sound is doing, for the status bar: waiting to be ready, or
    // silent and why (bOfferSoundPage: with a way to the Sound page); an
    // empty text clears the message.
    void soundStatus(const QString& strText, bool bOfferSoundPage);
    // A checked pass is over: its verdicts' counts.
    void passJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed);
    // A line for the status bar.
    void statusLine(const QString& text);
    // Asks the frame to open the first recent file once this update is over.
    void postOpenFirstRecentFile();
    // The "All Scale Notes" check mark changed.
    void showInactiveChanged(bool bShown);
    // A chord of the key was chosen (bChosen) or none.
    void chordChosen(bool bChosen);
    // The user switched the mode's lines of Scale Info on or off; the
    // program keeps the choice in its preferences.
    void scaleInfoModeLinesToggled(bool bOn);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

private:
    void CreateControls();
    void CreateSelectionControls();
    void CreatePlayControls();
    // Places the controls for the form's font and sets the form's size.
    void LayOutForm();
    void LayOutNeck();
    // Takes the size of the area the form is shown in, never less than its own.
    void FollowParent();
    void FillPatternList();
    // Carries out what follows a choice, step by step.
    void Carry(const SelectionOutcome& outcome);
    // Every list shows the state, as the first update leaves it.
    void ShowSelection();
    // The rebuilt play list to the player, which starts it from its last entry.
    void HandOverPlayList();
    void ConnectPlayer();
    // Says once that no output could be opened, and why; clears a waiting
    // message otherwise. bAlways: say it again (the user asked).
    void ReportSilence(bool bAlways);
    bool m_bSilenceReported = false;
    std::string m_strSilenceShown;  // the reason the status bar shows
    // The output went away while playing: as Stop, and the reason shown.
    void OnSoundLost();
    QDateTime m_dtLastHeard;  // when the player last showed a step
    void KillStepTimer();
    // Stops the steps but not the play state; the note sounding gets its note-off.
    void HaltPlayer();
    void DrawPlayNote(const PatternNote& e, bool bHighlight);
    void StartPracticeRun();
    void LogPass(int nBpm);
    void OnStepJudged(const StepVerdict& v);
    void OnPassJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed);
    void BeginCheckPass();
    void EndCheck();
    // The capture device went away in the middle of a check.
    void OnCaptureLost(const QString& strDevice);
    // Starts hearing the player: the MIDI input port chosen, else the
    // capture device. False when neither can be opened (said already).
    bool StartCheckInput();
    // The check's clock for notes from MIDI input: the player's, in ms.
    double CheckNowMs() const;
    void CreateNeckPanel();
    // The whole neck panel repainted.
    void UpdatePanel();
    // Compares what the neck shows now with what was last asked for, and
    // asks for the cells that differ.
    void UpdateChangedNeck();
    // Every control says what it is to a screen reader.
    void NameControls();

    // The output the neck and the player play on; it outlives both.
    CMidiOutOwner m_midiOut;
    CGuitarNeck m_Neck;
    // The player, after the neck whose output it schedules on. It plays
    // the play list the selection builds, handed over at every rebuild; its
    // position and the play state are its own.
    CPlayer m_Player;

    // The form's controls, found by their object names in tests.
    QComboBox* m_cbKey;
    QComboBox* m_cbMode;
    QComboBox* m_cbPattern;
    QComboBox* m_cbFrom;
    QComboBox* m_cbScaleType;
    QComboBox* m_cbTo;
    QComboBox* m_cbSound;
    QSlider* m_slTempo;
    QLineEdit* m_edTempo;
    QPushButton* m_btnPlay;
    QPushButton* m_btnStop;
    QPushButton* m_btnNonActive;
    QPushButton* m_btnAllNotesOff;
    QPushButton* m_btnAllNotesOn;
    CNeckPanel* m_pNeckPanel = nullptr;
    NeckCellRects m_aScreenCells{};

    CKivra01Doc* m_pDoc = nullptr;
    const Preferences* m_pPrefs = nullptr;
    CSelection m_selection;
    CScaleInfoDialog* m_pScaleInfoDlg = nullptr;
    CDialogLayout m_layout;
    QSize m_szForm;
    int m_nNeckTop = 0;
    CRect m_rcPanel;
    QPointer<QWidget> m_pWatched;
    std::function<CPracticeRecorder*()> m_practiceLog;

    // Checking the playing: made on first use, never at start-up.
    CAudioCapture* m_pCapture = nullptr;
    CCheckSession* m_pCheck = nullptr;
    CMidiInput* m_pMidiIn = nullptr;  // while a check hears MIDI input
    QTimer* m_pMidiTick = nullptr;    // steps nobody played are missed as time passes
    CPassReportDialog* m_pPassReport = nullptr;
    bool m_bChecking = false;
    int m_nCheckPass = 0;
    std::vector<PatternNote> m_checkList;  // the play list of the pass, from its first entry
    std::vector<VerdictMark> m_marks;
    // What the neck panel was last asked to show, for RedrawNeck.
    bool m_bNeckCheckPosted = false;
    NeckShown m_neckShown;
    std::vector<VerdictMark> m_marksShown;
    CRect m_rcPanelShown;
    // The title's place and its shadow's, for the font they were measured
    // in: measuring the font's average width takes longer than a key
    // change's whole repaint of the neck's cells.
    QFont m_fontTitleRects;
    QRect m_rcTitle;
    QRect m_rcTitleShadow;
    void MeasureTitle();
    // A checked pass's counts that came before the player ended the pass;
    // they go into the practice log with it.
    std::optional<VerdictCounts> m_pendingVerdicts;
};
