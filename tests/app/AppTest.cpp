/*
 * Drives the program in-process through start-up, opening, saving, New, closing and the hand-over
 * from a second start, then checks the document, the form, the recent list and the messages shown.
 * A test first writes the settings files it needs into the fixture's folder, then calls Run, which
 * builds the program and lets its queued start-up work finish. Questions are answered from
 * m_answer, so it must be set before the action that asks. Runs within one test share a profile,
 * which is how the recent files carry over.
 */
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/MainFrame.h"
#include "support/FormControls.h"

TEST_F(App, FirstRunOpensDefaultKvrOfTheStartingFolder)
{
    CKivra01Doc stored;
    stored.m_nKey = 5;
    WriteSettings(Path("default.kvr"), stored);
    CKivra01App& app = Run();
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(app.GetDocument().GetTitle(), "default.kvr");
    EXPECT_EQ(app.GetView()->State().nKey, 5);
    EXPECT_EQ(app.Files().Recent()[0], Path("default.kvr"));
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), "Modora 2.0");
    EXPECT_FALSE(app.GetMainFrame()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(App, FirstRunWithoutDefaultKvrSaysSoOnceAndStartsUntitled)
{
    CKivra01App& app = Run();
    // An assertion that stops the test, because the next lines index the first message.
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains("default.kvr"));
    EXPECT_TRUE(m_messages[0].contains("Cannot find"));
    EXPECT_EQ(app.GetDocument().GetTitle(), "Untitled");
    EXPECT_TRUE(app.GetDocument() == CKivra01Doc());
    EXPECT_TRUE(app.Files().Recent().IsEmpty());
    EXPECT_TRUE(app.GetMainFrame()->Action("recentPlaceholder")->isVisible());
    EXPECT_FALSE(app.GetMainFrame()->Action("recentPlaceholder")->isEnabled());
}

// Run destroys the previous program before building the next, so a reference from an earlier Run
// is dead after a later one. Only the profile and the files in the folder link the three starts.
TEST_F(App, ASecondRunReopensTheFileUsedLastAndACommandLineFileWins)
{
    CKivra01Doc a;
    a.m_nKey = 3;
    CKivra01Doc b;
    b.m_nKey = 9;
    WriteSettings(Path("a.kvr"), a);
    WriteSettings(Path("b.kvr"), b);
    Run(Path("a.kvr"));
    EXPECT_TRUE(Close());
    CKivra01App& again = Run();
    EXPECT_EQ(again.GetDocument().GetTitle(), "a.kvr");
    EXPECT_EQ(again.GetView()->State().nKey, 3);
    EXPECT_TRUE(Close());
    // Cleared here so that the final check covers the third start alone.
    m_messages.clear();
    CKivra01App& third = Run(Path("b.kvr"));
    EXPECT_EQ(third.GetDocument().GetTitle(), "b.kvr");
    EXPECT_EQ(third.GetView()->State().nKey, 9);
    // default.kvr was named on the first run and stays behind the files used.
    EXPECT_EQ(third.Files().Recent().Paths(), (QStringList{Path("b.kvr"), Path("a.kvr"), Path("default.kvr")}));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(App, NewKeepsTheSettingsOrReloadsTheFileUsedLast)
{
    CKivra01App& app = Run();
    CKivra01View* view = app.GetView();
    // Setting the value from code does not emit the slider's release signal, so the test calls the
    // release handler itself to carry 150 into the document.
    FormControl<QSlider>(*view, "tempo")->setValue(150);
    view->OnReleasedCaptureTempo();
    m_answer = MessageAnswer::No;
    app.Files().OnFileNew();
    Settle();
    EXPECT_EQ(app.GetDocument().GetTitle(), "Untitled");
    EXPECT_EQ(app.GetDocument().m_nBPM, 150);
    EXPECT_FALSE(app.GetDocument().IsModified());

    // The chosen name has no extension; the save adds .kvr, as the path check shows.
    app.Files().SetFileNamePrompt([this](bool) { return Path("saved"); });
    ASSERT_TRUE(app.Files().OnFileSaveAs());
    EXPECT_EQ(app.GetDocument().GetPathName(), Path("saved.kvr"));
    FormControl<QSlider>(*view, "tempo")->setValue(300);
    view->OnReleasedCaptureTempo();
    m_messages.clear();
    // Now a file has been used, so New reloads it: the answer No drops 300 and the slider returns
    // to the saved 150. Before the save, with no recent file, New kept the current settings.
    app.Files().OnFileNew();
    Settle();
    EXPECT_EQ(m_messages, QStringList{"Save changes to saved.kvr?"});
    EXPECT_EQ(app.GetDocument().GetTitle(), "saved.kvr");
    EXPECT_EQ(FormControl<QSlider>(*view, "tempo")->value(), 150);
}

// The release handler alone, without moving the slider, is enough to make closing ask. Cancel
// keeps the window open; No lets it close.
TEST_F(App, ClosingAfterAChangeAsksToSave)
{
    CKivra01App& app = Run();
    m_messages.clear();
    app.GetView()->OnReleasedCaptureTempo();
    m_answer = MessageAnswer::Cancel;
    EXPECT_FALSE(Close());
    EXPECT_EQ(m_messages, QStringList{"Save changes to Untitled?"});
    m_answer = MessageAnswer::No;
    EXPECT_TRUE(Close());
}

TEST_F(App, RecentFilesNewestFirstWithoutDuplicatesAtMostFour)
{
    for (const char* name : {"1.kvr", "2.kvr", "3.kvr", "4.kvr", "5.kvr"})
        WriteSettings(Path(name), CKivra01Doc());
    CKivra01App& app = Run();
    // After 1, 2, 3 the list is 3, 2, 1. Opening 2 again moves it to the front, giving 2, 3, 1;
    // then 4 gives 4, 2, 3, 1, and 5 pushes out 1, leaving 5, 4, 2, 3.
    for (const char* name : {"1.kvr", "2.kvr", "3.kvr", "2.kvr", "4.kvr", "5.kvr"})
        app.Files().OpenDocumentFile(Path(name));
    EXPECT_EQ(app.Files().Recent().Paths(),
              (QStringList{Path("5.kvr"), Path("4.kvr"), Path("2.kvr"), Path("3.kvr")}));
    QMenu* file = app.GetMainFrame()->Menu("file");
    QStringList texts;
    for (QAction* a : file->actions())
        if (a->text().startsWith('&') && a->text()[1].isDigit())
            texts << a->text();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts[0].startsWith("&1 "));
    // Three characters for the "&1 " prefix, and at most 30 for the shown name.
    EXPECT_LE(texts[0].size(), 3 + 30);
    QFile::remove(Path("4.kvr"));
    m_messages.clear();
    // The index counts from zero, so 1 is 4.kvr, just deleted. The failed open gives one message
    // and drops that entry, leaving the others in order.
    app.Files().OnOpenRecentFile(1);
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(app.Files().Recent().Paths(), (QStringList{Path("5.kvr"), Path("2.kvr"), Path("3.kvr")}));
}

TEST_F(App, ARefusedOpenAndAFailedSaveChangeNothingTheyMustNot)
{
    CKivra01Doc stored;
    stored.m_nKey = 2;
    WriteSettings(Path("good.kvr"), stored);
    QFile bad(Path("bad.kvr"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(50, '\1'));
    bad.close();
    CKivra01App& app = Run(Path("good.kvr"));
    app.GetView()->OnReleasedCaptureTempo();  // modified
    // Taken after the change, so the comparison proves that the refused open kept the unsaved
    // state too.
    const QByteArray before = app.GetDocument().Serialize();
    m_messages.clear();
    m_answer = MessageAnswer::No;
    EXPECT_FALSE(app.Files().OpenDocumentFile(Path("bad.kvr")));
    // The last message is checked because the question about saving the modified document may come
    // before the refusal.
    EXPECT_TRUE(m_messages.last().startsWith("Unexpected file format."));
    EXPECT_EQ(app.GetDocument().Serialize(), before);
    EXPECT_EQ(app.GetDocument().GetTitle(), "good.kvr");
    EXPECT_EQ(FormList(*app.GetView(), "key")->currentIndex(), 2);

    // A save onto a folder fails and keeps the document modified with its path.
    QDir(m_dir.path()).mkdir("folder.kvr");
    // Set again so that the check after the failed save does not depend on what the refused open
    // left in the flag.
    app.GetDocument().SetModifiedFlag();
    app.Files().SetFileNamePrompt([this](bool) { return Path("folder.kvr"); });
    EXPECT_FALSE(app.Files().OnFileSaveAs());
    EXPECT_TRUE(app.GetDocument().IsModified());
    EXPECT_EQ(app.GetDocument().GetPathName(), Path("good.kvr"));
}

TEST_F(App, ASecondStartHandsItsFileToTheRunningProgram)
{
    CKivra01Doc stored;
    stored.m_nKey = 11;
    WriteSettings(Path("lesson.kvr"), stored);
    CKivra01App& app = Run({}, true);

    // Garbage and an overlong line are ignored.
    for (const QByteArray& junk : {QByteArray("\xff\xfe not a path\n"), QByteArray(100000, 'x')}) {
        QLocalSocket s;
        s.connectToServer(m_socketPath);
        ASSERT_TRUE(s.waitForConnected(1000));
        s.write(junk);
        s.waitForBytesWritten(1000);
        // Both ends of the socket live in this thread, so the program reads the junk only when
        // events are processed here.
        Settle();
    }
    EXPECT_EQ(app.GetDocument().GetTitle(), "Untitled");

    // The second start finds the socket in its private runtime folder.
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(MODORA_BINARY), {Path("lesson.kvr")});
    QElapsedTimer wait;
    wait.start();
    // The running program takes the file in this process's event loop, so the test must keep
    // processing events; simply blocking on the second process would starve the hand-over. The
    // loop gives up after 15 seconds.
    while (app.GetDocument().GetTitle() != "lesson.kvr" && wait.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    second.waitForFinished(5000);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(app.GetDocument().GetTitle(), "lesson.kvr");
    EXPECT_EQ(app.GetView()->State().nKey, 11);
}
