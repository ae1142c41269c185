/*
 * Queues practice log writes on the program's thread and carries them out on a thread of their
 * own, so that a slow or locked log does not hold up the caller. Post counts each write and sends
 * it to CWriter, which keeps it in m_owed until the log takes or refuses it. Shared holds the two
 * counts by which WaitWritten knows whether anything is still owed. Reads travel through the same
 * event queue, behind the writes posted before them, and their result comes back to the recorder's
 * thread.
 */
#include "practice/PracticeRecorder.h"

#include <QCoreApplication>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

// One write the log is owed, in the order the program made them.
struct CPracticeRecorder::Write {
    // Start uses subject and time; Pass uses time, nBpm and verdicts; Verdicts uses verdicts
    // alone, End time alone and Quiz answer alone.
    enum Kind { Start, Pass, Verdicts, End, Quiz } kind = Start;
    RunSubject subject;
    QDateTime time;
    int nBpm = 0;
    std::optional<VerdictCounts> verdicts;
    QuizAnswerRecord answer;
};

// What the program's thread and the log's share: how far the writing is.
struct CPracticeRecorder::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    // Raised by Post before the write is handed over, so nWritten cannot run ahead of it. Equal
    // counts mean that nothing is owed.
    qint64 nTaken = 0;
    qint64 nWritten = 0;
    bool bGivenUp = false;  // the log will not be written in this session
};

namespace {
// How long the log waits before it tries again what it could not write.
constexpr int kRetryMs = 3000;
// How long the program waits at its end for the writes still owed.
constexpr int kEndWaitMs = 4000;
}  // namespace

// Lives on the log's thread; owns the log's connection.
class CPracticeRecorder::CWriter : public QObject {
public:
    CWriter(const QString& path, std::shared_ptr<Shared> pShared, CPracticeRecorder* pOwner)
        : m_path(path), m_pShared(std::move(pShared)), m_pOwner(pOwner)
    {
    }

    void Take(Write write)
    {
        // A new write goes behind those still owed, even if the log is free again, since a pass
        // must not reach the log before its run's start.
        m_owed.push_back(std::move(write));
        Drain();
    }

    // Writes what is owed, oldest first, until one cannot be written.
    void Drain()
    {
        // Runs at the start, after each new write, before a read and when the retry timer fires.
        // With nothing owed it still opens the log.
        if (!OpenLog())
            return;
        while (!m_owed.empty()) {
            // The entry stays at the front until it has been dealt with, so a locked or unwritable
            // log loses nothing and keeps the order.
            if (!WriteOne(m_owed.front())) {
                if (m_log.Problem() == LogProblem::InUse || m_log.Problem() == LogProblem::CannotWrite) {
                    // A file opened read-only stays so: the next try opens
                    // it anew, in case its folder can be written now.
                    m_bReopen = m_log.Problem() == LogProblem::CannotWrite;
                    Say(m_log.Problem(), Trouble());
                    TryAgainLater();
                    return;
                }
                // A write the log refuses for good (none is expected)
                // must not hold back the ones after it.
                qWarning("modora: a practice log entry was refused: %s", qPrintable(m_log.LastError()));
            }
            // A refused entry is counted as well, or WaitWritten would wait for it until its time
            // ran out.
            m_owed.pop_front();
            Count(1);
        }
        m_said = LogProblem::None;  // the log is written again: a new trouble is said anew
    }

    LogContents ReadAll()
    {
        // What is owed goes in first, if the log takes it now.
        Drain();
        LogContents contents;
        // An open log that fails to read gives its own error; one that did not open gives the
        // message kept from the last attempt.
        if (OpenLog() && m_log.Read(contents.runs, contents.answers))
            contents.bRead = true;
        else
            contents.why = m_log.IsOpen() ? m_log.LastError() : m_openMessage;
        return contents;
    }

    void Finish()
    {
        if (m_owed.size())
            qWarning("modora: %d practice log entries could not be written to %s", int(m_owed.size()),
                     qPrintable(m_path));
        m_log.Close();
    }

private:
    bool OpenLog()
    {
        // With the log open, exchange clears the flag as it reads it, so one failed write leads to
        // one reopening and later writes use the open log.
        if (m_log.IsOpen() && !std::exchange(m_bReopen, false))
            return true;
        if (m_bGivenUp)
            return false;
        QString message;
        const bool bOpen = m_log.Open(m_path, &message);
        m_openMessage = message;
        if (bOpen) {
            if (!message.isEmpty())
                Tell(message);  // a damaged log set aside
            return true;
        }
        const LogProblem problem = m_log.Problem();
        Say(problem, message);
        // These two can pass, so the writes are kept and tried again. Any other problem ends the
        // attempts for good, and waking WaitWritten spares the program a wait that could not
        // succeed.
        if (problem == LogProblem::InUse || problem == LogProblem::CannotWrite) {
            TryAgainLater();
        } else {
            m_bGivenUp = true;
            std::lock_guard lock(m_pShared->mutex);
            m_pShared->bGivenUp = true;
            m_pShared->changed.notify_all();
        }
        return false;
    }

    bool WriteOne(const Write& w)
    {
        switch (w.kind) {
        case Write::Start:
            return m_log.StartRun(w.subject, w.time);
        case Write::Pass:
            return m_log.AddPass(w.nBpm, w.time, w.verdicts);
        case Write::Verdicts:
            // verdicts must be set for this kind; RecordPassVerdicts fills it before posting.
            return m_log.RecordPassVerdicts(*w.verdicts);
        case Write::End:
            return m_log.EndRun(w.time);
        case Write::Quiz:
            return m_log.AddQuizAnswer(w.answer);
        }
        return false;
    }

    QString Trouble() const
    {
        if (m_log.Problem() == LogProblem::InUse)
            return QCoreApplication::translate("PracticeLog", "The practice log is in use by another program; this "
                                                              "practice is kept and written when it is free");
        return QCoreApplication::translate("PracticeLog", "The practice log %1 cannot be written (%2); this "
                                                          "practice is kept and written when it can be.")
            .arg(m_path, m_log.LastError());
    }

    void Say(LogProblem problem, const QString& message)
    {
        // The retries come every 3 seconds, so a log that stays locked is reported once. A change
        // from InUse to CannotWrite is reported again.
        if (problem == m_said)
            return;
        m_said = problem;
        Tell(message);
    }

    void Tell(const QString& message)
    {
        CPracticeRecorder* pOwner = m_pOwner;
        // Queued to the owner, so the signal is emitted on the owner's thread and not on the
        // log's.
        QMetaObject::invokeMethod(pOwner, [pOwner, message] { emit pOwner->problem(message); }, Qt::QueuedConnection);
    }

    void TryAgainLater()
    {
        // Made on first use, on the log's thread, because a QTimer must be started in the thread
        // it lives in.
        if (!m_pRetry) {
            m_pRetry = new QTimer(this);
            m_pRetry->setSingleShot(true);
            m_pRetry->setInterval(kRetryMs);
            connect(m_pRetry, &QTimer::timeout, this, &CWriter::Drain);
        }
        // Starting a running timer begins its 3 seconds afresh, so at most one retry is pending.
        m_pRetry->start();
    }

    void Count(int n)
    {
        std::lock_guard lock(m_pShared->mutex);
        m_pShared->nWritten += n;
        m_pShared->changed.notify_all();
    }

    QString m_path;
    std::shared_ptr<Shared> m_pShared;
    CPracticeRecorder* m_pOwner;
    // Opened, used and closed on the log's thread alone, as Qt SQL requires of a connection.
    CPracticeLog m_log;
    std::deque<Write> m_owed;
    QString m_openMessage;
    QTimer* m_pRetry = nullptr;
    LogProblem m_said = LogProblem::None;
    bool m_bGivenUp = false;
    bool m_bReopen = false;
};

CPracticeRecorder::CPracticeRecorder(const QString& path, QObject* pParent)
    : QObject(pParent), m_path(path), m_pShared(std::make_shared<Shared>())
{
    m_thread.setObjectName(QStringLiteral("practice log"));
    // No parent is given, because moveToThread refuses an object that has one; the destructor
    // deletes it.
    m_pWriter = new CWriter(path, m_pShared, this);
    m_pWriter->moveToThread(&m_thread);
    m_thread.start();
    // Opens the log at once, so that trouble with it is told before the first write.
    QMetaObject::invokeMethod(m_pWriter, &CWriter::Drain, Qt::QueuedConnection);
}

CPracticeRecorder::~CPracticeRecorder()
{
    // 4 seconds outlast the 3-second retry interval, so a retry already pending gets its turn
    // before the end.
    WaitWritten(kEndWaitMs);
    // The order matters: Finish needs the thread's event loop still running to close the log
    // there, and the writer may be deleted from here only once the thread has ended.
    QMetaObject::invokeMethod(m_pWriter, &CWriter::Finish, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_pWriter;
}

void CPracticeRecorder::Post(Write write)
{
    {
        std::lock_guard lock(m_pShared->mutex);
        ++m_pShared->nTaken;
    }
    CWriter* pWriter = m_pWriter;
    QMetaObject::invokeMethod(pWriter, [pWriter, write = std::move(write)]() mutable { pWriter->Take(std::move(write)); },
                              Qt::QueuedConnection);
}

void CPracticeRecorder::StartRun(const RunSubject& subject, const QDateTime& started)
{
    // A run still going is ended at the moment the new one starts, so runs do not overlap.
    if (m_bInRun)
        EndRun(started);
    Write w;
    w.kind = Write::Start;
    w.subject = subject;
    w.time = started;
    Post(std::move(w));
    // m_bInRun and m_nPassesInRun follow what was posted, not what has reached the log, so the
    // checks below need no answer from the log's thread.
    m_bInRun = true;
    m_nPassesInRun = 0;
}

bool CPracticeRecorder::AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts)
{
    if (!m_bInRun)
        return false;
    Write w;
    w.kind = Write::Pass;
    w.time = ended;
    w.nBpm = nBpm;
    w.verdicts = verdicts;
    Post(std::move(w));
    ++m_nPassesInRun;
    // True means that the pass was queued; whether it was written shows in WaitWritten or the
    // problem signal.
    return true;
}

bool CPracticeRecorder::RecordPassVerdicts(const VerdictCounts& counts)
{
    // Verdicts belong to a pass already added, so a run without one refuses them.
    if (!m_bInRun || m_nPassesInRun == 0)
        return false;
    Write w;
    w.kind = Write::Verdicts;
    w.verdicts = counts;
    Post(std::move(w));
    return true;
}

bool CPracticeRecorder::EndRun(const QDateTime& ended)
{
    if (!m_bInRun)
        return false;
    Write w;
    w.kind = Write::End;
    w.time = ended;
    Post(std::move(w));
    m_bInRun = false;
    m_nPassesInRun = 0;
    return true;
}

void CPracticeRecorder::AddQuizAnswer(const QuizAnswerRecord& answer)
{
    Write w;
    w.kind = Write::Quiz;
    w.answer = answer;
    Post(std::move(w));
}

void CPracticeRecorder::Read(std::function<void(const LogContents&)> done)
{
    CWriter* pWriter = m_pWriter;
    QMetaObject::invokeMethod(
        pWriter,
        [this, pWriter, done = std::move(done)] {
            LogContents contents = pWriter->ReadAll();
            // done runs on the recorder's thread. Should the recorder be destroyed first, Qt drops
            // the queued call and done is not called.
            QMetaObject::invokeMethod(
                this, [done, contents = std::move(contents)] { done(contents); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

bool CPracticeRecorder::WaitWritten(int nMs)
{
    std::unique_lock lock(m_pShared->mutex);
    const Shared& s = *m_pShared;
    // Blocks the calling thread, so it must not be called on the log's thread, which has to do the
    // writing.
    m_pShared->changed.wait_for(lock, std::chrono::milliseconds(nMs),
                                [&s] { return s.nWritten == s.nTaken || s.bGivenUp; });
    // Decided by the counts and not by why the wait ended: with 5 taken, 3 written and the log
    // given up, it returns false at once.
    return s.nWritten == s.nTaken;
}
