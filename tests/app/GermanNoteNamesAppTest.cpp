// View > German Note Names in the running program: the neck on screen and
// its printout write H for B; the settings file and the check mark's
// preference as for every practice aid.
#include <QAction>
#include <QSettings>
#include <gtest/gtest.h>
#include <set>

#include "app/AppFixture.h"

namespace {
// The labels of the shown notes of a neck.
std::set<std::string> ShownLabels(const CGuitarNeck& neck)
{
    std::set<std::string> labels;
    for (int row = 0; row < neck.StringCount(); ++row)
        for (int f = 1; f <= neck.NumFrets(); ++f)
            if (neck.Cell(row, f).m_bShown)
                labels.insert(neck.Cell(row, f).m_strLabel);
    return labels;
}
}  // namespace

TEST_F(App, GermanNoteNamesOnTheScreenAndThePrintout)
{
    CKivra01App& app = Run();
    auto* act = app.GetMainFrame()->Action("germanNoteNames");
    ASSERT_NE(act, nullptr);
    EXPECT_FALSE(act->isChecked());  // the tests run in English
    CKivra01View& view = *app.GetView();
    // C major's first pattern, names shown: B among them.
    EXPECT_TRUE(ShownLabels(view.NeckView().Neck()).count("B"));
    const QByteArray before = app.GetDocument().Serialize();

    act->trigger();
    std::set<std::string> screen = ShownLabels(view.NeckView().Neck());
    EXPECT_TRUE(screen.count("H"));
    EXPECT_FALSE(screen.count("B"));
    std::set<std::string> printed;
    view.Printing().PreparePrintNecks(760, 980, [&](CGuitarNeck& neck) { printed = ShownLabels(neck); });
    EXPECT_EQ(printed, screen);
    EXPECT_EQ(app.GetDocument().Serialize(), before);
    {
        QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
        EXPECT_EQ(profile.value("Preferences/GermanNoteNames").toString(), "true");
    }
    act->trigger();
    EXPECT_TRUE(ShownLabels(view.NeckView().Neck()).count("B"));
    EXPECT_FALSE(ShownLabels(view.NeckView().Neck()).count("H"));
}
