#pragma once
// The practice log as the running program writes it: every run, pass,
// verdict and quiz answer is taken at once and written on a thread of the
// log's own, so that the window never waits for the disk or for another
// program's lock. What cannot be written yet (the log locked by another
// program, a read-only folder, a full disk) is kept, in order, and written
// when the log takes it again; the pass numbers are given here, as the
// passes end, so they stay right whatever was written when. Each kind of
// trouble is said once, through problem(), until the log is written again.
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

#include "practice/PracticeLog.h"

// What the log holds, read on the log's thread.
struct LogContents {
    bool bRead = false;  // false: the log could not be read, see why
    QString why;
    std::vector<RunRecord> runs;
    std::vector<QuizAnswerRecord> answers;
};

class CPracticeRecorder : public QObject {
    Q_OBJECT
public:
    // The log at path is opened on the log's thread at once.
    explicit CPracticeRecorder(const QString& path, QObject* pParent = nullptr);
    // Waits a moment for what is still to be written, then closes the log.
    ~CPracticeRecorder() override;
    CPracticeRecorder(const CPracticeRecorder&) = delete;
    CPracticeRecorder& operator=(const CPracticeRecorder&) = delete;

    QString Path() const { return m_path; }

    // A run from Play; Play again while in a run ends that run first.
    void StartRun(const RunSubject& subject, const QDateTime& started);
    // False when no run is running.
    bool AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts = std::nullopt);
    // The verdicts of the running run's last pass; false without one.
    bool RecordPassVerdicts(const VerdictCounts& counts);
    bool EndRun(const QDateTime& ended);
    bool InRun() const { return m_bInRun; }
    int PassesInRun() const { return m_nPassesInRun; }
    void AddQuizAnswer(const QuizAnswerRecord& answer);

    // Reads the whole log on the log's thread; done is called on this
    // object's thread with what was read (never after this object is gone).
    void Read(std::function<void(const LogContents&)> done);

    // Waits up to nMs for everything taken so far to be written; true when
    // it is. The program waits so before it ends.
    bool WaitWritten(int nMs);

signals:
    // Why practice is not being logged, or what was done to the log (a
    // damaged one set aside), once for each trouble.
    void problem(const QString& message);

private:
    struct Write;
    struct Shared;
    class CWriter;
    void Post(Write write);

    QString m_path;
    std::shared_ptr<Shared> m_pShared;
    QThread m_thread;
    CWriter* m_pWriter;
    bool m_bInRun = false;
    int m_nPassesInRun = 0;
};
