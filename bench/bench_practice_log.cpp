// Reading a long practice log: 100,000 runs of three passes each, through
// the real `modora --log-csv` and through the log's own reading (what the
// Progress window reads), against the sqlite3 shell writing the same join
// as CSV, the time SQLite itself takes. Goal: the program under a second.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "practice/PracticeLog.h"

namespace {
constexpr int kRuns = 100000;
constexpr int kPassesPerRun = 3;

// The log, made once: every run a minute long on a day of its own hour.
class CLongLog {
public:
    CLongLog()
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("data/Modora")));
        {
            CPracticeLog log;  // the schema as the program makes it
            if (!log.Open(Path(), nullptr))
                return;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(Path());
            if (!db.open())
                return;
            QSqlQuery q(db);
            q.exec(QStringLiteral("BEGIN"));
            QSqlQuery run(db), pass(db);
            run.prepare(QStringLiteral("INSERT INTO runs(id, started, seconds, key, scale_type, mode, pattern, tuning)"
                                       " VALUES(?, ?, 60, 'A', 'Minor Pentatonic', 'Aeolian', ?, '')"));
            pass.prepare(QStringLiteral("INSERT INTO passes(run_id, n, ended, bpm, n_right, n_wrong, n_late, n_early,"
                                        " n_missed) VALUES(?, ?, ?, ?, 10, 1, 0, 0, 1)"));
            const QDateTime t0 = QDateTime::fromString(QStringLiteral("2020-01-01T18:00:00Z"), Qt::ISODate);
            for (int i = 1; i <= kRuns; ++i) {
                const QDateTime started = t0.addSecs(qint64(i) * 3600);
                run.addBindValue(i);
                run.addBindValue(started.toString(Qt::ISODateWithMs));
                run.addBindValue(QStringLiteral("CAGED %1").arg(1 + i % 5));
                run.exec();
                for (int n = 1; n <= kPassesPerRun; ++n) {
                    pass.addBindValue(i);
                    pass.addBindValue(n);
                    pass.addBindValue(started.addSecs(20 * n).toString(Qt::ISODateWithMs));
                    pass.addBindValue(60 + n * 5);
                    pass.exec();
                }
            }
            m_bMade = q.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }
    bool Made() const { return m_bMade; }
    QString Path() const { return m_dir.filePath(QStringLiteral("data/Modora/practice.sqlite")); }
    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_bMade = false;
};

const CLongLog& TheLog()
{
    static const CLongLog log;
    return log;
}

// Runs a program to its end; its time, or a negative one if it failed.
double TimedRun(const QString& program, const QStringList& args, const QString& stdoutFile)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), TheLog().Folder() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), TheLog().Folder() + QStringLiteral("/config"));
    p.setProcessEnvironment(env);
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}
}  // namespace

// The real program: modora --log-csv, from start to end.
static void BM_LogCsv100kRuns(benchmark::State& state)
{
    if (!TheLog().Made())
        return state.SkipWithError("the log could not be made");
    const QString out = TheLog().Folder() + QStringLiteral("/log.csv");
    for (auto _ : state) {
        const double s = TimedRun(QStringLiteral(MODORA_BINARY), {QStringLiteral("--log-csv"), out}, QString());
        if (s < 0)
            return state.SkipWithError("modora --log-csv failed");
        state.SetIterationTime(s);
    }
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    state.counters["lines"] = double(f.readAll().count('\n'));
    state.counters["runs"] = kRuns;
}
BENCHMARK(BM_LogCsv100kRuns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The log's own reading, as the Progress window reads it.
static void BM_ReadLog100kRuns(benchmark::State& state)
{
    if (!TheLog().Made())
        return state.SkipWithError("the log could not be made");
    std::size_t nPasses = 0;
    for (auto _ : state) {
        CPracticeLog log;
        std::vector<RunRecord> runs;
        std::vector<QuizAnswerRecord> answers;
        if (!log.OpenToRead(TheLog().Path(), nullptr) || !log.Read(runs, answers))
            return state.SkipWithError("the log could not be read");
        nPasses = 0;
        for (const RunRecord& r : runs)
            nPasses += r.passes.size();
        benchmark::DoNotOptimize(runs.data());
    }
    state.counters["passes"] = double(nPasses);
}
BENCHMARK(BM_ReadLog100kRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: the sqlite3 shell writing the runs joined to their passes
// as CSV, the time SQLite needs for the same rows.
static void BM_Sqlite3JoinAsCsv100kRuns(benchmark::State& state)
{
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty())
        return state.SkipWithError("no sqlite3 shell");
    if (!TheLog().Made())
        return state.SkipWithError("the log could not be made");
    const QString out = TheLog().Folder() + QStringLiteral("/sqlite3.csv");
    for (auto _ : state) {
        const double s = TimedRun(sqlite3,
                                  {QStringLiteral("-csv"), QStringLiteral("-readonly"), TheLog().Path(),
                                   QStringLiteral("SELECT r.*, p.* FROM runs r LEFT JOIN passes p ON p.run_id = r.id"
                                                  " ORDER BY r.started, r.id, p.n")},
                                  out);
        if (s < 0)
            return state.SkipWithError("sqlite3 failed");
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_Sqlite3JoinAsCsv100kRuns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
