// The program's preferences: off on a first run, changed by their menu
// items, kept in the profile's "Preferences" group, read again at the next
// start and used by the printout.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <gtest/gtest.h>
#include <set>

#include "app/AppFixture.h"
#include "app/MainFrame.h"
#include "ui/ScaleInfoDialog.h"
#include "support/FormControls.h"
#include "document/Preferences.h"

// Takes preferences from a menu item or check box through the running program into an INI profile
// and back at the next start. One test also watches a preference change the printed necks, and
// another feeds the reader hand-written values without starting the program. The profile is opened
// in short scopes of its own, apart from the program's settings object, so the checks see what was
// really stored. Where a restart is tested, Close comes before the second Run.
TEST_F(App, PrintPreferencesAreOffUntilTheirMenuItemsAreCheckedAndThenKept)
{
    CKivra01App& app = Run();
    CMainFrame* frame = app.GetMainFrame();
    EXPECT_EQ(app.GetPreferences(), Preferences{});
    EXPECT_FALSE(frame->Action("printGroupsInKey")->isChecked());
    EXPECT_FALSE(frame->Action("printHeadings")->isChecked());
    EXPECT_TRUE(frame->Menu("file")->actions().contains(frame->Action("printGroupsInKey")));
    EXPECT_TRUE(frame->Menu("file")->actions().contains(frame->Action("printHeadings")));

    // The sheet follows the key on screen once the item is checked.
    CKivra01View* view = app.GetView();
    // Setting the index from code does not send activated, which Qt keeps for a user's choice, so
    // the signal is emitted by hand.
    FormList(*view, "key")->setCurrentIndex(4);  // E, as the user picks it
    emit FormList(*view, "key")->activated(4);
    view->Printing().SetPrintMode(4);
    // Collects the labels shown on the first neck of the printout. The callback runs for later
    // necks as well, but bFirst is cleared after the first one, so they add nothing. The set drops
    // repeats of a note on other strings and frets and makes the order of the cells irrelevant.
    auto firstLabels = [view] {
        std::set<std::string> labels;
        bool bFirst = true;
        view->Printing().PreparePrintNecks(760, 980, [&](CGuitarNeck& neck) {
            for (int row = 0; row < 6 && bFirst; ++row)
                for (int f = 1; f <= neck.NumFrets(); ++f)
                    if (neck.Cell(row, f).m_bShown)
                        labels.insert(neck.Cell(row, f).m_strLabel);
            bFirst = false;
        });
        return labels;
    };
    // With the item unchecked the sheet shows the notes of G major although E is chosen; once it
    // is checked, the same call must give E major with its four sharps.
    EXPECT_EQ(firstLabels(), (std::set<std::string>{"G", "A", "B", "C", "D", "E", "F#"}));
    frame->Action("printGroupsInKey")->trigger();
    frame->Action("printHeadings")->trigger();
    EXPECT_TRUE(app.GetPreferences().bGroupSheetInCurrentKey);
    EXPECT_TRUE(app.GetPreferences().bPrintHeadings);
    EXPECT_EQ(firstLabels(), (std::set<std::string>{"E", "F#", "G#", "A", "B", "C#", "D#"}));
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_TRUE(profile.value("Preferences/GroupSheetInCurrentKey").toBool());
        EXPECT_TRUE(profile.value("Preferences/PrintHeadings").toBool());
    }
    // Switched off again so that the restart has one stored true and one stored false to bring
    // back.
    frame->Action("printHeadings")->trigger();
    EXPECT_TRUE(Close());

    CKivra01App& again = Run();
    EXPECT_TRUE(again.GetPreferences().bGroupSheetInCurrentKey);
    EXPECT_FALSE(again.GetPreferences().bPrintHeadings);
    EXPECT_TRUE(again.GetMainFrame()->Action("printGroupsInKey")->isChecked());
    EXPECT_FALSE(again.GetMainFrame()->Action("printHeadings")->isChecked());
}

TEST_F(App, StoredPreferencesThatAreNotSwitchesKeepTheDefaults)
{
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        // A plain QVariant::toBool would turn this word into true, as it does any text other than
        // empty, "0" or "false". Read must instead leave the default, false, while "1" in the next
        // entry counts as on.
        profile.setValue("Preferences/GroupSheetInCurrentKey", "sometimes");
        profile.setValue("Preferences/PrintHeadings", "1");
    }
    Preferences prefs;
    QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
    prefs.Read(profile);
    EXPECT_FALSE(prefs.bGroupSheetInCurrentKey);
    EXPECT_TRUE(prefs.bPrintHeadings);
}

// The Scale Info window's check box: on at first, kept in the profile when
// the user switches it, and the next window (in this run or the next) opens
// as it was left.
TEST_F(App, TheScaleInfoModeLinesSwitchIsKept)
{
    CKivra01App& app = Run();
    EXPECT_TRUE(app.GetPreferences().bScaleInfoModeLines);
    CKivra01View* view = app.GetView();
    FormList(*view, "mode")->setCurrentIndex(1);  // Dorian
    // The handler is called directly, because changing the index from code is not a user's choice.
    view->OnSelendokMode();
    app.GetMainFrame()->Action("scaleInfo")->trigger();
    CScaleInfoDialog* pDlg = view->ScaleInfo().Dialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->findChild<QCheckBox*>(QStringLiteral("modeLines"))->isChecked());
    EXPECT_EQ(pDlg->Text().strModeTitle, QStringLiteral("D Dorian"));
    pDlg->findChild<QCheckBox*>(QStringLiteral("modeLines"))->click();
    EXPECT_FALSE(app.GetPreferences().bScaleInfoModeLines);
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_EQ(profile.value("Preferences/ScaleInfoModeLines").toString(), "false");
    }
    pDlg->close();
    // No event loop is running here to carry out deferred deletions, so those posted by closing
    // the window are flushed before it is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.GetMainFrame()->Action("scaleInfo")->trigger();
    pDlg = view->ScaleInfo().Dialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_FALSE(pDlg->findChild<QCheckBox*>(QStringLiteral("modeLines"))->isChecked());
    // With the switch off the mode title is empty, though Dorian is still the chosen mode.
    EXPECT_TRUE(pDlg->Text().strModeTitle.isEmpty());

    // Should closing ask about the changed document, No lets it go on without saving.
    m_answer = MessageAnswer::No;
    ASSERT_TRUE(Close());
    CKivra01App& again = Run();
    EXPECT_FALSE(again.GetPreferences().bScaleInfoModeLines);
    again.GetMainFrame()->Action("scaleInfo")->trigger();
    ASSERT_NE(again.GetView()->ScaleInfo().Dialog(), nullptr);
    EXPECT_FALSE(again.GetView()->ScaleInfo().Dialog()->findChild<QCheckBox*>(QStringLiteral("modeLines"))->isChecked());
}
