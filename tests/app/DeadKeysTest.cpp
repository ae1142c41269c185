// Copy, cut, paste, undo and F6 do nothing anywhere in the main window, the
// tempo box included.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/MainFrame.h"
#include "support/FormControls.h"

// Each pass first sets up a state in which a working key would leave a trace. The selected "96"
// would be lost to a cut or paste, the clipboard's "300" would give way to a copy or cut, and an
// undo would take the typing back.
TEST_F(App, EditKeysDoNothingInTheTempoBox)
{
    CKivra01App& app = Run();
    CMainFrame* frame = app.GetMainFrame();
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QLineEdit* bpm = FormControl<QLineEdit>(*app.GetView(), "bpm");
    struct Case {
        const char* what;
        QKeyCombination key;
    };
    const Case cases[] = {
        {"Ctrl+V", Qt::CTRL | Qt::Key_V}, {"Ctrl+X", Qt::CTRL | Qt::Key_X},     {"Ctrl+C", Qt::CTRL | Qt::Key_C},
        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z}, {"Shift+Insert", Qt::SHIFT | Qt::Key_Insert}, {"F6", Qt::Key_F6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bpm->setFocus();
        // A typed tempo gives undo something to take back.
        bpm->selectAll();
        QTest::keyClicks(bpm, "96");
        // Cleared after the typing, so that the last check speaks of the tested key alone.
        app.GetDocument().SetModifiedFlag(false);
        // Typing leaves nothing selected, and copy and cut need a selection to act on.
        bpm->selectAll();
        QApplication::clipboard()->setText("300");
        const QByteArray doc = app.GetDocument().Serialize();

        QTest::keyClick(bpm, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(bpm->text(), "96");
        EXPECT_EQ(QApplication::clipboard()->text(), "300");
        EXPECT_EQ(app.GetDocument().Serialize(), doc);
        EXPECT_FALSE(app.GetDocument().IsModified());
    }
}
