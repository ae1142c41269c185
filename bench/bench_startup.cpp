// From process start to the first painted main window, offscreen.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "document/Kivra01Doc.h"

static void BM_StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("default.kvr"));
    f.open(QIODevice::WriteOnly);
    f.write(CKivra01Doc().Serialize());
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("MODORA_QUIT_AFTER_FIRST_PAINT", "1");
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("USER", "bench-startup");
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(MODORA_BINARY), {});
        p.waitForFinished(30000);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (p.exitCode() != 0)
            state.SkipWithError("modora did not start");
    }
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
