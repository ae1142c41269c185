// From spawning the process to the first paint of its main window,
// offscreen: Modora with the SoundFont named explicitly, against a bare Qt
// window built alongside (bench/reference/bare_window.cpp). Each program
// prints the time of its first paint on the monotonic clock; the end of the
// process (Modora's SoundFont loader finishing) is not counted. The two are
// started in turn, so that both see the same load of the machine. The
// goal: Modora within 1.2 times the bare window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "document/Kivra01Doc.h"
#include "playback/FluidSynthOut.h"

namespace {
// Milliseconds from the spawn to the first paint the program reports; a
// negative value if it reports none.
double SpawnToFirstPaintMs(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                           const QString& directory)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(directory);
    const auto spawned = std::chrono::steady_clock::now();
    p.start(program, arguments);
    if (!p.waitForFinished(30000))
        p.kill();
    const QByteArray out = p.readAllStandardOutput();
    const qsizetype at = out.indexOf("first-paint ");
    if (at < 0)
        return -1;
    const long long painted = out.mid(at + 12).split('\n').first().toLongLong();
    const auto since = std::chrono::nanoseconds(painted) - spawned.time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

static void BM_StartToFirstPaint(benchmark::State& state)
{
    const QStringList fonts = CFluidSynthOut::DefaultSoundFonts();
    const QString font = fonts.value(int(state.range(0)));
    if (!QFile::exists(font) || QFileInfo(font).isSymLink()) {
        state.SkipWithError("SoundFont not installed (or a link to another)");
        return;
    }
    state.SetLabel(QFileInfo(font).fileName().toStdString());
    QTemporaryDir dir;
    QFile f(dir.filePath("default.kvr"));
    f.open(QIODevice::WriteOnly);
    f.write(CKivra01Doc().Serialize());
    f.close();
    QDir(dir.path()).mkdir("run");
    QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("MODORA_QUIT_AFTER_FIRST_PAINT", "1");
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));

    std::vector<double> modora, bare;
    for (auto _ : state) {
        const double dBare = SpawnToFirstPaintMs(QStringLiteral(BARE_WINDOW_BINARY), {}, env, dir.path());
        const double dModora =
            SpawnToFirstPaintMs(QStringLiteral(MODORA_BINARY), {"--soundfont", font}, env, dir.path());
        if (dBare < 0 || dModora < 0) {
            state.SkipWithError("a program did not report its first paint");
            return;
        }
        bare.push_back(dBare);
        modora.push_back(dModora);
        state.SetIterationTime(dModora / 1000.0);
    }
    state.counters["modora_min_ms"] = *std::min_element(modora.begin(), modora.end());
    state.counters["modora_median_ms"] = Median(modora);
    state.counters["modora_max_ms"] = *std::max_element(modora.begin(), modora.end());
    state.counters["bare_min_ms"] = *std::min_element(bare.begin(), bare.end());
    state.counters["bare_median_ms"] = Median(bare);
    state.counters["bare_max_ms"] = *std::max_element(bare.begin(), bare.end());
    state.counters["ratio_median"] = Median(modora) / Median(bare);  // goal: <= 1.2
}
BENCHMARK(BM_StartToFirstPaint)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
