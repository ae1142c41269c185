// Takes as a room and the speakers feed them: the program's own count-in,
// clicks and guitar heard with the player, mains hum before the first
// note, and a note played an octave up. Rendered by FluidSynth; the
// program's own sounds rendered apart and mixed in at a level under the
// player's.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "listening/PerformanceCheck.h"
#include "listening/RenderedTake.h"

namespace {
constexpr int kRate = 44100;
constexpr double kStepMs = 500.0;  // 120 BPM
constexpr double kLeadMs = 400.0;
constexpr int kClickKey = 37;      // the program's click: side stick, percussion

const std::vector<int> kUpAndDown = {45, 48, 50, 52, 55, 57, 60, 62, 62, 60, 57, 55, 52, 50, 48, 45};

class RoomTake : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
    }

    std::vector<float> Render(const std::vector<TakeNote>& notes, int nProgram, int nChannel = 0)
    {
        const QString mid = m_dir.filePath(QStringLiteral("take.mid"));
        const QString raw = m_dir.filePath(QStringLiteral("take.raw"));
        QFile f(mid);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TakeMidi(notes, nProgram, 0, nChannel));
        f.close();
        EXPECT_TRUE(RenderTake(mid, raw));
        return ReadRawStereo(raw);
    }

    // The play list's notes from tFirst on, a step apart; nLeftOut (from 1)
    // is not played.
    static std::vector<TakeNote> Notes(const std::vector<int>& notes, double tFirst, int nLeftOut = 0,
                                       double held = 0.9)
    {
        std::vector<TakeNote> out;
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (int(i) + 1 != nLeftOut)
                out.push_back({notes[i], tFirst + double(i) * kStepMs, held * kStepMs});
        return out;
    }

    static std::vector<TakeNote> Clicks(double tFirst, int nCount)
    {
        std::vector<TakeNote> out;
        for (int i = 0; i < nCount; ++i)
            out.push_back({kClickKey, tFirst + i * kStepMs, 100});
        return out;
    }

    static PerformancePlan Plan(const std::vector<int>& expected)
    {
        PerformancePlan plan;
        plan.expected = expected;
        plan.stepMs = kStepMs;
        plan.toleranceMs = CPassJudge::DefaultToleranceMs(kStepMs);
        return plan;
    }

    QTemporaryDir m_dir;
};

std::string Describe(const std::vector<StepVerdict>& verdicts)
{
    std::string s;
    for (const StepVerdict& v : verdicts)
        s += std::to_string(v.nStep) + ":" + VerdictName(v.verdict) + "(" + std::to_string(v.nExpected) + "/" +
             std::to_string(v.nHeard.value_or(0)) + ") ";
    return s;
}

// The count-in heard through the speakers at any level: its clicks are no
// steps, and the grid follows them.
TEST_F(RoomTake, TheCountInHeardAtAnyLevelIsNoStep)
{
    const double tFirst = kLeadMs + 4 * kStepMs;
    const std::vector<float> clicks = Render(Clicks(kLeadMs, 4), 0, 9);
    for (const double db : {6.0, 20.0}) {
        std::vector<float> take = Render(Notes(kUpAndDown, tFirst), 25);
        MixUnder(take, clicks, db);
        PerformancePlan plan = Plan(kUpAndDown);
        plan.nCountIn = 4;
        const std::vector<StepVerdict> verdicts = CheckPerformance(take, kRate, plan);
        ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << db << " dB: " << Describe(verdicts);
        for (const StepVerdict& v : verdicts)
            EXPECT_EQ(v.verdict, Verdict::Right) << db << " dB under, step " << v.nStep << ": " << Describe(verdicts);
    }
}

// The click on every step as well as the count-in, and a step the player
// left out: the click alone there is no note.
TEST_F(RoomTake, AClickAloneOnAStepIsMissed)
{
    const double tFirst = kLeadMs + 4 * kStepMs;
    std::vector<float> take = Render(Notes(kUpAndDown, tFirst, 6), 25);
    MixUnder(take, Render(Clicks(kLeadMs, 4 + int(kUpAndDown.size())), 0, 9), 6.0);
    PerformancePlan plan = Plan(kUpAndDown);
    plan.nCountIn = 4;
    plan.bClick = true;
    const std::vector<StepVerdict> verdicts = CheckPerformance(take, kRate, plan);
    ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts)
        EXPECT_EQ(v.verdict, v.nStep == 6 ? Verdict::Missed : Verdict::Right) << Describe(verdicts);
}

// The program's own guitar 6 dB under the player, both staccato: where the
// player left a note out, the program's note alone is missed, and the judge
// says it hears the program strongly.
TEST_F(RoomTake, TheProgramsOwnGuitarFillsInNoNoteLeftOut)
{
    const double tFirst = kLeadMs + 4 * kStepMs;
    constexpr int kLeftOut = 7;
    std::vector<float> take = Render(Notes(kUpAndDown, tFirst, kLeftOut, 0.4), 25);
    std::vector<float> own = Render(Notes(kUpAndDown, tFirst, 0, 0.4), 24);
    MixUnder(own, Render(Clicks(kLeadMs, 4), 0, 9), 6.0);
    MixUnder(take, own, 6.0);
    PerformancePlan plan = Plan(kUpAndDown);
    plan.nCountIn = 4;
    plan.bOwnGuitar = true;
    CPerformanceCheck check(kRate, plan);
    check.Feed(take);
    const std::vector<StepVerdict> verdicts = check.Finish();
    ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts)
        EXPECT_EQ(v.verdict, v.nStep == kLeftOut ? Verdict::Missed : Verdict::Right) << Describe(verdicts);
    EXPECT_TRUE(check.HearsOwnSound());
}

// Mains hum (50 Hz and its harmonics) 50 dB under the playing's peaks, the
// playing as loud as a pickup into a well-set input (peaks at -1 dBFS), from
// the first sample on: the room's floor, not step 1.
TEST_F(RoomTake, HumBeforeTheFirstNoteIsTheRoom)
{
    std::vector<float> take = Render(Notes(kUpAndDown, 2 * kLeadMs), 27);
    float peak = 0.f;
    for (float v : take)
        peak = std::max(peak, std::abs(v));
    constexpr double kPeak = 0.89;  // -1 dBFS
    for (float& v : take)
        v = float(v * kPeak / peak);
    const double rms = kPeak * std::pow(10.0, -50.0 / 20.0);
    for (std::size_t i = 0; i < take.size(); ++i) {
        const double t = double(i) / kRate;
        // Harmonics falling off as a transformer's do; RMS of the sum = rms.
        const double h = std::sin(2 * M_PI * 50 * t) + 0.5 * std::sin(2 * M_PI * 100 * t) +
                         0.3 * std::sin(2 * M_PI * 150 * t);
        take[i] += float(rms * h / std::sqrt((1.0 + 0.25 + 0.09) / 2.0));
    }
    const std::vector<StepVerdict> verdicts = CheckPerformance(take, kRate, Plan(kUpAndDown));
    ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts) {
        EXPECT_EQ(v.verdict, Verdict::Right) << "step " << v.nStep << ": " << Describe(verdicts);
        ASSERT_TRUE(v.offsetMs);
        EXPECT_LE(std::abs(*v.offsetMs), 30.0) << "step " << v.nStep;
    }
}

// Pink noise (as a room makes: most of its power low), a seeded stream.
std::vector<float> PinkNoise(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> white(0.0, 1.0);
    double b0 = 0, b1 = 0, b2 = 0;
    std::vector<float> out(n);
    for (float& v : out) {
        const double w = white(gen);
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        v = float(b0 + b1 + b2 + w * 0.1848);
    }
    return out;
}

// A finger sliding on a wound string: a short burst of noise high up.
void AddSqueak(std::vector<float>& take, double tMs, double level, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> white(0.0, 1.0);
    const std::size_t from = std::size_t(tMs * kRate / 1000.0);
    const std::size_t n = std::size_t(0.030 * kRate);
    double prev = 0;
    for (std::size_t i = 0; i < n && from + i < take.size(); ++i) {
        const double w = white(gen);
        const double high = w - prev;  // the burst's power high up
        prev = w;
        take[from + i] += float(level * high * std::sin(M_PI * double(i) / double(n)));
    }
}

// Staccato playing in pink room noise 15 dB under it.
TEST_F(RoomTake, PinkRoomNoiseWithStaccatoPlayingTakesNoStep)
{
    std::vector<float> take = Render(Notes(kUpAndDown, kLeadMs, 0, 0.35), 24);
    MixUnder(take, PinkNoise(take.size(), 7), 15.0);
    const std::vector<StepVerdict> verdicts = CheckPerformance(take, kRate, Plan(kUpAndDown));
    ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts)
        EXPECT_EQ(v.verdict, Verdict::Right) << Describe(verdicts);
}

// A squeak between every two notes, as loud as the playing's RMS: no note.
TEST_F(RoomTake, FingerSqueaksBetweenTheNotesAreNoNotes)
{
    std::vector<float> take = Render(Notes(kUpAndDown, kLeadMs, 0, 0.6), 25);
    const double level = SoundingRms(take);
    for (std::size_t i = 0; i + 1 < kUpAndDown.size(); ++i)
        AddSqueak(take, kLeadMs + (double(i) + 0.7) * kStepMs, level, unsigned(i + 1));
    const std::vector<StepVerdict> verdicts = CheckPerformance(take, kRate, Plan(kUpAndDown));
    ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts)
        EXPECT_EQ(v.verdict, Verdict::Right) << Describe(verdicts);
}

// A player in the wrong position plays the shape an octave up, staccato:
// each note is right, heard as the note played, and an octave up in the
// report.
TEST_F(RoomTake, TheShapeAnOctaveUpIsRightAndToldItsOctave)
{
    std::vector<int> played = kUpAndDown;
    for (int& n : played)
        n += 12;
    const std::vector<StepVerdict> verdicts =
        CheckPerformance(Render(Notes(played, kLeadMs, 0, 0.4), 25), kRate, Plan(kUpAndDown));
    ASSERT_EQ(verdicts.size(), kUpAndDown.size()) << Describe(verdicts);
    for (const StepVerdict& v : verdicts) {
        EXPECT_EQ(v.verdict, Verdict::Right) << Describe(verdicts);
        EXPECT_EQ(v.nHeard, v.nExpected + 12) << "step " << v.nStep << ": " << Describe(verdicts);
        EXPECT_EQ(v.nOctave, 1) << "step " << v.nStep;
    }
    const QByteArray json = PerformanceReportJson(verdicts);
    EXPECT_TRUE(json.startsWith("{\"notes\":[{\"step\":1,\"expected\":45,\"heard\":57,\"offsetMs\":"));
    EXPECT_TRUE(json.contains("\"verdict\":\"right\",\"octave\":1},{\"step\":2,")) << json.toStdString();
    EXPECT_EQ(json.count("\"octave\":1"), qsizetype(kUpAndDown.size()));
}
}  // namespace
