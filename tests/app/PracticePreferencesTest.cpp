// The practice aids' check marks: off on a first start, stored in the
// profile's preferences when toggled, and shown again at the next start.
#include <QAction>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "document/Preferences.h"

// Switches two neck display aids on through their menu actions and follows the choice to the neck
// on screen, the profile on disk and a second start. The document is serialized before and after
// the toggles and must come out byte for byte the same, so the aids never travel with a saved
// file. The first run has to close before the second starts, since that one must take its state
// from the profile.
TEST_F(App, PracticeAidsAreKeptInThePreferencesNotInTheSettingsFile)
{
    CKivra01App& app = Run();
    CMainFrame* frame = app.GetMainFrame();
    EXPECT_FALSE(frame->Action("leftHanded")->isChecked());
    EXPECT_FALSE(frame->Action("intervalLabels")->isChecked());
    EXPECT_FALSE(app.GetView()->NeckView().Neck().LeftHanded());
    const QByteArray before = app.GetDocument().Serialize();

    frame->Action("leftHanded")->trigger();
    frame->Action("intervalLabels")->trigger();
    EXPECT_TRUE(app.GetView()->NeckView().Neck().LeftHanded());
    EXPECT_TRUE(app.GetView()->NeckView().Neck().IntervalLabels());
    EXPECT_EQ(app.GetDocument().Serialize(), before);
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_EQ(profile.value("Preferences/LeftHanded").toString(), "true");
        EXPECT_EQ(profile.value("Preferences/IntervalLabels").toString(), "true");
    }

    ASSERT_TRUE(Close());
    CKivra01App& again = Run();
    EXPECT_TRUE(again.GetMainFrame()->Action("leftHanded")->isChecked());
    EXPECT_TRUE(again.GetMainFrame()->Action("intervalLabels")->isChecked());
    EXPECT_TRUE(again.GetView()->NeckView().Neck().LeftHanded());
    // A second trigger unchecks the item, so neck and preferences must both follow downwards too.
    again.GetMainFrame()->Action("intervalLabels")->trigger();
    EXPECT_FALSE(again.GetView()->NeckView().Neck().IntervalLabels());
    EXPECT_FALSE(again.GetPreferences().bIntervalLabels);
}
