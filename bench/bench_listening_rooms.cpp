// Check My Playing measured on takes its tests do not hold: other
// SoundFonts, other sounds (nylon, steel, clean, overdriven and distortion
// guitars), rooms (pink noise under staccato playing, mains hum before the
// first note) and real guitars spliced onto other shapes and tempi. Every
// take is played right, so every verdict but "right" is false: the counters
// give them per 100 notes (false_per_100), how many takes (takes) and notes
// (notes) were judged, and the takes lost to their first step
// (first_step_lost: step 1 not right, or most steps wrong).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "listening/PerformanceCheck.h"
#include "listening/RealGuitarTake.h"
#include "listening/RenderedTake.h"

namespace {
// RenderWith passes the same rate to fluidsynth as text, so the two must change together: AddHum's
// time and CheckPerformance both count a rendered take's samples at this rate.
constexpr int kRate = 44100;

// Goes through files in a temporary folder that is deleted on return, so the samples are read back
// before then. An empty result means the render failed, and the caller leaves that take out of the
// tally.
std::vector<float> RenderWith(const QString& font, const std::vector<TakeNote>& notes, int nProgram)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("take.mid"));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(TakeMidi(notes, nProgram, 7));
    // Closing flushes the buffered bytes; fluidsynth, a separate process, could otherwise read a
    // cut-off file.
    f.close();
    QProcess p;
    p.start(QStringLiteral("fluidsynth"), {"-ni", "-g", "0.5", "-r", "44100", "-T", "raw", "-O", "s16", "-F",
                                           dir.filePath("take.raw"), font, dir.filePath("take.mid")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    return ReadRawStereo(dir.filePath("take.raw"));
}

struct Tally {
    int nTakes = 0, nNotes = 0, nFalse = 0, nLost = 0;
    void Add(const std::vector<StepVerdict>& verdicts, std::size_t nSteps)
    {
        ++nTakes;
        nNotes += int(nSteps);
        // A step without a verdict counts as false too: with 16 steps, 14 verdicts and one of
        // those not Right, this starts at 2 and ends at 3.
        int nWrongHere = int(nSteps) - int(verdicts.size());
        for (const StepVerdict& v : verdicts)
            nWrongHere += v.verdict == Verdict::Right ? 0 : 1;
        nFalse += nWrongHere;
        // The empty test comes first because it guards verdicts[0]. Exactly half wrong is not yet
        // lost: of 16 steps, 8 pass and 9 do not.
        if (verdicts.empty() || verdicts[0].verdict != Verdict::Right || 2 * nWrongHere > int(nSteps))
            ++nLost;
    }
};

// Gives 16 notes, the top one twice in a row where the climb turns. Odd seeds take the major
// steps, even seeds the minor ones, and the same seed gives the same notes again.
std::vector<int> Shape(unsigned seed)
{
    // Up a scale from a seeded root and back down, as the player plays it.
    const int majorSteps[] = {0, 2, 4, 5, 7, 9, 11, 12};
    const int minorSteps[] = {0, 3, 5, 7, 10, 12, 15, 17};
    std::mt19937 gen(seed);
    // Roots run from 40 to 59, so the highest note is 59 + 17 = 76.
    const int nRoot = 40 + int(gen() % 20);
    const int* steps = seed % 2 ? majorSteps : minorSteps;
    std::vector<int> up;
    for (int i = 0; i < 8; ++i)
        up.push_back(nRoot + steps[i]);
    std::vector<int> all = up;
    all.insert(all.end(), up.rbegin(), up.rend());
    return all;
}

// White noise goes through three one-pole low-pass filters of different corner frequencies; their
// sum plus a little white falls off roughly as pink noise does. b0, b1 and b2 must carry over from
// sample to sample. The sum's level is arbitrary here: dbBelow is applied by MixUnder.
void AddPink(std::vector<float>& take, double dbBelow, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> white(0.0, 1.0);
    std::vector<float> pink(take.size());
    double b0 = 0, b1 = 0, b2 = 0;
    for (float& v : pink) {
        const double w = white(gen);
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        v = float(b0 + b1 + b2 + w * 0.1848);
    }
    MixUnder(take, pink, dbBelow);
}

void AddHum(std::vector<float>& take, double dbUnderPeak, double mains)
{
    // Starting above zero keeps the division below defined for a silent take.
    float peak = 1e-6f;
    for (float v : take)
        peak = std::max(peak, std::abs(v));
    for (float& v : take)
        v *= 0.89f / peak;
    // The take's peak is now 0.89, so 50 dB under it gives 0.89 * 10^-2.5, about 0.0028. With the
    // octave added, the hum stays under 1.4 times that, and the sum stays below full scale.
    const double a = 0.89 * std::pow(10.0, -dbUnderPeak / 20.0);
    for (std::size_t i = 0; i < take.size(); ++i) {
        const double t = double(i) / kRate;
        take[i] += float(a * (std::sin(2 * M_PI * mains * t) + 0.4 * std::sin(4 * M_PI * mains * t)));
    }
}

void BM_HeldOutTakes(benchmark::State& state)
{
    const QStringList fonts{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                            "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
    const int programs[] = {24, 25, 27, 29, 30};
    Tally tally;
    for (auto _ : state) {
        // Starting afresh each pass makes the counters describe one pass, however many iterations
        // run.
        tally = {};
        unsigned seed = 11;
        for (const QString& font : fonts) {
            // A font that is not installed is skipped without advancing the seed, so the set of
            // fonts present also changes the shapes and tempi of all later takes. Compare counters
            // only between machines with the same fonts.
            if (!QFile::exists(font))
                continue;
            for (const int nProgram : programs) {
                // Room 0 is the plain take, 1 is staccato under pink noise, 2 has mains hum.
                for (int room = 0; room < 3; ++room) {
                    const std::vector<int> notes = Shape(++seed);
                    // Tempi fall between 80 and 189 BPM. The first seed used is 12: 12 * 37 % 110
                    // = 4, so 84 BPM and steps of about 714 ms.
                    const int nBpm = 80 + int(seed * 37 % 110);
                    const double stepMs = 60000.0 / nBpm;
                    std::mt19937 gen(seed);
                    std::uniform_real_distribution<double> spread(-15.0, 15.0);
                    std::vector<TakeNote> played;
                    const double held = room == 1 ? 0.4 : 0.95;
                    // The 600 ms lead-in leaves at least 585 ms of noise or hum alone before the
                    // first note. Each onset strays up to 15 ms from the beat, which the plan
                    // below is not told.
                    for (std::size_t i = 0; i < notes.size(); ++i)
                        played.push_back({notes[i], 600.0 + double(i) * stepMs + spread(gen), held * stepMs});
                    std::vector<float> take = RenderWith(font, played, nProgram);
                    if (take.empty())
                        continue;
                    if (room == 1)
                        AddPink(take, 18.0, seed);
                    // The seed is 3 higher at each following hum take, so its parity flips and 50
                    // and 60 Hz alternate.
                    if (room == 2)
                        AddHum(take, 50.0, seed % 2 ? 50.0 : 60.0);
                    PerformancePlan plan;
                    plan.expected = notes;
                    plan.stepMs = stepMs;
                    plan.toleranceMs = CPassJudge::DefaultToleranceMs(stepMs);
                    tally.Add(CheckPerformance(take, kRate, plan), notes.size());
                }
            }
        }
        for (const char* instrument : {"acoustic-guitar", "electric-guitar"}) {
            const RealNotes set = ReadRealNotes(QString::fromLatin1(instrument));
            if (set.fromAttack.empty())
                continue;
            for (int k = 0; k < 4; ++k) {
                const std::vector<int> notes = Shape(++seed);
                RealTakeShape shape;
                // The four takes run at 70, 100, 130 and 160 BPM, with the detuning going from -25
                // to +20 cents in steps of 15.
                shape.stepMs = 60000.0 / (70 + 30 * k);
                shape.bLegato = k % 2 == 0;
                shape.spreadMs = 10 + 3 * k;
                shape.cents = -25 + 15 * k;
                shape.seed = seed;
                std::vector<float> take;
                if (!SpliceRealTake(set, notes, shape, &take))
                    continue;
                if (k == 3)
                    AddPink(take, 20.0, seed);
                PerformancePlan plan;
                plan.expected = notes;
                plan.stepMs = shape.stepMs;
                plan.toleranceMs = CPassJudge::DefaultToleranceMs(shape.stepMs);
                // The recordings bring their own sample rate, so kRate does not apply here.
                tally.Add(CheckPerformance(take, set.nRate, plan), notes.size());
            }
        }
    }
    state.counters["takes"] = tally.nTakes;
    state.counters["notes"] = tally.nNotes;
    // With no fonts and no recordings this is 0 as well, so read it together with takes.
    state.counters["false_per_100"] = tally.nNotes ? 100.0 * tally.nFalse / tally.nNotes : 0.0;
    state.counters["first_step_lost"] = tally.nLost;
}

BENCHMARK(BM_HeldOutTakes)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
