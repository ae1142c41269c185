// Where a take's steps begin and end: with no grid given, step 1 is where
// the first note began, so that an on-time take's offsets centre on zero;
// a take that stops early is judged up to where it stops; and a long take
// is heard with the memory of a short one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "listening/LongTake.h"
#include "listening/PerformanceCheck.h"

namespace {
constexpr double kLeadMs = 500;

class TakeEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
    }

    std::vector<float> Render(const std::vector<TakeNote>& notes, int nProgram)
    {
        QFile f(m_dir.filePath(QStringLiteral("take.mid")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TakeMidi(notes, nProgram, 0));
        f.close();
        EXPECT_TRUE(RenderTake(m_dir.filePath(QStringLiteral("take.mid")), m_dir.filePath(QStringLiteral("take.raw"))));
        return ReadRawStereo(m_dir.filePath(QStringLiteral("take.raw")));
    }

    QTemporaryDir m_dir;
};

// Up a two-octave A minor pentatonic and back down: 24 steps.
std::vector<int> TwentyFourSteps()
{
    const std::vector<int> up{45, 48, 50, 52, 55, 57, 60, 62, 64, 67, 69, 72};
    std::vector<int> all = up;
    all.insert(all.end(), up.rbegin(), up.rend());
    return all;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The first 4 of 24 notes, and the take stopping a quarter of a step after
// step 6's time: steps 5 and 6 fell inside it and were not played, the
// other 18 were never reached.
TEST_F(TakeEnd, ATakeThatStopsEarlyIsJudgedUpToWhereItStopped)
{
    const std::vector<int> expected = TwentyFourSteps();
    constexpr double kStepMs = 500;
    std::vector<TakeNote> notes;
    for (int i = 0; i < 4; ++i)
        notes.push_back({expected[std::size_t(i)], kLeadMs + kStepMs * i, 0.95 * kStepMs});
    std::vector<float> take = Render(notes, 25);
    const std::size_t nEnd = std::size_t((kLeadMs + 5.25 * kStepMs) * 44.1);
    ASSERT_GT(take.size(), nEnd);
    take.resize(nEnd);
    PerformancePlan plan;
    plan.expected = expected;
    plan.stepMs = kStepMs;
    plan.toleranceMs = CPassJudge::DefaultToleranceMs(kStepMs);
    const std::vector<StepVerdict> verdicts = CheckPerformance(take, 44100, plan);
    ASSERT_EQ(verdicts.size(), 6u) << PassSummary(CountVerdicts(verdicts)).toStdString();
    for (const StepVerdict& v : verdicts) {
        EXPECT_EQ(v.nStep, &v - verdicts.data() + 1);
        EXPECT_EQ(v.verdict, v.nStep <= 4 ? Verdict::Right : Verdict::Missed) << "step " << v.nStep;
    }
    EXPECT_EQ(PassSummary(CountVerdicts(verdicts)).toStdString(),
              "6 notes: 4 right, 0 wrong, 0 late, 0 early, 2 missed");
}

// Takes played exactly on the grid, low to high, in three sounds and at
// three tempos, judged without a grid: each take's offsets centre on zero
// (the first note's own start is step 1, not where its onset was heard).
TEST_F(TakeEnd, WithNoGridGivenAnOnTimeTakeHasOffsetsCentredOnZero)
{
    struct Row {
        std::vector<int> up;
        int nProgram, nBpm;
    };
    const Row rows[] = {{{40, 43, 45, 47, 50, 52, 55, 57}, 24, 90},
                        {{55, 57, 59, 60, 62, 64, 67, 69}, 25, 120},
                        {{72, 74, 76, 77, 79, 81, 84, 86}, 27, 150}};
    std::vector<double> medians;
    for (const Row& row : rows) {
        std::vector<int> expected = row.up;
        expected.insert(expected.end(), row.up.rbegin(), row.up.rend());
        const double stepMs = 60000.0 / row.nBpm;
        std::vector<TakeNote> notes;
        for (std::size_t i = 0; i < expected.size(); ++i)
            notes.push_back({expected[i], kLeadMs + stepMs * double(i), 0.9 * stepMs});
        PerformancePlan plan;
        plan.expected = expected;
        plan.stepMs = stepMs;
        plan.toleranceMs = CPassJudge::DefaultToleranceMs(stepMs);
        const std::vector<StepVerdict> verdicts = CheckPerformance(Render(notes, row.nProgram), 44100, plan);
        ASSERT_EQ(verdicts.size(), expected.size());
        std::vector<double> offsets;
        for (const StepVerdict& v : verdicts) {
            ASSERT_TRUE(v.offsetMs) << "step " << v.nStep << " of the take at " << row.nBpm;
            offsets.push_back(*v.offsetMs);
        }
        medians.push_back(Median(offsets));
        EXPECT_NEAR(medians.back(), 0.0, 8.0) << "the take at " << row.nBpm;
    }
    EXPECT_NEAR(Median(medians), 0.0, 5.0);
}

// Ten minutes of the play list through the real program: every step
// judged, with no more memory than a few seconds of the take need.
TEST_F(TakeEnd, ATenMinuteTakeIsCheckedWithTheMemoryOfAShortOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitizer the memory is mostly the sanitizer's own (its shadow and the "
                    "quarantine of freed blocks), more than the bound this test holds";
#endif
    const QStringList selection{"--key", "A", "--scale", "Minor Pentatonic"};
    const RenderedPass pass = RenderPlayList(selection, 120, m_dir.path());
    ASSERT_FALSE(pass.samples.empty());
    const int nPasses = int(600.0 / (double(pass.notes.size()) * 0.5));
    const QString take = m_dir.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteRepeatedTake(take.toStdString(), pass, nPasses));
    const int n = nPasses * int(pass.notes.size());
    // The samples alone, held whole as floats, would take 100 MB.
    constexpr long long kPeakKb = 100 * 1024;
    const WatchedRun r = RunWatched(QStringList{"--check-performance", take, "--tempo", "120", "--passes",
                                                QString::number(nPasses)} + selection,
                                    m_dir.path(), 2 * kPeakKb, 240000);
    EXPECT_FALSE(r.bKilled) << "peak " << r.nPeakKb << " kB after " << r.seconds << " s";
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), take.toStdString() + ": " + std::to_string(n) + " notes: " + std::to_string(n) +
                                       " right, 0 wrong, 0 late, 0 early, 0 missed\n");
    EXPECT_LT(r.nPeakKb, kPeakKb);
}
}  // namespace
