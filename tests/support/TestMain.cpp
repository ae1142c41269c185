// Shared main of every test program. A test program links one layer and
// those it uses (tests/CMakeLists.txt), and its main brings up what that
// layer needs and no more: nothing for the theory, a QApplication for the
// widget and drawing tests of the layers that link Qt Widgets, the modules'
// code linked in for the layers that reach them. With Qt, each test process
// has a home and runtime folder of its own (its settings store among them),
// so that tests run side by side never share a file, a socket or a server.
#include <gtest/gtest.h>

#if MODORA_TEST_QT
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#endif
#if MODORA_TEST_LISTEN
#include "listening/ListenParts.h"
#endif
#if MODORA_TEST_PROGRESS
#include "practice/ProgressParts.h"
#endif

#if MODORA_TEST_QT
namespace {
// HOME and the XDG folders in a fresh folder of this process, the runtime
// folder private (mode 0700) as a desktop session's is.
void UseOwnHome(const QTemporaryDir& dir)
{
    const QString home = dir.path();
    // The fonts' cache stays the user's: built once, only read here.
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME") && !qEnvironmentVariableIsEmpty("HOME"))
        qputenv("XDG_CACHE_HOME", qgetenv("HOME") + "/.cache");
    const QString run = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".local/state"))));
    // The desktop's session bus and sound server are out of reach too: a
    // test that needs one starts its own.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("PULSE_SERVER");
}
}  // namespace
#endif

int main(int argc, char** argv)
{
#if MODORA_TEST_QT
#if MODORA_TEST_RESOURCES
    Q_INIT_RESOURCE(modora);
#endif
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/modora-test-XXXXXX"));
    if (home.isValid())
        UseOwnHome(home);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
#if MODORA_TEST_QT >= 3
    QApplication app(argc, argv);
#elif MODORA_TEST_QT >= 2
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
#if MODORA_TEST_LISTEN
    // The listening module's code is linked in.
    UseLinkedListenModule(LinkedListenModule());
#endif
#if MODORA_TEST_PROGRESS
    // So is the progress module's.
    UseLinkedProgressModule(LinkedProgressModule());
#endif
    QCoreApplication::setOrganizationName("Quellmark");
    QCoreApplication::setApplicationName("Modora 1");
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
