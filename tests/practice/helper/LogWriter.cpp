// Plays the part of a program practising: starts a run in the practice log
// given, writes N passes, one a second apart on the log's clock, then
// begins writing one more in a transaction it never ends and waits to be
// killed. Each step is announced on stdout once it is on the disk.
//   practice_log_writer LOG N
// Or another program holding the log locked: it takes the file's exclusive
// lock, writes a quiz answer in that transaction, says "locked", and
// commits when a line comes on stdin, saying "committed" (status 0) or why
// the commit failed (status 1).
//   practice_log_writer LOG hold
// Or the program practising through its recorder: a run of four passes,
// each trouble said on a line "said: ...", then "kept"; at a line on stdin
// it waits for the log to take everything and says "written" (status 0)
// or "unwritten" (status 1).
//   practice_log_writer LOG record
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

#include "practice/PracticeLog.h"
#include "practice/PracticeRecorder.h"
#include "practice/ProgressParts.h"

namespace {
int HoldLocked(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(path);
    if (!db.open())
        return 1;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE")) ||
        !q.exec(QStringLiteral("INSERT INTO quiz_answers(asked, kind, string, fret, pitch_class, is_right, ms)"
                               " VALUES('2026-03-01T17:00:00.000Z', 1, 2, 3, 4, 1, 500)"))) {
        std::printf("%s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        std::printf("%s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    std::printf("committed\n");
    return 0;
}
int Record(const QString& path)
{
    CPracticeRecorder rec(path);
    QStringList said;
    QObject::connect(&rec, &CPracticeRecorder::problem, [&said](const QString& m) { said << m; });
    const QDateTime t = QDateTime::fromString(QStringLiteral("2026-03-02T18:00:00Z"), Qt::ISODate);
    rec.StartRun({QStringLiteral("E"), QStringLiteral("Blues"), QStringLiteral("Ionian"), QStringLiteral("CAGED 2"),
                  QString()},
                 t);
    for (int i = 1; i <= 4; ++i)
        rec.AddPass(60 + 5 * i, t.addSecs(10 * i));
    rec.EndRun(t.addSecs(45));
    QElapsedTimer waited;
    waited.start();
    while (said.isEmpty() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto tell = [&said](int nFrom) {
        for (int i = nFrom; i < said.size(); ++i)
            std::printf("said: %s\n", qPrintable(said[i]));
        std::fflush(stdout);
        return int(said.size());
    };
    const int nTold = tell(0);
    std::printf("kept\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    const bool bWritten = rec.WaitWritten(60000);
    QCoreApplication::processEvents();
    tell(nTold);
    std::printf(bWritten ? "written\n" : "unwritten\n");
    return bWritten ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UseLinkedProgressModule(LinkedProgressModule());
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (std::string(argv[2]) == "hold")
        return HoldLocked(path);
    if (std::string(argv[2]) == "record")
        return Record(path);
    const int nPasses = std::atoi(argv[2]);
    CPracticeLog log;
    QString message;
    if (!log.Open(path, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    const QDateTime start = QDateTime::fromString(QStringLiteral("2026-03-01T18:00:00Z"), Qt::ISODate);
    if (!log.StartRun({QStringLiteral("A"), QStringLiteral("Minor Pentatonic"), QStringLiteral("Aeolian"),
                       QStringLiteral("CAGED 4"), QString()},
                      start))
        return 1;
    std::printf("run\n");
    std::fflush(stdout);
    for (int i = 1; i <= nPasses; ++i) {
        if (!log.AddPass(60 + 5 * i, start.addSecs(i)))
            return 1;
        std::printf("pass %d\n", i);
        std::fflush(stdout);
    }
    // The next pass, half written.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("half"));
        db.setDatabaseName(path);
        if (!db.open())
            return 1;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
            !q.exec(QStringLiteral("INSERT INTO passes(run_id, n, ended, bpm) SELECT max(id), 999, 'x', 999 FROM runs")))
            return 1;
        std::printf("half\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
}
