#include "listening/PerformanceCheck.h"

#include <QCoreApplication>
#include <cmath>

#include "listening/NoteDetector.h"

std::vector<StepVerdict> CheckPerformance(const std::vector<float>& samples, int nRate, const PerformancePlan& plan)
{
    CNoteDetector detector(nRate);
    CPassJudge judge(plan.expected, plan.stepMs, plan.toleranceMs);
    // A window of silence ahead, so that a note at the very start of the
    // file is heard as an onset.
    detector.Feed(std::vector<float>(CNoteDetector::kWindow, 0.f));
    constexpr std::size_t kBlock = 4096;
    for (std::size_t i = 0; i < samples.size(); i += kBlock) {
        detector.Feed(std::span<const float>(samples).subspan(i, std::min(kBlock, samples.size() - i)));
        judge.Poll(detector);
    }
    // The last note rings out: a second of silence lets it be heard whole.
    const std::vector<float> silence(std::size_t(nRate), 0.f);
    detector.Feed(silence);
    judge.Poll(detector, true);
    return judge.Verdicts();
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
