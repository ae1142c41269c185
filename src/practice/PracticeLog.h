#pragma once
// The practice log: every practice run (Play to Stop) with its passes and
// the quiz's answers, in one SQLite database in the user's data folder.
// Each pass is written in a transaction of its own as it ends, so a crash
// loses at most the pass being played. The schema carries its version
// (SQLite's user_version) and older logs are brought up to date on opening;
// a file that cannot be opened or read is set aside under a new name and a
// new log started, with a message for the user.
//
// The database itself lives in the progress module (modora-progress.so),
// with Qt SQL, opened the first time a log is opened: the program starts
// without either.
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// What the listening check made of one pass: each note played right, a wrong
// note, late, early, or not played at all.
struct VerdictCounts {
    int nRight = 0;
    int nWrong = 0;
    int nLate = 0;
    int nEarly = 0;
    int nMissed = 0;

    int Total() const { return nRight + nWrong + nLate + nEarly + nMissed; }
    bool operator==(const VerdictCounts&) const = default;
};

// What a run practises; names as the form shows them.
struct RunSubject {
    QString key;
    QString scaleType;
    QString mode;
    QString pattern;
    QString tuning;  // empty: the standard tuning
    // What was played besides the scale: the chord whose tones were marked
    // ("ii7 Dm7", empty for none), and whether only its arpeggio was played.
    QString chord;
    bool bArpeggio = false;
    bool operator==(const RunSubject&) const = default;
};

struct PassRecord {
    int nPass = 0;  // 1 the first of its run
    QDateTime ended;
    int nBpm = 0;
    std::optional<VerdictCounts> verdicts;  // none without the listening check

    // A pass counts as clean when the check heard every note right, or when
    // there was no check and the pass was played to its end.
    bool IsClean() const { return !verdicts || verdicts->nRight == verdicts->Total(); }
};

struct RunRecord {
    qint64 nId = 0;
    QDateTime started;
    double seconds = 0;  // from Play to the last pass or Stop
    RunSubject subject;
    std::vector<PassRecord> passes;
};

enum class QuizKind { FindAll = 0, NameNote = 1, PlayNote = 2 };

struct QuizAnswerRecord {
    QDateTime asked;
    QuizKind kind = QuizKind::NameNote;
    int nString = 0;     // 1 the highest
    int nFret = 0;       // -1 for a question about a whole string
    int nPitchClass = 0; // 0 = C .. 11 = B
    bool bRight = false;
    int nMs = 0;         // time to answer
    bool operator==(const QuizAnswerRecord&) const = default;
};

// Why the log is not open or a write did not reach it.
enum class LogProblem {
    None,
    InUse,        // another program holds the file locked
    CannotWrite,  // a read-only folder or file, a full disk, a failing disk
    NotOurs,      // another program's database: left as it is
    Unusable,     // the file cannot be opened at all, or no progress module
};

class IPracticeLogStore;

class CPracticeLog {
public:
    // The schema this build writes; older files are migrated on opening.
    static constexpr int kSchemaVersion = 3;

    CPracticeLog();
    ~CPracticeLog();
    CPracticeLog(const CPracticeLog&) = delete;
    CPracticeLog& operator=(const CPracticeLog&) = delete;

    // Opens (or creates) the log at path. A file that is no database, is
    // damaged or comes from a newer program is renamed to
    // "<path>.damaged-<time>" and a new log is started; *pMessage then says
    // so. A file another program has open is never renamed, and another
    // program's database is never written: false then, as when not even a
    // new log can be made or the progress module is missing, with the
    // reason in *pMessage and Problem().
    // Opening the log that is open again keeps the run being written.
    bool Open(const QString& path, QString* pMessage);
    // Opens the log only to read it: nothing in the file or its folder is
    // changed, and a log of an older schema is read as it is.
    bool OpenToRead(const QString& path, QString* pMessage);
    bool IsOpen() const;
    QString Path() const;
    void Close();

    // A run begins at Play; its passes are added as they end. Every call
    // commits before it returns. False when the log is not open or the
    // write failed.
    bool StartRun(const RunSubject& subject, const QDateTime& started);
    bool AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts = std::nullopt);
    // The listening check's verdicts for the last pass of the running run,
    // which may come after the pass was written.
    bool RecordPassVerdicts(const VerdictCounts& counts);
    // Stop: the run's length is set and the run ends (it goes on when the
    // write failed). A run without a pass is kept too: the time was practised.
    bool EndRun(const QDateTime& ended);
    bool InRun() const;
    int PassesInRun() const;

    bool AddQuizAnswer(const QuizAnswerRecord& answer);

    // Everything in the log, oldest first.
    std::vector<RunRecord> Runs() const;
    std::vector<QuizAnswerRecord> QuizAnswers() const;
    // Both at once; false when the log could not be read.
    bool Read(std::vector<RunRecord>& runs, std::vector<QuizAnswerRecord>& answers) const;

    // The schema version of the open file.
    int SchemaVersion() const;
    QString LastError() const;
    // Why the last Open or write failed.
    LogProblem Problem() const;

private:
    bool MakeStore(QString* pMessage);

    std::unique_ptr<IPracticeLogStore> m_pStore;  // made by the progress module at the first Open
    QString m_lastError;
};

// What the progress module's log does for CPracticeLog, call for call.
class IPracticeLogStore {
public:
    virtual ~IPracticeLogStore() = default;
    virtual bool Open(const QString& path, QString* pMessage) = 0;
    virtual bool OpenToRead(const QString& path, QString* pMessage) = 0;
    virtual bool IsOpen() const = 0;
    virtual QString Path() const = 0;
    virtual void Close() = 0;
    virtual bool StartRun(const RunSubject& subject, const QDateTime& started) = 0;
    virtual bool AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts) = 0;
    virtual bool RecordPassVerdicts(const VerdictCounts& counts) = 0;
    virtual bool EndRun(const QDateTime& ended) = 0;
    virtual bool InRun() const = 0;
    virtual int PassesInRun() const = 0;
    virtual bool AddQuizAnswer(const QuizAnswerRecord& answer) = 0;
    virtual std::vector<RunRecord> Runs() const = 0;
    virtual std::vector<QuizAnswerRecord> QuizAnswers() const = 0;
    virtual bool Read(std::vector<RunRecord>& runs, std::vector<QuizAnswerRecord>& answers) const = 0;
    virtual int SchemaVersion() const = 0;
    virtual QString LastError() const = 0;
    virtual LogProblem Problem() const = 0;
};

// The log as CSV (RFC 4180, CRLF line ends): one line per pass, a run
// without passes on one line with the pass fields empty, then one line per
// quiz answer. Times in UTC, ISO 8601. Columns are only ever added at the
// end, so that a spreadsheet made for an older log still reads a newer one.
QByteArray PracticeLogCsv(const std::vector<RunRecord>& runs, const std::vector<QuizAnswerRecord>& answers);

// The two names are one file (through a link or another path too): the log
// itself must never be written over by anything made from it.
bool IsSameFile(const QString& a, const QString& b);
