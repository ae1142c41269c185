/*
 * Builds the main frame, the view, the About box, the help window and the Speed Trainer dialog
 * directly, without running the application, and compares their texts, shortcuts, tips and help
 * with literal values. Each test makes its own widgets on the stack, so no state passes from one
 * test to another. Menus are reduced to string lists by a helper and compared whole, which makes a
 * moved, added or renamed item fail. Actions and submenus are fetched by string keys, which must
 * stay in step with the frame.
 */
#include <QAction>
#include <QCheckBox>
#include <QSpinBox>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "ui/DlgSpeedTrainer.h"
#include "ui/Kivra01View.h"

namespace {
// Keeps menu order and writes a separator as "-". Hidden actions leave no entry, so the expected
// lists describe what a user can see. Texts stay raw, with the "&" mnemonics and any shortcut
// after a tab, as in "&Save\tCtrl+S".
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}
}  // namespace

TEST(Frame, MenusInTheirOrder)
{
    CMainFrame frame;
    const QList<QAction*> menus = frame.menuBar()->actions();
    // Must stop the test on failure, since the checks below index menus 0 to 4.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(MenuTexts(menus[0]->menu()),
              (QStringList{"&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "&Export...", "-", "Print",
                           "Print Preview", "-", "Set Printout Active Screen", "Set Printout Pattern Group B+W",
                           "Set Printout Pattern Group Color", "-", "Print Pattern Groups in the Current Key",
                           "Print Headings", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(MenuTexts(menus[1]->menu()),
              (QStringList{"&Scale Info", "All Scale Notes", "-", "Left-Handed Neck", "Interval Labels",
                           "Lowest Position", "German Note Names (H)", "-",
                           "Tuning\u2026", "Capo\u2026", "-", "Progress\u2026", "-", "Chords of the Key\u2026",
                           "Arpeggio Only"}));
    EXPECT_EQ(menus[2]->text(), "&Play");
    EXPECT_EQ(MenuTexts(menus[2]->menu()),
              (QStringList{QStringLiteral("Speed Trainer\u2026"), "Count-In", "Click on Every Step", "Drone",
                           "Play the Chord", "Check My Chord", QStringLiteral("Tuner\u2026"), "-", "Check My Playing", "Mute Guitar While Checking", "-", "Test Sound",
                           "-", "Keep a Practice Log", QStringLiteral("Quiz\u2026")}));
    EXPECT_EQ(MenuTexts(frame.Menu("drone")), (QStringList{"Off", "Key Note", "Key Note and Fifth"}));
    EXPECT_EQ(MenuTexts(frame.Menu("countIn")), (QStringList{"None", "1 Click", "2 Clicks", "3 Clicks", "4 Clicks",
                                                            "5 Clicks", "6 Clicks", "7 Clicks", "8 Clicks"}));
    EXPECT_EQ(MenuTexts(menus[3]->menu()), (QStringList{"&Guitar Neck", QStringLiteral("&Preferences\u2026")}));
    EXPECT_EQ(MenuTexts(menus[4]->menu()), (QStringList{"&Help Topics", "-", "&About Modora..."}));
    // New and the help mode are in neither the File nor the Help list above, so their shortcuts
    // are checked on the actions themselves.
    EXPECT_EQ(frame.Action("new")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(frame.Action("helpMode")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    EXPECT_EQ(frame.statusBar()->isVisible(), false);
}

TEST(Frame, PrintModesCarryOneCheckMark)
{
    CMainFrame frame;
    // The order matters because one frame goes through all the modes: mode 2 comes after mode 4,
    // so it has to clear the check mark that mode 4 set.
    const std::pair<QAction*, int> modes[] = {{frame.Action("printGroupBW"), 4}, {frame.Action("printMode2"), 2},
                                              {frame.Action("printGroupColor"), 5}, {frame.Action("printActiveScreen"), 0}};
    for (const auto& [act, mode] : modes) {
        act->trigger();
        EXPECT_EQ(frame.GetActiveView()->State().nPrintMode, mode);
        const int checks = int(frame.Action("printActiveScreen")->isChecked()) + int(frame.Action("printGroupBW")->isChecked()) +
                           int(frame.Action("printGroupColor")->isChecked());
        // Mode 2 has no check mark among these three actions, so the sum is 0 there and 1 for
        // modes 4, 5 and 0.
        EXPECT_EQ(checks, mode == 2 ? 0 : 1);
    }
}

TEST(Frame, ToolbarButtonsAndTips)
{
    CMainFrame frame;
    QStringList tips;
    // The lookup goes by object name, so the frame's toolbar must keep the name "toolbar".
    for (QAction* a : frame.findChild<QToolBar*>("toolbar")->actions())
        tips << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    EXPECT_EQ(tips, (QStringList{"Open", "Save", "-", "Print preview", "Print", "Scale info", "Config guitar",
                                 "View scale notes - 1 or all", "Help"}));
    for (QAction* a : frame.findChild<QToolBar*>("toolbar")->actions())
        if (!a->isSeparator())
            EXPECT_FALSE(a->icon().isNull());
}

TEST(Frame, EveryFormControlHasWhatsThisHelp)
{
    CKivra01View view;
    // The view is never shown, so isVisible() would be false for every child; isVisibleTo() asks
    // whether the child would appear along with the view. The search is recursive, and the parent
    // test narrows it to direct children.
    for (QWidget* w : view.findChildren<QWidget*>())
        if (w->isVisibleTo(&view) && w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w) &&
            w->parentWidget() == &view)
            EXPECT_FALSE(w->whatsThis().isEmpty()) << w->objectName().toStdString();
}

TEST(Frame, AboutBoxAndHelp)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Modora");
    QStringList texts;
    for (QLabel* l : about.findChildren<QLabel*>())
        texts << l->text();
    // Matches one label's entire text, not a part of it.
    EXPECT_TRUE(texts.contains("Modora Version 2.0"));
    EXPECT_EQ(about.findChildren<QPushButton*>().size(), 1);

    QWidget parent;
    ShowHelpWindow(&parent);
    auto* browser = parent.findChild<QTextBrowser*>("helpBrowser");
    // Ends the test before a null browser is dereferenced.
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("Scale Info"));
}

// The Play menu's items and the Speed Trainer dialog's controls explain
// themselves, and the guide describes them.
TEST(Frame, PlayPracticeHasWhatsThisHelpAndIsInTheGuide)
{
    CMainFrame frame;
    // Joins the count-in choices, "None" to "8 Clicks", with two single actions, so one loop
    // checks them all.
    for (QAction* a : frame.Menu("countIn")->actions() +
                          QList<QAction*>{frame.Action("speedTrainer"), frame.Action("clickEveryStep")})
        EXPECT_FALSE(a->whatsThis().isEmpty()) << a->text().toStdString();
    CDlgSpeedTrainer dlg(SpeedTrainer{});
    for (QWidget* w : dlg.findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QSpinBox*>(w))
            EXPECT_FALSE(w->whatsThis().isEmpty()) << w->metaObject()->className();

    QWidget parent;
    ShowHelpWindow(&parent);
    const QString guide = parent.findChild<QTextBrowser*>("helpBrowser")->toPlainText();
    // The search runs on plain text and is case-sensitive, so the guide must spell menu names and
    // command-line options exactly like this.
    for (const char* text : {"Speed Trainer", "Count-In", "Click on Every Step", "channel 10", "--tempo-step",
                             "--tempo-max", "--passes", "--count-in", "--click", "MusicXML export"})
        EXPECT_TRUE(guide.contains(QLatin1String(text))) << text;
}
