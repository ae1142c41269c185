// Play > "Play the Chord" strums the chosen chord: with no chord chosen it is
// unavailable, and its What's This says where a chord is chosen.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/AppFixture.h"

namespace {
// The menu that holds the action, by its title without the mnemonic.
QString MenuOf(CMainFrame& frame, const QAction* pAction)
{
    for (QAction* top : frame.menuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(const_cast<QAction*>(pAction)))
            return top->menu()->title().remove(QLatin1Char('&'));
    return {};
}
}  // namespace

TEST_F(App, PlayTheChordIsAvailableOnlyWithAChordChosen)
{
    CKivra01App& app = Run();
    CMainFrame& frame = *app.GetMainFrame();
    // Play the Chord strums the chord, Check My Chord listens for it.
    for (const char* name : {"playChord", "checkChord"}) {
        SCOPED_TRACE(name);
        QAction* pAction = frame.Action(name);
        EXPECT_FALSE(pAction->isEnabled()) << "no chord is chosen at start";

        app.ShowChord(4, false, false);  // V
        EXPECT_TRUE(pAction->isEnabled());
        app.ShowChord(1, true, false);  // ii7
        EXPECT_TRUE(pAction->isEnabled());
        app.GetView()->Dialogs().ChooseChord(-1, false);
        EXPECT_FALSE(pAction->isEnabled());

        // Where to choose one: the menu and the item, as the menus name them.
        const QString where = MenuOf(frame, frame.Action("chords")) + QStringLiteral(" > ") + frame.Action("chords")->text();
        EXPECT_EQ(where, QStringLiteral("View > Chords of the Key\u2026"));
        EXPECT_TRUE(pAction->whatsThis().contains(QStringLiteral("choose one in ") + where))
            << pAction->whatsThis().toStdString();
    }
}
