// Checking an hour's take through the real program: the play list of a
// selection (A minor pentatonic, up and back down, at 120 beats a minute)
// rendered once by FluidSynth and repeated back to back into an hour of
// 16-bit mono WAV at 44.1 kHz, then `modora --check-performance` with as
// many passes. Reports the time the check took (the time column), the
// program's peak resident memory (peak_rss_mb, the kernel's figure for the
// process) and the notes judged right of all. Goal: under a minute, and
// the memory of a short take (tens of MB).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "listening/LongTake.h"

namespace {
void BM_CheckAnHourTake(benchmark::State& state)
{
    QString why;
    if (!CanRenderTakes(&why)) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    const QStringList selection{"--key", "A", "--scale", "Minor Pentatonic"};
    const RenderedPass pass = RenderPlayList(selection, 120, dir.path());
    if (pass.samples.empty()) {
        state.SkipWithError("the play list could not be exported and rendered");
        return;
    }
    const double passSeconds = double(pass.notes.size()) * 0.5;
    const int nPasses = int(std::ceil(3600.0 / passSeconds));
    const QString take = dir.filePath(QStringLiteral("hour.wav"));
    if (!WriteRepeatedTake(take.toStdString(), pass, nPasses)) {
        state.SkipWithError("the take could not be written");
        return;
    }
    const QStringList arguments = QStringList{"--check-performance", take, "--tempo", "120", "--passes",
                                              QString::number(nPasses), "--report", dir.filePath("hour.json")} +
                                  selection;
    const int nNotes = nPasses * int(pass.notes.size());
    WatchedRun run;
    for (auto _ : state) {
        run = RunWatched(arguments, dir.path(), 8LL << 20, 600000);
        state.SetIterationTime(run.seconds);
    }
    if (run.nStatus != 0) {
        state.SkipWithError(("the check failed: " + run.err.toStdString()).c_str());
        return;
    }
    const QByteArray right = " " + QByteArray::number(nNotes) + " notes: ";
    const qsizetype at = run.out.indexOf(right);
    state.counters["take_s"] = double(nPasses) * passSeconds;
    state.counters["notes"] = nNotes;
    state.counters["right"] = at < 0 ? -1.0 : run.out.mid(at + right.size()).split(' ').first().toDouble();
    state.counters["peak_rss_mb"] = double(run.nPeakKb) / 1024.0;
    state.counters["audio_s_per_s"] = double(nPasses) * passSeconds / std::max(1e-9, run.seconds);
}
BENCHMARK(BM_CheckAnHourTake)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
