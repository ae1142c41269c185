// View > Lowest Position in the running program: the check mark kept in the
// preferences, the pattern list's "Open Position" entry, the neck's open
// strings, and a settings file that stays as it was.
#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "document/Preferences.h"
#include "support/FormControls.h"

namespace {
void Pick(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}
}  // namespace

TEST_F(App, LowestPositionOffersTheOpenPosition)
{
    CKivra01App& app = Run();
    CMainFrame* frame = app.GetMainFrame();
    auto* act = frame->Action("lowestPosition");
    ASSERT_NE(act, nullptr);
    EXPECT_FALSE(act->isChecked());
    CKivra01View& view = *app.GetView();
    QComboBox* key = FormList(view, "key");
    QComboBox* pattern = FormList(view, "pattern");
    ASSERT_TRUE(key && pattern);
    Pick(key, 4);  // E
    Pick(pattern, 3);  // CAGED 4
    EXPECT_EQ(view.State().nFretOffset, 18);
    EXPECT_EQ(pattern->count(), 14);

    act->trigger();
    EXPECT_EQ(view.State().nFretOffset, 6);
    ASSERT_EQ(pattern->count(), 15);
    EXPECT_EQ(pattern->itemText(14), QStringLiteral("Open Position"));
    EXPECT_EQ(pattern->currentIndex(), 3);
    Pick(pattern, 14);
    EXPECT_TRUE(ShowsOpenPosition(view.State()));
    EXPECT_TRUE(view.NeckView().Neck().Cell(5, 0).m_bShown);  // the low E open
    EXPECT_TRUE(view.NeckView().Neck().OpenStringNotes());
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_EQ(profile.value("Preferences/LowestPosition").toString(), "true");
    }
    // The settings file keeps the pattern and its place: CAGED 4, its
    // place the lowest one once the option was on.
    EXPECT_EQ(app.GetDocument().m_nPatternSel, 3);
    EXPECT_EQ(app.GetDocument().m_nFretOffset, 6);

    act->trigger();
    EXPECT_EQ(pattern->count(), 14);
    EXPECT_EQ(pattern->currentIndex(), 3);
    EXPECT_EQ(view.State().nFretOffset, 18);
    EXPECT_FALSE(view.NeckView().Neck().Cell(5, 0).m_bShown);
}
