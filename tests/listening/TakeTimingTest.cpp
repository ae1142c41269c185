// Timing on the audio clock: a note's time is where it began in the samples
// heard, the detector's delay taken out, and it does not depend on how the
// samples arrive.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <random>

#include "listening/CheckSession.h"
#include "listening/NoteDetector.h"
#include "listening/RenderedTake.h"

namespace {
struct Take {
    std::vector<int> notes;
    std::vector<float> samples;
    double stepMs = 0;
    double firstMs = 0;  // the first note's start in the samples
};

// Up and down a run of notes (or the notes as given), exactly on the grid.
Take Render(const QTemporaryDir& dir, std::vector<int> up, int nProgram, int nBpm, bool bUpAndDown = true)
{
    Take t;
    t.notes = up;
    if (bUpAndDown)
        t.notes.insert(t.notes.end(), up.rbegin(), up.rend());
    t.stepMs = 60000.0 / nBpm;
    t.firstMs = 700;
    std::vector<TakeNote> notes;
    for (std::size_t i = 0; i < t.notes.size(); ++i)
        notes.push_back({t.notes[i], t.firstMs + t.stepMs * double(i), 0.95 * t.stepMs});
    QFile f(dir.filePath(QStringLiteral("take.mid")));
    if (!f.open(QIODevice::WriteOnly))
        return t;
    f.write(TakeMidi(notes, nProgram, 0));
    f.close();
    if (RenderTake(dir.filePath(QStringLiteral("take.mid")), dir.filePath(QStringLiteral("take.raw"))))
        t.samples = ReadRawStereo(dir.filePath(QStringLiteral("take.raw")));
    return t;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

class TakeTiming : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
    }
    QTemporaryDir m_dir;
};

// With the grid known from the file, the offsets of a take played exactly
// on it centre on 0: the detector's delay is taken out of every onset.
TEST_F(TakeTiming, OffsetsOfATakeOnTheGridCentreOnZero)
{
    struct Row {
        std::vector<int> up;
        int nProgram, nBpm;
    };
    const Row rows[] = {{{40, 43, 45, 47, 50, 52}, 24, 90},    // nylon, low strings
                        {{55, 57, 59, 60, 62, 64}, 25, 120},   // steel, middle
                        {{72, 74, 76, 77, 79, 81}, 27, 150}};  // clean electric, high
    std::vector<double> all;
    for (const Row& row : rows) {
        const Take t = Render(m_dir, row.up, row.nProgram, row.nBpm);
        ASSERT_FALSE(t.samples.empty());
        CNoteDetector detector;
        CPassJudge judge(t.notes, t.stepMs, CPassJudge::DefaultToleranceMs(t.stepMs));
        judge.SetFirstStepAt(t.firstMs * 44.1);
        detector.Feed(t.samples);
        detector.Feed(std::vector<float>(44100, 0.f));
        judge.Poll(detector, true);
        std::vector<double> offsets;
        for (const StepVerdict& v : judge.Verdicts()) {
            ASSERT_TRUE(v.offsetMs) << "step " << v.nStep << " not heard";
            offsets.push_back(*v.offsetMs);
        }
        ASSERT_EQ(offsets.size(), t.notes.size());
        EXPECT_NEAR(Median(offsets), 0.0, 10.0) << "program " << row.nProgram;
        for (double o : offsets)
            EXPECT_NEAR(o, 0.0, 25.0) << "program " << row.nProgram;
        all.insert(all.end(), offsets.begin(), offsets.end());
    }
    EXPECT_NEAR(Median(all), 0.0, 4.0);
}

// The live check counts time in samples heard, not by when they arrive:
// the same take fed in blocks of any size, with pauses between them, gets
// the same verdicts at the same offsets.
TEST_F(TakeTiming, TheLiveCheckCountsSamplesNotArrivals)
{
    const Take t = Render(m_dir, {45, 48, 50, 52, 55, 57}, 25, 120);
    ASSERT_FALSE(t.samples.empty());
    std::vector<float> take = t.samples;
    take.resize(take.size() + 44100, 0.f);
    auto run = [&](auto nextBlock) {
        CCheckSession session;
        std::vector<StepVerdict> given;
        QObject::connect(&session, &CCheckSession::stepJudged, [&](const StepVerdict& v) { given.push_back(v); });
        session.BeginPass(t.notes, t.stepMs);
        for (std::size_t at = 0; at < take.size();) {
            const std::size_t n = std::min(nextBlock(), take.size() - at);
            session.Feed(std::vector<float>(take.begin() + std::ptrdiff_t(at), take.begin() + std::ptrdiff_t(at + n)));
            at += n;
        }
        session.EndPass();
        std::sort(given.begin(), given.end(), [](const StepVerdict& a, const StepVerdict& b) { return a.nStep < b.nStep; });
        return given;
    };
    const std::vector<StepVerdict> even = run([] { return std::size_t(4410); });
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::size_t> size(1, 9000);
    const std::vector<StepVerdict> uneven = run([&] {
        if (size(gen) % 50 == 0)
            QThread::msleep(20);
        return size(gen);
    });
    ASSERT_EQ(even.size(), t.notes.size());
    ASSERT_EQ(uneven.size(), even.size());
    for (std::size_t i = 0; i < even.size(); ++i) {
        EXPECT_EQ(even[i].verdict, Verdict::Right) << "step " << even[i].nStep;
        EXPECT_EQ(uneven[i].verdict, even[i].verdict) << "step " << even[i].nStep;
        ASSERT_TRUE(even[i].offsetMs && uneven[i].offsetMs);
        EXPECT_DOUBLE_EQ(*uneven[i].offsetMs, *even[i].offsetMs) << "step " << even[i].nStep;
    }
}
}  // namespace

namespace {
// Pass after pass, played on without a break, as the player plays along:
// the last note of a pass still rings as the next pass begins, and is no
// note of it; each pass is right at every step.
TEST_F(TakeTiming, PassAfterPassPlayedOnIsRightAtEveryStep)
{
    const std::vector<int> up = {48, 50, 52, 53, 55};
    std::vector<int> pass = up;
    pass.insert(pass.end(), up.rbegin(), up.rend());
    std::vector<int> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    const Take t = Render(m_dir, twice, 24, 120, false);
    ASSERT_FALSE(t.samples.empty());
    std::vector<float> take = t.samples;
    take.resize(take.size() + 44100, 0.f);

    CCheckSession session;
    std::vector<PassCounts> passes;
    QObject::connect(&session, &CCheckSession::passJudged, [&](int r, int w, int l, int e, int m) {
        passes.push_back({r, w, l, e, m});
        session.BeginPass(pass, t.stepMs);
    });
    session.BeginPass(pass, t.stepMs);
    for (std::size_t at = 0; at < take.size(); at += 2048)
        session.Feed(std::vector<float>(take.begin() + std::ptrdiff_t(at),
                                        take.begin() + std::ptrdiff_t(std::min(take.size(), at + 2048))));
    ASSERT_GE(passes.size(), 2u);
    const PassCounts clean{int(pass.size()), 0, 0, 0, 0};
    EXPECT_EQ(passes[0], clean);
    EXPECT_EQ(passes[1], clean) << passes[1].nRight << " right, " << passes[1].nWrong << " wrong, "
                                << passes[1].nMissed << " missed";
}
}  // namespace

namespace {
double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::size_t(q * double(v.size() - 1))];
}

// For each note of the file, the onset of the list nearest its start, as
// the start it gives, against the start written into the file (ms); notes
// with none within 60 ms are left out.
std::vector<double> StartErrors(const CNoteDetector& detector, const std::vector<std::int64_t>& onsets,
                                const std::vector<double>& startsMs)
{
    std::vector<double> errors;
    for (double startMs : startsMs) {
        double nearest = 1e9;
        for (std::int64_t nOnset : onsets) {
            const double e = double(detector.NoteStart(nOnset)) * 1000.0 / detector.SampleRate() - startMs;
            if (std::abs(e) < std::abs(nearest))
                nearest = e;
        }
        if (std::abs(nearest) <= 60.0)
            errors.push_back(nearest);
    }
    return errors;
}

// A new note's start found by looking back over its attack, once its pitch
// or a steep rise of the level shows it, lies where the note began: over
// takes of three sounds, low to high, with a little timing spread and
// noise, nearly every note is found, the errors centre on zero, and they
// spread no wider than those of aubio's level onsets with their lag taken
// out. Measured here: looked back -5.1 / -0.4 / +5.8 ms (10th percentile,
// median, 90th), aubio's level onsets -5.6 / -0.1 / +9.2 ms.
TEST_F(TakeTiming, StartsFoundByLookingBackLieWhereTheNotesBegan)
{
    struct Row {
        std::vector<int> up;
        int nProgram, nBpm;
        double noiseDb;
    };
    const Row rows[] = {{{40, 43, 45, 47, 50, 52, 55, 57}, 24, 90, 0},
                        {{55, 57, 59, 60, 62, 64, 67, 69}, 25, 120, 0},
                        {{72, 74, 76, 77, 79, 81, 84, 86}, 27, 150, 0},
                        {{40, 43, 45, 47, 50, 52, 55, 57}, 24, 200, 10},
                        {{55, 57, 59, 60, 62, 64, 67, 69}, 25, 60, 15},
                        {{72, 74, 76, 77, 79, 81, 84, 86}, 27, 100, 10}};
    std::vector<double> lookedBack;
    std::vector<double> level;
    std::size_t nNotes = 0;
    for (const Row& row : rows) {
        std::vector<int> notes = row.up;
        notes.insert(notes.end(), row.up.rbegin(), row.up.rend());
        const double stepMs = 60000.0 / row.nBpm;
        std::mt19937 gen(unsigned(row.nBpm));
        std::uniform_real_distribution<double> spread(-10.0, 10.0);
        std::vector<double> starts;
        std::vector<TakeNote> takeNotes;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            starts.push_back(700.0 + stepMs * double(i) + spread(gen));
            takeNotes.push_back({notes[i], starts.back(), 0.9 * stepMs});
        }
        QFile f(m_dir.filePath(QStringLiteral("take.mid")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TakeMidi(takeNotes, row.nProgram, 0));
        f.close();
        ASSERT_TRUE(RenderTake(m_dir.filePath(QStringLiteral("take.mid")), m_dir.filePath(QStringLiteral("take.raw"))));
        std::vector<float> take = ReadRawStereo(m_dir.filePath(QStringLiteral("take.raw")));
        ASSERT_FALSE(take.empty());
        if (row.noiseDb > 0)
            AddWhiteNoise(take, row.noiseDb, 5);
        CNoteDetector detector;
        detector.Feed(take);
        const std::vector<double> mine = StartErrors(detector, detector.LookedBackOnsets(), starts);
        const std::vector<double> aubios = StartErrors(detector, detector.LevelOnsets(), starts);
        lookedBack.insert(lookedBack.end(), mine.begin(), mine.end());
        level.insert(level.end(), aubios.begin(), aubios.end());
        nNotes += notes.size();
    }
    const double p10 = Quantile(lookedBack, 0.1);
    const double p90 = Quantile(lookedBack, 0.9);
    EXPECT_GE(double(lookedBack.size()), 0.9 * double(nNotes));
    EXPECT_NEAR(Quantile(lookedBack, 0.5), 0.0, 3.0);
    EXPECT_GE(p10, -9.0);
    EXPECT_LE(p90, 9.0);
    EXPECT_LE(p90 - p10, Quantile(level, 0.9) - Quantile(level, 0.1))
        << "looked back " << p10 << " / " << p90 << ", level " << Quantile(level, 0.1) << " / "
        << Quantile(level, 0.9);
}
}  // namespace
