// The practice log as the running program writes it, on its own thread:
// what cannot be written (the log locked by another program, a full disk)
// is kept and written when it can be, with the pass numbers it was given,
// and the trouble is said once.
#include <QSqlDatabase>
#include <grp.h>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "LogSupport.h"
#include "faults/DiskSupport.h"
#include "practice/PracticeRecorder.h"
#include "support/AsNobody.h"
#include <sys/stat.h>
#include <unistd.h>

using namespace logtest;

namespace {
// One run of three passes (the second heard by the check, its verdicts
// coming after it) and a quiz answer, as the form and the quiz give them.
void Practise(CPracticeRecorder& rec, const QDateTime& t)
{
    rec.StartRun(kSubject, t);
    EXPECT_TRUE(rec.AddPass(80, t.addSecs(10)));
    EXPECT_TRUE(rec.AddPass(85, t.addSecs(20)));
    EXPECT_TRUE(rec.RecordPassVerdicts({9, 1, 0, 0, 0}));
    EXPECT_TRUE(rec.AddPass(90, t.addSecs(30), VerdictCounts{10, 0, 0, 0, 0}));
    EXPECT_EQ(rec.PassesInRun(), 3);
    EXPECT_TRUE(rec.EndRun(t.addSecs(35)));
    rec.AddQuizAnswer({t.addSecs(40), QuizKind::NameNote, 2, 5, 4, true, 900});
}

// The run Practise wrote, as the log holds it.
void ExpectPractised(const RunRecord& run, const QDateTime& t)
{
    EXPECT_EQ(run.started, t);
    EXPECT_DOUBLE_EQ(run.seconds, 35.0);
    ASSERT_EQ(run.passes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run.passes[std::size_t(i)].nPass, i + 1);
        EXPECT_EQ(run.passes[std::size_t(i)].nBpm, 80 + 5 * i);
        EXPECT_EQ(run.passes[std::size_t(i)].ended, t.addSecs(10 * (i + 1)));
    }
    EXPECT_FALSE(run.passes[0].verdicts.has_value());
    EXPECT_EQ(run.passes[1].verdicts, (VerdictCounts{9, 1, 0, 0, 0}));
    EXPECT_EQ(run.passes[2].verdicts, (VerdictCounts{10, 0, 0, 0, 0}));
}

std::vector<RunRecord> RunsOnDisk(const QString& path, std::vector<QuizAnswerRecord>* pAnswers = nullptr)
{
    CPracticeLog log;
    std::vector<RunRecord> runs;
    std::vector<QuizAnswerRecord> answers;
    EXPECT_TRUE(log.OpenToRead(path, nullptr));
    EXPECT_TRUE(log.Read(runs, answers));
    if (pAnswers)
        *pAnswers = answers;
    return runs;
}
}  // namespace

// The log locked by another program when the recorder opens it, and again
// while it writes: nothing is set aside, the other program's commits go
// through, the practice is kept meanwhile and all of it written once the
// lock is gone; each time the trouble is said once.
TEST(PracticeRecorder, PracticeWhileAnotherProgramHoldsTheLogIsKeptAndWrittenWhenItIsFree)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    PrepareLog(path, 2);
    const QString inUse = QStringLiteral(
        "The practice log is in use by another program; this practice is kept and written when it is free");
    QStringList said;
    {
        auto lock = std::make_unique<HeldLock>(path);
        ASSERT_TRUE(lock->Holding()) << lock->Said().toStdString();
        CPracticeRecorder rec(path);
        QObject::connect(&rec, &CPracticeRecorder::problem, [&said](const QString& m) { said << m; });
        // Locked as the log opens.
        Practise(rec, kT0.addDays(1));
        ASSERT_TRUE(WaitFor([&] { return !said.isEmpty(); }));
        EXPECT_FALSE(rec.WaitWritten(100)) << "nothing can be written while the lock is held";
        Practise(rec, kT0.addDays(2));
        EXPECT_TRUE(lock->Release()) << "the other program's commit: " << lock->Said().toStdString();
        EXPECT_TRUE(rec.WaitWritten(60000));
        QCoreApplication::processEvents();  // what the log said meanwhile
        EXPECT_EQ(said, QStringList{inUse});
        // Locked again between two passes of a run.
        rec.StartRun(kSubject, kT0.addDays(3));
        ASSERT_TRUE(rec.AddPass(100, kT0.addDays(3).addSecs(10)));
        ASSERT_TRUE(rec.WaitWritten(60000));
        lock = std::make_unique<HeldLock>(path);
        ASSERT_TRUE(lock->Holding()) << lock->Said().toStdString();
        ASSERT_TRUE(rec.AddPass(105, kT0.addDays(3).addSecs(20)));
        ASSERT_TRUE(rec.AddPass(110, kT0.addDays(3).addSecs(30)));
        rec.EndRun(kT0.addDays(3).addSecs(35));
        ASSERT_TRUE(WaitFor([&] { return said.size() == 2; }));
        EXPECT_TRUE(SetAside(dir.path()).isEmpty());
        EXPECT_TRUE(lock->Release()) << "the other program's commit: " << lock->Said().toStdString();
        EXPECT_TRUE(rec.WaitWritten(60000));
        std::optional<LogContents> read;
        rec.Read([&read](const LogContents& c) { read = c; });
        ASSERT_TRUE(WaitFor([&] { return read.has_value(); }));
        EXPECT_TRUE(read->bRead) << read->why.toStdString();
        EXPECT_EQ(read->runs.size(), 4u);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(said, (QStringList{inUse, inUse}));
    std::vector<QuizAnswerRecord> answers;
    const std::vector<RunRecord> runs = RunsOnDisk(path, &answers);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].passes.size(), 2u) << "the log's own run is kept";
    ExpectPractised(runs[1], kT0.addDays(1));
    ExpectPractised(runs[2], kT0.addDays(2));
    std::vector<std::pair<int, int>> passes;
    for (const PassRecord& p : runs[3].passes)
        passes.emplace_back(p.nPass, p.nBpm);
    EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{1, 100}, {2, 105}, {3, 110}}));
    EXPECT_DOUBLE_EQ(runs[3].seconds, 35.0);
    EXPECT_EQ(answers.size(), 4u) << "the other program's two answers and the two of the practice";
    EXPECT_TRUE(SetAside(dir.path()).isEmpty());
}

// A full disk while passes end: they are kept, the trouble is said once,
// and when there is room again they are written with the numbers they had,
// the passes after them numbered on.
TEST(PracticeRecorder, PassesThatFindTheDiskFullAreWrittenWithTheirNumbersWhenThereIsRoom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    QStringList said;
    CPracticeRecorder rec(path);
    QObject::connect(&rec, &CPracticeRecorder::problem, [&said](const QString& m) { said << m; });
    rec.StartRun(kSubject, kT0);
    ASSERT_TRUE(rec.AddPass(80, kT0.addSecs(10)));
    ASSERT_TRUE(rec.WaitWritten(60000));
    {
        // Every write into a file fails, as on a full disk.
        disktest::FileSizeLimit full(0);
        ASSERT_TRUE(rec.AddPass(85, kT0.addSecs(20)));
        ASSERT_TRUE(rec.AddPass(90, kT0.addSecs(30)));
        ASSERT_TRUE(WaitFor([&] { return !said.isEmpty(); }));
        EXPECT_FALSE(rec.WaitWritten(3500)) << "not while the disk is full (a retry has come and failed)";
    }
    ASSERT_TRUE(rec.AddPass(95, kT0.addSecs(40)));
    rec.EndRun(kT0.addSecs(45));
    ASSERT_TRUE(rec.WaitWritten(60000));
    QCoreApplication::processEvents();  // what the log said meanwhile
    ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("The practice log %1 cannot be written (").arg(path)))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("); this practice is kept and written when it can be.")));
    const std::vector<RunRecord> runs = RunsOnDisk(path);
    ASSERT_EQ(runs.size(), 1u);
    std::vector<std::pair<int, int>> passes;
    for (const PassRecord& p : runs[0].passes)
        passes.emplace_back(p.nPass, p.nBpm);
    EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{1, 80}, {2, 85}, {3, 90}, {4, 95}}));
    EXPECT_DOUBLE_EQ(runs[0].seconds, 45.0);
}

// Another program's database where the log should be: it is left as it is,
// and the recorder says once that practice is not logged.
TEST(PracticeRecorder, AnotherProgramsDatabaseIsLeftAloneAndSaidOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    {
        // A log of this program's, to which another program adds a table of its own.
        CPracticeLog log;
        ASSERT_TRUE(log.Open(path, nullptr));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE bookmarks(url TEXT)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const QByteArray before = ReadAll(path);
    QStringList said;
    {
        CPracticeRecorder rec(path);
        QObject::connect(&rec, &CPracticeRecorder::problem, [&said](const QString& m) { said << m; });
        Practise(rec, kT0);
        EXPECT_FALSE(rec.WaitWritten(60000));
        ASSERT_TRUE(WaitFor([&] { return !said.isEmpty(); }));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("not logged"))) << said[0].toStdString();
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(SetAside(dir.path()).isEmpty());
}

// A log in a folder the program may not write: the practice (another
// process here, as the user nobody when the test runs as root) is kept and
// said once, and written when the folder and the log can be written again,
// its passes numbered as they were played.
TEST(PracticeRecorder, PracticeInAFolderThatCannotBeWrittenIsKeptUntilItCan)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/practice.sqlite");
    ASSERT_TRUE(QDir().mkpath(folder));
    PrepareLog(path, 1);
    const auto local = [](const QString& p) { return QFile::encodeName(p); };
    const bool bRoot = usertest::RunningAsRoot();
    ASSERT_EQ(::chmod(local(dir.path()).constData(), 0755), 0);
    if (!bRoot) {
        ASSERT_EQ(::chmod(local(folder).constData(), 0555), 0);
        ASSERT_EQ(::chmod(local(path).constData(), 0444), 0);
    }
    QProcess practising;
    if (bRoot)
        practising.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(usertest::kNobody) != 0 || ::setuid(usertest::kNobody) != 0)
                ::_exit(99);
        });
    const QString writer = bRoot ? usertest::ReachableCopy(QStringLiteral(MODORA_LOG_WRITER),
                                                         dir.filePath(QStringLiteral("bin")), {})
                                 : QStringLiteral(MODORA_LOG_WRITER);
    ASSERT_FALSE(writer.isEmpty());
    practising.start(writer, {path, QStringLiteral("record")});
    ASSERT_TRUE(practising.waitForStarted(10000));
    QByteArray said;
    while (!said.endsWith("kept\n") && practising.waitForReadyRead(60000))
        said += practising.readAllStandardOutput();
    ASSERT_TRUE(said.endsWith("kept\n")) << said.toStdString() << practising.readAllStandardError().toStdString();
    const QByteArray expected = "said: The practice log " + local(path) + " cannot be written (";
    EXPECT_TRUE(said.startsWith(expected)) << said.toStdString();
    EXPECT_TRUE(said.endsWith("); this practice is kept and written when it can be.\nkept\n")) << said.toStdString();
    EXPECT_EQ(said.count("said: "), 1);

    // The folder and the log made writable for the one practising.
    if (bRoot) {
        ASSERT_EQ(::chown(local(folder).constData(), usertest::kNobody, usertest::kNobody), 0);
        ASSERT_EQ(::chown(local(path).constData(), usertest::kNobody, usertest::kNobody), 0);
    } else {
        ASSERT_EQ(::chmod(local(folder).constData(), 0755), 0);
        ASSERT_EQ(::chmod(local(path).constData(), 0644), 0);
    }
    practising.write("\n");
    ASSERT_TRUE(practising.waitForFinished(90000));
    said += practising.readAllStandardOutput();
    EXPECT_EQ(practising.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.endsWith("kept\nwritten\n")) << said.toStdString();
    const std::vector<RunRecord> runs = RunsOnDisk(path);
    ASSERT_EQ(runs.size(), 2u);
    std::vector<std::pair<int, int>> passes;
    for (const PassRecord& p : runs[1].passes)
        passes.emplace_back(p.nPass, p.nBpm);
    EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{1, 65}, {2, 70}, {3, 75}, {4, 80}}));
    EXPECT_DOUBLE_EQ(runs[1].seconds, 45.0);
}
