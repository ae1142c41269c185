/*
 * Passes the practice log's calls on to a store that the progress module creates on demand, and
 * turns the records read from it into CSV. Only Open and OpenToRead create the store; until one of
 * them has succeeded in that, the other members answer for themselves with false, an empty value
 * or a fixed code. The CSV writer is separate from the store and works on the records it is given.
 */
#include "practice/PracticeLog.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

#include "practice/ProgressModule.h"
#include "theory/Pitch.h"

namespace {
QString Stamp(const QDateTime& t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// Quotes a field only when it holds a comma, a quote or a line break: a"b becomes "a""b", while
// Dm7 stays as it is.
QString CsvField(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString quoted = s;
    // The inner quotes must be doubled before the outer ones are added, or those would be doubled
    // too.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}  // namespace

CPracticeLog::CPracticeLog() = default;

// Defined here, where IPracticeLogStore is a complete type, as the unique_ptr needs to delete it.
CPracticeLog::~CPracticeLog() = default;

// Creates the store once and keeps it for later opens. After a failure m_pStore stays null, so the
// next Open tries the module again; meanwhile m_lastError is the text that LastError() returns.
// pMessage may be null here.
bool CPracticeLog::MakeStore(QString* pMessage)
{
    if (!m_pStore) {
        IProgressModule* pModule = ProgressModule(&m_lastError);
        if (pModule)
            m_pStore.reset(pModule->CreateLogStore());
        if (!m_pStore) {
            if (pMessage)
                *pMessage = m_lastError;
            return false;
        }
    }
    return true;
}

bool CPracticeLog::Open(const QString& path, QString* pMessage)
{
    // Without a store the message comes from MakeStore, otherwise from the store's own Open.
    return MakeStore(pMessage) && m_pStore->Open(path, pMessage);
}

bool CPracticeLog::OpenToRead(const QString& path, QString* pMessage)
{
    return MakeStore(pMessage) && m_pStore->OpenToRead(path, pMessage);
}

bool CPracticeLog::IsOpen() const
{
    return m_pStore && m_pStore->IsOpen();
}

QString CPracticeLog::Path() const
{
    return m_pStore ? m_pStore->Path() : QString();
}

void CPracticeLog::Close()
{
    if (m_pStore)
        m_pStore->Close();
}

bool CPracticeLog::StartRun(const RunSubject& subject, const QDateTime& started)
{
    return m_pStore && m_pStore->StartRun(subject, started);
}

bool CPracticeLog::AddPass(int nBpm, const QDateTime& ended, std::optional<VerdictCounts> verdicts)
{
    return m_pStore && m_pStore->AddPass(nBpm, ended, verdicts);
}

bool CPracticeLog::RecordPassVerdicts(const VerdictCounts& counts)
{
    return m_pStore && m_pStore->RecordPassVerdicts(counts);
}

bool CPracticeLog::EndRun(const QDateTime& ended)
{
    return m_pStore && m_pStore->EndRun(ended);
}

bool CPracticeLog::InRun() const
{
    return m_pStore && m_pStore->InRun();
}

int CPracticeLog::PassesInRun() const
{
    return m_pStore ? m_pStore->PassesInRun() : 0;
}

bool CPracticeLog::AddQuizAnswer(const QuizAnswerRecord& answer)
{
    return m_pStore && m_pStore->AddQuizAnswer(answer);
}

std::vector<RunRecord> CPracticeLog::Runs() const
{
    return m_pStore ? m_pStore->Runs() : std::vector<RunRecord>{};
}

std::vector<QuizAnswerRecord> CPracticeLog::QuizAnswers() const
{
    return m_pStore ? m_pStore->QuizAnswers() : std::vector<QuizAnswerRecord>{};
}

bool CPracticeLog::Read(std::vector<RunRecord>& runs, std::vector<QuizAnswerRecord>& answers) const
{
    // Without a store both vectors are left as the caller passed them.
    return m_pStore && m_pStore->Read(runs, answers);
}

LogProblem CPracticeLog::Problem() const
{
    // Also the answer before the first Open, when nothing has failed yet.
    return m_pStore ? m_pStore->Problem() : LogProblem::Unusable;
}

int CPracticeLog::SchemaVersion() const
{
    // -1 stands for no store, as distinct from any version the store reports.
    return m_pStore ? m_pStore->SchemaVersion() : -1;
}

QString CPracticeLog::LastError() const
{
    return m_pStore ? m_pStore->LastError() : m_lastError;
}

namespace {
// The log's time stamp, "2026-03-01T18:00:30.000Z", written directly: the
// CSV of a long log has hundreds of thousands of them.
void AppendStamp(QByteArray& out, const QDateTime& t)
{
    const QDateTime utc = t.timeSpec() == Qt::UTC ? t : t.toUTC();
    const QDate d = utc.date();
    const QTime h = utc.time();
    // Such a year would not fit the four digits of the fixed layout, so Qt formats it instead.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999) {
        out += Stamp(t).toUtf8();
        return;
    }
    // 24 characters and snprintf's closing zero: 10 for the date, the T, 8 for the time, 4 for the
    // milliseconds and the Z. The zero is not appended.
    char buf[25];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year(), d.month(), d.day(), h.hour(),
                  h.minute(), h.second(), h.msec());
    out.append(buf, 24);
}

void AppendField(QByteArray& out, const QString& s)
{
    out += ',';
    out += CsvField(s).toUtf8();
}

void AppendNumber(QByteArray& out, int n)
{
    out += ',';
    out += QByteArray::number(n);
}
}  // namespace

// A line has 23 columns and so 22 commas, whichever kind it is; a new column needs its comma in
// the run, pass and quiz lines alike. A pass line gets 1 after the record name, 6 from subject, 2
// for pass and tempo, 5 for verdicts, 6 for the quiz and 2 from played.
QByteArray PracticeLogCsv(const std::vector<RunRecord>& runs, const std::vector<QuizAnswerRecord>& answers)
{
    static const char* const kKinds[] = {"find all", "name note", "play note"};
    static const char* const kPitchNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QByteArray out("record,time,seconds,key,scale type,mode,pattern,tuning,pass,bpm,right,wrong,late,"
                   "early,missed,quiz,string,fret,note,answered right,answer ms,played,chord\r\n");
    for (const RunRecord& r : runs) {
        // The fields after the time that every line of the run shares, and
        // the two at its end.
        QByteArray subject = ',' + QByteArray::number(r.seconds);
        for (const QString* field : {&r.subject.key, &r.subject.scaleType, &r.subject.mode, &r.subject.pattern,
                                     &r.subject.tuning})
            AppendField(subject, *field);
        QByteArray played = r.subject.bArpeggio ? QByteArray(",arpeggio") : QByteArray(",scale");
        AppendField(played, r.subject.chord);
        if (r.passes.empty()) {
            out += "run,";
            AppendStamp(out, r.started);
            // The 13 empty columns run from pass to answer ms.
            out += subject + QByteArray(13, ',') + played + "\r\n";
        }
        for (const PassRecord& p : r.passes) {
            out += "pass,";
            AppendStamp(out, p.ended);
            out += subject;
            AppendNumber(out, p.nPass);
            AppendNumber(out, p.nBpm);
            if (p.verdicts)
                for (int n : {p.verdicts->nRight, p.verdicts->nWrong, p.verdicts->nLate, p.verdicts->nEarly,
                              p.verdicts->nMissed})
                    AppendNumber(out, n);
            else
                out += ",,,,,";
            out += ",,,,,," + played + "\r\n";
        }
    }
    for (const QuizAnswerRecord& a : answers) {
        out += "quiz,";
        AppendStamp(out, a.asked);
        // 13 commas pass over seconds to missed and one more opens the quiz column. The clamp
        // keeps an unknown kind inside kKinds: 5 is written as "play note".
        out += QByteArray(13, ',') + ',' + kKinds[std::clamp(int(a.kind), 0, 2)];
        AppendNumber(out, a.nString);
        out += ',';
        // Fret 0 is written, while the -1 of a whole-string question leaves the column empty.
        if (a.nFret >= 0)
            out += QByteArray::number(a.nFret);
        out += ',';
        out += kPitchNames[FoldToOctave(a.nPitchClass)];
        out += a.bRight ? ",yes" : ",no";
        AppendNumber(out, a.nMs);
        out += ",,\r\n";
    }
    return out;
}

bool IsSameFile(const QString& a, const QString& b)
{
    // stat follows symbolic links, and hard links share an inode, so both count as the same file.
    // The device is compared too because inode numbers are unique only within one file system. If
    // either name cannot be looked up, for instance a file not yet made, the answer is false.
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
