// The practice log against files that are not simply its own: locked by
// another program, another program's database, a file that only claims to
// be a log; and a pass whose writing fails half-way.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "LogSupport.h"

using namespace logtest;

namespace {
const QString kInUse = QStringLiteral(
    "The practice log is in use by another program; this practice is kept and written when it is free");

// Runs SQL on a connection of its own, as another program would.
bool RunSql(const QString& path, const QStringList& statements)
{
    bool bOk = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        bOk = db.open();
        QSqlQuery q(db);
        for (const QString& sql : statements)
            bOk = bOk && q.exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return bOk;
}

// The passes the file holds, as "n:bpm" in the order written.
QStringList PassesOnDisk(const QString& path)
{
    QStringList passes;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT n, bpm FROM passes ORDER BY id"));
        while (q.next())
            passes << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return passes;
}
}  // namespace

// A log another program holds locked is healthy: it is neither set aside
// nor replaced, opening says so (to write and to read alike), and the other
// program's commit goes through. Once free, the log opens with all of it.
TEST(PracticeLogTrouble, ALockHeldByAnotherProgramIsNoDamage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    PrepareLog(path, 2);
    const QByteArray before = ReadAll(path);
    HeldLock lock(path);
    ASSERT_TRUE(lock.Holding()) << lock.Said().toStdString();
    {
        CPracticeLog log;
        QString message;
        EXPECT_FALSE(log.Open(path, &message));
        EXPECT_EQ(message, kInUse);
        EXPECT_EQ(log.Problem(), LogProblem::InUse);
        CPracticeLog reader;
        EXPECT_FALSE(reader.OpenToRead(path, &message));
        EXPECT_EQ(reader.Problem(), LogProblem::InUse);
    }
    EXPECT_TRUE(SetAside(dir.path()).isEmpty()) << SetAside(dir.path()).join(' ').toStdString();
    EXPECT_EQ(ReadAll(path), before) << "nothing written to the locked file";
    EXPECT_TRUE(lock.Release()) << lock.Said().toStdString();

    CPracticeLog log;
    QString message;
    ASSERT_TRUE(log.Open(path, &message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    const std::vector<RunRecord> runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].passes.size(), 2u);
    EXPECT_EQ(log.QuizAnswers().size(), 1u) << "the other program's answer is in";
}

// What is taken as the log. Another program's database is neither written
// nor renamed (it is healthy, just not the log), whatever its version says;
// a file with only the log's own tables, but not those its version needs,
// is a damaged log: set aside, and a new one made.
TEST(PracticeLogTrouble, OnlyAFileWithTheLogsTablesIsTakenAsTheLog)
{
    struct Case {
        const char* what;
        QStringList sql;
        bool bOurs;  // a (damaged) log of ours rather than another program's file
    };
    const Case cases[] = {
        {"another program's tables, version 2", {"CREATE TABLE notes(x)", "PRAGMA user_version = 2"}, false},
        {"another program's tables beside tables named like the log's",
         {"CREATE TABLE runs(id INTEGER PRIMARY KEY, started TEXT, seconds REAL, key TEXT, scale_type TEXT,"
          " mode TEXT, pattern TEXT)",
          "CREATE TABLE passes(id INTEGER PRIMARY KEY, run_id INTEGER, n INTEGER, ended TEXT, bpm INTEGER)",
          "CREATE TABLE cookies(name TEXT)", "PRAGMA user_version = 1"},
         false},
        {"another program's application id", {"CREATE TABLE runs(x)", "PRAGMA application_id = 42"}, false},
        {"another program's database of a high version", {"CREATE TABLE t(x)", "PRAGMA user_version = 70"}, false},
        {"version 2 without a table", {"PRAGMA user_version = 2"}, true},
        {"version 2 without its passes",
         {"CREATE TABLE runs(id INTEGER PRIMARY KEY, started TEXT, seconds REAL, key TEXT, scale_type TEXT,"
          " mode TEXT, pattern TEXT, tuning TEXT)",
          "PRAGMA user_version = 2"},
         true},
        {"version 1 without its columns", {"CREATE TABLE runs(id)", "CREATE TABLE passes(id)", "PRAGMA user_version = 1"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
        QStringList sql;
        for (const QString& s : c.sql)
            sql << s;
        ASSERT_TRUE(RunSql(path, sql));
        const QByteArray before = ReadAll(path);
        CPracticeLog log;
        QString message;
        const bool bOpen = log.Open(path, &message);
        if (!c.bOurs) {
            EXPECT_FALSE(bOpen);
            EXPECT_EQ(log.Problem(), LogProblem::NotOurs);
            EXPECT_TRUE(message.startsWith(path + QStringLiteral(" is not a practice log"))) << message.toStdString();
            EXPECT_EQ(ReadAll(path), before) << "another program's file is left as it was";
            EXPECT_TRUE(SetAside(dir.path()).isEmpty());
            EXPECT_FALSE(log.StartRun(kSubject, kT0));
            continue;
        }
        ASSERT_TRUE(bOpen) << message.toStdString();
        const QStringList aside = SetAside(dir.path());
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(message.contains(QStringLiteral("set aside"))) << message.toStdString();
        EXPECT_EQ(ReadAll(dir.filePath(aside[0])), before);
        ASSERT_TRUE(log.StartRun(kSubject, kT0));
        ASSERT_TRUE(log.AddPass(70, kT0.addSecs(5)));
        EXPECT_EQ(log.Runs().size(), 1u);
    }
}

// A pass is written in one transaction with its run's new length: a
// failure at either write leaves no half pass, and the next pass gets its
// own number, the next after the last one written.
TEST(PracticeLogTrouble, APassIsWrittenWhollyOrNotAtAll)
{
    struct Case {
        const char* where;
        const char* trigger;
    };
    const Case cases[] = {
        {"writing the pass",
         "CREATE TRIGGER fail BEFORE INSERT ON passes BEGIN SELECT RAISE(ABORT, 'the disk gave way'); END"},
        {"writing the run's length",
         "CREATE TRIGGER fail BEFORE UPDATE ON runs BEGIN SELECT RAISE(ABORT, 'the disk gave way'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
        CPracticeLog log;
        ASSERT_TRUE(log.Open(path, nullptr));
        ASSERT_TRUE(log.StartRun(kSubject, kT0));
        ASSERT_TRUE(log.AddPass(80, kT0.addSecs(10)));
        ASSERT_TRUE(RunSql(path, {QString::fromLatin1(c.trigger)}));
        EXPECT_FALSE(log.AddPass(85, kT0.addSecs(20)));
        EXPECT_EQ(PassesOnDisk(path), QStringList{"1:80"});
        EXPECT_EQ(log.PassesInRun(), 1);
        ASSERT_TRUE(RunSql(path, {QStringLiteral("DROP TRIGGER fail")}));
        ASSERT_TRUE(log.AddPass(90, kT0.addSecs(30)));
        EXPECT_EQ(PassesOnDisk(path), (QStringList{"1:80", "2:90"}));
        const std::vector<RunRecord> runs = log.Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_DOUBLE_EQ(runs[0].seconds, 30.0) << "the length of the last pass written";
    }
}

// A damaged log that another program has open (it may be mending it) is
// not renamed under it; once it is closed, it is set aside as any other.
TEST(PracticeLogTrouble, ADamagedLogAnotherProgramHasOpenIsNotRenamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    const QByteArray junk = QByteArray("not a database\n").repeated(300);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    QProcess other;
    other.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; echo open; read x"),
                                            QStringLiteral("sh"), path});
    ASSERT_TRUE(other.waitForReadyRead(20000));
    ASSERT_EQ(other.readAllStandardOutput(), "open\n");
    {
        CPracticeLog log;
        QString message;
        EXPECT_FALSE(log.Open(path, &message));
        EXPECT_EQ(log.Problem(), LogProblem::InUse);
        EXPECT_EQ(message, kInUse);
        EXPECT_TRUE(SetAside(dir.path()).isEmpty());
        EXPECT_TRUE(ReadAll(path) == junk);
    }
    other.write("\n");
    ASSERT_TRUE(other.waitForFinished(20000));
    CPracticeLog log;
    QString message;
    ASSERT_TRUE(log.Open(path, &message)) << message.toStdString();
    EXPECT_EQ(SetAside(dir.path()).size(), 1);
}
