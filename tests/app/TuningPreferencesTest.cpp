// The guitar in the program's preferences: the tuning kept as its text and
// the capo as a number in the profile, never in the settings file; a stored
// guitar is on the neck at start; View > Tuning and View > Capo are there
// with their help.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/MainFrame.h"
#include "document/Preferences.h"

TEST_F(App, TheTuningAndCapoAreKeptAsTextAndNumberAndBadOnesKeepTheDefaults)
{
    Tuning dropD;
    std::string why;
    ASSERT_TRUE(ParseTuning("D2 A2 D3 G3 B3 E4", dropD, why));
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        Preferences prefs;
        prefs.tuning = dropD;
        prefs.nCapo = 5;
        prefs.Write(profile);
    }
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_EQ(profile.value("Preferences/Tuning").toString(), QStringLiteral("D2 A2 D3 G3 B3 E4"));
        EXPECT_EQ(profile.value("Preferences/Capo").toInt(), 5);
        Preferences prefs;
        prefs.Read(profile);
        EXPECT_EQ(prefs.tuning, dropD);
        EXPECT_EQ(prefs.nCapo, 5);
    }
    // The last one reads, but its highest string passes G9 (127) at fret 24.
    for (const auto& [tuning, capo] :
         {std::pair{"E2 A2 Q3", "13"}, {"", "-1"}, {"E2 A2 D3", "two"}, {"E2 A2 D3 G#7", "0"}}) {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        profile.setValue("Preferences/Tuning", tuning);
        profile.setValue("Preferences/Capo", capo);
        Preferences prefs;
        prefs.Read(profile);
        EXPECT_TRUE(prefs.tuning.IsStandard()) << tuning;
        EXPECT_EQ(prefs.nCapo, 0) << capo;
    }
}

TEST_F(App, AStoredSevenStringWithACapoIsOnTheNeckAtStart)
{
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        profile.setValue("Preferences/Tuning", "B1 E2 A2 D3 G3 B3 E4");
        profile.setValue("Preferences/Capo", 2);
    }
    CKivra01App& app = Run();
    CKivra01View* view = app.GetView();
    EXPECT_EQ(view->NeckView().Neck().StringCount(), 7);
    EXPECT_EQ(view->NeckView().Neck().Capo(), 2);
    EXPECT_TRUE(view->NeckView().Neck().NamesAtNut());
    EXPECT_EQ(view->NeckView().Neck().OpenName(6), "B1");
    EXPECT_EQ(view->State().tuning.StringCount(), 7);
    // Every marked note lies on one of the seven strings at or above the capo.
    int marked = 0;
    for (int row = 0; row < kMaxNeckStrings; ++row)
        for (int f = 1; f <= kMaxNeckFrets; ++f)
            if (view->NeckView().Neck().Cell(row, f).m_bShown) {
                ++marked;
                EXPECT_LT(row, 7);
                EXPECT_GE(f, 2);
            }
    EXPECT_GT(marked, 0);

    CMainFrame* frame = app.GetMainFrame();
    for (QAction* act : {frame->Action("tuning"), frame->Action("capo")}) {
        EXPECT_FALSE(act->whatsThis().isEmpty());
        bool bInView = false;
        for (QAction* menu : frame->menuBar()->actions())
            if (menu->text() == QStringLiteral("&View"))
                bInView = menu->menu()->actions().contains(act);
        EXPECT_TRUE(bInView) << act->text().toStdString();
    }
    EXPECT_EQ(frame->Action("tuning")->text(), QStringLiteral("Tuning\u2026"));
    EXPECT_EQ(frame->Action("capo")->text(), QStringLiteral("Capo\u2026"));
}
