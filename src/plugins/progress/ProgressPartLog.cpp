// The practice log's database: SQLite through Qt SQL, in the progress
// module (modora-progress.so), behind IPracticeLogStore.
#include "practice/ProgressPartSchema.h"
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
#include <unordered_map>

namespace {
// Qt keeps its connections in one registry for the whole process, by name, so each store needs a
// name of its own; atomic, so that stores made on different threads still differ.
std::atomic<int> g_nConnections{0};

// UTC text of fixed width, so that sorting the text sorts the times, which the reader's ORDER BY
// relies on: 19:00:30 one hour ahead of UTC is written as "2026-03-01T18:00:30.000Z".
QString Stamp(const QDateTime& t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// Finds a name not yet taken, so that a file set aside earlier is kept: log.db becomes
// log.db.damaged-20260301-180030, then the same with -2, then -3.
QString SetAsideName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = base + QLatin1Char('-') + QString::number(i);
    return name;
}


// How opening a file ended.
enum class Opened { Ok, Damaged, InUse, CannotWrite, NotOurs, Unusable };

// SQLite's primary result code of a failure, as Qt's driver gives it.
Opened FromError(const QSqlError& e, Opened otherwise)
{
    // Extended codes carry the primary one in their low eight bits: 266, a failed read, gives 266
    // & 0xff = 10 and so CannotWrite. An error without a number converts to 0 and takes the
    // caller's choice.
    switch (e.nativeErrorCode().toInt() & 0xff) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return Opened::InUse;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return Opened::Damaged;
    case 3:   // SQLITE_PERM
    case 8:   // SQLITE_READONLY
    case 10:  // SQLITE_IOERR
    case 13:  // SQLITE_FULL
    case 14:  // SQLITE_CANTOPEN
        return Opened::CannotWrite;
    default:
        return otherwise;
    }
}

// How long a write waits for another program's lock before it gives up
// for now: brief, as the log is written off the window's thread and what
// is not written is kept.
constexpr int kBusyMs = 2000;

// One connection to one log file, looked up by name in Qt's registry and not held as a member.
// Open or OpenToRead comes first; then StartRun, AddPass for each pass, RecordPassVerdicts for the
// pass just added, and EndRun. Quiz answers need an open file but no run. When SQLite refuses a
// write, the method returns false and leaves the reason in LastError and Problem. Qt lets a
// connection be used only on the thread that made it, so opening and writing belong on one thread.
class CSqlPracticeLog final : public IPracticeLogStore {
public:
    CSqlPracticeLog();
    ~CSqlPracticeLog() override;

    bool Open(const QString& path, QString* pMessage) override;
    bool OpenToRead(const QString& path, QString* pMessage) override;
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
    bool Read(std::vector<RunRecord>& runs, std::vector<QuizAnswerRecord>& answers) const override;
    int SchemaVersion() const override;
    QString LastError() const override { return m_lastError; }
    LogProblem Problem() const override { return m_problem; }

private:
    Opened OpenFile(const QString& path, bool bToRead, QString* pWhy);
    bool Opening(const QString& path, bool bToRead, QString* pMessage);
    QSqlDatabase Db() const { return QSqlDatabase::database(m_connection, false); }
    bool Exec(const QString& sql);
    bool Failed(const QSqlError& e) const;
    bool SetRunLength(const QDateTime& until);
    void CloseConnection();

    QString m_connection;
    QString m_path;
    // Filled by OpenFile, again after a migration. Read picks its columns from it, so it must
    // describe the file now open.
    LogFileSchema m_schema;
    // The row id of the run being written, 0 for none: SQLite numbers these rows from 1.
    qint64 m_nRunId = 0;
    QDateTime m_runStarted;
    int m_nPassesInRun = 0;
    // The row RecordPassVerdicts fills in; 0 until the run has a pass.
    qint64 m_nLastPassId = 0;
    // Mutable, as Read is const and still reports its failure through Failed.
    mutable QString m_lastError;
    mutable LogProblem m_problem = LogProblem::None;
};
}  // namespace

CSqlPracticeLog::CSqlPracticeLog()
    : m_connection(QStringLiteral("modora-practice-%1").arg(g_nConnections.fetch_add(1)))
{
}

// Without this the named connection would stay in Qt's registry after the store is gone.
CSqlPracticeLog::~CSqlPracticeLog()
{
    Close();
}

bool CSqlPracticeLog::IsOpen() const
{
    return QSqlDatabase::contains(m_connection) && Db().isOpen();
}

void CSqlPracticeLog::Close()
{
    // Unlike CloseConnection this also forgets the run, so AddPass and EndRun refuse until the
    // next StartRun.
    m_nRunId = 0;
    m_nPassesInRun = 0;
    CloseConnection();
}

// The file is let go, the run being written is not: opening the same log
// again (a folder made writable meanwhile) goes on with it.
void CSqlPracticeLog::CloseConnection()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    // removeDatabase wants no handle or query of the connection left in use, hence the temporary
    // here and the inner blocks in OpenFile.
    Db().close();
    QSqlDatabase::removeDatabase(m_connection);
}

// A write that failed: why, and whether another program's lock was the cause.
bool CSqlPracticeLog::Failed(const QSqlError& e) const
{
    // The result is false in every case, so that callers can write q.exec() || Failed(...). Only a
    // lock counts as InUse; other codes, damage included, become CannotWrite.
    m_lastError = e.text();
    m_problem = FromError(e, Opened::CannotWrite) == Opened::InUse ? LogProblem::InUse : LogProblem::CannotWrite;
    return false;
}

bool CSqlPracticeLog::Exec(const QString& sql)
{
    QSqlQuery q(Db());
    return q.exec(sql) || Failed(q.lastError());
}

// Asks the file and not m_schema. -1 stands for no answer, as 0 is the version of a new file.
int CSqlPracticeLog::SchemaVersion() const
{
    QSqlQuery q(Db());
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Opens and checks the file and, for writing, migrates it; Opening turns the result into a
// message. pWhy is written without a test, so it must not be null. After a failure no connection
// is left, m_path keeps its former value, and the run's fields are untouched.
Opened CSqlPracticeLog::OpenFile(const QString& path, bool bToRead, QString* pWhy)
{
    CloseConnection();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (!db.isValid()) {
            *pWhy = QCoreApplication::translate("PracticeLog", "the SQLite driver of Qt is missing");
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            return Opened::Unusable;
        }
        db.setDatabaseName(path);
        // Gives "QSQLITE_BUSY_TIMEOUT=2000", with ";QSQLITE_OPEN_READONLY" added for reading.
        // SQLite creates a missing file only without the second option.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                                 .arg(kBusyMs)
                                 .arg(bToRead ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        if (!db.open()) {
            *pWhy = db.lastError().text();
            const Opened how = FromError(db.lastError(), Opened::Unusable);
            db = QSqlDatabase();
            CloseConnection();
            return how == Opened::Damaged ? Opened::Damaged : Opened::CannotWrite;
        }
    }
    // A file that is no database fails here, at its first read; a damaged
    // one fails the check; a locked one waits and then says so.
    Opened how = Opened::Ok;
    {
        QSqlQuery q(Db());
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            *pWhy = q.lastError().text();
            how = FromError(q.lastError(), Opened::Damaged);
        } else if (q.value(0).toString() != QLatin1String("ok")) {
            *pWhy = q.value(0).toString();
            how = Opened::Damaged;
        } else if (!ReadLogFileSchema(Db(), m_schema, pWhy)) {
            how = Opened::Damaged;
        } else if (m_schema.kind == LogFileKind::Foreign) {
            *pWhy = m_schema.why;
            how = Opened::NotOurs;
        } else if (m_schema.kind != LogFileKind::Ours && m_schema.kind != LogFileKind::New) {
            *pWhy = m_schema.why;
            // Broken and Newer both end here; when opening to write, Opening then renames the file
            // and starts a new log.
            how = Opened::Damaged;
        }
    }
    // SQLite enforces foreign keys only on a connection that asks for it, and ignores the request
    // inside a transaction, so it comes before the migration. A log opened to read stays at its
    // version.
    if (how == Opened::Ok && !bToRead) {
        QSqlQuery q(Db());
        if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
            *pWhy = q.lastError().text();
            how = FromError(q.lastError(), Opened::CannotWrite);
        } else if (m_schema.nVersion < CPracticeLog::kSchemaVersion) {
            q = QSqlQuery();
            QString why;
            // The schema is read again because m_schema still describes the old tables: a log of
            // version 1 would otherwise be read without its new tuning and verdict columns.
            if (!MigrateLogFile(Db(), m_schema.nVersion, &why) || !ReadLogFileSchema(Db(), m_schema, &why)) {
                *pWhy = why;
                QSqlQuery probe(Db());
                // MigrateLogFile hands back only a text, so a write lock is tried to learn the
                // cause: refused as busy means InUse, granted means the cause lay elsewhere.
                how = probe.exec(QStringLiteral("BEGIN IMMEDIATE")) ? Opened::CannotWrite
                                                                     : FromError(probe.lastError(), Opened::CannotWrite);
                probe.exec(QStringLiteral("ROLLBACK"));
                // The file passed its checks before the migration, and Damaged would make Opening
                // set it aside.
                if (how == Opened::Damaged)
                    how = Opened::CannotWrite;
            }
        }
    }
    if (how != Opened::Ok) {
        CloseConnection();
        return how;
    }
    m_path = path;
    return Opened::Ok;
}

bool CSqlPracticeLog::Open(const QString& path, QString* pMessage)
{
    return Opening(path, false, pMessage);
}

bool CSqlPracticeLog::OpenToRead(const QString& path, QString* pMessage)
{
    return Opening(path, true, pMessage);
}

// Only opening to write may rename a damaged file; opening to read reports it as Unusable.
// pMessage may be null, and is filled on success too when a new log has replaced a damaged one.
bool CSqlPracticeLog::Opening(const QString& path, bool bToRead, QString* pMessage)
{
    QString why;
    Opened how = OpenFile(path, bToRead, &why);
    m_problem = LogProblem::None;
    if (how == Opened::Ok)
        return true;
    // A damaged log is set aside and a new one started, unless another
    // program has it open: that program may be the one mending it, and a
    // file renamed under it loses what it writes.
    if (how == Opened::Damaged && !bToRead && QFileInfo::exists(path)) {
        if (LogFileInUse(path)) {
            how = Opened::InUse;
        } else {
            const QString aside = SetAsideName(path);
            const bool bMoved = QFile::rename(path, aside);
            // The journal belongs to the old file and must follow its name: left behind, SQLite
            // could play it back into the new log at the same path.
            if (bMoved && QFileInfo::exists(path + QStringLiteral("-journal")))
                QFile::rename(path + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
            QString whyNew;
            m_nRunId = 0;  // its run stays in the file set aside
            m_nPassesInRun = 0;
            if (bMoved && OpenFile(path, false, &whyNew) == Opened::Ok) {
                if (pMessage)
                    *pMessage = QCoreApplication::translate(
                                    "PracticeLog", "The practice log %1 could not be read (%2). It has been "
                                                   "set aside as %3, and a new practice log has been started.")
                                    .arg(path, why, aside);
                return true;
            }
            // An empty whyNew means that the rename failed, so the first reason stands.
            if (!whyNew.isEmpty())
                why = whyNew;
            how = Opened::Unusable;
        }
    }
    m_lastError = why;
    QString message;
    switch (how) {
    case Opened::InUse:
        m_problem = LogProblem::InUse;
        message = QCoreApplication::translate("PracticeLog", "The practice log is in use by another program; this "
                                                             "practice is kept and written when it is free");
        break;
    case Opened::NotOurs:
        m_problem = LogProblem::NotOurs;
        message = QCoreApplication::translate("PracticeLog", "%1 is not a practice log (%2). Modora leaves it as it "
                                                             "is, and practice is not logged until Modora starts again.")
                      .arg(path, why);
        break;
    case Opened::CannotWrite:
        m_problem = LogProblem::CannotWrite;
        message = QCoreApplication::translate("PracticeLog", "The practice log %1 cannot be written (%2); this "
                                                             "practice is kept and written when it can be.")
                      .arg(path, why);
        break;
    default:
        m_problem = LogProblem::Unusable;
        message = QCoreApplication::translate("PracticeLog", "The practice log %1 cannot be opened (%2). Practice is "
                                                             "not logged until Modora starts again.")
                      .arg(path, why);
    }
    if (pMessage)
        *pMessage = message;
    return false;
}

bool CSqlPracticeLog::StartRun(const RunSubject& subject, const QDateTime& started)
{
    m_problem = LogProblem::None;
    if (!IsOpen())
        return false;
    QSqlQuery q(Db());
    q.prepare(QStringLiteral("INSERT INTO runs(started, seconds, key, scale_type, mode, pattern, tuning, chord,"
                             " arpeggio) VALUES(?, 0, ?, ?, ?, ?, ?, ?, ?)"));
    // A null text would bind as NULL; the fields hold empty texts instead.
    const auto text = [](const QString& s) { return QVariant(s.isNull() ? QStringLiteral("") : s); };
    // The eight values follow the order of the question marks; seconds is not among them and stays
    // 0 until SetRunLength.
    for (const QVariant& v : {QVariant(Stamp(started)), text(subject.key), text(subject.scaleType),
                              text(subject.mode), text(subject.pattern), text(subject.tuning), text(subject.chord),
                              QVariant(subject.bArpeggio ? 1 : 0)})
        q.addBindValue(v);
    if (!q.exec())
        return Failed(q.lastError());
    m_nRunId = q.lastInsertId().toLongLong();
    m_runStarted = started;
    m_nPassesInRun = 0;
    m_nLastPassId = 0;
    return true;
}

// From 18:00:00 to 18:00:30.500 is 30500 ms, stored as 30.5. The length is counted from the run's
// start each time, and an end before the start is stored as 0.
bool CSqlPracticeLog::SetRunLength(const QDateTime& until)
{
    QSqlQuery q(Db());
    q.prepare(QStringLiteral("UPDATE runs SET seconds = ? WHERE id = ?"));
    q.addBindValue(std::max<qint64>(0, m_runStarted.msecsTo(until)) / 1000.0);
    q.addBindValue(m_nRunId);
    return q.exec() || Failed(q.lastError());
}

bool CSqlPracticeLog::AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts)
{
    m_problem = LogProblem::None;
    if (!IsOpen() || !InRun())
        return false;
    // The pass and the run's new length together, or neither.
    if (!Exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery q(Db());
    q.prepare(QStringLiteral("INSERT INTO passes(run_id, n, ended, bpm, n_right, n_wrong, n_late, n_early, n_missed)"
                             " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(m_nRunId);
    // The count goes up only after COMMIT, so a pass that failed can be added again under the same
    // number.
    q.addBindValue(m_nPassesInRun + 1);
    q.addBindValue(Stamp(ended));
    q.addBindValue(nBpm);
    // NULL tells a pass without the listening check from one whose counts are zero; ReadPasses
    // looks for it in n_right.
    const QVariant none(QMetaType::fromType<int>());
    for (int n : {verdicts ? verdicts->nRight : 0, verdicts ? verdicts->nWrong : 0, verdicts ? verdicts->nLate : 0,
                  verdicts ? verdicts->nEarly : 0, verdicts ? verdicts->nMissed : 0})
        q.addBindValue(verdicts ? QVariant(n) : none);
    bool bOk = q.exec() || Failed(q.lastError());
    const qint64 nPassId = bOk ? q.lastInsertId().toLongLong() : 0;
    // SQLite refuses a COMMIT while a writing statement is pending, so the insert is let go first,
    // once its row id is taken.
    q = QSqlQuery();
    bOk = bOk && SetRunLength(ended) && Exec(QStringLiteral("COMMIT"));
    if (!bOk) {
        const QString why = m_lastError;
        const LogProblem problem = m_problem;
        // A COMMIT refused by a lock leaves the transaction open, and the next BEGIN would fail
        // inside it.
        QSqlQuery(Db()).exec(QStringLiteral("ROLLBACK"));
        m_lastError = why;
        m_problem = problem;
        return false;
    }
    ++m_nPassesInRun;
    m_nLastPassId = nPassId;
    return true;
}

// Needs a pass already written in this run. A second call for the same pass replaces its counts.
bool CSqlPracticeLog::RecordPassVerdicts(const VerdictCounts& c)
{
    m_problem = LogProblem::None;
    if (!IsOpen() || !InRun() || m_nLastPassId == 0)
        return false;
    QSqlQuery q(Db());
    q.prepare(QStringLiteral("UPDATE passes SET n_right = ?, n_wrong = ?, n_late = ?, n_early = ?, n_missed = ?"
                             " WHERE id = ?"));
    for (int n : {c.nRight, c.nWrong, c.nLate, c.nEarly, c.nMissed})
        q.addBindValue(n);
    q.addBindValue(m_nLastPassId);
    return q.exec() || Failed(q.lastError());
}

bool CSqlPracticeLog::EndRun(const QDateTime& ended)
{
    m_problem = LogProblem::None;
    // If the length cannot be written the run stays open, and EndRun can be called again.
    if (!IsOpen() || !InRun() || !SetRunLength(ended))
        return false;
    m_nRunId = 0;
    m_nPassesInRun = 0;
    m_nLastPassId = 0;
    return true;
}

bool CSqlPracticeLog::AddQuizAnswer(const QuizAnswerRecord& a)
{
    m_problem = LogProblem::None;
    if (!IsOpen())
        return false;
    QSqlQuery q(Db());
    q.prepare(QStringLiteral("INSERT INTO quiz_answers(asked, kind, string, fret, pitch_class, is_right, ms)"
                             " VALUES(?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(Stamp(a.asked));
    // ReadAnswers casts this number back, so the values of QuizKind are part of the file's format.
    q.addBindValue(int(a.kind));
    q.addBindValue(a.nString);
    q.addBindValue(a.nFret);
    q.addBindValue(a.nPitchClass);
    q.addBindValue(a.bRight ? 1 : 0);
    q.addBindValue(a.nMs);
    return q.exec() || Failed(q.lastError());
}

// The lists are emptied here because ReadLogFile appends. A failure halfway can leave some rows in
// them, so only the result tells a whole log from a part.
bool CSqlPracticeLog::Read(std::vector<RunRecord>& runs, std::vector<QuizAnswerRecord>& answers) const
{
    runs.clear();
    answers.clear();
    if (!IsOpen())
        return false;
    QSqlError error;
    if (ReadLogFile(Db(), m_schema, runs, answers, &error))
        return true;
    return Failed(error);
}

// Reads the whole log, answers too, and drops Read's result: a closed or failing log gives an
// empty or shorter list.
std::vector<RunRecord> CSqlPracticeLog::Runs() const
{
    std::vector<RunRecord> runs;
    std::vector<QuizAnswerRecord> answers;
    Read(runs, answers);
    return runs;
}

std::vector<QuizAnswerRecord> CSqlPracticeLog::QuizAnswers() const
{
    std::vector<RunRecord> runs;
    std::vector<QuizAnswerRecord> answers;
    Read(runs, answers);
    return answers;
}

IPracticeLogStore* ProgressPartCreateLogStore()
{
    return new CSqlPracticeLog;
}
