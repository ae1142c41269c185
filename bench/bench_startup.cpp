// From spawning the process to the first paint of its main window,
// offscreen: Modora with each installed SoundFont named explicitly, against
// a bare Qt window built alongside (bench/reference/bare_window.cpp). Each
// program prints the time of its first paint on the monotonic clock; the
// end of the process is not counted. The two are started in turn, so that
// both see the same load of the machine, whose load average is reported
// before and after. The goal: Modora within 1.2 times the bare window.
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "ProgramRun.h"

namespace {
// Milliseconds from the spawn to the first paint the program reports; a
// negative value if it reports none.
double SpawnToFirstPaintMs(const CProgramFolder& folder, const QString& program, const QStringList& arguments)
{
    QProcess p;
    const auto spawned = std::chrono::steady_clock::now();
    folder.Start(p, program, arguments, true);
    if (!p.waitForFinished(30000))
        p.kill();
    const long long painted = ReportedValue(p.readAllStandardOutput(), "first-paint");
    if (painted < 0)
        return -1;
    const auto since = std::chrono::nanoseconds(painted) - spawned.time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}
}  // namespace

static void BM_StartToFirstPaint(benchmark::State& state)
{
    const QString font = SoundFontOfRun(state);
    if (font.isEmpty())
        return;
    const CProgramFolder folder;
    CompareStartsWithReference(
        state,
        [&](bool bModora) {
            return bModora ? SpawnToFirstPaintMs(folder, QStringLiteral(MODORA_BINARY), {"--soundfont", font})
                           : SpawnToFirstPaintMs(folder, QStringLiteral(BARE_WINDOW_BINARY), {});
        },
        "a program did not report its first paint");
}
BENCHMARK(BM_StartToFirstPaint)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

// From the first paint to the synthesiser ready to sound (its SoundFont
// loaded, the file driver started), with each installed SoundFont: what
// the user waits for when pressing Play at once. The program reports both
// times on the monotonic clock and ends.
static void BM_FirstPaintToSynthReady(benchmark::State& state)
{
    const QString font = SoundFontOfRun(state);
    if (font.isEmpty())
        return;
    CProgramFolder folder;
    folder.SetEnv(QStringLiteral("MODORA_QUIT_AFTER_SYNTH_READY"), QStringLiteral("1"));
    const QStringList arguments = {QStringLiteral("--soundfont"), font, QStringLiteral("--audio-driver"),
                                   QStringLiteral("file"), QStringLiteral("--audio-file"),
                                   folder.FilePath(QStringLiteral("played.wav"))};
    const double dLoadBefore = LoadAverage();
    std::vector<double> ready;
    for (auto _ : state) {
        QProcess p;
        folder.Start(p, QStringLiteral(MODORA_BINARY), arguments, false);
        if (!p.waitForFinished(60000))
            p.kill();
        const QByteArray out = p.readAllStandardOutput();
        const long long painted = ReportedValue(out, "first-paint");
        const long long synth = ReportedValue(out, "synth-ready");
        if (painted < 0 || synth < 0) {
            const std::string why = ("no first paint or no synthesiser ready: " + out + p.readAllStandardError())
                                        .toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
        ready.push_back(double(synth - painted) / 1e6);
        state.SetIterationTime(ready.back() / 1000.0);
    }
    ReportSpread(state, "ready_ms", ready);
    state.counters["load_before"] = dLoadBefore;
    state.counters["load_after"] = LoadAverage();
}
BENCHMARK(BM_FirstPaintToSynthReady)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);
