#include "practice/PracticeLog.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <sys/stat.h>

#include "practice/ProgressModule.h"

namespace {
QString Stamp(const QDateTime& t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

QString CsvField(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString quoted = s;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}  // namespace

CPracticeLog::CPracticeLog() = default;

CPracticeLog::~CPracticeLog() = default;

bool CPracticeLog::MakeStore(QString* pMessage)
{
    if (!m_pStore) {
        const ProgressModuleEntries* pModule = ProgressModule(&m_lastError);
        if (pModule)
            m_pStore.reset(pModule->createLogStore());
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
    return m_pStore && m_pStore->Read(runs, answers);
}

LogProblem CPracticeLog::Problem() const
{
    return m_pStore ? m_pStore->Problem() : LogProblem::Unusable;
}

int CPracticeLog::SchemaVersion() const
{
    return m_pStore ? m_pStore->SchemaVersion() : -1;
}

QString CPracticeLog::LastError() const
{
    return m_pStore ? m_pStore->LastError() : m_lastError;
}

QByteArray PracticeLogCsv(const std::vector<RunRecord>& runs, const std::vector<QuizAnswerRecord>& answers)
{
    static const char* const kKinds[] = {"find all", "name note", "play note"};
    QStringList lines;
    lines << QStringLiteral("record,time,seconds,key,scale type,mode,pattern,tuning,pass,bpm,right,wrong,late,"
                            "early,missed,quiz,string,fret,note,answered right,answer ms,played,chord");
    const auto num = [](auto n) { return QString::number(n); };
    for (const RunRecord& r : runs) {
        QStringList run{QStringLiteral("run"), Stamp(r.started), num(r.seconds), CsvField(r.subject.key),
                        CsvField(r.subject.scaleType), CsvField(r.subject.mode), CsvField(r.subject.pattern),
                        CsvField(r.subject.tuning)};
        const QStringList played{r.subject.bArpeggio ? QStringLiteral("arpeggio") : QStringLiteral("scale"),
                                 CsvField(r.subject.chord)};
        if (r.passes.empty())
            lines << (run + QStringList(13, QString()) + played).join(QLatin1Char(','));
        for (const PassRecord& p : r.passes) {
            QStringList line = run;
            line[0] = QStringLiteral("pass");
            line[1] = Stamp(p.ended);
            line << num(p.nPass) << num(p.nBpm);
            for (int n : {p.verdicts ? p.verdicts->nRight : -1, p.verdicts ? p.verdicts->nWrong : -1,
                          p.verdicts ? p.verdicts->nLate : -1, p.verdicts ? p.verdicts->nEarly : -1,
                          p.verdicts ? p.verdicts->nMissed : -1})
                line << (n < 0 ? QString() : num(n));
            line << QStringList(6, QString()) << played;
            lines << line.join(QLatin1Char(','));
        }
    }
    static const char* const kPitchNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (const QuizAnswerRecord& a : answers) {
        QStringList line{QStringLiteral("quiz"), Stamp(a.asked)};
        line << QStringList(13, QString());
        line << QString::fromLatin1(kKinds[std::clamp(int(a.kind), 0, 2)]) << num(a.nString)
             << (a.nFret < 0 ? QString() : num(a.nFret)) << QString::fromLatin1(kPitchNames[(a.nPitchClass % 12 + 12) % 12])
             << (a.bRight ? QStringLiteral("yes") : QStringLiteral("no")) << num(a.nMs) << QString() << QString();
        lines << line.join(QLatin1Char(','));
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

bool IsSameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
