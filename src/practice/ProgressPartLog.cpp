// The practice log's database: SQLite through Qt SQL, in the progress
// module (modora-progress.so), behind IPracticeLogStore.
#include "practice/ProgressParts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <iterator>

namespace {
// Qt keeps SQL connections in one list for the whole program, found by name. Counting up gives
// each store its own name, and the atomic keeps that true when stores are made on different
// threads.
std::atomic<int> g_nConnections{0};

// Writes the time in UTC with milliseconds, so that the stored texts sort in time order. The ORDER
// BY clauses of Runs and QuizAnswers rely on that.
QString Stamp(const QDateTime& t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// Reads what Stamp wrote, and falls back to a text without milliseconds. A text that fits neither
// form gives an invalid time.
QDateTime FromStamp(const QString& s)
{
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(s, Qt::ISODate);
    return t.toUTC();
}

// The first schema: runs and their passes, tempos only.
const char* const kSchema1[] = {
    "CREATE TABLE runs(id INTEGER PRIMARY KEY, started TEXT NOT NULL, seconds REAL NOT NULL DEFAULT 0,"
    " key TEXT NOT NULL, scale_type TEXT NOT NULL, mode TEXT NOT NULL, pattern TEXT NOT NULL)",
    "CREATE TABLE passes(id INTEGER PRIMARY KEY, run_id INTEGER NOT NULL REFERENCES runs(id),"
    " n INTEGER NOT NULL, ended TEXT NOT NULL, bpm INTEGER NOT NULL)",
    "CREATE INDEX passes_run ON passes(run_id)",
};
// The second: the tuning of a run, the listening check's verdicts of a pass
// (empty without the check), and the quiz's answers.
const char* const kSchema2[] = {
    "ALTER TABLE runs ADD COLUMN tuning TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE passes ADD COLUMN n_right INTEGER",
    "ALTER TABLE passes ADD COLUMN n_wrong INTEGER",
    "ALTER TABLE passes ADD COLUMN n_late INTEGER",
    "ALTER TABLE passes ADD COLUMN n_early INTEGER",
    "ALTER TABLE passes ADD COLUMN n_missed INTEGER",
    "CREATE TABLE quiz_answers(id INTEGER PRIMARY KEY, asked TEXT NOT NULL, kind INTEGER NOT NULL,"
    " string INTEGER NOT NULL, fret INTEGER NOT NULL, pitch_class INTEGER NOT NULL,"
    " is_right INTEGER NOT NULL, ms INTEGER NOT NULL)",
};

// Builds a free name beside path from the current UTC second. If that name is taken, "-2" is
// appended, then "-3" and so on, so an earlier set-aside file is not overwritten.
QString SetAsideName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = base + QLatin1Char('-') + QString::number(i);
    return name;
}


// Holds one named SQLite connection and the state of at most one current run. Open must succeed
// before anything can be written; then StartRun, AddPass for each pass, RecordPassVerdicts for the
// latest pass, and EndRun. Quiz answers need only the open database. The methods fetch the
// connection by name instead of keeping a handle, because Close can remove it only once no handle
// is left.
class CSqlPracticeLog final : public IPracticeLogStore {
public:
    static constexpr int kSchemaVersion = CPracticeLog::kSchemaVersion;

    CSqlPracticeLog();
    ~CSqlPracticeLog() override;

    bool Open(const QString& path, QString* pMessage) override;
    bool IsOpen() const override;
    QString Path() const override { return m_path; }
    void Close() override;
    bool StartRun(const RunSubject& subject, const QDateTime& started) override;
    bool AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts) override;
    bool RecordPassVerdicts(const VerdictCounts& counts) override;
    bool EndRun(const QDateTime& ended) override;
    bool InRun() const override { return m_nRunId != 0; }
    int PassesInRun() const override { return m_nPassesInRun; }
    bool AddQuizAnswer(const QuizAnswerRecord& answer) override;
    std::vector<RunRecord> Runs() const override;
    std::vector<QuizAnswerRecord> QuizAnswers() const override;
    int SchemaVersion() const override;
    QString LastError() const override { return m_lastError; }

private:
    bool OpenFile(const QString& path, QString* pWhy);
    bool Migrate(QString* pWhy);
    bool Exec(const QString& sql, QString* pWhy = nullptr);
    bool SetRunLength(const QDateTime& until);

    QString m_connection;
    QString m_path;
    // Row id of the current run, 0 when there is none. Zero is free for this because SQLite
    // numbers rows from 1 when it assigns the ids itself.
    qint64 m_nRunId = 0;
    QDateTime m_runStarted;
    int m_nPassesInRun = 0;
    // The row RecordPassVerdicts updates; 0 until the run has its first pass.
    qint64 m_nLastPassId = 0;
    // Text of the latest failure. A later success does not clear it, so it means something only
    // after a call has returned false.
    QString m_lastError;
};
}  // namespace

CSqlPracticeLog::CSqlPracticeLog()
    : m_connection(QStringLiteral("modora-practice-%1").arg(g_nConnections.fetch_add(1)))
{
}

CSqlPracticeLog::~CSqlPracticeLog()
{
    // Without this the named connection would stay in Qt's list after the store is gone.
    Close();
}

bool CSqlPracticeLog::IsOpen() const
{
    // The false keeps database() from opening a closed connection as a side effect, which would
    // make the question answer itself.
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

void CSqlPracticeLog::Close()
{
    // The run is forgotten before the early return, so InRun() is false after Close even when
    // there was no connection. The run's row keeps the length last written to it.
    m_nRunId = 0;
    m_nPassesInRun = 0;
    if (!QSqlDatabase::contains(m_connection))
        return;
    // The handle is a temporary that ends with this statement. removeDatabase on the next line
    // needs that: a handle or query still alive would be left with a dead connection.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// Runs one statement without bound values. A failure's text goes to m_lastError and, if given, to
// pWhy, so a caller that passes no pWhy keeps the reason it already has.
bool CSqlPracticeLog::Exec(const QString& sql, QString* pWhy)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql))
        return true;
    m_lastError = q.lastError().text();
    if (pWhy)
        *pWhy = m_lastError;
    return false;
}

// SQLite keeps user_version in the file itself, and it is 0 in a new database. That 0 makes
// Migrate run every step; -1 means the number could not be read.
int CSqlPracticeLog::SchemaVersion() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool CSqlPracticeLog::Migrate(QString* pWhy)
{
    const int nVersion = SchemaVersion();
    // SchemaVersion drops the error text, so the same read is repeated through Exec to get the
    // reason into pWhy.
    if (nVersion < 0)
        return Exec(QStringLiteral("PRAGMA user_version"), pWhy);
    if (nVersion > kSchemaVersion) {
        if (pWhy)
            *pWhy = QCoreApplication::translate("PracticeLog", "it was written by a newer Modora");
        return false;
    }
    // One step of the schema: nTo is the version the file has once the step's nSql statements have
    // run.
    struct Step {
        int nTo;
        const char* const* aSql;
        int nSql;
    };
    // Steps must stay in ascending order, since each builds on the tables of the one before. A
    // file at version 1 skips the first step (1 >= 1) and runs the second (1 < 2); a new file at 0
    // runs both.
    const Step steps[] = {{1, kSchema1, int(std::size(kSchema1))}, {2, kSchema2, int(std::size(kSchema2))}};
    for (const Step& step : steps) {
        if (nVersion >= step.nTo)
            continue;
        // Each step and its version number in one transaction: a migration
        // interrupted leaves the file as it was.
        if (!Exec(QStringLiteral("BEGIN IMMEDIATE"), pWhy))
            return false;
        bool bOk = true;
        for (int i = 0; i < step.nSql && bOk; ++i)
            bOk = Exec(QString::fromLatin1(step.aSql[i]), pWhy);
        bOk = bOk && Exec(QStringLiteral("PRAGMA user_version = %1").arg(step.nTo), pWhy);
        if (!bOk || !Exec(QStringLiteral("COMMIT"), pWhy)) {
            // Called without pWhy, so the reason of the statement that failed stays the one
            // reported.
            Exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return true;
}

bool CSqlPracticeLog::OpenFile(const QString& path, QString* pWhy)
{
    // Open may call this twice, and an earlier database may still be open; the connection name has
    // to be free before it is added again.
    Close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (!db.isValid()) {
            if (pWhy)
                *pWhy = QCoreApplication::translate("PracticeLog", "the SQLite driver of Qt is missing");
            QSqlDatabase::removeDatabase(m_connection);
            return false;
        }
        db.setDatabaseName(path);
        // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            if (pWhy)
                *pWhy = db.lastError().text();
            // Lets go of the connection before Close removes it. On success the end of the block
            // does the same for the code below.
            db = QSqlDatabase();
            Close();
            return false;
        }
    }
    // A file that is no database fails here, at its first read; a damaged
    // one fails the check.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The check answers with a single row "ok" for a sound file, otherwise with rows naming the
    // problems. Only the first row is read, and it becomes the reason.
    bool bOk = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next();
    if (!bOk) {
        if (pWhy)
            *pWhy = q.lastError().text();
    } else if (q.value(0).toString() != QLatin1String("ok")) {
        if (pWhy)
            *pWhy = q.value(0).toString();
        bOk = false;
    }
    // Ends the check's statement, so that no query holds the connection when Close removes it
    // below.
    q = QSqlQuery();
    // Foreign keys are a setting of the connection, not of the file, so they are switched on at
    // each opening. This has to come before Migrate, as SQLite ignores the setting inside a
    // transaction.
    bOk = bOk && Exec(QStringLiteral("PRAGMA foreign_keys = ON"), pWhy) && Migrate(pWhy);
    if (!bOk) {
        Close();
        return false;
    }
    m_path = path;
    return true;
}

// Tries the file, and if that fails and the file exists, moves it aside and tries once more with a
// new one at the same path. This applies whatever reason OpenFile gave. A true result can
// therefore come with a message, when the log was started afresh.
bool CSqlPracticeLog::Open(const QString& path, QString* pMessage)
{
    QString why;
    if (OpenFile(path, &why))
        return true;
    const bool bExists = QFileInfo::exists(path);
    if (bExists) {
        const QString aside = SetAsideName(path);
        const bool bMoved = QFile::rename(path, aside);
        // SQLite finds a rollback journal by the database's name. Left behind, it would be taken
        // for the new file's journal, and the old file would lose what it needs for its recovery.
        if (bMoved && QFileInfo::exists(path + QStringLiteral("-journal")))
            QFile::rename(path + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
        QString whyNew;
        if (bMoved && OpenFile(path, &whyNew)) {
            if (pMessage)
                *pMessage = QCoreApplication::translate("PracticeLog",
                                                        "The practice log %1 could not be read (%2). It has been "
                                                        "set aside as %3, and a new practice log has been started.")
                                .arg(path, why, aside);
            return true;
        }
        // The second attempt's reason replaces the first only if there was one; when the move
        // itself failed, whyNew is empty and the first reason stands.
        if (!whyNew.isEmpty())
            why = whyNew;
    }
    m_lastError = why;
    if (pMessage)
        *pMessage = QCoreApplication::translate("PracticeLog",
                                                "The practice log %1 cannot be opened (%2). Practice is not "
                                                "logged until Modora starts again.")
                        .arg(path, why);
    return false;
}

bool CSqlPracticeLog::StartRun(const RunSubject& subject, const QDateTime& started)
{
    if (!IsOpen())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO runs(started, seconds, key, scale_type, mode, pattern, tuning)"
                             " VALUES(?, 0, ?, ?, ?, ?, ?)"));
    // A null text would bind as NULL; the fields hold empty texts instead.
    const auto text = [](const QString& s) { return QVariant(s.isNull() ? QStringLiteral("") : s); };
    // The values are bound by position, so their order must follow the column list above. The
    // length has no placeholder and starts at 0.
    for (const QVariant& v : {QVariant(Stamp(started)), text(subject.key), text(subject.scaleType),
                              text(subject.mode), text(subject.pattern), text(subject.tuning)})
        q.addBindValue(v);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    // The run's state changes only after the row is in, so a failed insert leaves the state as it
    // was.
    m_nRunId = q.lastInsertId().toLongLong();
    m_runStarted = started;
    m_nPassesInRun = 0;
    m_nLastPassId = 0;
    return true;
}

bool CSqlPracticeLog::SetRunLength(const QDateTime& until)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE runs SET seconds = ? WHERE id = ?"));
    // The length is measured from the start, not added up, so calling this again simply replaces
    // it: 90500 ms gives 90.5 seconds. An end before the start, as after a clock change, counts as
    // 0.
    q.addBindValue(std::max<qint64>(0, m_runStarted.msecsTo(until)) / 1000.0);
    q.addBindValue(m_nRunId);
    if (q.exec())
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool CSqlPracticeLog::AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts)
{
    if (!IsOpen() || !InRun())
        return false;
    // The pass and the run's new length together, or neither.
    if (!Exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO passes(run_id, n, ended, bpm, n_right, n_wrong, n_late, n_early, n_missed)"
                             " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(m_nRunId);
    // Passes count from 1 within their run. The counter itself goes up only after the commit, so a
    // failed pass does not use up a number.
    q.addBindValue(m_nPassesInRun + 1);
    q.addBindValue(Stamp(ended));
    q.addBindValue(nBpm);
    // A typed null, stored as NULL. It keeps a pass without the listening check apart from one
    // whose counts are all 0, and Runs tells the two apart by it.
    const QVariant none(QMetaType::fromType<int>());
    for (int n : {verdicts ? verdicts->nRight : 0, verdicts ? verdicts->nWrong : 0, verdicts ? verdicts->nLate : 0,
                  verdicts ? verdicts->nEarly : 0, verdicts ? verdicts->nMissed : 0})
        q.addBindValue(verdicts ? QVariant(n) : none);
    bool bOk = q.exec();
    if (!bOk)
        m_lastError = q.lastError().text();
    const qint64 nPassId = bOk ? q.lastInsertId().toLongLong() : 0;
    // Ends the insert's statement before the commit. The new row's id has to be read before this,
    // since it comes from the query replaced here.
    q = QSqlQuery(QSqlDatabase::database(m_connection, false));
    // The first failure skips the rest and leads to the rollback, so the commit runs only when
    // both the pass and the run's length are written.
    bOk = bOk && SetRunLength(ended) && Exec(QStringLiteral("COMMIT"));
    if (!bOk) {
        Exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    ++m_nPassesInRun;
    m_nLastPassId = nPassId;
    return true;
}

// Overwrites the counts of the latest pass, for verdicts that come after AddPass. It returns false
// while the run has no pass yet.
bool CSqlPracticeLog::RecordPassVerdicts(const VerdictCounts& c)
{
    if (!IsOpen() || !InRun() || m_nLastPassId == 0)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE passes SET n_right = ?, n_wrong = ?, n_late = ?, n_early = ?, n_missed = ?"
                             " WHERE id = ?"));
    for (int n : {c.nRight, c.nWrong, c.nLate, c.nEarly, c.nMissed})
        q.addBindValue(n);
    q.addBindValue(m_nLastPassId);
    if (q.exec())
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool CSqlPracticeLog::EndRun(const QDateTime& ended)
{
    if (!IsOpen() || !InRun())
        return false;
    const bool bOk = SetRunLength(ended);
    // The run ends here even if its length could not be written. The row then keeps the length up
    // to its last pass, and the caller learns of it from the result.
    m_nRunId = 0;
    m_nPassesInRun = 0;
    m_nLastPassId = 0;
    return bOk;
}

bool CSqlPracticeLog::AddQuizAnswer(const QuizAnswerRecord& a)
{
    if (!IsOpen())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO quiz_answers(asked, kind, string, fret, pitch_class, is_right, ms)"
                             " VALUES(?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(Stamp(a.asked));
    // The kind is stored as its number, so the values of QuizKind are part of the file format.
    // Renumbering them would change the meaning of the rows already stored.
    q.addBindValue(int(a.kind));
    q.addBindValue(a.nString);
    q.addBindValue(a.nFret);
    q.addBindValue(a.nPitchClass);
    q.addBindValue(a.bRight ? 1 : 0);
    q.addBindValue(a.nMs);
    if (q.exec())
        return true;
    m_lastError = q.lastError().text();
    return false;
}

// Reads the runs first, then all passes in one query, and joins them here by run id. A closed log
// or a failed first query gives an empty list; if only the second fails, the runs come back
// without passes.
std::vector<RunRecord> CSqlPracticeLog::Runs() const
{
    std::vector<RunRecord> runs;
    if (!IsOpen())
        return runs;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Rows are read once from front to back, so Qt need not keep those already passed.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, started, seconds, key, scale_type, mode, pattern, tuning FROM runs"
                               " ORDER BY started, id")))
        return runs;
    while (q.next()) {
        RunRecord r;
        r.nId = q.value(0).toLongLong();
        r.started = FromStamp(q.value(1).toString());
        r.seconds = q.value(2).toDouble();
        r.subject = {q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                     q.value(7).toString()};
        runs.push_back(std::move(r));
    }
    QSqlQuery p(QSqlDatabase::database(m_connection, false));
    p.setForwardOnly(true);
    if (!p.exec(QStringLiteral("SELECT run_id, n, ended, bpm, n_right, n_wrong, n_late, n_early, n_missed"
                               " FROM passes ORDER BY run_id, n")))
        return runs;
    while (p.next()) {
        const qint64 nRun = p.value(0).toLongLong();
        // The runs are sorted by start time, not by id, so the search has to be linear.
        auto it = std::find_if(runs.begin(), runs.end(), [nRun](const RunRecord& r) { return r.nId == nRun; });
        if (it == runs.end())
            continue;
        PassRecord pass;
        pass.nPass = p.value(1).toInt();
        pass.ended = FromStamp(p.value(2).toString());
        pass.nBpm = p.value(3).toInt();
        // The first count stands for all five, since AddPass and RecordPassVerdicts write them
        // together.
        if (!p.value(4).isNull())
            pass.verdicts = VerdictCounts{p.value(4).toInt(), p.value(5).toInt(), p.value(6).toInt(),
                                          p.value(7).toInt(), p.value(8).toInt()};
        // The query sorts by n within a run, so appending keeps the passes in order.
        it->passes.push_back(pass);
    }
    return runs;
}

// An empty list can mean no answers, a closed log or a failed query. Answers asked at the same
// millisecond keep the order of their insertion through the id.
std::vector<QuizAnswerRecord> CSqlPracticeLog::QuizAnswers() const
{
    std::vector<QuizAnswerRecord> answers;
    if (!IsOpen())
        return answers;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT asked, kind, string, fret, pitch_class, is_right, ms FROM quiz_answers"
                               " ORDER BY asked, id")))
        return answers;
    while (q.next())
        answers.push_back({FromStamp(q.value(0).toString()), QuizKind(q.value(1).toInt()), q.value(2).toInt(),
                           q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt() != 0, q.value(6).toInt()});
    return answers;
}

IPracticeLogStore* ProgressPartCreateLogStore()
{
    // The store starts closed, and nothing here keeps the pointer: the caller has to call Open and
    // to release it.
    return new CSqlPracticeLog;
}
