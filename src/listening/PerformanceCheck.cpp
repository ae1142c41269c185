#include "listening/PerformanceCheck.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "listening/NoteDetector.h"
#include "listening/WavFile.h"

namespace {
// The judge looks at what has been heard after every block of this many
// samples.
constexpr std::size_t kBlock = 4096;
}  // namespace

CPerformanceCheck::CPerformanceCheck(int nRate, const PerformancePlan& plan)
    : m_pDetector(std::make_unique<CNoteDetector>(nRate)), m_judge(plan.expected, plan.stepMs, plan.toleranceMs),
      m_nCountIn(plan.nCountIn), m_stepMs(plan.stepMs)
{
    if (!plan.expected.empty())
        m_pDetector->SetLowestNote(*std::min_element(plan.expected.begin(), plan.expected.end()));
    m_judge.SetOwnOnSteps(plan.bClick, plan.bOwnGuitar);
    // A window of silence ahead, so that a note at the very start of the
    // take is heard as an onset.
    m_pDetector->Feed(std::vector<float>(CNoteDetector::kWindow, 0.f));
    m_block.reserve(kBlock);
}

CPerformanceCheck::~CPerformanceCheck() = default;

void CPerformanceCheck::FeedBlock(std::span<const float> block)
{
    m_pDetector->Feed(block);
    if (m_nCountIn > 0 && !FindCountIn())
        return;
    m_judge.Poll(*m_pDetector);
}

// The count-in's clicks: the first run of as many onsets a step apart (the
// program plays them on time: a tenth of a step either way); the grid follows them, step 1 a step after
// the last, and each is the program's own sound.
bool CPerformanceCheck::FindCountIn()
{
    const std::vector<std::int64_t>& onsets = m_pDetector->Onsets();
    const double nStep = m_stepMs * m_pDetector->SampleRate() / 1000.0;
    for (std::size_t i = 0; i + std::size_t(m_nCountIn) <= onsets.size(); ++i) {
        std::vector<std::int64_t> clicks{onsets[i]};
        for (std::size_t k = i + 1; k < onsets.size() && int(clicks.size()) < m_nCountIn; ++k) {
            const double gap = double(onsets[k] - clicks.back());
            if (gap > 1.1 * nStep)
                break;
            if (gap >= 0.9 * nStep)
                clicks.push_back(onsets[k]);
        }
        if (int(clicks.size()) < m_nCountIn)
            continue;
        // The grid is known once the last click has been heard a little.
        if (m_pDetector->SamplesSeen() < clicks.back() + CPassJudge::kLevelSamples)
            return false;
        std::vector<OwnSound> own;
        for (const std::int64_t n : clicks)
            own.push_back({OwnSound::Kind::Click, double(m_pDetector->NoteStart(n)), 0});
        m_judge.AddOwnSounds(own);
        m_judge.SetFirstStepAt(own.back().nAt + nStep);
        m_judge.SkipOnsetsUpTo(clicks.back());
        m_nCountIn = 0;
        return true;
    }
    return false;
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
    // A count-in never found: the take is judged as one without.
    m_nCountIn = 0;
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
               ",\"verdict\":\"" + VerdictName(v.verdict) + "\"" +
               (v.nOctave ? ",\"octave\":" + QByteArray::number(v.nOctave) : QByteArray()) + "}";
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
