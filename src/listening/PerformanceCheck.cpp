#include "listening/PerformanceCheck.h"

#include <QCoreApplication>
#include <cmath>

#include "listening/NoteDetector.h"
#include "listening/WavFile.h"

namespace {
// The judge looks at what has been heard after every block of this many
// samples.
constexpr std::size_t kBlock = 4096;
}  // namespace

CPerformanceCheck::CPerformanceCheck(int nRate, const PerformancePlan& plan)
    : m_pDetector(std::make_unique<CNoteDetector>(nRate)), m_judge(plan.expected, plan.stepMs, plan.toleranceMs)
{
    // A window of silence ahead, so that a note at the very start of the
    // take is heard as an onset.
    m_pDetector->Feed(std::vector<float>(CNoteDetector::kWindow, 0.f));
    m_block.reserve(kBlock);
}

CPerformanceCheck::~CPerformanceCheck() = default;

void CPerformanceCheck::FeedBlock(std::span<const float> block)
{
    m_pDetector->Feed(block);
    m_judge.Poll(*m_pDetector);
}

void CPerformanceCheck::Feed(std::span<const float> samples)
{
    m_nTake += std::int64_t(samples.size());
    while (!samples.empty()) {
        if (m_block.empty() && samples.size() >= kBlock) {
            FeedBlock(samples.first(kBlock));
            samples = samples.subspan(kBlock);
            continue;
        }
        const std::size_t n = std::min(kBlock - m_block.size(), samples.size());
        m_block.insert(m_block.end(), samples.begin(), samples.begin() + std::ptrdiff_t(n));
        samples = samples.subspan(n);
        if (m_block.size() == kBlock) {
            FeedBlock(m_block);
            m_block.clear();
        }
    }
}

std::vector<StepVerdict> CPerformanceCheck::Finish()
{
    if (!m_block.empty())
        FeedBlock(m_block);
    m_block.clear();
    // The last note rings out: a second of silence lets it be heard whole.
    const int nRate = m_pDetector->SampleRate();
    m_pDetector->Feed(std::vector<float>(std::size_t(nRate), 0.f));
    m_judge.Poll(*m_pDetector, true);
    return m_judge.VerdictsUpTo(double(CNoteDetector::kWindow + m_nTake), nRate);
}

std::vector<StepVerdict> CheckPerformance(const std::vector<float>& samples, int nRate, const PerformancePlan& plan)
{
    CPerformanceCheck check(nRate, plan);
    check.Feed(samples);
    return check.Finish();
}

bool CheckTakeFile(const QString& path, const PerformancePlan& plan, std::vector<StepVerdict>* pVerdicts,
                   QString* pWhy)
{
    CWavReader reader;
    if (!reader.Open(path, pWhy))
        return false;
    CPerformanceCheck check(reader.Rate(), plan);
    std::vector<float> block;
    QString why;
    while (!check.Done() && reader.Read(&block, int(kBlock), &why))
        check.Feed(block);
    if (!why.isEmpty()) {
        if (pWhy)
            *pWhy = why;
        return false;
    }
    *pVerdicts = check.Finish();
    return true;
}

// Written by hand so that the keys keep the order readers of the report
// expect (a JSON object of Qt's sorts them).
QByteArray PerformanceReportJson(const std::vector<StepVerdict>& verdicts)
{
    QByteArray out = "{\"notes\":[";
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const StepVerdict& v = verdicts[i];
        if (i)
            out += ',';
        out += "{\"step\":" + QByteArray::number(v.nStep) + ",\"expected\":" + QByteArray::number(v.nExpected) +
               ",\"heard\":" + (v.nHeard ? QByteArray::number(*v.nHeard) : QByteArray("null")) +
               ",\"offsetMs\":" +
               (v.offsetMs ? QByteArray::number(std::round(*v.offsetMs * 10.0) / 10.0 + 0.0, 'f', 1)
                           : QByteArray("null")) +
               ",\"verdict\":\"" + VerdictName(v.verdict) + "\"}";
    }
    const PassCounts c = CountVerdicts(verdicts);
    out += "],\"right\":" + QByteArray::number(c.nRight) + ",\"wrong\":" + QByteArray::number(c.nWrong) +
           ",\"late\":" + QByteArray::number(c.nLate) + ",\"early\":" + QByteArray::number(c.nEarly) +
           ",\"missed\":" + QByteArray::number(c.nMissed) + "}\n";
    return out;
}

QString PassSummary(const PassCounts& c)
{
    return QCoreApplication::translate("PassReport", "%1 notes: %2 right, %3 wrong, %4 late, %5 early, %6 missed")
        .arg(c.Total())
        .arg(c.nRight)
        .arg(c.nWrong)
        .arg(c.nLate)
        .arg(c.nEarly)
        .arg(c.nMissed);
}
