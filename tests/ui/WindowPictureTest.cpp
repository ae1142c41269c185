// The README's picture of the main window, drawn by the program itself:
//   MODORA_WINDOW_PICTURE=docs/window.png build/tests/test_ui --gtest_filter=WindowPicture.*
// writes the window as it shows maximised on a 1280 x 800 desktop, with the
// settings a first start has. Without the variable there is nothing to do.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "playback/MidiOut.h"
#include "ui/Kivra01View.h"

TEST(WindowPicture, WritesTheMaximisedWindow)
{
    const QString path = qEnvironmentVariable("MODORA_WINDOW_PICTURE");
    if (path.isEmpty())
        GTEST_SKIP() << "MODORA_WINDOW_PICTURE names no picture to write";
    auto log = std::make_shared<std::vector<std::uint32_t>>();
    SetMidiOutFactory([log] { return std::make_unique<CRecordingMidiOut>(log); });
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Ok; });
    CKivra01Doc doc;
    CMainFrame frame;
    frame.GetActiveView()->SetDocument(&doc);
    frame.GetActiveView()->OnInitialUpdate();
    frame.resize(1280, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(path));
    SetMessageHandler({});
    SetMidiOutFactory({});
}
