// The practice log in the program: opened at its first use, never at
// start-up; the Progress window and the quiz from the menus; --log-csv of
// the real program over a log in a scratch data folder.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/AppFixture.h"
#include "practice/PracticeLog.h"
#include "practice/PracticeRecorder.h"
#include "ui/ProgressWindow.h"
#include "ui/QuizDialog.h"

namespace {
// Tests the practice log from two sides. The App tests run the program inside the test process,
// drive it through menu actions and view calls, and then look at the log object, the message list
// and the files in the scratch folder. The LogCsvCommand tests start the built program as a child
// process through RunModoraIn, with a home folder of its own, and judge it by its exit status, its
// output and the files it leaves. ReadFile and kHeader serve both sides.
struct Result {
    int nStatus = -1;
    QByteArray out, err;
};

// The real program with its data folder under home.
Result RunModoraIn(const QString& home, const QStringList& args)
{
    QProcess process;
    // The inherited environment is the base, so whatever else the program needs to start stays;
    // only the entries set below are replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    // On Linux Qt takes the data location from this variable, which puts the log at
    // data/Modora/practice.sqlite under home, where the tests below prepare it or look for it.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    // This Qt platform needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MODORA_BINARY), args);
    process.waitForFinished(120000);
    // A crash gives -1, which keeps it apart from the statuses 0 and 1 the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// A file that cannot be opened reads as empty, so a missing export fails the comparison with the
// header.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kHeader = "record,time,seconds,key,scale type,mode,pattern,tuning,pass,bpm,right,wrong,late,early,"
                           "missed,quiz,string,fret,note,answered right,answer ms,played,chord\r\n";

// What the running program's log holds, read as the Progress window reads
// it: on the log's thread, after everything written before.
LogContents ReadLog(CPracticeRecorder* pLog)
{
    std::optional<LogContents> got;
    if (!pLog)
        return {};
    pLog->Read([&got](const LogContents& c) { got = c; });
    QElapsedTimer waited;
    waited.start();
    while (!got && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return got.value_or(LogContents{});
}
}  // namespace

TEST_F(App, ThePracticeLogOpensAtTheFirstPlayNotAtStartUp)
{
    CKivra01App& app = Run();
    m_messages.clear();  // start-up's own, about the missing default.kvr
    EXPECT_FALSE(QFile::exists(Path("practice.sqlite")));
    app.GetView()->OnPlay();
    ASSERT_NE(app.PracticeLog(), nullptr);
    EXPECT_TRUE(app.PracticeLog()->WaitWritten(60000));
    EXPECT_TRUE(QFile::exists(Path("practice.sqlite")));
    app.GetView()->OnStop();
    ASSERT_NE(app.PracticeLog(), nullptr);
    EXPECT_EQ(ReadLog(app.PracticeLog()).runs.size(), 1u);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(" | ").toStdString();
}

TEST_F(App, WithThePracticeLogSwitchedOffPlayWritesNothing)
{
    CKivra01App& app = Run();
    ASSERT_TRUE(app.GetMainFrame()->Action("keepPracticeLog")->isChecked());  // on by default
    app.GetMainFrame()->Action("keepPracticeLog")->trigger();
    app.GetView()->OnPlay();
    app.GetView()->OnStop();
    EXPECT_FALSE(QFile::exists(Path("practice.sqlite")));
    // Switched off in the middle of a run: the run ends there.
    app.GetMainFrame()->Action("keepPracticeLog")->trigger();
    app.GetView()->OnPlay();
    ASSERT_NE(app.PracticeLog(), nullptr);
    EXPECT_TRUE(app.PracticeLog()->InRun());
    app.GetMainFrame()->Action("keepPracticeLog")->trigger();
    EXPECT_FALSE(app.PracticeLog()->InRun());
    app.GetView()->OnStop();
    EXPECT_EQ(ReadLog(app.PracticeLog()).runs.size(), 1u);
}

TEST_F(App, ADamagedLogIsReportedOnceAndReplaced)
{
    QFile f(Path("practice.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'z'));
    f.close();
    CKivra01App& app = Run();
    m_messages.clear();
    app.OnProgress();
    ReadLog(app.PracticeLog());  // the log is opened on its own thread
    ASSERT_EQ(m_messages.size(), 1) << m_messages.join(" | ").toStdString();
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("set aside"))) << m_messages[0].toStdString();
    app.GetView()->OnPlay();
    app.GetView()->OnStop();
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(ReadLog(app.PracticeLog()).runs.size(), 1u);
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("practice.sqlite.damaged-*")}).size(), 1);
}

TEST_F(App, ProgressAndQuizOpenFromTheirMenus)
{
    CKivra01App& app = Run();
    app.GetMainFrame()->Action("progress")->trigger();
    ASSERT_NE(app.ProgressWindow(), nullptr);
    EXPECT_TRUE(app.ProgressWindow()->isVisible());
    app.GetMainFrame()->Action("quiz")->trigger();
    ASSERT_NE(app.QuizDialog(), nullptr);
    EXPECT_TRUE(app.QuizDialog()->isVisible());
    // A quiz answer goes into the log.
    CQuizDialog& quiz = *app.QuizDialog();
    quiz.SetSeed(1);
    quiz.Start();
    quiz.OnNameChosen(0);
    quiz.OnFretsDone();
    EXPECT_EQ(ReadLog(app.PracticeLog()).answers.size(), 1u);
    // The export writes what the log holds.
    app.SetCsvNamePrompt([this] { return Path("log.csv"); });
    app.OnExportLogCsv();
    ReadLog(app.PracticeLog());  // after the export's own reading and writing
    const QByteArray csv = ReadFile(Path("log.csv"));
    EXPECT_TRUE(csv.startsWith(kHeader));
    EXPECT_EQ(csv.count("\r\nquiz,"), 1);
}

// With the log held locked by another program (the sqlite3 shell here),
// the Progress window opens at once and says it is reading; the practice
// meanwhile is kept, the lock said once, nothing set aside; once the lock
// is gone, the window's reading has everything.
TEST_F(App, WithTheLogLockedProgressOpensAtOnceAndThePracticeIsKept)
{
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty())
        GTEST_SKIP() << "needs the sqlite3 shell to hold the log locked from another process";
    {
        CPracticeLog log;
        ASSERT_TRUE(log.Open(Path("practice.sqlite"), nullptr));
        const QDateTime t = QDateTime::fromString(QStringLiteral("2026-04-05T07:30:00Z"), Qt::ISODate);
        ASSERT_TRUE(log.StartRun({"E", "Blues", "Ionian", "CAGED 2", ""}, t));
        ASSERT_TRUE(log.EndRun(t.addSecs(45)));
    }
    QProcess holder;
    holder.start(sqlite3, {Path("practice.sqlite")});
    ASSERT_TRUE(holder.waitForStarted(10000));
    holder.write("BEGIN EXCLUSIVE;\nUPDATE runs SET seconds = 50;\nSELECT 'locked';\n");
    QByteArray said;
    while (!said.contains("locked") && holder.waitForReadyRead(20000))
        said += holder.readAllStandardOutput();
    ASSERT_EQ(said, "locked\n") << holder.readAllStandardError().toStdString();

    CKivra01App& app = Run();
    m_messages.clear();
    app.OnProgress();
    ASSERT_NE(app.ProgressWindow(), nullptr);
    EXPECT_TRUE(app.ProgressWindow()->isVisible());
    EXPECT_EQ(app.ProgressWindow()->findChild<QLabel*>(QStringLiteral("emptyLog"))->text(),
              QStringLiteral("Reading the practice log\u2026"));
    app.GetView()->OnPlay();
    app.GetView()->OnStop();
    QElapsedTimer waited;
    waited.start();
    while (m_messages.isEmpty() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString inUse =
        QStringLiteral("The practice log is in use by another program; this practice is kept and written when it is free");
    EXPECT_EQ(m_messages, QStringList{inUse});
    // The window's reading says why it has nothing to show.
    QLabel* pEmpty = app.ProgressWindow()->findChild<QLabel*>(QStringLiteral("emptyLog"));
    waited.restart();
    while (pEmpty->text() != inUse && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(pEmpty->text(), inUse);
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("practice.sqlite.damaged-*")}).isEmpty());

    holder.write("COMMIT;\n.quit\n");
    ASSERT_TRUE(holder.waitForFinished(20000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();
    const LogContents contents = ReadLog(app.PracticeLog());
    ASSERT_TRUE(contents.bRead) << contents.why.toStdString();
    ASSERT_EQ(contents.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(contents.runs[0].seconds, 50.0) << "the other program's write went through";
    EXPECT_EQ(m_messages.size(), 1) << m_messages.join(" | ").toStdString();
}

TEST(LogCsvCommand, TheRealProgramWritesThePreparedLog)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/Modora"))));
    {
        CPracticeLog log;
        ASSERT_TRUE(log.Open(home.filePath(QStringLiteral("data/Modora/practice.sqlite")), nullptr));
        const QDateTime t = QDateTime::fromString(QStringLiteral("2026-04-05T07:30:00Z"), Qt::ISODate);
        ASSERT_TRUE(log.StartRun({"E", "Blues", "Ionian", "CAGED 2", ""}, t));
        ASSERT_TRUE(log.AddPass(72, t.addSecs(40), VerdictCounts{20, 0, 1, 0, 3}));
        ASSERT_TRUE(log.EndRun(t.addSecs(45)));
    }
    const QString out = home.filePath(QStringLiteral("log.csv"));
    const Result r = RunModoraIn(home.path(), {QStringLiteral("--log-csv"), out});
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFile(out).toStdString(),
              (kHeader + "pass,2026-04-05T07:30:40.000Z,45,E,Blues,Ionian,CAGED 2,,1,72,20,0,1,0,3,,,,,,,scale,\r\n")
                  .toStdString());
}

TEST(LogCsvCommand, WithoutALogTheHeaderAloneAndNoDatabaseMade)
{
    QTemporaryDir home;
    const QString out = home.filePath(QStringLiteral("log.csv"));
    const Result r = RunModoraIn(home.path(), {QStringLiteral("--log-csv"), out});
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFile(out), kHeader);
    // Exporting must not create a log as a side effect.
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("data/Modora/practice.sqlite"))));
    // A place that cannot be written: status 1 and the reason.
    const Result bad = RunModoraIn(home.path(), {QStringLiteral("--log-csv"), home.filePath("no/such/folder/x.csv")});
    EXPECT_EQ(bad.nStatus, 1);
    EXPECT_FALSE(bad.err.isEmpty());
}

TEST(LogCsvCommand, HelpListsIt)
{
    QTemporaryDir home;
    const Result r = RunModoraIn(home.path(), {QStringLiteral("--help")});
    EXPECT_TRUE(r.out.contains("--log-csv <OUT>")) << r.out.toStdString();
}
