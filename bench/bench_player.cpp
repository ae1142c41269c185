// The player's timing, measured in the sound: 1000 steps at 600 BPM through
// the real synthesiser and its sequencer, rendered offline in 64-frame blocks
// with the interface ticking every 7 blocks (10.2 ms). Each note's onset is
// found in the samples and compared with its step on the grid (start + k x
// 100 ms): the error (median, p99, max, in frames and ms), the error of the
// 1000th step and the drift fitted over all steps. The goal: every onset within one block
// (64 frames, 1.45 ms) and no drift.
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

#include "playback/FluidSynthOut.h"
#include "playback/Player.h"
#include "support/OnsetMeasure.h"

namespace {
const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int kRate = 44100;
constexpr int kBlock = COfflineSynth::kBlockFrames;
constexpr int kSteps = 1000;
constexpr int kNylon = 24;
}  // namespace

static void BM_PlayerOnTheAudioClockAt600Bpm(benchmark::State& state)
{
    if (!QFile::exists(kTimGM6mb)) {
        state.SkipWithError("timgm6mb-soundfont is not installed");
        return;
    }
    std::vector<double> errors;
    double dLast = 0;
    double dSlope = 0;
    double dWorstMismatch = 0;
    for (auto _ : state) {
        CFluidSynthOut synth(MidiOutOptions{}, QStringList{kTimGM6mb},
                             FluidSynthHooks{.bRenderByHand = true, .bNoEffects = true});
        if (!synth.WaitUntilReady(30000)) {
            state.SkipWithError("the synthesiser did not load");
            return;
        }
        CNoteTap tap(synth, kRate);
        synth.ShortMsg(0xC0 | kNylon << 8);
        CPlayer player;
        // C major, C3 to C4, up and down.
        const int frets[] = {8, 10, 12, 13, 15};
        PatternNote list[10];
        for (int i = 0; i < 5; ++i)
            list[i] = list[9 - i] = PatternNote{6, frets[i], i, 1};
        player.SetPlayList(list);
        player.SetHost({.output = [&tap] { return &tap; }, .fretOffset = [] { return 0; }, .showStep = {}});
        std::vector<float> signal;
        auto render = [&](int nBlocks) {
            for (int b = 1; b <= nBlocks; ++b) {
                const std::vector<float> block = synth.RenderByHand(kBlock);
                signal.insert(signal.end(), block.begin(), block.end());
                if (b % 7 == 0)
                    player.OnTimer();
            }
        };
        render(10);
        player.SetPlaying(true);
        player.Restart(600);
        render((kSteps + 2) * 4410 / kBlock);
        QCoreApplication::processEvents();

        state.PauseTiming();
        std::vector<PlayedNote> notes(tap.notes.begin(), tap.notes.begin() + kSteps);
        COnsetFinder finder(kTimGM6mb, kRate, kNylon);
        const OnsetResult result = finder.Find(signal, notes);
        // The drift: the error of the last step, and the slope of the errors
        // fitted over all steps (least squares), per 1000 steps.
        double dSumK = 0, dSumE = 0, dSumKK = 0, dSumKE = 0;
        for (int k = 0; k < kSteps; ++k) {
            const double dError = double(result.onsets[k]) - notes[k].dDueFrame;
            errors.push_back(dError);
            dSumK += k;
            dSumE += dError;
            dSumKK += double(k) * k;
            dSumKE += k * dError;
        }
        dLast = errors.back();
        dSlope = (kSteps * dSumKE - dSumK * dSumE) / (kSteps * dSumKK - dSumK * dSumK) * 1000;
        dWorstMismatch = std::max(dWorstMismatch, result.dWorstMismatch);
        state.ResumeTiming();
    }
    std::vector<double> magnitudes;
    for (const double d : errors)
        magnitudes.push_back(std::abs(d));
    std::sort(magnitudes.begin(), magnitudes.end());
    std::sort(errors.begin(), errors.end());
    const auto ms = [](double frames) { return frames * 1000.0 / kRate; };
    state.counters["err_min_frames"] = errors.front();
    state.counters["err_median_frames"] = errors[errors.size() / 2];
    state.counters["err_max_frames"] = errors.back();
    state.counters["abs_err_median_ms"] = ms(magnitudes[magnitudes.size() / 2]);
    state.counters["abs_err_p99_ms"] = ms(magnitudes[std::size_t(magnitudes.size() * 0.99)]);
    state.counters["abs_err_max_ms"] = ms(magnitudes.back());
    state.counters["abs_err_max_blocks"] = magnitudes.back() / kBlock;  // goal: <= 1
    state.counters["err_step_1000_ms"] = ms(dLast);
    state.counters["drift_fit_ms_per_1000_steps"] = ms(dSlope);          // goal: 0
    state.counters["worst_match"] = dWorstMismatch;                      // near 0: the notes were found
}
BENCHMARK(BM_PlayerOnTheAudioClockAt600Bpm)->Iterations(1)->Unit(benchmark::kSecond);
