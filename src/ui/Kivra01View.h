#pragma once
// The main form: the lists for key, scale type, mode and pattern, the play
// controls, and the drawn guitar neck below them. The form reads a control,
// lets the selection decide and shows the state; the rooms it owns do the
// rest: the play controller (the player and its sounds), the check
// controller (Check My Playing), the practice run (the log's writes) and
// printing. They tell the form what to show through their signals and never
// call one another back.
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
#include "ui/CheckController.h"
#include "ui/DialogUnits.h"
#include "ui/FormPrinting.h"
#include "ui/PlayController.h"
#include "ui/PracticeRun.h"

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
    void SetPreferences(const Preferences* pPrefs);
    const Preferences* GetPreferences() const { return m_pPrefs; }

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
    // Play > Check My Playing: the count-in, then the play list played (or
    // only clicked) while the capture device listens; each note judged is
    // marked on the neck, and each pass reported.
    void OnCheckMyPlaying();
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

    // The chords of the key: the dialog, the chord whose tones are marked
    // (-1: none) and Arpeggio Only.
    void OnViewChords();
    void ChooseChord(int nDegree, bool bSeventh);
    void SetArpeggioOnly(bool bOn);

    // The rooms: the player and its sounds, Check My Playing, the practice
    // log's run (Play starts one, each pass is written as it ends, Stop ends
    // it) and printing.
    CPlayController& Play() { return m_play; }
    const CPlayController& Play() const { return m_play; }
    const CCheckController& Check() const { return m_check; }
    CCheckController& Check() { return m_check; }
    CPracticeRun& Practice() { return m_practice; }
    CFormPrinting& Printing() { return m_printing; }
    void OnFilePrint() { m_printing.OnFilePrint(*m_pDoc); }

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
    // The neck's keyboard and screen-reader side, over the drawn neck.
    CNeckPanel* NeckPanelWidget() const { return m_pNeckPanel; }
    // Where a note cell was last drawn on the form (row 0 is string 1).
    const CRect& ScreenCell(int nRow, int nFret) const { return m_aScreenCells[size_t(nRow)][size_t(nFret)]; }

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
    // The rooms' signals to what the form shows.
    void ConnectRooms();
    void DrawPlayNote(const PatternNote& e, bool bHighlight);
    // A tempo the player or the check chose, in the slider and the edit.
    void ShowTempo(int nBpm);
    void CreateNeckPanel();
    // The whole neck panel repainted.
    void UpdatePanel();
    // Compares what the neck shows now with what was last asked for, and
    // asks for the cells that differ.
    void UpdateChangedNeck();
    // Every control says what it is to a screen reader.
    void NameControls();

    CGuitarNeck m_Neck;
    // The selection decides; the rooms read its state.
    CSelection m_selection;
    // The player plays the play list the selection builds, handed over at
    // every rebuild; its position and the play state are its own.
    CPlayController m_play;
    CCheckController m_check;
    CPracticeRun m_practice;
    CFormPrinting m_printing;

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
    CScaleInfoDialog* m_pScaleInfoDlg = nullptr;
    CDialogLayout m_layout;
    QSize m_szForm;
    int m_nNeckTop = 0;
    CRect m_rcPanel;
    QPointer<QWidget> m_pWatched;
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
};
