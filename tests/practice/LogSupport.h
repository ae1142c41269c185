#pragma once
// What the practice log's tests share: another program holding the log
// locked, a log prepared on disk, files read back as bytes, and waiting
// for what comes on the event loop.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

#include "practice/PracticeLog.h"

namespace logtest {

inline const QDateTime kT0 = QDateTime::fromString(QStringLiteral("2026-03-01T18:00:00Z"), Qt::ISODate);
inline const RunSubject kSubject{QStringLiteral("A"), QStringLiteral("Minor Pentatonic"), QStringLiteral("Aeolian"),
                                 QStringLiteral("CAGED 4"), QString()};

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files set aside beside the log.
inline QStringList SetAside(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.damaged-*")});
}

// A log with one run of nPasses passes at 60, 65, ... bpm.
inline void PrepareLog(const QString& path, int nPasses)
{
    CPracticeLog log;
    ASSERT_TRUE(log.Open(path, nullptr));
    ASSERT_TRUE(log.StartRun(kSubject, kT0));
    for (int i = 0; i < nPasses; ++i)
        ASSERT_TRUE(log.AddPass(60 + 5 * i, kT0.addSecs(10 * (i + 1))));
    ASSERT_TRUE(log.EndRun(kT0.addSecs(10 * nPasses + 5)));
}

// Runs the event loop until done() or a minute has gone.
inline bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Another program (practice_log_writer hold) holding the log's exclusive
// lock, with a write of its own in its transaction, until Release().
class HeldLock {
public:
    explicit HeldLock(const QString& path)
    {
        m_holder.start(QStringLiteral(MODORA_LOG_WRITER), {path, QStringLiteral("hold")});
        m_holder.waitForStarted(10000);
        while (!m_said.contains("\n") && m_holder.state() == QProcess::Running)
            if (m_holder.waitForReadyRead(20000))
                m_said += m_holder.readAllStandardOutput();
    }
    ~HeldLock()
    {
        if (m_holder.state() == QProcess::Running)
            Release();
    }
    bool Holding() const { return m_said == "locked\n"; }
    QByteArray Said() const { return m_said; }
    // Lets the holder commit; true when its commit went through.
    bool Release()
    {
        m_holder.write("\n");
        m_holder.closeWriteChannel();
        m_holder.waitForFinished(30000);
        m_said += m_holder.readAllStandardOutput();
        return m_holder.exitStatus() == QProcess::NormalExit && m_holder.exitCode() == 0 &&
               m_said.endsWith("committed\n");
    }

private:
    QProcess m_holder;
    QByteArray m_said;
};

// The log as its first version wrote it: no tuning, no verdicts, no quiz.
inline void WriteFirstSchemaLog(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"CREATE TABLE runs(id INTEGER PRIMARY KEY, started TEXT NOT NULL, seconds REAL NOT NULL DEFAULT 0,"
              " key TEXT NOT NULL, scale_type TEXT NOT NULL, mode TEXT NOT NULL, pattern TEXT NOT NULL)",
              "CREATE TABLE passes(id INTEGER PRIMARY KEY, run_id INTEGER NOT NULL REFERENCES runs(id),"
              " n INTEGER NOT NULL, ended TEXT NOT NULL, bpm INTEGER NOT NULL)",
              "CREATE INDEX passes_run ON passes(run_id)",
              "INSERT INTO runs VALUES(1, '2025-11-02T09:00:00.000Z', 240, 'G', 'Major', 'Ionian', 'CAGED 3')",
              "INSERT INTO passes VALUES(1, 1, 1, '2025-11-02T09:01:00.000Z', 90)",
              "INSERT INTO passes VALUES(2, 1, 2, '2025-11-02T09:02:00.000Z', 95)", "PRAGMA user_version = 1"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
}

}  // namespace logtest
