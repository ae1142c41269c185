// Reading the practice log: one pass over each table, whatever the schema
// version of the file (a log is read without being migrated).
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <unordered_map>

#include "practice/ProgressPartSchema.h"

namespace {
// Reads exactly n digits, "30" as 3 * 10 + 0. A sign, a space or any other character gives -1,
// which no run of digits can.
int Digits(const QChar* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const int d = p[i].unicode() - '0';
        if (d < 0 || d > 9)
            return -1;
        v = v * 10 + d;
    }
    return v;
}

// The log's times as it writes them, "2026-03-01T18:00:30.000Z", read
// directly; anything else through Qt's ISO 8601 reader.
QDateTime FromStamp(const QString& s)
{
    // The size is tested first, so that the places up to p[23] exist before they are looked at.
    const QChar* p = s.constData();
    if (s.size() == 24 && p[4] == u'-' && p[7] == u'-' && p[10] == u'T' && p[13] == u':' && p[16] == u':' &&
        p[19] == u'.' && p[23] == u'Z') {
        const QDate day(Digits(p, 4), Digits(p + 5, 2), Digits(p + 8, 2));
        const QTime time(Digits(p + 11, 2), Digits(p + 14, 2), Digits(p + 17, 2), Digits(p + 20, 3));
        // A date or time out of range, such as month 13, goes on to Qt's reader below.
        if (day.isValid() && time.isValid())
            return QDateTime(day, time, Qt::UTC);
    }
    // Qt takes a text without a zone as local time; toUTC then brings it in line with the stamps
    // read above. A text that neither format fits gives an invalid time.
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(s, Qt::ISODate);
    return t.toUTC();
}

// A column the file has, or the value an older log stands for.
QString Column(const QStringList& columns, const char* name, const char* otherwise)
{
    return columns.contains(QLatin1String(name)) ? QLatin1String(name) : QLatin1String(otherwise);
}

bool ReadRuns(const QSqlDatabase& db, const LogFileSchema& s, std::vector<RunRecord>& runs, QSqlError* pError)
{
    QSqlQuery q(db);
    // Set before exec: Qt then does not keep the rows already passed, which suits a single walk
    // through the table.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, started, seconds, key, scale_type, mode, pattern, %1, %2, %3 FROM runs"
                               " ORDER BY started, id")
                    .arg(Column(s.runColumns, "tuning", "''"), Column(s.runColumns, "chord", "''"),
                         Column(s.runColumns, "arpeggio", "0")))) {
        *pError = q.lastError();
        return false;
    }
    while (q.next()) {
        RunRecord r;
        r.nId = q.value(0).toLongLong();
        r.started = FromStamp(q.value(1).toString());
        r.seconds = q.value(2).toDouble();
        r.subject = {q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                     q.value(7).toString(), q.value(8).toString(), q.value(9).toInt() != 0};
        runs.push_back(std::move(r));
    }
    return true;
}

bool ReadPasses(const QSqlDatabase& db, const LogFileSchema& s, std::vector<RunRecord>& runs, QSqlError* pError)
{
    // From a run's row id to its place in the list, as the list is sorted by time: runs 9 and 7 in
    // that order give 9 to 0 and 7 to 1. ReadRuns must have filled the list before.
    std::unordered_map<qint64, std::size_t> byId;
    byId.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        byId.emplace(runs[i].nId, i);
    // One column stands for all five, since a single migration step adds them together.
    const bool bVerdicts = s.passColumns.contains(QLatin1String("n_right"));
    QSqlQuery p(db);
    p.setForwardOnly(true);
    if (!p.exec(QStringLiteral("SELECT run_id, n, ended, bpm%1 FROM passes ORDER BY run_id, n")
                    .arg(bVerdicts ? QStringLiteral(", n_right, n_wrong, n_late, n_early, n_missed") : QString()))) {
        *pError = p.lastError();
        return false;
    }
    while (p.next()) {
        const auto it = byId.find(p.value(0).toLongLong());
        // A pass whose run is not in the list is left out.
        if (it == byId.end())
            continue;
        PassRecord pass;
        pass.nPass = p.value(1).toInt();
        pass.ended = FromStamp(p.value(2).toString());
        pass.nBpm = p.value(3).toInt();
        // Without the columns there is no value 4 to ask for, hence the order of the tests. NULL
        // leaves the verdicts empty, as AddPass was given them.
        if (bVerdicts && !p.value(4).isNull())
            pass.verdicts = VerdictCounts{p.value(4).toInt(), p.value(5).toInt(), p.value(6).toInt(),
                                          p.value(7).toInt(), p.value(8).toInt()};
        runs[it->second].passes.push_back(pass);
    }
    return true;
}

bool ReadAnswers(const QSqlDatabase& db, std::vector<QuizAnswerRecord>& answers, QSqlError* pError)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT asked, kind, string, fret, pitch_class, is_right, ms FROM quiz_answers"
                               " ORDER BY asked, id"))) {
        *pError = q.lastError();
        return false;
    }
    while (q.next())
        answers.push_back({FromStamp(q.value(0).toString()), QuizKind(q.value(1).toInt()), q.value(2).toInt(),
                           q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt() != 0, q.value(6).toInt()});
    return true;
}
}  // namespace

// Appends to both lists without emptying them. The schema must be that of the file behind db, as
// the queries are built from it.
bool ReadLogFile(const QSqlDatabase& db, const LogFileSchema& schema, std::vector<RunRecord>& runs,
                 std::vector<QuizAnswerRecord>& answers, QSqlError* pError)
{
    // A new file has no tables yet: nothing to read.
    if (schema.runColumns.isEmpty())
        return true;
    // One read transaction: the runs and their passes as of one moment,
    // though another program writes in between.
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN"))) {
        *pError = begin.lastError();
        return false;
    }
    // The runs come first because the passes are hung on them; the first failure stops the rest,
    // so pError holds its cause.
    const bool bOk = ReadRuns(db, schema, runs, pError) && ReadPasses(db, schema, runs, pError) &&
                     (!schema.bQuizTable || ReadAnswers(db, answers, pError));
    // Also after a failure, as an open transaction would keep its read lock and make the next
    // BEGIN fail.
    begin.exec(QStringLiteral("COMMIT"));
    return bOk;
}
