#pragma once
// The practice log's schema inside the progress module: what a file must
// hold to be taken as the log, the steps that bring an older log up to
// date, and whether another program has the file open.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

#include "practice/PracticeLog.h"

class QSqlError;

// What an opened SQLite file is to the program.
enum class LogFileKind {
    New,      // no tables yet: the log is made in it
    Ours,     // a practice log of this schema or an older one
    Newer,    // a practice log of a newer program
    Broken,   // only the log's own tables, but not as its version says: a damaged log
    Foreign,  // another program's database: never written, never renamed
};

struct LogFileSchema {
    LogFileKind kind = LogFileKind::New;
    int nVersion = 0;
    // The columns of each of the log's tables that the file has.
    QStringList runColumns, passColumns;
    bool bQuizTable = false;
    QString why;  // for Broken, Newer and Foreign
};

// Reads the file's version, application id, tables and columns; false with
// the reason in *pWhy when they cannot be read (locked, no database).
bool ReadLogFileSchema(const QSqlDatabase& db, LogFileSchema& schema, QString* pWhy);

// Brings a log of an older schema (or a new file) up to this program's,
// each step in a transaction of its own.
bool MigrateLogFile(const QSqlDatabase& db, int nFromVersion, QString* pWhy);

// The application id the log carries from the third schema on ("Mdra").
constexpr int kLogApplicationId = 0x4d647261;

// True when another process has the file, its journal or its write-ahead
// log open, or holds a lock on one of them: such a file is never renamed.
bool LogFileInUse(const QString& path);

// Everything in the log, oldest first, whichever of the schemas it has: a
// query per table, the passes put to their runs by the runs' ids. False
// with the error when a query failed.
bool ReadLogFile(const QSqlDatabase& db, const LogFileSchema& schema, std::vector<RunRecord>& runs,
                 std::vector<QuizAnswerRecord>& answers, QSqlError* pError);
