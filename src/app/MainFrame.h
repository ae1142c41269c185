#pragma once
// The main window: caption "Modora 2.0" whatever the document, the menu, the
// toolbar and the form. No status bar.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/Icons.h"

#include "theory/Tempo.h"

class CKivra01View;
class CRecentFileList;
class QAction;
class QLabel;
class QPushButton;
class QMenu;
class QScrollArea;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* pParent = nullptr);
    ~CMainFrame() override;

    CKivra01View* GetActiveView() const { return m_pView; }

    // Replaces the "Recent File" item by the list's entries, or shows it
    // grayed while the list is empty.
    void UpdateRecentFileMenu(const CRecentFileList& list);

    // Shrinks a window that is not maximised to fit the form; it never grows.
    void ResizeParentToFit();
    // Once the window is up: the window's icon, and the desktop theme's icons
    // on the toolbar where the theme has them.
    void SetIconsAfterFirstPaint();

    // Asked before the window closes; false keeps it open.
    void SetCanClose(std::function<bool()> canClose) { m_canClose = std::move(canClose); }
    // Shows what the sound is doing in the status bar, which appears with its
    // first message; bOfferSoundPage adds a button to the Sound page (named
    // "soundPage"). An empty text clears it.
    void ShowSoundStatus(const QString& strText, bool bOfferSoundPage);

    // A command by its name: the action's object name, as "checkMyPlaying"
    // for Play > Check My Playing; "countIn0" to "countIn8" and "drone0" to
    // "drone2" for the choices of those menus. Null for no such name.
    QAction* Action(const QString& name) const;
    // The File menu ("file"), the count-in's ("countIn") and the drone's ("drone").
    QMenu* Menu(const QString& name) const;

signals:
    void recentFileChosen(int nIndex);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

signals:
    // The status bar's button to the Sound page was pressed.
    void soundPageRequested();

private:
    std::function<bool()> m_canClose;

    // The commands, each named (NameActions) for Action().
    QAction* m_actNew;
    QAction* m_actOpen;
    QAction* m_actSave;
    QAction* m_actSaveAs;
    QAction* m_actExport;
    QAction* m_actPrint;
    QAction* m_actPrintPreview;
    QAction* m_actPrintActiveScreen;
    QAction* m_actPrintGroupBW;
    QAction* m_actPrintGroupColor;
    QAction* m_actPrintMode2;
    QAction* m_actPrintMode3;
    // Preferences of the printout; the application keeps their state.
    QAction* m_actPrintGroupsInKey;
    QAction* m_actPrintHeadings;
    QAction* m_actRecentPlaceholder;
    QAction* m_actExit;
    QAction* m_actScaleInfo;
    QAction* m_actAllScaleNotes;
    QAction* m_actGuitarNeck;
    // Play > Test Sound.
    QAction* m_actTestSound = nullptr;
    // The status bar's button to the Sound page, once there is one.
    QPushButton* m_btnSoundPage = nullptr;
    // Configure > Preferences; the application opens its dialog.
    QAction* m_actPreferences;
    QAction* m_actHelpTopics;
    QAction* m_actContextHelp;
    QAction* m_actHelpMode;
    QAction* m_actAbout;
    // Practice aids of the View menu, check marks kept in the preferences;
    // the application keeps their state.
    QAction* m_actLeftHanded;
    QAction* m_actTuning;
    QAction* m_actCapo;
    QAction* m_actIntervalLabels;
    // View > Lowest Position: every pattern at its lowest octave, and the
    // open position in the pattern list.
    QAction* m_actLowestPosition;
    // View > German Note Names: H for B on the neck and its printout.
    QAction* m_actGermanNoteNames;
    // Practice aids of the Play menu, kept in the preferences: the speed
    // trainer's dialog, the count-in (none, 1 to 8 clicks; one checked) and
    // the click on every step. The application keeps their state.
    QAction* m_actSpeedTrainer;
    QMenu* m_pCountInMenu;
    QAction* m_actCountIn[kNumCountInChoices];  // none, 1 click, 2 clicks ... 8 clicks
    QAction* m_actClickEveryStep;
    // The practice log's window (View menu) and the note-finding quiz (Play
    // menu); the application opens them.
    QAction* m_actProgress;
    QAction* m_actQuiz;
    QAction* m_actKeepPracticeLog;  // a check mark kept in the preferences
    // The chords of the key: the View menu's dialog and Arpeggio Only (kept
    // for the session), the Play menu's drone (off, key note, key note and
    // fifth; kept in the preferences) and the strummed chord.
    QAction* m_actChords;
    QAction* m_actArpeggioOnly;
    QMenu* m_pDroneMenu;
    QAction* m_actDrone[3];
    QAction* m_actPlayChord;
    QAction* m_actCheckChord;
    QAction* m_actTuner;
    QAction* m_actCheckMyPlaying;
    QAction* m_actMuteWhileChecking;
    QMenu* m_pFileMenu;
    // The toolbar's buttons, which take the desktop theme's icons once the
    // window has been painted.
    std::unique_ptr<class CFrameToolBar> m_pToolBar;

    QLabel* m_lblSoundStatus = nullptr;
    // Every command's object name, from its member's.
    void NameActions();
    void CreateMenus();
    void CreateDeadKeys();
    void UpdatePrintModeChecks();
    void CreatePracticeActions();
    void CreatePlayMenu();
    void CreateHarmonyActions(QMenu* pView, QMenu* pPlay);

    CKivra01View* m_pView;
    QScrollArea* m_pScroll;
    QList<QAction*> m_recentActions;
    QMenu* m_pViewMenuForHarmony = nullptr;
};
