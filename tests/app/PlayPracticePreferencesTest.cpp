// The Play menu's aids: off on a first start; the count-in, the click and
// the Speed Trainer dialog's values kept in the profile's preferences and
// shown again at the next start; the settings file never hears of them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "document/Preferences.h"
#include "ui/DlgSpeedTrainer.h"

TEST_F(App, PlayPracticeIsKeptInThePreferencesNotInTheSettingsFile)
{
    CKivra01App& app = Run();
    CMainFrame* frame = app.GetMainFrame();
    EXPECT_EQ(app.GetPreferences().practice, PlayPractice{});
    EXPECT_TRUE(frame->Action(QStringLiteral("countIn%1").arg(0))->isChecked());
    EXPECT_FALSE(frame->Action("clickEveryStep")->isChecked());
    const QByteArray before = app.GetDocument().Serialize();

    frame->Action(QStringLiteral("countIn%1").arg(4))->trigger();  // 4 Clicks
    frame->Action("clickEveryStep")->trigger();
    // The dialog, answered as the user does: trainer on, 4 BPM every 3 passes up to 180.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CDlgSpeedTrainer*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<QCheckBox*>("on")->setChecked(true);
        dlg->findChild<QSpinBox*>("step")->setValue(4);
        dlg->findChild<QSpinBox*>("passes")->setValue(3);
        dlg->findChild<QSpinBox*>("max")->setValue(180);
        dlg->accept();
    });
    frame->Action("speedTrainer")->trigger();
    const PlayPractice expected{4, true, {true, 4, 3, 180}};
    EXPECT_EQ(app.GetPreferences().practice, expected);
    EXPECT_EQ(app.GetDocument().Serialize(), before);
    EXPECT_FALSE(app.GetDocument().IsModified());
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_EQ(profile.value("Preferences/CountIn").toInt(), 4);
        EXPECT_EQ(profile.value("Preferences/ClickEveryStep").toString(), "true");
        EXPECT_EQ(profile.value("Preferences/SpeedTrainer").toString(), "true");
        EXPECT_EQ(profile.value("Preferences/TrainerStepBpm").toInt(), 4);
        EXPECT_EQ(profile.value("Preferences/TrainerPassesPerStep").toInt(), 3);
        EXPECT_EQ(profile.value("Preferences/TrainerMaxBpm").toInt(), 180);
    }

    ASSERT_TRUE(Close());
    CKivra01App& again = Run();
    EXPECT_EQ(again.GetPreferences().practice, expected);
    EXPECT_TRUE(again.GetMainFrame()->Action(QStringLiteral("countIn%1").arg(4))->isChecked());
    EXPECT_TRUE(again.GetMainFrame()->Action("clickEveryStep")->isChecked());
    // Cancel keeps the values.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CDlgSpeedTrainer*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->findChild<QSpinBox*>("passes")->value(), 3);
        dlg->findChild<QCheckBox*>("on")->setChecked(false);
        dlg->reject();
    });
    again.GetMainFrame()->Action("speedTrainer")->trigger();
    EXPECT_TRUE(again.GetPreferences().practice.trainer.bOn);
}

// Values this program would not write keep their defaults.
TEST_F(App, StoredPlayPracticeOutOfRangeKeepsTheDefaults)
{
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        profile.setValue("Preferences/CountIn", 9);
        profile.setValue("Preferences/TrainerStepBpm", 0);
        profile.setValue("Preferences/TrainerPassesPerStep", "many");
        profile.setValue("Preferences/TrainerMaxBpm", 601);
    }
    Preferences prefs;
    QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
    prefs.Read(profile);
    EXPECT_EQ(prefs.practice, PlayPractice{});
}

// The count-in as stored: 0 to 8 clicks, the values of older versions (0, 2
// and 4) meaning what they meant; anything else reads as none. The menu
// checks the entry it names.
TEST_F(App, StoredCountInReadsAsNoneToEightClicks)
{
    struct Row {
        QVariant stored;
        int nClicks;
        const char* menu;
    };
    const Row rows[] = {{0, 0, "None"},     {1, 1, "1 Click"},  {2, 2, "2 Clicks"}, {3, 3, "3 Clicks"},
                        {4, 4, "4 Clicks"}, {8, 8, "8 Clicks"}, {9, 0, "None"},     {-1, 0, "None"},
                        {"six", 0, "None"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored.toString().toStdString());
        {
            QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
            profile.setValue("Preferences/CountIn", r.stored);
        }
        CKivra01App& app = Run();
        EXPECT_EQ(app.GetPreferences().practice.nCountIn, r.nClicks);
        QStringList checked;
        for (QAction* a : app.GetMainFrame()->Menu("countIn")->actions())
            if (a->isChecked())
                checked << a->text();
        EXPECT_EQ(checked, QStringList{QString::fromLatin1(r.menu)});
        ASSERT_TRUE(Close());
    }
}
