// Hearing the player: how long after a note's onset its verdict is given,
// against how long aubio's own pitch takes to name the note on the same
// take in the same run (counters delay_ms_min/median/p95/max, the same for
// aubio_ms, and the ratios of the medians and of the p95s, goal <= 1.2),
// and the processor time listening takes per second of audio
// (cpu_per_audio_s). The take is rendered by FluidSynth
// from notes placed here, so every onset's time is known; it is fed in
// blocks of 512 samples, as a capture device delivers them.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <aubio/aubio.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "listening/NoteDetector.h"
#include "listening/PassJudge.h"
#include "listening/RenderedTake.h"

namespace {
struct Take {
    std::vector<float> samples;
    std::vector<int> notes;
    std::vector<double> onsetsMs;
    double stepMs = 500;
};

const Take& TheTake()
{
    static Take take = [] {
        Take t;
        const int up[] = {45, 48, 50, 52, 55, 57, 60, 62, 64, 67, 69, 72};
        for (int n : up)
            t.notes.push_back(n);
        for (int i = int(std::size(up)) - 1; i >= 0; --i)
            t.notes.push_back(up[i]);
        std::vector<TakeNote> notes;
        for (std::size_t i = 0; i < t.notes.size(); ++i) {
            t.onsetsMs.push_back(1000.0 + t.stepMs * double(i));
            notes.push_back({t.notes[i], t.onsetsMs.back(), 0.95 * t.stepMs});
        }
        QTemporaryDir dir;
        QFile f(dir.filePath("take.mid"));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(TakeMidi(notes, 24, 0));
            f.close();
        }
        if (RenderTake(dir.filePath("take.mid"), dir.filePath("take.raw")))
            t.samples = ReadRawStereo(dir.filePath("take.raw"));
        return t;
    }();
    return take;
}

double Quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

// aubio alone: the time from each onset to the first hop whose pitch names
// the note (in any octave).
std::vector<double> AubioDelays(const Take& t)
{
    constexpr int kHop = CNoteDetector::kHop;
    aubio_pitch_t* pitch = new_aubio_pitch("yinfast", CNoteDetector::kWindow, kHop, 44100);
    aubio_pitch_set_unit(pitch, "midi");
    fvec_t* in = new_fvec(kHop);
    fvec_t* out = new_fvec(1);
    std::vector<double> delays;
    std::size_t next = 0;
    for (std::size_t at = 0; at + kHop <= t.samples.size() && next < t.notes.size(); at += kHop) {
        std::copy_n(t.samples.begin() + std::ptrdiff_t(at), kHop, in->data);
        aubio_pitch_do(pitch, in, out);
        const double nowMs = double(at + kHop) * 1000.0 / 44100.0;
        if (nowMs < t.onsetsMs[next])
            continue;
        const int heard = int(std::lround(out->data[0]));
        if (out->data[0] > 0 && ((heard - t.notes[next]) % 12 + 12) % 12 == 0) {
            delays.push_back(nowMs - t.onsetsMs[next]);
            ++next;
        } else if (next + 1 < t.notes.size() && nowMs >= t.onsetsMs[next + 1]) {
            ++next;  // never named before the next note
        }
    }
    del_fvec(out);
    del_fvec(in);
    del_aubio_pitch(pitch);
    return delays;
}

void BM_OnsetToVerdict(benchmark::State& state)
{
    const Take& t = TheTake();
    if (t.samples.empty()) {
        state.SkipWithError("the take could not be rendered (fluidsynth, FluidR3_GM.sf2)");
        return;
    }
    std::vector<double> delays;
    double cpuSeconds = 0;
    double audioSeconds = 0;
    for (auto _ : state) {
        delays.clear();
        CNoteDetector detector;
        CPassJudge judge(t.notes, t.stepMs, CPassJudge::DefaultToleranceMs(t.stepMs));
        const std::clock_t c0 = std::clock();
        constexpr std::size_t kBlock = 512;
        for (std::size_t at = 0; at < t.samples.size(); at += kBlock) {
            const std::size_t n = std::min(kBlock, t.samples.size() - at);
            detector.Feed(std::span<const float>(t.samples).subspan(at, n));
            const double nowMs = double(at + n) * 1000.0 / 44100.0;
            for (const StepVerdict& v : judge.Poll(detector))
                if (v.verdict != Verdict::Missed)
                    delays.push_back(nowMs - t.onsetsMs[std::size_t(v.nStep - 1)]);
        }
        cpuSeconds += double(std::clock() - c0) / CLOCKS_PER_SEC;
        audioSeconds += double(t.samples.size()) / 44100.0;
    }
    const std::vector<double> aubio = AubioDelays(t);
    state.counters["notes_judged"] = double(delays.size());
    state.counters["delay_ms_min"] = Quantile(delays, 0.0);
    state.counters["delay_ms_median"] = Quantile(delays, 0.5);
    state.counters["delay_ms_p95"] = Quantile(delays, 0.95);
    state.counters["delay_ms_max"] = Quantile(delays, 1.0);
    state.counters["aubio_ms_min"] = Quantile(aubio, 0.0);
    state.counters["aubio_ms_median"] = Quantile(aubio, 0.5);
    state.counters["aubio_ms_p95"] = Quantile(aubio, 0.95);
    state.counters["aubio_ms_max"] = Quantile(aubio, 1.0);
    state.counters["ratio_median"] = Quantile(delays, 0.5) / std::max(1e-9, Quantile(aubio, 0.5));
    state.counters["ratio_p95"] = Quantile(delays, 0.95) / std::max(1e-9, Quantile(aubio, 0.95));
    state.counters["cpu_per_audio_s"] = cpuSeconds / std::max(1e-9, audioSeconds);
}
BENCHMARK(BM_OnsetToVerdict)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
