/*
 * Builds the main window: the form inside a scroll area, the menus with their commands, the
 * toolbar, and a status bar that comes into being only when there is sound news to show. Commands
 * are QAction objects kept in members and given object names, and the toolbar and outside callers
 * find them by those names through Action(). A few commands are connected straight to the view,
 * whose state decides the print mode and All Scale Notes check marks. Creation order matters: the
 * menus create the actions, naming needs the actions, and the toolbar needs the names. An
 * application-wide event filter works with a set of empty shortcuts to keep certain editing keys
 * from doing anything in this window.
 */
#include "app/MainFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>
#include <algorithm>

#include "app/FrameToolBar.h"
#include "app/Icons.h"
#include "app/RecentFiles.h"
#include "ui/Kivra01View.h"

// Runs the steps in the order they depend on each other. The view is created without a parent,
// because the scroll area adopts it a few lines down.
CMainFrame::CMainFrame(QWidget* pParent) : QMainWindow(pParent), m_pView(new CKivra01View)
{
    setWindowTitle(QStringLiteral("Modora 2.0"));
    // The window's icon (an SVG, drawn by Qt's SVG icon engine) is set once
    // the window has been painted: SetIconsAfterFirstPaint.
    // Caption, system menu, sizing border and minimise box: no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setGeometry(50, 50, 1024, 768);

    // setWidget makes the scroll area the owner of the view, so the view is destroyed with the
    // window and must not be deleted separately.
    m_pScroll = new QScrollArea(this);
    m_pScroll->setWidget(m_pView);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    // The view keeps its own size instead of being stretched to the viewport. ResizeParentToFit
    // relies on this: it reads the view's size as the size the form wants.
    m_pScroll->setWidgetResizable(false);
    setCentralWidget(m_pScroll);

    // Must come before NameActions, which follows the action and menu pointers set here, and
    // before the connection to m_actAllScaleNotes below.
    CreateMenus();
    NameActions();
    // The toolbar gets a lookup function, not the actions themselves, so NameActions must already
    // have run: before that, Action() would return null for each name. The lambda holds this
    // pointer, which stays valid because the window owns the toolbar object.
    m_pToolBar = std::make_unique<CFrameToolBar>(*this, [this](const QString& name) { return Action(name); });
    CreateDeadKeys();
    // Keeps the check mark right when the view changes the setting by itself. setChecked emits
    // toggled but not triggered, so this cannot run the menu command again and start a loop.
    connect(m_pView, &CKivra01View::showInactiveChanged, m_actAllScaleNotes, &QAction::setChecked);
    // Every first update of the form fits the window to it.
    connect(m_pView, &CKivra01View::postOpenFirstRecentFile, this, &CMainFrame::ResizeParentToFit);
}

// Gives each command the string under which Action() finds it. The strings are a contract with the
// callers: a changed or misspelt one still compiles, and the lookup then returns null. A new
// command needs a line in this table as well as its member. The recent-file entries and the dead
// keys get no name and so cannot be looked up.
void CMainFrame::NameActions()
{
    const std::pair<QAction*, const char*> named[] = {
        {m_actNew, "new"},
        {m_actOpen, "open"},
        {m_actSave, "save"},
        {m_actSaveAs, "saveAs"},
        {m_actExport, "export"},
        {m_actPrint, "print"},
        {m_actPrintPreview, "printPreview"},
        {m_actPrintActiveScreen, "printActiveScreen"},
        {m_actPrintGroupBW, "printGroupBW"},
        {m_actPrintGroupColor, "printGroupColor"},
        {m_actPrintMode2, "printMode2"},
        {m_actPrintMode3, "printMode3"},
        {m_actPrintGroupsInKey, "printGroupsInKey"},
        {m_actPrintHeadings, "printHeadings"},
        {m_actRecentPlaceholder, "recentPlaceholder"},
        {m_actExit, "exit"},
        {m_actScaleInfo, "scaleInfo"},
        {m_actAllScaleNotes, "allScaleNotes"},
        {m_actGuitarNeck, "guitarNeck"},
        {m_actTestSound, "testSound"},
        {m_actPreferences, "preferences"},
        {m_actHelpTopics, "helpTopics"},
        {m_actContextHelp, "contextHelp"},
        {m_actHelpMode, "helpMode"},
        {m_actAbout, "about"},
        {m_actLeftHanded, "leftHanded"},
        {m_actTuning, "tuning"},
        {m_actCapo, "capo"},
        {m_actIntervalLabels, "intervalLabels"},
        {m_actLowestPosition, "lowestPosition"},
        {m_actGermanNoteNames, "germanNoteNames"},
        {m_actSpeedTrainer, "speedTrainer"},
        {m_actClickEveryStep, "clickEveryStep"},
        {m_actProgress, "progress"},
        {m_actQuiz, "quiz"},
        {m_actKeepPracticeLog, "keepPracticeLog"},
        {m_actChords, "chords"},
        {m_actArpeggioOnly, "arpeggioOnly"},
        {m_actPlayChord, "playChord"},
        {m_actCheckChord, "checkChord"},
        {m_actTuner, "tuner"},
        {m_actCheckMyPlaying, "checkMyPlaying"},
        {m_actMuteWhileChecking, "muteWhileChecking"},
    };
    // A null entry is skipped, but a pointer that was never set would not be caught, so each
    // member in the table has to be assigned by CreateMenus or the methods it calls.
    for (const auto& [pAction, szName] : named)
        if (pAction)
            pAction->setObjectName(QLatin1String(szName));
    // The number in the name is the number of clicks, because the index is also the position in
    // the menu: i = 4 names the "4 Clicks" item "countIn4", and i = 0 names "None" "countIn0".
    for (int i = 0; i < kNumCountInChoices; ++i)
        m_actCountIn[i]->setObjectName(QStringLiteral("countIn%1").arg(i));
    // Numbered in the order CreateHarmonyActions adds them: "drone0" is off, "drone1" the key
    // note, "drone2" the key note and fifth.
    for (int i = 0; i < 3; ++i)
        m_actDrone[i]->setObjectName(QStringLiteral("drone%1").arg(i));
    // A menu's name may look like an action's without harm, since Menu() searches for QMenu
    // objects and Action() for QAction objects.
    m_pFileMenu->setObjectName(QStringLiteral("file"));
    m_pCountInMenu->setObjectName(QStringLiteral("countIn"));
    m_pDroneMenu->setObjectName(QStringLiteral("drone"));
}

// Searches the window's whole tree of children, not just its direct ones. That is needed because
// the actions made by a menu's addAction(text) belong to that menu, while those made in
// CreateMenus' helper belong to the window.
QAction* CMainFrame::Action(const QString& name) const
{
    return findChild<QAction*>(name);
}

// The search has to go down the tree here too: the File menu is a child of the menu bar, and the
// count-in and drone menus are children of the Play menu. Only the three menus named in
// NameActions can be found.
QMenu* CMainFrame::Menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}

// Computes the window size at which the viewport would be exactly as large as the form, then takes
// the smaller of that and the present size, for width and height separately. It does nothing for a
// maximised or full-screen window, whose size is not the form's to decide.
void CMainFrame::ResizeParentToFit()
{
    if (isMaximized() || isFullScreen())
        return;
    // What the window needs around the form: menu bar, toolbar, a visible status bar, and any
    // scroll bars now showing. For a window of 1024 x 768 with a viewport of 1024 x 700 this is 0
    // x 68.
    const QSize chrome = size() - m_pScroll->viewport()->size();
    const QSize fit = m_pView->size() + chrome;
    // With that chrome of 0 x 68, a form of 900 x 600 gives a fit of 900 x 668 and the window
    // shrinks to it. A form of 1200 x 600 gives 1200 x 668; the width stays at 1024, the height
    // becomes 668, and the scroll area scrolls sideways.
    resize(size().boundedTo(fit));
}

// Defined here and not in the header because the header only forward-declares CFrameToolBar, and
// the unique_ptr needs the complete type to delete it.
CMainFrame::~CMainFrame() = default;

// Touches the toolbar object, so it can be called only after the constructor has finished building
// it.
void CMainFrame::SetIconsAfterFirstPaint()
{
    setWindowIcon(MakeToolIcon(ToolIcon::App));
    m_pToolBar->UseThemedIcons();
}

// Creates the actions first, then the menus in their order on the bar, then the connections. Only
// the commands that the view or the window answers directly are connected here; the others are
// there to be fetched through Action() and connected by the caller.
void CMainFrame::CreateMenus()
{
    // Makes an action owned by the window. Without a key argument the sequence is empty and no
    // shortcut is set.
    auto action = [this](const QString& text, QKeySequence key = {}) {
        auto* a = new QAction(text, this);
        if (!key.isEmpty())
            a->setShortcut(key);
        addAction(a);  // shortcuts work even while no menu shows the item
        return a;
    };
    // New goes into none of the menus built below. Its Ctrl+N works because the helper adds the
    // action to the window itself; the same holds for the two F1 commands further down.
    m_actNew = action(tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // The text after the tab is what the menu prints in its shortcut column. It is plain text,
    // separate from the QKeySequence beside it, so a change of key has to be made in both places.
    // Save is built the same way.
    m_actOpen = action(tr("&Open...\tCtrl+O"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m_actSave = action(tr("&Save\tCtrl+S"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actSaveAs = action(tr("Save &As..."));
    m_actExport = action(tr("&Export..."));
    m_actPrint = action(tr("Print"));
    m_actPrintPreview = action(tr("Print Preview"));
    m_actPrintActiveScreen = action(tr("Set Printout Active Screen"));
    m_actPrintGroupBW = action(tr("Set Printout Pattern Group B+W"));
    m_actPrintGroupColor = action(tr("Set Printout Pattern Group Color"));
    m_actPrintMode2 = action(tr("Print mode 2"));
    m_actPrintMode3 = action(tr("Print mode 3"));
    // One print mode at a time: the menu shows them as a set of choices.
    auto* printModes = new QActionGroup(this);
    // Checking one of the three unchecks the one checked before. Print modes 2 and 3 are left out
    // of the group and are not checkable, so they have no mark of their own.
    printModes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* a : {m_actPrintActiveScreen, m_actPrintGroupBW, m_actPrintGroupColor}) {
        a->setCheckable(true);
        printModes->addAction(a);
    }
    // Only sets the first mark. No print mode is passed to the view, as checking an action from
    // code does not trigger it; UpdatePrintModeChecks replaces the mark with the view's real mode
    // when the File menu opens.
    m_actPrintActiveScreen->setChecked(true);
    m_actPrintGroupsInKey = action(tr("Print Pattern Groups in the Current Key"));
    m_actPrintHeadings = action(tr("Print Headings"));
    // These two are independent switches, not choices of one set, so they stay outside the group
    // above.
    for (QAction* a : {m_actPrintGroupsInKey, m_actPrintHeadings})
        a->setCheckable(true);
    m_actRecentPlaceholder = action(tr("Recent File"));
    // Never a command, just grayed text for an empty list. It also stays in the menu as the marker
    // before which UpdateRecentFileMenu inserts the entries.
    m_actRecentPlaceholder->setEnabled(false);
    m_actExit = action(tr("E&xit"));
    m_actScaleInfo = action(tr("&Scale Info"));
    m_actAllScaleNotes = action(tr("All Scale Notes"));
    m_actAllScaleNotes->setCheckable(true);
    m_actGuitarNeck = action(tr("&Guitar Neck"));
    m_actPreferences = action(tr("&Preferences\u2026"));
    m_actPreferences->setStatusTip(tr("Set the program's own preferences: the sound, the input and more"));
    m_actPreferences->setWhatsThis(
        tr("The program's preferences that need more than a check mark, a page each. They are kept with the "
           "program, not in the settings file; OK keeps every page's choices, Cancel none."));
    m_actHelpTopics = action(tr("&Help Topics"));
    m_actContextHelp = action(tr("Help"), QKeySequence(Qt::Key_F1));
    m_actHelpMode = action(tr("What's This?"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    m_actAbout = action(tr("&About Modora..."));
    // Has to run before the View menu is filled below, because that menu takes the actions created
    // there.
    CreatePracticeActions();
    // The menu shows the shortcut in the item's own text, as the tab does.
    for (QAction* a : {m_actOpen, m_actSave})
        a->setShortcutVisibleInContextMenu(false);

    m_actScaleInfo->setStatusTip(tr("View details on current scale"));
    m_actGuitarNeck->setStatusTip(tr("Set display characteristics of the guitar neck"));
    m_actPrint->setStatusTip(tr("Print the active scale set"));
    m_actPrintPreview->setStatusTip(tr("Print preview the active scale set"));
    m_actPrintGroupsInKey->setStatusTip(tr("Print pattern groups placed and named in the key shown"));
    m_actPrintGroupsInKey->setWhatsThis(
        tr("When checked, a pattern-group printout shows every pattern in the key on screen, placed "
                       "where the form places it; a pattern that does not fit the neck there is left out. When "
                       "not checked, the sheet is in G."));
    m_actPrintHeadings->setStatusTip(tr("Print key, scale type, mode and pattern above each neck"));
    m_actPrintHeadings->setWhatsThis(
        tr("When checked, every printed neck has a line above it naming the key, scale type, mode and "
                       "pattern, for example \"E Major (Ionian), CAGED 3\". No neck moves for it."));

    menuBar()->setAccessibleName(tr("Menu bar"));
    m_pFileMenu = menuBar()->addMenu(tr("&File"));
    m_pFileMenu->addAction(m_actOpen);
    m_pFileMenu->addAction(m_actSave);
    m_pFileMenu->addAction(m_actSaveAs);
    m_pFileMenu->addAction(m_actExport);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_actPrint);
    m_pFileMenu->addAction(m_actPrintPreview);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_actPrintActiveScreen);
    m_pFileMenu->addAction(m_actPrintGroupBW);
    m_pFileMenu->addAction(m_actPrintGroupColor);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_actPrintGroupsInKey);
    m_pFileMenu->addAction(m_actPrintHeadings);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_actRecentPlaceholder);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_actExit);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // Remembered so that CreatePlayMenu, called further down, can hand it on to
    // CreateHarmonyActions, which adds to both menus.
    m_pViewMenuForHarmony = view;
    view->addAction(m_actScaleInfo);
    view->addAction(m_actAllScaleNotes);
    view->addSeparator();
    view->addAction(m_actLeftHanded);
    view->addAction(m_actIntervalLabels);
    view->addAction(m_actLowestPosition);
    view->addAction(m_actGermanNoteNames);
    view->addSeparator();
    view->addAction(m_actTuning);
    view->addAction(m_actCapo);
    view->addSeparator();
    m_actProgress = view->addAction(tr("Progress\u2026"));
    m_actProgress->setWhatsThis(
        tr("Progress: plots from the practice log, which keeps every run from Play to Stop (key, scale type, mode, "
           "pattern, tuning, the tempo of each pass) and the quiz's answers: the highest clean tempo of each "
           "pattern day by day, the minutes practised per day and the patterns left longest. Export CSV writes "
           "the whole log for a spreadsheet. The log is practice.sqlite in your data folder."));
    // Called at this point because menus appear on the bar in the order they are added: Play comes
    // after View and before Configure. It also needs m_pViewMenuForHarmony to be set.
    CreatePlayMenu();
    QMenu* configure = menuBar()->addMenu(tr("&Configure"));
    configure->addAction(m_actGuitarNeck);
    configure->addAction(m_actPreferences);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_actHelpTopics);
    help->addSeparator();
    help->addAction(m_actAbout);

    CKivra01View* v = m_pView;
    // ScaleInfo() is evaluated now, once, so the connection is tied to the presenter the view has
    // at this moment. The print preview connection below does the same with Printing().
    connect(m_actScaleInfo, &QAction::triggered, &v->ScaleInfo(), &CScaleInfoPresenter::Open);
    // Being checkable, the action has already flipped its own mark when this runs. After the view
    // has handled the command, the mark is set again from the view's state, so it shows what the
    // view really does even if the two had come apart.
    connect(m_actAllScaleNotes, &QAction::triggered, v, [this, v] {
        v->OnViewAllScaleNotes();
        m_actAllScaleNotes->setChecked(v->State().bShowInactive);
    });
    // The document is fetched on each trigger and not captured, so the command works on the one
    // the view has at that time. It is dereferenced without a test: the view must have a document
    // whenever this or Print can be chosen.
    connect(m_actGuitarNeck, &QAction::triggered, v, [v] { v->Dialogs().OnConfigureGuitarNeck(*v->GetDocument()); });
    connect(m_actPrint, &QAction::triggered, v, [v] { v->Printing().OnFilePrint(*v->GetDocument()); });
    connect(m_actPrintPreview, &QAction::triggered, &v->Printing(), &CFormPrinting::OnFilePrintPreview);
    // Covers all five modes, including the two that are on no menu here, so triggering those by
    // name sets the mode just as a menu choice does.
    const std::pair<QAction*, int> modes[] = {{m_actPrintActiveScreen, kPrintActiveScreen},
                                              {m_actPrintMode2, kPrintMode2},
                                              {m_actPrintMode3, kPrintMode3},
                                              {m_actPrintGroupBW, kPrintGroupBlackAndWhite},
                                              {m_actPrintGroupColor, kPrintGroupColour}};
    // The inner "mode = mode" makes a plain copy for the lambda: a structured binding cannot be
    // captured by name before C++20, and a reference would dangle once the loop is over.
    for (const auto& [act, mode] : modes)
        connect(act, &QAction::triggered, this, [this, mode = mode] {
            m_pView->Printing().SetPrintMode(mode);
            // Reads the marks back from the view instead of trusting the click. This matters for
            // modes 2 and 3, which are outside the exclusive group and would otherwise leave the
            // old mark standing.
            UpdatePrintModeChecks();
        });
    // Refreshes the marks each time the menu opens, so a mode changed by some other route than
    // these actions is still shown correctly.
    connect(m_pFileMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdatePrintModeChecks);
    // Exit takes the same path as the window's close button, through closeEvent, so the question
    // asked there cannot be bypassed.
    connect(m_actExit, &QAction::triggered, this, &QWidget::close);
}

// Creates the View menu's practice commands without placing them; CreateMenus adds them to the
// menu afterwards. They belong to the window but, unlike those made by the helper in CreateMenus,
// are not added to it as actions.
void CMainFrame::CreatePracticeActions()
{
    m_actLeftHanded = new QAction(tr("Left-Handed Neck"), this);
    m_actIntervalLabels = new QAction(tr("Interval Labels"), this);
    m_actLeftHanded->setStatusTip(tr("Draw the neck for a left-handed player, the nut on the right"));
    m_actLeftHanded->setWhatsThis(
        tr("Left-Handed Neck: the neck is drawn mirrored, the nut on the right and the frets, fret "
                       "markers and notes mirrored with it; the strings keep their order and the text reads as "
                       "usual. Screen, printouts and picture exports follow. Kept in the program's preferences."));
    m_actIntervalLabels->setStatusTip(
        tr("Label every note with its interval from the key note of the shown mode"));
    m_actIntervalLabels->setWhatsThis(
        tr("Interval Labels: every marked note shows its interval from the key note of the shown mode "
                       "(1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), spelled as the scale's own degrees. While "
                       "on, it takes the place of the Note Display choice of the Configuration dialog on screen, "
                       "in printouts and exports; the settings file keeps its own choice. Kept in the program's "
                       "preferences."));
    m_actLowestPosition = new QAction(tr("Lowest Position"), this);
    m_actLowestPosition->setStatusTip(
        tr("Place every pattern at the lowest octave where it fits, and offer the open position"));
    m_actLowestPosition->setWhatsThis(
        tr("Lowest Position: every pattern is placed at the lowest octave where it fits on the neck, at the "
           "first fret or above (at the capo with a capo), so a pattern shown high up the neck moves twelve "
           "frets down. The pattern list ends with \"Open Position\": the scale's notes from the nut to the "
           "fourth fret on every string, open strings included, each pitch once. Playing, printing and every "
           "export follow. Kept in the program's preferences, not in the settings file."));
    m_actGermanNoteNames = new QAction(tr("German Note Names (H)"), this);
    m_actGermanNoteNames->setStatusTip(tr("Write B natural as H and B flat as B on the neck"));
    m_actGermanNoteNames->setWhatsThis(
        tr("German Note Names: the neck and its printout write the notes as German does, H for B and B for "
           "B flat. Files, exports and the command line keep the English names. On at first when the program "
           "speaks German; kept in the program's preferences."));
    // These four are on/off settings. Tuning and Capo below are not, and so get no check mark.
    for (QAction* a : {m_actLeftHanded, m_actIntervalLabels, m_actLowestPosition, m_actGermanNoteNames})
        a->setCheckable(true);
    m_actTuning = new QAction(tr("Tuning\u2026"), this);
    m_actTuning->setStatusTip(tr("Choose the guitar's tuning and number of strings"));
    m_actTuning->setWhatsThis(
        tr("Tuning: the instrument the patterns are placed on, a preset (drop D, DADGAD, open tunings, "
                       "half or whole step down, 7- and 8-string, bass, baritone) or 4 to 8 strings written note by "
                       "note from the lowest. The neck shows as many strings, their names at the nut; the patterns "
                       "keep their position, the strings tuned as in standard keep the standard notes, and playing "
                       "and every export sound the real pitch. Kept in the program's preferences, not in the "
                       "settings file."));
    m_actCapo = new QAction(tr("Capo\u2026"), this);
    m_actCapo->setStatusTip(tr("Put a capo on a fret, or take it off"));
    m_actCapo->setWhatsThis(
        tr("Capo: a capo on fret 1 to 12, or none (0). It is drawn across the neck; every note of a "
                       "pattern lies at or above it, a note on its fret sounding as the open string, and a pattern "
                       "that cannot is moved an octave or refused. Kept in the program's preferences, not in the "
                       "settings file."));
}

// Adds the Play menu to the bar and fills it from top to bottom; the order of the calls is the
// order of the items. The actions made here belong to the menus they are added to, not to the
// window directly.
void CMainFrame::CreatePlayMenu()
{
    QMenu* play = menuBar()->addMenu(tr("&Play"));
    m_actSpeedTrainer = play->addAction(tr("Speed Trainer\u2026"));
    m_actSpeedTrainer->setStatusTip(tr("Raise the tempo step by step while playing"));
    m_actSpeedTrainer->setWhatsThis(
        tr("Speed Trainer: sets up a training in which playing gets faster by itself. While it is on, "
                       "after every given number of passes through the notes to play (up and back down) the tempo "
                       "rises by the given step, up to the highest tempo; the slider and the BPM box show it "
                       "rising. Stop ends the training and brings back the tempo it started from. A MIDI export "
                       "holds the passes up to the highest tempo. Kept in the program's preferences."));
    m_pCountInMenu = play->addMenu(tr("Count-In"));
    m_pCountInMenu->setWhatsThis(
        tr("Count-In: none, or 1 to 8 clicks at the current tempo before the first note after Play, on "
                       "the General MIDI percussion channel (a side stick). A MIDI export begins with them too, and "
                       "Check My Playing counts in with them (4 clicks when none is chosen). Kept in the program's "
                       "preferences."));
    // QT_TR_NOOP only marks the texts for the translation tools; the translation itself happens in
    // the loop, through tr(texts[i]). The index is the number of clicks. The array must have as
    // many texts as kNumCountInChoices says: with a smaller constant it would not compile, with a
    // larger one the missing texts would be null pointers.
    const char* const texts[kNumCountInChoices] = {QT_TR_NOOP("None"),     QT_TR_NOOP("1 Click"),  QT_TR_NOOP("2 Clicks"),
                                                   QT_TR_NOOP("3 Clicks"), QT_TR_NOOP("4 Clicks"), QT_TR_NOOP("5 Clicks"),
                                                   QT_TR_NOOP("6 Clicks"), QT_TR_NOOP("7 Clicks"), QT_TR_NOOP("8 Clicks")};
    auto* counts = new QActionGroup(this);
    counts->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int i = 0; i < kNumCountInChoices; ++i) {
        m_actCountIn[i] = m_pCountInMenu->addAction(tr(texts[i]));
        m_actCountIn[i]->setCheckable(true);
        // Reuses the menu's own help text, which therefore has to be set before this loop.
        m_actCountIn[i]->setWhatsThis(m_pCountInMenu->whatsThis());
        counts->addAction(m_actCountIn[i]);
    }
    m_actCountIn[0]->setChecked(true);
    m_actClickEveryStep = play->addAction(tr("Click on Every Step"));
    // The place of this call decides the layout: in the Play menu the drone, chord and tuner items
    // follow Click on Every Step and precede the next separator, and in the View menu the chord
    // items come after Progress.
    CreateHarmonyActions(m_pViewMenuForHarmony, play);
    m_actClickEveryStep->setCheckable(true);
    m_actClickEveryStep->setStatusTip(tr("Sound a click with every note"));
    m_actClickEveryStep->setWhatsThis(
        tr("Click on Every Step: a click (a side stick on the General MIDI percussion channel) sounds "
                       "with every note played, in time with it; the guitar's notes are unchanged. A MIDI export "
                       "holds the clicks too. Kept in the program's preferences."));
    play->addSeparator();
    m_actCheckMyPlaying = play->addAction(tr("Check My Playing"));
    m_actCheckMyPlaying->setStatusTip(tr("Play along and have each note judged"));
    m_actCheckMyPlaying->setWhatsThis(
        tr("Check My Playing: after the count-in, play the notes along with Modora (or to its clicks alone) into "
           "the microphone, a guitar audio interface or a MIDI guitar chosen on the Input page of Preferences. "
           "Modora listens and marks each note on the neck as it is judged: a green ring with a tick is right; "
           "a red square with the note heard is wrong; an orange wedge is late (pointing right) or early "
           "(pointing left), more than 80 ms or 30 % of a step off, whichever is smaller; a grey dashed ring "
           "with a dash is missed. Step 1 is the first note heard; the others follow at the tempo. After each "
           "pass the status bar and the pass report give the counts and the worst notes. Stop ends the check."));
    m_actMuteWhileChecking = play->addAction(tr("Mute Guitar While Checking"));
    m_actMuteWhileChecking->setCheckable(true);
    m_actMuteWhileChecking->setWhatsThis(
        tr("Mute Guitar While Checking: during Check My Playing Modora plays no guitar notes, only a click on "
           "every step, so that the microphone hears the player alone. Kept in the program's preferences."));
    play->addSeparator();
    m_actTestSound = play->addAction(tr("Test Sound"));
    m_actTestSound->setStatusTip(tr("Play a short arpeggio and show which driver and device played it"));
    m_actTestSound->setWhatsThis(
        tr("Test Sound: plays a short arpeggio through the synthesiser and then says in the status bar which "
           "audio driver and device played it, or, when nothing can sound, why, with a button to the Sound page "
           "of Configure > Preferences."));
    play->addSeparator();
    m_actKeepPracticeLog = play->addAction(tr("Keep a Practice Log"));
    m_actKeepPracticeLog->setCheckable(true);
    m_actKeepPracticeLog->setStatusTip(tr("Write every run from Play to Stop into the practice log"));
    m_actKeepPracticeLog->setWhatsThis(
        tr("Keep a Practice Log: every run from Play to Stop, with the tempo of each pass, goes into the practice "
           "log (practice.sqlite in your data folder), which View > Progress plots. When not checked, Play "
           "writes nothing; the log kept so far stays. Kept in the program's preferences."));
    m_actQuiz = play->addAction(tr("Quiz\u2026"));
    m_actQuiz->setWhatsThis(
        tr("Quiz: a note-finding quiz on the neck shown. \"Find every C on the G string\" is answered by "
           "clicking the neck, \"name this note\" by choosing its name, \"play this note\" by playing it while "
           "the listening check hears the guitar. Choose the strings, the frets and whether only the shown "
           "scale's notes are asked. Answers are timed; notes answered wrong or slowly come up more often, and "
           "every answer goes into the practice log."));
}

// Creates the label and the button on the first text that is not empty and reuses them from then
// on. They are made together, so testing the label is enough for both.
void CMainFrame::ShowSoundStatus(const QString& strText, bool bOfferSoundPage)
{
    if (!m_lblSoundStatus) {
        // Leaves before statusBar() is called, because QMainWindow creates its status bar on the
        // first such call. Clearing a message that was never shown thus adds no empty bar.
        if (strText.isEmpty())
            return;
        m_lblSoundStatus = new QLabel(this);
        m_btnSoundPage = new QPushButton(tr("Sound Settings\u2026"), this);
        m_btnSoundPage->setObjectName(QStringLiteral("soundPage"));
        // Connects one signal to another: the click is passed on as soundPageRequested, and
        // opening the page is left to whoever listens.
        connect(m_btnSoundPage, &QPushButton::clicked, this, &CMainFrame::soundPageRequested);
        // Permanent, so that no passing message (a menu item's tip, a pass
        // counted) covers why there is no sound while there is none.
        statusBar()->addPermanentWidget(m_lblSoundStatus, 1);
        statusBar()->addPermanentWidget(m_btnSoundPage);
    }
    m_lblSoundStatus->setText(strText);
    m_btnSoundPage->setVisible(bOfferSoundPage);
    // An empty text hides the whole bar but keeps its widgets, so the next message only has to
    // fill them in and show the bar again.
    statusBar()->setVisible(!strText.isEmpty());
}

// Appends the chord commands to the end of the View menu and the drone, chord and tuner commands
// to the Play menu. Both menus must already exist.
void CMainFrame::CreateHarmonyActions(QMenu* pView, QMenu* pPlay)
{
    pView->addSeparator();
    m_actChords = pView->addAction(tr("Chords of the Key\u2026"));
    m_actChords->setStatusTip(tr("List the chords of the key and mark one's tones inside the pattern"));
    m_actChords->setWhatsThis(
        tr("Chords of the Key: the triads and seventh chords on every degree of the shown scale, counted from the "
           "shown mode's key note (I ii iii IV V vi vii\u00b0 in major), spelled as the key spells them. The chord "
           "chosen has its tones marked among the pattern's notes, in the key note's colours: the root a square "
           "labelled R, the third, fifth and seventh circles labelled 3, 5, 7 (b3, b5, #5, b7, bb7 when altered); "
           "the other notes are passing notes, drawn as small bars. Screen, printout and every export follow; "
           "Scale Info adds the chords as one more line."));
    m_actArpeggioOnly = pView->addAction(tr("Arpeggio Only"));
    m_actArpeggioOnly->setCheckable(true);
    m_actArpeggioOnly->setStatusTip(tr("Show and play only the chosen chord's tones"));
    m_actArpeggioOnly->setWhatsThis(
        tr("Arpeggio Only: with a chord chosen in Chords of the Key, the passing notes are hidden and Play plays "
           "the chord's tones of the pattern alone, rising then falling, within From and To. The MIDI and MusicXML "
           "exports play the same notes."));
    m_pDroneMenu = pPlay->addMenu(tr("Drone"));
    m_pDroneMenu->setWhatsThis(
        tr("Drone: while the pattern plays, a sustained organ note on a MIDI channel of its own (channel 3) under "
           "the guitar: off, the key note of the shown mode, or the key note and its fifth. It starts with Play and "
           "ends with Stop; a MIDI export holds it for the whole file. Kept in the program's preferences."));
    auto* drones = new QActionGroup(this);
    drones->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // The order is fixed by NameActions, which numbers the names by the same index. The count of 3
    // also has to agree with the size of m_actDrone and with the loop there.
    const QString texts[3] = {tr("Off"), tr("Key Note"), tr("Key Note and Fifth")};
    for (int i = 0; i < 3; ++i) {
        m_actDrone[i] = m_pDroneMenu->addAction(texts[i]);
        m_actDrone[i]->setCheckable(true);
        m_actDrone[i]->setWhatsThis(m_pDroneMenu->whatsThis());
        drones->addAction(m_actDrone[i]);
    }
    // Gives the exclusive group a checked member from the start; without it no choice would be
    // marked until one was made.
    m_actDrone[0]->setChecked(true);
    m_actPlayChord = pPlay->addAction(tr("Play the Chord"));
    m_actPlayChord->setStatusTip(tr("Strum the chosen chord once"));
    m_actPlayChord->setWhatsThis(
        tr("Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the "
           "lowest of its tones on each string of the pattern. It is unavailable until a chord is chosen: choose "
           "one in View > Chords of the Key\u2026"));
    m_actCheckChord = pPlay->addAction(tr("Check My Chord"));
    m_actCheckChord->setStatusTip(tr("Strum the chosen chord and hear which strings rang"));
    m_actCheckChord->setWhatsThis(
        tr("Check My Chord: shows the voicing Play the Chord sounds, one note a string inside the position, and "
           "listens while you strum it. Each string is said to have rung right, to be missing, or to be wrong "
           "(with the note heard there); the chord passes with all its strings, or with 60 % of them if you "
           "choose so. It is unavailable until a chord is chosen: choose one in View > Chords of the Key\u2026"));
    m_actTuner = pPlay->addAction(tr("Tuner\u2026"));
    m_actTuner->setStatusTip(tr("Tune the guitar's strings"));
    m_actTuner->setWhatsThis(
        tr("Tuner: a window beside the form that listens through the Input page's device and shows, for the "
           "string heard, how many cents it is off its note in the current tuning (capo included): a needle of "
           "50 cents either way, green within 2 cents. The reference pitch A4 is 440 Hz unless set otherwise "
           "(415 to 466 Hz), kept in the preferences."));
}

// Copies the view's state into the check marks and never the other way. When the mode is none of
// the three compared here, all three end up unchecked, which an exclusive group allows when it is
// done from code. Checking from code does not trigger the actions, so the mode is not set again.
void CMainFrame::UpdatePrintModeChecks()
{
    m_actPrintActiveScreen->setChecked(m_pView->State().nPrintMode == kPrintActiveScreen);
    m_actPrintGroupBW->setChecked(m_pView->State().nPrintMode == kPrintGroupBlackAndWhite);
    m_actPrintGroupColor->setChecked(m_pView->State().nPrintMode == kPrintGroupColour);
    m_actAllScaleNotes->setChecked(m_pView->State().bShowInactive);
}

namespace {
// Copy, cut, paste, undo and the pane keys have no command here.
const QKeyCombination kDeadKeys[] = {Qt::CTRL | Qt::Key_C,      Qt::CTRL | Qt::Key_Insert, Qt::CTRL | Qt::Key_X,
                                     Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_V,      Qt::SHIFT | Qt::Key_Insert,
                                     Qt::CTRL | Qt::Key_Z,      Qt::ALT | Qt::Key_Backspace, Qt::Key_F6,
                                     Qt::SHIFT | Qt::Key_F6};

// Compares the key together with its exact modifiers, so Ctrl+Z is in the table but Ctrl+Shift+Z
// is not and passes through.
bool IsDeadKey(const QKeyEvent& key)
{
    // Qt marks keys of the number pad with an extra modifier. Removing it makes Shift+Delete on
    // the pad equal to the Shift+Delete in the table.
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    return std::find(std::begin(kDeadKeys), std::end(kDeadKeys), pressed) != std::end(kDeadKeys);
}
}  // namespace

// Does half of the work; eventFilter does the other half. To give one of these keys a command,
// first take it out of kDeadKeys: two active shortcuts with the same key in one window are
// ambiguous to Qt, and neither action would be triggered.
void CMainFrame::CreateDeadKeys()
{
    // The keys do nothing: each is a shortcut of the window without a
    // command, and no control of the window may claim it first (the filter).
    for (const QKeyCombination key : kDeadKeys) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(key));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    // Installed on the application, because the event goes to whichever control has the focus, and
    // a filter on the window alone would not see it. The filter therefore sees the events of all
    // windows and has to pick out its own.
    qApp->installEventFilter(this);
}

// Tests the event type and the object's kind before casting either. Comparing window() with this
// limits the effect to controls of the main window: a dialog is a window of its own, so Ctrl+V
// still pastes in its text fields.
bool CMainFrame::eventFilter(QObject* pObj, QEvent* pEvent)
{
    // A line edit claims Ctrl+V and the like before the window's shortcuts
    // are asked; here it is refused the claim, so the dead shortcut takes the
    // key.
    if (pEvent->type() == QEvent::ShortcutOverride && pObj->isWidgetType() &&
        static_cast<QWidget*>(pObj)->window() == this && IsDeadKey(*static_cast<QKeyEvent*>(pEvent))) {
        // Both steps count. Returning true keeps the event from the control, which would accept
        // it; leaving it ignored tells Qt that nobody claimed the key, so it goes on to the
        // shortcuts.
        pEvent->ignore();
        return true;
    }
    return QMainWindow::eventFilter(pObj, pEvent);
}

// Throws away the old entries and builds new ones from the list. It has to be called after each
// change of the list, because the entries carry positions in it, not file names.
void CMainFrame::UpdateRecentFileMenu(const CRecentFileList& list)
{
    for (QAction* a : m_recentActions) {
        m_pFileMenu->removeAction(a);
        // Deleted later and not at once, since this may be running inside the triggered signal of
        // one of these very actions, when choosing a file leads to a new list.
        a->deleteLater();
    }
    m_recentActions.clear();
    // Hidden, not removed, while there are entries, because the insertion below needs it in the
    // menu.
    m_actRecentPlaceholder->setVisible(list.IsEmpty());
    for (int i = 0; i < list.Size(); ++i) {
        auto* a = new QAction(list.MenuText(i), this);
        a->setToolTip(list[i]);
        // Emits the entry's position in the list as it was when the menu was built; with a list
        // changed since then, the number could mean another file.
        connect(a, &QAction::triggered, this, [this, i] { emit recentFileChosen(i); });
        // Inserting each entry directly before the placeholder keeps the list's order: after A the
        // menu reads A, placeholder; after B it reads A, B, placeholder.
        m_pFileMenu->insertAction(m_actRecentPlaceholder, a);
        m_recentActions.append(a);
    }
}

// Asks the function given to SetCanClose, if there is one; without one the window closes unasked.
// The test for an empty function comes first because calling an empty std::function throws.
void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    if (m_canClose && !m_canClose()) {
        // Ignoring the event is what keeps the window open; returning alone would not, as a close
        // event starts out accepted.
        pEvent->ignore();
        return;
    }
    pEvent->accept();
}
