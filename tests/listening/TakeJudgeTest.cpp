// Takes rendered by FluidSynth from MIDI files written here, judged against
// the notes they were meant to play: clean takes in several keys, shapes,
// sounds and tempos, with a little timing spread, a detuned guitar and
// noise, are right at every step; the same takes with a semitone-off note,
// a note 150 ms late and a note left out change at exactly those steps.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "listening/PerformanceCheck.h"
#include "listening/RenderedTake.h"

namespace {
// Up through a fingering and back down, as the player plays it: the top
// and the bottom note sound twice in a row.
std::vector<int> UpAndDown(std::vector<int> up)
{
    std::vector<int> all = up;
    all.insert(all.end(), up.rbegin(), up.rend());
    return all;
}

struct TakeRow {
    const char* name;
    std::vector<int> up;
    int nProgram;     // 24 nylon, 25 steel, 27 clean electric
    int nBpm;
    double noiseDb;   // noise this far under the take; 0: none
    int nBendCents;
    double spreadMs;  // each onset off the grid by up to this much
};

const TakeRow kRows[] = {
    {"GMajorLowNylon60", {43, 45, 47, 48, 50, 52}, 24, 60, 0, 0, 10},
    {"AMinorPentatonicSteel120", {45, 48, 50, 52, 55, 57, 60, 62}, 25, 120, 20, 15, 15},
    {"EMajorHighElectric200", {76, 78, 80, 81, 83, 85, 87, 88}, 27, 200, 10, -12, 10},
    {"CMajorNylon160", {48, 50, 52, 53, 55, 57, 59, 60}, 24, 160, 10, 8, 12},
    {"LowASteel90", {45, 47, 49, 50, 52}, 25, 90, 15, -20, 15},
    {"BbBluesElectric140", {58, 61, 63, 64, 65, 68, 70}, 27, 140, 0, 0, 8},
    {"DDorianNylon200", {62, 64, 65, 67, 69, 71, 72, 74}, 24, 200, 10, 0, 10},
    {"AMajorElectric75", {57, 59, 61, 62, 64, 66, 68, 69}, 27, 75, 10, 10, 12},
};

struct Fault {
    int nWrongStep, nLateStep, nMissedStep;  // from 1
};

// Three faults apart from each other, from step 1, which sets the grid,
// and from the turn at the top, where a note is struck again as it rings.
Fault FaultsFor(int nSteps)
{
    return {nSteps / 4 + 1, nSteps / 2 + 2, 3 * nSteps / 4 + 2};
}

constexpr double kLeadMs = 500;

// A semitone off, away from the note before (played again it would be a
// second attack of that note).
int WrongNote(const std::vector<int>& expected, std::size_t i)
{
    return expected[i] + (i > 0 && expected[i - 1] < expected[i] ? 1 : -1);
}

std::vector<TakeNote> Performance(const TakeRow& row, const std::vector<int>& expected, const Fault* pFault,
                                  unsigned seed)
{
    const double step = 60000.0 / row.nBpm;
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> spread(-row.spreadMs, row.spreadMs);
    std::vector<double> onsets;
    for (std::size_t i = 0; i < expected.size(); ++i)
        onsets.push_back(kLeadMs + double(i) * step + spread(gen));
    if (pFault)
        onsets[std::size_t(pFault->nLateStep - 1)] += 150;
    std::vector<TakeNote> notes;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int nStep = int(i) + 1;
        if (pFault && nStep == pFault->nMissedStep)
            continue;
        int note = expected[i];
        if (pFault && nStep == pFault->nWrongStep)
            note = WrongNote(expected, i);
        const double next = i + 1 < onsets.size() ? onsets[i + 1] : onsets[i] + step;
        notes.push_back({note, onsets[i], std::min(0.95 * step, next - onsets[i] - 5)});
    }
    return notes;
}

class TakeJudgeTest : public ::testing::TestWithParam<TakeRow> {
protected:
    void SetUp() override
    {
        QString why;
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
    }

    std::vector<StepVerdict> Judge(const TakeRow& row, const std::vector<int>& expected, const Fault* pFault,
                                   const std::vector<int>& wrongSteps = {})
    {
        const unsigned seed = unsigned(row.nBpm * 31 + row.nProgram);
        const QString mid = m_dir.filePath(QStringLiteral("take.mid"));
        const QString raw = m_dir.filePath(QStringLiteral("take.raw"));
        QFile f(mid);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        std::vector<TakeNote> notes = Performance(row, expected, pFault, seed);
        for (int nStep : wrongSteps)
            notes[std::size_t(nStep - 1)].nMidi = WrongNote(expected, std::size_t(nStep - 1));
        f.write(TakeMidi(notes, row.nProgram, row.nBendCents));
        f.close();
        EXPECT_TRUE(RenderTake(mid, raw));
        std::vector<float> take = ReadRawStereo(raw);
        if (row.noiseDb > 0)
            AddWhiteNoise(take, row.noiseDb, seed);
        PerformancePlan plan;
        plan.expected = expected;
        plan.stepMs = 60000.0 / row.nBpm;
        plan.toleranceMs = std::min(80.0, 0.3 * plan.stepMs);
        return CheckPerformance(take, 44100, plan);
    }

    QTemporaryDir m_dir;
};

std::string Describe(const std::vector<StepVerdict>& verdicts)
{
    std::string s;
    for (const StepVerdict& v : verdicts)
        s += std::to_string(v.nStep) + ":" + VerdictName(v.verdict) + "(" + std::to_string(v.nExpected) + "/" +
             (v.nHeard ? std::to_string(*v.nHeard) : "-") + "," +
             (v.offsetMs ? std::to_string(int(*v.offsetMs)) : "-") + ") ";
    return s;
}

TEST_P(TakeJudgeTest, CleanTakeIsRightAtEveryStepAndFaultsShowWhereTheyWerePlanted)
{
    const TakeRow& row = GetParam();
    const std::vector<int> expected = UpAndDown(row.up);
    const int n = int(expected.size());

    const std::vector<StepVerdict> clean = Judge(row, expected, nullptr);
    ASSERT_EQ(int(clean.size()), n) << Describe(clean);
    for (const StepVerdict& v : clean) {
        EXPECT_EQ(v.verdict, Verdict::Right) << "step " << v.nStep << ": " << Describe(clean);
        EXPECT_EQ(v.nHeard, v.nExpected) << "step " << v.nStep;
    }

    const Fault fault = FaultsFor(n);
    const std::vector<StepVerdict> faulty = Judge(row, expected, &fault);
    ASSERT_EQ(int(faulty.size()), n) << Describe(faulty);
    for (const StepVerdict& v : faulty) {
        const std::size_t i = std::size_t(v.nStep - 1);
        if (v.nStep == fault.nWrongStep) {
            EXPECT_EQ(v.verdict, Verdict::Wrong) << Describe(faulty);
            EXPECT_EQ(v.nHeard, WrongNote(expected, i)) << Describe(faulty);
        } else if (v.nStep == fault.nLateStep) {
            EXPECT_EQ(v.verdict, Verdict::Late) << Describe(faulty);
            ASSERT_TRUE(v.offsetMs);
            EXPECT_NEAR(*v.offsetMs, 150.0, 2 * row.spreadMs + 15) << Describe(faulty);
        } else if (v.nStep == fault.nMissedStep) {
            EXPECT_EQ(v.verdict, Verdict::Missed) << Describe(faulty);
            EXPECT_FALSE(v.nHeard);
            EXPECT_FALSE(v.offsetMs);
        } else {
            EXPECT_EQ(v.verdict, Verdict::Right) << "step " << v.nStep << ": " << Describe(faulty);
        }
    }
}

// A note the detector names clearly is judged without waiting for the
// spectrum; a note a semitone off must never pass for the expected one that
// way. Every second note a semitone off, in every sound and register: each
// of them is wrong, with the note played, and the others are right.
TEST_P(TakeJudgeTest, EverySecondNoteASemitoneOffIsWrongAtEachOfThem)
{
    const TakeRow& row = GetParam();
    const std::vector<int> expected = UpAndDown(row.up);
    std::vector<int> wrongSteps;
    for (int nStep = 2; nStep <= int(expected.size()); nStep += 2)
        wrongSteps.push_back(nStep);
    const std::vector<StepVerdict> verdicts = Judge(row, expected, nullptr, wrongSteps);
    ASSERT_EQ(verdicts.size(), expected.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts) {
        if (v.nStep % 2 == 0) {
            EXPECT_EQ(v.verdict, Verdict::Wrong) << "step " << v.nStep << ": " << Describe(verdicts);
            EXPECT_EQ(v.nHeard, WrongNote(expected, std::size_t(v.nStep - 1))) << "step " << v.nStep;
        } else {
            EXPECT_EQ(v.verdict, Verdict::Right) << "step " << v.nStep << ": " << Describe(verdicts);
        }
    }
}

// Under the sanitizers every step runs about ten times slower: a third of
// the table there, every row otherwise.
std::vector<TakeRow> Rows()
{
    std::vector<TakeRow> rows;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
#if defined(__SANITIZE_ADDRESS__)
        if (i % 3 != 0)
            continue;
#endif
        rows.push_back(kRows[i]);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Takes, TakeJudgeTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<TakeRow>& info) { return std::string(info.param.name); });
}  // namespace
