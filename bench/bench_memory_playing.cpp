// Resident memory as a user has it: the real program (offscreen, the file
// audio driver) with each installed SoundFont, at rest once its synthesiser
// has started, and after 60 s of the pattern played at 600 BPM; the
// reference is a bare Qt window (bench/reference/bare_window.cpp) measured
// in the same run, a second after its start. Goals: with FluidR3_GM at most
// 65 MB at rest, with TimGM6mb at most 48 MB; growth while playing at most
// 1 MB.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>

#include "ProgramRun.h"

namespace {
// The resident set of a process, in MB, once it has run for the time given.
double RssAfter(QProcess& p, int nMs)
{
    QThread::msleep(unsigned(nMs));
    return p.state() == QProcess::Running ? double(ProcStatusKb(p.processId(), "VmRSS")) / 1024.0 : -1;
}

void EndProcess(QProcess& p)
{
    p.kill();
    p.waitForFinished();
}
}  // namespace

static void BM_ResidentMemoryPlaying(benchmark::State& state)
{
    const QString font = SoundFontOfRun(state);
    if (font.isEmpty())
        return;
    const CProgramFolder folder;
    // The settings: the default's, at 600 BPM.
    CKivra01Doc doc;
    doc.m_nBPM = 600;
    const QString settings = folder.FilePath(QStringLiteral("fast.kvr"));
    QFile f(settings);
    if (!f.open(QIODevice::WriteOnly) || f.write(doc.Serialize()) != 100) {
        state.SkipWithError("could not write the settings file");
        return;
    }
    f.close();
    const QString wav = folder.FilePath(QStringLiteral("out.wav"));
    const double dLoadBefore = LoadAverage();
    for (auto _ : state) {
        QProcess bare;
        folder.Start(bare, QStringLiteral(BARE_WINDOW_BINARY), {QStringLiteral("--stay")}, false);
        bare.waitForStarted();
        const double dBare = RssAfter(bare, 1000);
        EndProcess(bare);

        QFile::remove(wav);
        QProcess modora;
        folder.Start(modora, QStringLiteral(MODORA_BINARY),
                     {"--soundfont", font, "--audio-driver", "file", "--audio-file", wav, "--play", settings}, false);
        modora.waitForStarted();
        QElapsedTimer spawned;
        spawned.start();
        while (QFileInfo(wav).size() <= 0 && spawned.elapsed() < 60000 && modora.state() == QProcess::Running)
            QThread::msleep(5);
        // At rest: the synthesiser started, the first notes played.
        const double dRest = RssAfter(modora, 1000);
        const double dPlayed = RssAfter(modora, 60000);
        const long long nPeak = ProcStatusKb(modora.processId(), "VmHWM");
        const qint64 nWritten = QFileInfo(wav).size();
        EndProcess(modora);
        if (dRest < 0 || dPlayed < 0 || dBare < 0 || nWritten <= 0) {
            state.SkipWithError("a program ended early, or the synthesiser did not start");
            return;
        }
        state.counters["bare_window_mb"] = dBare;
        state.counters["modora_rest_mb"] = dRest;
        state.counters["modora_after_60s_mb"] = dPlayed;
        state.counters["modora_peak_mb"] = double(nPeak) / 1024.0;
        state.counters["growth_mb"] = dPlayed - dRest;  // goal: <= 1
        state.counters["ratio_rest_to_bare"] = dRest / dBare;
        // 44.1 kHz stereo 16-bit: what the file driver wrote, as seconds.
        state.counters["seconds_played"] = double(nWritten) / (44100.0 * 4.0);
        state.SetIterationTime(62.0);
    }
    state.counters["load_before"] = dLoadBefore;
    state.counters["load_after"] = LoadAverage();
}
BENCHMARK(BM_ResidentMemoryPlaying)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
