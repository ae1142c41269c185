#pragma once
// A recording judged against the play list: the detector and the judge run
// over the whole file, step 1 at the first note heard.
#include <QByteArray>
#include <QString>
#include <vector>

#include "listening/PassJudge.h"

struct PerformancePlan {
    std::vector<int> expected;  // MIDI notes, one per step
    double stepMs = 500.0;
    double toleranceMs = 80.0;
};

// Judges the samples; every step gets its verdict.
std::vector<StepVerdict> CheckPerformance(const std::vector<float>& samples, int nRate, const PerformancePlan& plan);
// The report: {"notes":[{"step":1,"expected":48,"heard":48,"offsetMs":-3.2,
// "verdict":"right"},...],"right":N,"wrong":N,"late":N,"early":N,"missed":N}
QByteArray PerformanceReportJson(const std::vector<StepVerdict>& verdicts);
// "24 notes: 22 right, 1 wrong, 1 late, 0 early, 0 missed"
QString PassSummary(const PassCounts& counts);
