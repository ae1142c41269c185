#pragma once
// A recording judged against the play list: the detector and the judge run
// over the take as it is read, step 1 at the first note heard.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "listening/PassJudge.h"

class CNoteDetector;

struct PerformancePlan {
    std::vector<int> expected;  // MIDI notes, one per step
    double stepMs = 500.0;
    double toleranceMs = 80.0;
    // The take begins with the program's own count-in: this many clicks a
    // step apart; step 1 follows the last of them, and no click is a step.
    int nCountIn = 0;
    bool bClick = false;      // the program's click sounds on every step
    bool bOwnGuitar = false;  // the program's own guitar plays every step's note
};

// The take heard a piece at a time, so that a take of any length needs the
// memory of a few seconds of it.
class CPerformanceCheck {
public:
    CPerformanceCheck(int nRate, const PerformancePlan& plan);
    ~CPerformanceCheck();
    CPerformanceCheck(const CPerformanceCheck&) = delete;
    CPerformanceCheck& operator=(const CPerformanceCheck&) = delete;

    void Feed(std::span<const float> samples);
    // Every step has its verdict: the rest of the take changes nothing.
    bool Done() const { return m_judge.Done(); }
    // The program's own guitar was heard strongly beside the player's.
    bool HearsOwnSound() const { return m_judge.HearsOwnSound(); }
    // The take has ended: every step whose time lies in it gets its
    // verdict; the steps after its end are left out, unless a note was
    // heard for them.
    std::vector<StepVerdict> Finish();

private:
    void FeedBlock(std::span<const float> block);
    bool FindCountIn();

    std::unique_ptr<CNoteDetector> m_pDetector;
    CPassJudge m_judge;
    std::vector<float> m_block;  // less than a block, waiting
    std::int64_t m_nTake = 0;   // samples of the take fed
    int m_nCountIn = 0;         // clicks still to be found before step 1
    double m_stepMs = 0;
};

// Judges the samples.
std::vector<StepVerdict> CheckPerformance(const std::vector<float>& samples, int nRate, const PerformancePlan& plan);
// Judges the WAV file at path, read a block at a time (and no further than
// the last verdict needs); false with *pWhy set when it cannot be read.
bool CheckTakeFile(const QString& path, const PerformancePlan& plan, std::vector<StepVerdict>* pVerdicts,
                   QString* pWhy);
// The report: {"notes":[{"step":1,"expected":48,"heard":48,"offsetMs":-3.2,
// "verdict":"right"},...],"right":N,"wrong":N,"late":N,"early":N,"missed":N};
// a note played in another octave adds "octave":1 (or -1) to its entry.
QByteArray PerformanceReportJson(const std::vector<StepVerdict>& verdicts);
// "24 notes: 22 right, 1 wrong, 1 late, 0 early, 0 missed"
QString PassSummary(const PassCounts& counts);
