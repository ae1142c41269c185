// The practice log's schema, its migrations and the check of a file before
// it is taken as the log.
#include "practice/ProgressPartSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "practice/PracticeLog.h"

namespace {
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
// The third: what a run played besides the scale (the chord marked, its
// arpeggio alone), and the application id that names the file as the log.
const char* const kSchema3[] = {
    "ALTER TABLE runs ADD COLUMN chord TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE runs ADD COLUMN arpeggio INTEGER NOT NULL DEFAULT 0",
    "PRAGMA application_id = 1298428513",
};
// The SQL above has to spell the number out; this keeps it equal to the constant that
// ReadLogFileSchema compares with.
static_assert(kLogApplicationId == 1298428513);

// One migration: the statements that bring a file from version nTo - 1 to nTo.
struct Step {
    int nTo;
    const char* const* aSql;
    int nSql;
};
// In rising order, as MigrateLogFile walks them once from the front. A change of the tables needs
// a new step at the end, since files already at a version do not run its step again.
const Step kSteps[] = {{1, kSchema1, int(std::size(kSchema1))},
                       {2, kSchema2, int(std::size(kSchema2))},
                       {3, kSchema3, int(std::size(kSchema3))}};
// A step added without raising the version, or the other way round, does not compile.
static_assert(std::size(kSteps) == CPracticeLog::kSchemaVersion);

// The columns each version's tables hold at least.
const QStringList kRunColumns[] = {
    {"id", "started", "seconds", "key", "scale_type", "mode", "pattern"}, {"tuning"}, {"chord", "arpeggio"}};
// Entry v holds what version v + 1 adds, so the third is empty but must stay to keep the places
// matched.
const QStringList kPassColumns[] = {
    {"id", "run_id", "n", "ended", "bpm"}, {"n_right", "n_wrong", "n_late", "n_early", "n_missed"}, {}};

// pWhy may be null, and is left alone on success.
bool Exec(QSqlQuery& q, const QString& sql, QString* pWhy)
{
    if (q.exec(sql))
        return true;
    if (pWhy)
        *pWhy = q.lastError().text();
    return false;
}

// SQLite answers table_info for a table that does not exist with no rows, so an empty list also
// means that the table is missing.
QStringList Columns(const QSqlDatabase& db, const QString& table)
{
    QStringList columns;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        while (q.next())
            columns << q.value(1).toString();
    return columns;
}

int Pragma(QSqlQuery& q, const char* name, bool& bOk)
{
    bOk = q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next();
    return bOk ? q.value(0).toInt() : 0;
}

// Sorts a file whose tables are all the log's own.
LogFileKind KindOfOwnTables(LogFileSchema& s, bool bAnyTable)
{
    // SQLite gives a fresh file version 0, so 0 with no table is a new log, and 0 with tables is
    // no state a finished migration leaves.
    if (s.nVersion == 0)
        return bAnyTable ? LogFileKind::Broken : LogFileKind::New;
    QStringList runs, passes;
    // The columns add up over the versions: version 2 asks for 7 + 1 in runs and 5 + 5 in passes.
    // Columns beyond these do no harm.
    for (int v = 0; v < std::min(s.nVersion, CPracticeLog::kSchemaVersion); ++v) {
        runs << kRunColumns[v];
        passes << kPassColumns[v];
    }
    for (const QString& c : runs)
        if (!s.runColumns.contains(c))
            return LogFileKind::Broken;
    for (const QString& c : passes)
        if (!s.passColumns.contains(c))
            return LogFileKind::Broken;
    return s.nVersion >= 2 && !s.bQuizTable ? LogFileKind::Broken : LogFileKind::Ours;
}
}  // namespace

// False means only that the file could not be read; what it is stands in s.kind, with the reason
// in s.why for a kind that is refused. pWhy may be null.
bool ReadLogFileSchema(const QSqlDatabase& db, LogFileSchema& s, QString* pWhy)
{
    QSqlQuery q(db);
    bool bOk = false;
    s.nVersion = Pragma(q, "user_version", bOk);
    const int nAppId = bOk ? Pragma(q, "application_id", bOk) : 0;
    if (!bOk || !q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        if (pWhy)
            *pWhy = q.lastError().text();
        return false;
    }
    QStringList foreign;
    bool bAnyTable = false;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == QLatin1String("quiz_answers"))
            s.bQuizTable = true;
        else if (name != QLatin1String("runs") && name != QLatin1String("passes") &&
                 !name.startsWith(QLatin1String("sqlite_")))
            foreign << name;
        bAnyTable = true;
    }
    s.runColumns = Columns(db, QStringLiteral("runs"));
    s.passColumns = Columns(db, QStringLiteral("passes"));
    const bool bOurApp = nAppId == kLogApplicationId;
    // The application id is written by step 3 only, so logs of versions 1 and 2 have 0 and are
    // known by their two tables.
    const bool bLooksOurs = bOurApp || (nAppId == 0 && !s.runColumns.isEmpty() && !s.passColumns.isEmpty());
    // Tested before the foreign tables: a newer log may hold a table unknown here and would else
    // be taken for another program's.
    if (s.nVersion > CPracticeLog::kSchemaVersion && bLooksOurs) {
        s.kind = LogFileKind::Newer;
        s.why = QCoreApplication::translate("PracticeLog", "it was written by a newer Modora");
    } else if ((nAppId != 0 && !bOurApp) || !foreign.isEmpty() || s.nVersion > CPracticeLog::kSchemaVersion) {
        s.kind = LogFileKind::Foreign;
        s.why = foreign.isEmpty()
                    ? QCoreApplication::translate("PracticeLog", "it is another program's database")
                    : QCoreApplication::translate("PracticeLog", "it is another program's database, with the tables %1")
                          .arg(foreign.join(QStringLiteral(", ")));
    } else {
        s.kind = KindOfOwnTables(s, bAnyTable);
        if (s.kind == LogFileKind::Broken)
            s.why = QCoreApplication::translate("PracticeLog", "its tables are not those of its version %1")
                        .arg(s.nVersion);
    }
    return true;
}

// A log of version 1 runs steps 2 and 3, one of version 3 none. Steps already committed stay: if
// step 3 fails the file remains a sound version 2, and a later call can go on from there.
bool MigrateLogFile(const QSqlDatabase& db, int nFromVersion, QString* pWhy)
{
    QSqlQuery q(db);
    for (const Step& step : kSteps) {
        if (nFromVersion >= step.nTo)
            continue;
        // Each step and its version number in one transaction: a migration
        // interrupted leaves the file as it was.
        if (!Exec(q, QStringLiteral("BEGIN IMMEDIATE"), pWhy))
            return false;
        bool bOk = true;
        for (int i = 0; i < step.nSql && bOk; ++i)
            bOk = Exec(q, QString::fromLatin1(step.aSql[i]), pWhy);
        bOk = bOk && Exec(q, QStringLiteral("PRAGMA user_version = %1").arg(step.nTo), pWhy);
        if (!bOk || !Exec(q, QStringLiteral("COMMIT"), pWhy)) {
            // Run without Exec, so that pWhy keeps the error that stopped the step.
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return true;
}

namespace {
// Another process holds a lock on some byte of the file (SQLite's locks
// are such byte-range locks).
bool LockedByAnother(const QByteArray& path)
{
    // Closing any descriptor of a file drops the locks this process holds on it, so its own
    // connection to the log must be closed before; OpenFile has done so when Opening asks.
    // O_NONBLOCK keeps the open from waiting on a pipe. A file that cannot be opened counts as not
    // locked.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct flock lock {};
    // A write lock conflicts with read and write locks alike, so asking about one finds both.
    // F_GETLK only asks and places nothing; l_type comes back as F_UNLCK when no other process is
    // in the way.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file and beyond: SQLite locks bytes past its end
    const bool bLocked = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return bLocked;
}

// Another process has one of the files open (as far as this user may see).
bool OpenByAnother(const std::vector<struct stat>& files)
{
    const QString self = QString::number(::getpid());
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // /proc also lists entries that are not processes; those of processes begin with a digit.
        if (pid == self || pid.front() < QLatin1Char('0') || pid.front() > QLatin1Char('9'))
            continue;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat st {};
            // stat follows the link to the open file itself. Device and inode then identify it,
            // whatever name it was opened by; a descriptor closed meanwhile is passed over.
            if (::stat(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), &st) != 0)
                continue;
            for (const struct stat& f : files)
                if (st.st_dev == f.st_dev && st.st_ino == f.st_ino)
                    return true;
        }
    }
    return false;
}
}  // namespace

// Asks two ways, as a program that has the log open but idle holds no lock. The locks come first,
// being cheap to ask for; the walk through /proc is made once for all the files found. SQLite's
// side files count too, and those that do not exist are passed over.
bool LogFileInUse(const QString& path)
{
    std::vector<struct stat> files;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QByteArray name = QFile::encodeName(path + QLatin1String(suffix));
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (LockedByAnother(name))
            return true;
        files.push_back(st);
    }
    return OpenByAnother(files);
}
