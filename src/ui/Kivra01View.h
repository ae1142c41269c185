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
#include "ui/FormControls.h"
#include "ui/FormDialogs.h"
#include "ui/FormPrinting.h"
#include "ui/NeckView.h"
#include "ui/PlayController.h"
#include "ui/PracticeRun.h"
#include "ui/ScaleInfoPresenter.h"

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

class CKivra01View : public QWidget {
    Q_OBJECT
public:
    explicit CKivra01View(QWidget* pParent = nullptr);
    ~CKivra01View() override;

    void SetDocument(CKivra01Doc* pDoc);
    CKivra01Doc* GetDocument() const { return m_pDoc; }
    // The program's preferences (null: all off); they outlive the view.
    void SetPreferences(const Preferences* pPrefs);

    // Copies the document into the lists, the neck and the selection.
    void OnInitialUpdate();
    // Another tuning or capo: the neck redrawn with its strings and the
    // pattern placed anew, played whole.
    void SetGuitar(const Tuning& tuning, int nCapo);
    // Practice aids from the program's preferences, not the settings file:
    // the neck drawn for a left-handed player, and interval labels, which
    // while on stand in for the file's label choice everywhere the neck is
    // drawn or exported.
    void SetPracticeAids(bool bLeftHanded, bool bIntervalLabels);

    // The selection's handlers: each reads its list, lets the selection
    // decide and shows what changed.
    void OnSelendokKey();
    void OnSelendokMode();
    void OnSelendokPattern();
    void OnSelendokScaleType();
    void OnSelendokFrom();
    void OnSelendokTo();
    void OnSelendokSound();
    void OnViewAllScaleNotes();
    // Play, Stop and the tempo controls (the player's tick is the play
    // controller's).
    void OnPlay();
    void OnStop();
    void OnReleasedCaptureTempo();
    void OnChangeTempo();
    // Play > Check My Playing: the count-in, then the play list played (or
    // only clicked) while the capture device listens; each note judged is
    // marked on the neck, and each pass reported.
    void OnCheckMyPlaying();

    // What the form shows, as a plain value: the handlers update it, the
    // controls show it, printing and the exports read it.
    const FormState& State() const { return m_selection.State(); }
    // The selection's rules and the play list they build.
    const CSelection& Selection() const { return m_selection; }
    // The document, the state and the preferences, for printing and export.
    FormSource Source() const;
    // The form's size in the current font, without the neck's growth.
    QSize FormSize() const { return m_szForm; }

    // The rooms: the neck on the form (its panel below the controls, as
    // wide as the form less its margins, as high as the picture's
    // proportions ask for that width and the room below the controls
    // allows; never smaller than the neck's own panel), the player and its
    // sounds, Check My Playing, the practice log's run (Play starts one,
    // each pass is written as it ends, Stop ends it), printing (and the print
    // mode the File menu chooses), Scale Info, and the form's dialogs (the
    // chords of the key, Arpeggio Only, Configure > Guitar Neck).
    CNeckView& NeckView() { return m_neckView; }
    CPlayController& Play() { return m_play; }
    CCheckController& Check() { return m_check; }
    CPracticeRun& Practice() { return m_practice; }
    CFormPrinting& Printing() { return m_printing; }
    CScaleInfoPresenter& ScaleInfo() { return m_scaleInfo; }
    CFormDialogs& Dialogs() { return m_dialogs; }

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
    // A file opened or a New while playing stops the steps.
    void OnUpdate();
    // The chord chosen: Scale Info and the menu follow.
    void AfterChordChosen();
    // The document took new looks: the neck shows them.
    void ShowLooks(const NeckLooks& looks);
    // The play list built anew for the range From..To and handed to the
    // player.
    void BuildPlayList();
    // The pattern marked on the neck; the selection into the document.
    void RefreshNeck();
    void SaveSelection();
    // Enter in the tempo edit, or the edit losing the focus.
    void OnTempoEditFinished();
    void RestartStepClock();
    // The label choice the neck is drawn with: the file's, or names (which
    // then hold the intervals) while interval labels are on.
    int LabelDisplay() const;
    // Draws the titles and the neck, those of them that reach into region.
    void OnDraw(QPainter& painter, const QRegion& region);
    // The controls made, then connected to the handlers.
    void CreateControls();
    // Places the controls for the form's font and sets the form's size.
    void LayOutForm();
    void LayOutNeck();
    // Takes the size of the area the form is shown in, never less than its own.
    void FollowParent();
    void FillPatternList();
    // Shows what a choice changed, once.
    void ShowChange(const SelectionChange& change);
    void ShowListsSetBack(const SelectionChange& change);
    // Every list shows the state, as the first update leaves it.
    void ShowSelection();
    // The rooms' signals to what the form shows.
    void ConnectRooms();
    void DrawPlayNote(const PatternNote& e, bool bHighlight);
    // A tempo the player or the check chose, in the slider and the edit.
    void ShowTempo(int nBpm);

    // The selection decides; the rooms read its state.
    CSelection m_selection;
    // The player plays the play list the selection builds, handed over at
    // every rebuild; its position and the play state are its own.
    CPlayController m_play;
    CNeckView m_neckView;
    CCheckController m_check;
    CPracticeRun m_practice;
    CFormPrinting m_printing;
    CScaleInfoPresenter m_scaleInfo;
    CFormDialogs m_dialogs;

    // The form's layout in dialog units, and its controls on it (found by
    // their object names in tests).
    CDialogLayout m_layout;
    CFormControls m_controls{this, m_layout};

    CKivra01Doc* m_pDoc = nullptr;
    const Preferences* m_pPrefs = nullptr;
    QSize m_szForm;
    int m_nNeckTop = 0;
    QPointer<QWidget> m_pWatched;
    // The title's place and its shadow's, for the font they were measured
    // in: measuring the font's average width takes longer than a key
    // change's whole repaint of the neck's cells.
    QFont m_fontTitleRects;
    QRect m_rcTitle;
    QRect m_rcTitleShadow;
    void MeasureTitle();
};
