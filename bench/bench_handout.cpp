// Whole sets in one process against one process per file: the real program
// writing PNG pictures, timed per file written.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QProcessEnvironment BatchEnvironment(const QTemporaryDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    return env;
}

// Runs the program once; the number of PNG files it left in out/.
int RunExport(const QTemporaryDir& dir, const QStringList& args, qint64& nsElapsed)
{
    QDir out(dir.filePath("out"));
    out.removeRecursively();
    QDir(dir.path()).mkdir("out");
    QProcess p;
    p.setProcessEnvironment(BatchEnvironment(dir));
    p.setWorkingDirectory(dir.filePath("out"));
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral(MODORA_BINARY), args);
    p.waitForFinished(600000);
    nsElapsed = t.nsecsElapsed();
    return int(out.entryList({"*.png"}, QDir::Files).size());
}
}  // namespace

// One `modora --export neck.png` per file, as a script would call it.
static void BM_ExportOnePngPerProcess(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        qint64 ns = 0;
        if (RunExport(dir, {"--export", "neck.png", "--key", "E", "--pattern", "CAGED 3"}, ns) != 1)
            state.SkipWithError("the export wrote no picture");
        state.SetIterationTime(double(ns) / 1e9);
    }
    state.counters["files"] = 1;
}
BENCHMARK(BM_ExportOnePngPerProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Every pattern of the major scale in every key (14 x 15, of which seven
// do not fit 24 frets and are skipped) from one process; the time shown is
// per file written.
static void BM_ExportAllPatternsAllKeysPerFile(benchmark::State& state)
{
    QTemporaryDir dir;
    int files = 0;
    for (auto _ : state) {
        qint64 ns = 0;
        files = RunExport(dir, {"--export", "{key}-{pattern}.png", "--all-patterns", "--all-keys"}, ns);
        if (files == 0) {
            state.SkipWithError("the set wrote no picture");
            break;
        }
        state.SetIterationTime(double(ns) / 1e9 / files);
    }
    state.counters["files"] = files;
}
BENCHMARK(BM_ExportAllPatternsAllKeysPerFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
