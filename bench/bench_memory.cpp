// The resident memory of the real program after its start, offscreen, with
// each installed SoundFont named explicitly: at the first paint of its
// window (the program reports it) and once its synthesiser has loaded the
// SoundFont and started (FluidSynth's file driver has written its first
// samples; read a second later, from /proc). Also the shared objects mapped
// at each point, and the time from the spawn to the synthesiser's start.
// The goal: at most 80 MB with either SoundFont.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>
#include <vector>

#include "ProgramRun.h"

static void BM_ResidentMemoryAfterStart(benchmark::State& state)
{
    const QString font = SoundFontOfRun(state);
    if (font.isEmpty())
        return;
    const CProgramFolder folder;
    const QString wav = folder.FilePath(QStringLiteral("out.wav"));
    const QStringList arguments = {"--soundfont", font, "--audio-driver", "file", "--audio-file", wav};
    const double dLoadBefore = LoadAverage();
    std::vector<double> atPaint, libsAtPaint, afterLoad, peak, libsAfterLoad, soundMs;
    for (auto _ : state) {
        QProcess painted;
        folder.Start(painted, QStringLiteral(MODORA_BINARY), arguments, true);
        painted.waitForFinished(30000);
        const QByteArray report = painted.readAllStandardOutput();
        atPaint.push_back(ReportedValue(report, "first-paint-rss-kb") / 1024.0);
        libsAtPaint.push_back(double(ReportedValue(report, "first-paint-libs")));

        QFile::remove(wav);
        QProcess running;
        QElapsedTimer spawned;
        spawned.start();
        folder.Start(running, QStringLiteral(MODORA_BINARY), arguments, false);
        running.waitForStarted();
        while (QFileInfo(wav).size() <= 0 && spawned.elapsed() < 60000 && running.state() == QProcess::Running)
            QThread::msleep(5);
        const double dSoundMs = double(spawned.elapsed());
        QThread::msleep(1000);
        const qint64 pid = running.processId();
        const long long nRss = ProcStatusKb(pid, "VmRSS");
        const long long nPeak = ProcStatusKb(pid, "VmHWM");
        const int nLibs = MappedLibraries(pid);
        running.kill();
        running.waitForFinished();
        if (QFileInfo(wav).size() <= 0 || nRss < 0) {
            state.SkipWithError("the synthesiser did not start");
            return;
        }
        afterLoad.push_back(nRss / 1024.0);
        peak.push_back(nPeak / 1024.0);
        libsAfterLoad.push_back(nLibs);
        soundMs.push_back(dSoundMs);
        state.SetIterationTime(dSoundMs / 1000.0);
    }
    ReportSpread(state, "paint_rss_mb", atPaint);
    ReportSpread(state, "paint_libs", libsAtPaint);
    ReportSpread(state, "loaded_rss_mb", afterLoad);  // goal: <= 80
    ReportSpread(state, "loaded_peak_mb", peak);
    ReportSpread(state, "loaded_libs", libsAfterLoad);
    ReportSpread(state, "sound_started_ms", soundMs);
    state.counters["load_before"] = dLoadBefore;
    state.counters["load_after"] = LoadAverage();
}
// The time column: from the spawn to the synthesiser's start.
BENCHMARK(BM_ResidentMemoryAfterStart)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
