// The captions the desktop shows are exactly the windows' own titles: the
// platform adds nothing (no application display name after them).
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

#include "app/AboutDlg.h"
#include "app/AppFixture.h"
#include "app/MainFrame.h"
#include "ui/DlgConfig.h"

namespace {
using Reader = std::function<QString(QWidget*)>;

// Shows the program's five kinds of window and reads each one's caption as
// the platform has it.
std::map<std::string, std::string> ReadCaptions(CKivra01App& app, const Reader& read)
{
    std::map<std::string, std::string> seen;
    auto note = [&](const char* what, QWidget* w) {
        QTest::qWait(20);
        seen[what] = read(w).toStdString();
    };
    CMainFrame* frame = app.GetMainFrame();
    note("main", frame);
    CAboutDlg about(frame);
    about.show();
    note("about", &about);
    CDlgConfig config(LooksOf(*app.GetView()->GetDocument()), 12, frame);
    config.show();
    note("config", &config);
    app.GetView()->ScaleInfo().Open();
    QWidget* scaleInfo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Scale Info")
            scaleInfo = w;
    if (scaleInfo)
        note("scale info", scaleInfo);
    // A real message box, read while it is open.
    SetMessageHandler({});
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            note("message", box);
            box->close();
        }
    });
    AfxMessageBox("Not enough frets to display scale.", frame);
    return seen;
}

const std::map<std::string, std::string> kExpected = {{"main", "Modora 2.0"},
                                                       {"about", "About Modora"},
                                                       {"config", "Configuration"},
                                                       {"scale info", "Scale Info"},
                                                       {"message", "Modora 1"}};

// _NET_WM_NAME of a window, as the window manager reads it.
QString NetWmName(QWidget* w)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(w->winId()), "_NET_WM_NAME"});
        xprop.waitForFinished(5000);
        const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
        const int first = out.indexOf('"');
        if (first >= 0)
            return out.mid(first + 1, out.lastIndexOf('"') - first - 1);
        QTest::qWait(20);
    }
    return {};
}
}  // namespace

TEST_F(App, CaptionsAreExactOnThePlatformWindow)
{
    CKivra01App::SetApplicationIdentity();
    CKivra01App& app = Run();
    EXPECT_EQ(ReadCaptions(app, [](QWidget* w) { return w->windowHandle()->title(); }), kExpected);
}

// The same, read back from an X server: the test program runs itself there.
TEST(Captions, OnAnXServer)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("xprop").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xprop";
    QProcess server;
    // -noreset: a client that opens and closes the display before the
    // program has, as the only one, would have the server reset under it.
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"});
    if (!server.waitForStarted(5000) || !QTest::qWaitFor([&] { return server.canReadLine(); }, 10000))
        GTEST_SKIP() << "no X server could be started";
    const QString display = ":" + QString::fromLatin1(server.readLine().trimmed());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("MODORA_CAPTIONS_ON_X", "1");
    // Debian's libxkbcommon-x11 reads past a string's end as it connects;
    // the sanitizer build would stop there, long before our windows.
    // Its D-Bus link also keeps a buffer to the end, on a stack that cannot
    // be named for a suppression; this child checks captions, not leaks.
    if (env.contains("ASAN_OPTIONS"))
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":intercept_strndup=0:detect_leaks=0");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=App.CaptionsOnTheXServerItself"});
    const bool finished = child.waitForFinished(60000);
    const QByteArray out = child.readAll();
    server.terminate();
    server.waitForFinished(5000);
    ASSERT_TRUE(finished);
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST_F(App, CaptionsOnTheXServerItself)
{
    if (!qEnvironmentVariableIsSet("MODORA_CAPTIONS_ON_X") || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "runs on the X server that Captions.OnAnXServer starts";
    CKivra01App::SetApplicationIdentity();
    CKivra01App& app = Run();
    EXPECT_EQ(ReadCaptions(app, NetWmName), kExpected);
}
