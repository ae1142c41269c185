// The real accessibility bus: the program started on an X server of the
// test's own, in a D-Bus session of its own with the AT-SPI bus, and a
// Python script with pyatspi, outside the program as a screen reader is,
// finds the main window's controls by their names.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ProgramEnvironment.h"

namespace {
// Starts the program with LANG=lang and runs atspi_walk.py, which checks
// what a screen reader finds in that language; empty: skipped, with why.
QString WalkTheProgram(const QString& lang, QString& out, int& nExit)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString python = QStringLiteral("/usr/bin/python3");
    if (xvfb.isEmpty() || session.isEmpty())
        return QStringLiteral("needs Xvfb and dbus-run-session (xvfb, dbus)");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        return QStringLiteral("needs the system Python with pyatspi (python3-pyatspi, at-spi2-core)");

    QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    QProcess server;
    // -noreset: the accessibility bus's launcher, started with the session,
    // opens the display and closes it again; were it the server's only client
    // then, the server would reset, and refuse the program while it did.
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"});
    if (!server.waitForReadyRead(20000))
        return QStringLiteral("no X server could be started");
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());

    QProcessEnvironment env = ProgramEnvironment(dir);
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // In the sanitizer build: the X libraries' strndup of a counted,
    // unterminated buffer is no fault of ours, and the X and D-Bus libraries
    // keep their memory to the end.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":intercept_strndup=0:detect_leaks=0"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("WALK_LANG"), lang);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("MODORA"), QStringLiteral(MODORA_BINARY));
    env.insert(QStringLiteral("WALK"), QStringLiteral(MODORA_SOURCE_DIR "/tests/app/atspi_walk.py"));
    // The program is ended by its process id inside the session.
    const QString script = QStringLiteral(
        "\"$MODORA\" & p=$!; /usr/bin/python3 \"$WALK\"; s=$?; kill $p; wait $p; exit $s");
    QProcess walk;
    walk.setProcessEnvironment(env);
    walk.setWorkingDirectory(dir.path());
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script});
    const bool bFinished = walk.waitForFinished(120000);
    if (!bFinished)
        walk.kill();
    out = QString::fromUtf8(walk.readAll());
    server.kill();
    server.waitForFinished(5000);
    nExit = bFinished ? walk.exitCode() : -1;
    return {};
}
}  // namespace

TEST(AtSpi, AScreenReaderFindsTheControlsByName)
{
    QString out;
    int nExit = -1;
    if (const QString why = WalkTheProgram(QStringLiteral("C.UTF-8"), out, nExit); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(nExit, 0) << out.toStdString();
}

// In German the neck says H where English says B: C major's CAGED 1 has
// B on the low string's seventh fret.
TEST(AtSpi, InGermanTheNeckSaysHForB)
{
    QString out;
    int nExit = -1;
    if (const QString why = WalkTheProgram(QStringLiteral("de_DE.UTF-8"), out, nExit); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(nExit, 0) << out.toStdString();
}
