// Real recorded guitars and a bass spliced onto the play list's grid:
// legato and staccato, a human hand's timing, guitars out of tune by up to
// 30 cents. Every step is right; a note left out (the one before ringing
// on over it) is missed there alone.
#include <gtest/gtest.h>

#include "listening/PerformanceCheck.h"
#include "listening/RealGuitarTake.h"

namespace {
struct RealRow {
    const char* name;
    const char* instrument;
    std::vector<int> notes;
    // Sets the step length, one note a beat, and also seeds the timing spread.
    int nBpm;
    bool bLegato;
    // Each attack moves by up to this much either way, so with 20 at 120 BPM two neighbouring
    // attacks lie 460 to 540 ms apart.
    double spreadMs;
    double cents;
};

// Each note must lie within two semitones of one recorded for its instrument, or SpliceRealTake
// returns false and the test fails.
const RealRow kRealRows[] = {
    {"AcousticLegatoAMinor100", "acoustic-guitar", {45, 48, 50, 52, 55, 57, 60, 62, 64, 62, 60, 57, 55, 52, 50, 48}, 100,
     true, 15, 0},
    {"AcousticStaccatoDMajor140", "acoustic-guitar", {50, 52, 54, 55, 57, 59, 61, 62, 62, 61, 59, 57, 55, 54, 52, 50},
     140, false, 12, -20},
    {"ElectricLegatoSharp120", "electric-guitar", {40, 43, 45, 47, 48, 50, 52, 55, 57, 55, 52, 50, 48, 47, 45, 43}, 120,
     true, 20, 30},
    {"ElectricStaccatoFlat90", "electric-guitar", {57, 60, 62, 64, 67, 69, 72, 74, 72, 69, 67, 64, 62, 60}, 90, false,
     10, -30},
    {"BassLegato80", "electric-bass", {40, 43, 45, 47, 48, 50, 52, 55, 52, 50, 48, 47, 45, 43}, 80, true, 15, 10},
};

class RealGuitarTake : public ::testing::TestWithParam<RealRow> {};

// One entry a step, as step:verdict(expected/heard,offset); a 0 for heard or offset can also mean
// that there was no value.
std::string Describe(const std::vector<StepVerdict>& verdicts)
{
    std::string s;
    for (const StepVerdict& v : verdicts)
        s += std::to_string(v.nStep) + ":" + VerdictName(v.verdict) + "(" + std::to_string(v.nExpected) + "/" +
             std::to_string(v.nHeard.value_or(0)) + "," + std::to_string(int(v.offsetMs.value_or(0))) + ") ";
    return s;
}

TEST_P(RealGuitarTake, EveryStepIsRightAndALeftOutNoteIsMissed)
{
    const RealRow& row = GetParam();
    const RealNotes set = ReadRealNotes(QString::fromLatin1(row.instrument));
    if (set.fromAttack.empty())
        GTEST_SKIP() << "no real recordings at " << RealGuitarDir().toStdString() << " (set MODORA_REAL_GUITAR)";
    RealTakeShape shape;
    shape.stepMs = 60000.0 / row.nBpm;
    shape.bLegato = row.bLegato;
    shape.spreadMs = row.spreadMs;
    shape.cents = row.cents;
    // A fixed seed gives both passes of a row the same attack times, since SpliceRealTake draws a
    // spread for left-out notes too.
    shape.seed = unsigned(row.nBpm);
    PerformancePlan plan;
    plan.expected = row.notes;
    plan.stepMs = shape.stepMs;
    plan.toleranceMs = CPassJudge::DefaultToleranceMs(plan.stepMs);
    // Counted from 1, as nStep is: 16 notes give step 10, 14 give step 9.
    const int nLeftOut = int(row.notes.size()) / 2 + 2;  // away from step 1 and the turn
    for (const bool bLeaveOut : {false, true}) {
        std::vector<int> played = row.notes;
        // The plan still expects this note; only the take lacks it.
        if (bLeaveOut)
            played[std::size_t(nLeftOut - 1)] = -1;
        std::vector<float> take;
        ASSERT_TRUE(SpliceRealTake(set, played, shape, &take));
        const std::vector<StepVerdict> verdicts = CheckPerformance(take, set.nRate, plan);
        // Must hold before the verdicts are indexed by step below.
        ASSERT_EQ(verdicts.size(), row.notes.size()) << Describe(verdicts);
        // The steps after the gap must stay right too, so one missing note may not shift the rest.
        for (const StepVerdict& v : verdicts)
            if (!bLeaveOut || v.nStep != nLeftOut)
                EXPECT_EQ(v.verdict, Verdict::Right) << (bLeaveOut ? "left out " : "") << Describe(verdicts);
        if (bLeaveOut)
            EXPECT_EQ(verdicts[std::size_t(nLeftOut - 1)].verdict, Verdict::Missed) << Describe(verdicts);
    }
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Takes, RealGuitarTake, ::testing::ValuesIn(kRealRows),
                         [](const ::testing::TestParamInfo<RealRow>& info) { return std::string(info.param.name); });
}  // namespace
