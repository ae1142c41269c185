// A key press in the form's key list as a user at a desktop has it: the
// window maximised at 1920 x 1080 under a window manager (openbox), the
// synthesiser loaded and playing (into a file), the press sent with XTest
// until the repaint it causes has arrived at the X server (X DAMAGE: the
// last damage after the press). The reference is a bare Qt combo box of
// fifteen items, maximised too. Each program has an X server and a window
// manager of its own, so neither repaints under the other's windows;
// presses alternate between them, so both see the same load of the machine.
// Reports the median and the 90th percentile of each, and their ratios
// (goal: the ratio of medians at most 1.3). The small window without a
// window manager is BM_KeyPressFromOutside.
//
// Needs Xvfb, openbox and the XTest and DAMAGE extensions; no DISPLAY.
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "ProgramRun.h"
#include "XDamageWatch.h"

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::chrono::milliseconds kQuiet(60);
constexpr std::chrono::milliseconds kTimeout(3000);

void End(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// An X server of its own (the display number it chose itself) with openbox
// on it.
class CDesktop {
public:
    CDesktop()
    {
        m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                                QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight)});
        if (!m_server.waitForStarted(5000) || !m_server.waitForReadyRead(20000))
            return;
        m_display = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        m_wm.waitForStarted(5000);
        // openbox owns the screen once it has set its supporting window.
        QThread::msleep(500);
    }
    ~CDesktop()
    {
        End(m_wm);
        End(m_server);
    }
    const QString& Display() const { return m_display; }
    bool Ready() const { return !m_display.isEmpty() && m_wm.state() == QProcess::Running; }

private:
    QProcess m_server, m_wm;
    QString m_display;
};

class CProgramOn {
public:
    CProgramOn(CProgramFolder& folder, const CDesktop& desktop, const QString& program, const QStringList& arguments)
    {
        folder.SetEnv(QStringLiteral("DISPLAY"), desktop.Display());
        folder.SetEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        folder.Start(m_process, program, arguments, false);
        m_process.waitForStarted(10000);
    }
    ~CProgramOn() { End(m_process); }
    long long Pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

double Percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// One program on its own desktop, watched from outside.
struct CWatched {
    CProgramFolder folder;
    CDesktop desktop;
    std::unique_ptr<CXDamageWatch> x;
    std::unique_ptr<CProgramOn> program;
    unsigned long window = 0;
    std::vector<double> times;
    std::vector<double> pixels;
    long long nProvingPixels = 0;
    int nUnchanged = 0;

    // nMinPixels: what a press that changes the list repaints at least.
    std::string Start(const QString& binary, const QStringList& arguments, long long nMinPixels)
    {
        if (!desktop.Ready())
            return "no X server with openbox could be started (xvfb, openbox)";
        const QByteArray name = desktop.Display().toLatin1();
        x = std::make_unique<CXDamageWatch>(name.constData());
        if (!x->Error().empty())
            return x->Error();
        program = std::make_unique<CProgramOn>(folder, desktop, binary, arguments);
        window = x->WindowOfProcess(program->Pid(), std::chrono::seconds(20));
        if (!window)
            return "a program showed no window";
        if (!x->Maximise(window, kWidth, kHeight, std::chrono::seconds(5)))
            return "the window manager did not maximise a window";
        x->Watch(window);
        // The maximised window painted whole and settled, its list given
        // the keyboard, and that proved by a press that changed the key.
        x->Focus(window, std::chrono::milliseconds(800));
        nProvingPixels = x->GiveKeyboardToList(window, nMinPixels, 3);
        if (!nProvingPixels)
            return "no press changed the list: the list did not get the keyboard";
        return {};
    }
    bool Press(bool bDown)
    {
        x->Focus(window, kQuiet);
        x->Clear(window);
        const auto pressed = x->Press(bDown ? CXDamageWatch::Key::Down : CXDamageWatch::Key::Up);
        const CXDamageWatch::Repaint r = x->WaitForRepaint(window, pressed, kQuiet, kTimeout);
        if (r.dMicroseconds < 0)
            return false;
        // Less than half of what the proving press repainted: the list
        // lost the keyboard and what came was the highlight passing by.
        if (2 * r.nPixels < nProvingPixels) {
            ++nUnchanged;
            return false;
        }
        times.push_back(r.dMicroseconds);
        pixels.push_back(double(r.nPixels));
        return true;
    }
};
}  // namespace

static void BM_KeyPressMaximisedUnderAWindowManager(benchmark::State& state)
{
    for (const char* tool : {"Xvfb", "openbox"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            state.SkipWithError("needs Xvfb and openbox (xvfb, openbox)");
            return;
        }
    const double dLoadBefore = LoadAverage();
    CWatched bare, modora;
    // A new key repaints the key list and the neck's cells (about 290 000
    // pixels at this size); the highlight moving on with the beat, about
    // 15 000. The bare combo box repaints itself alone and has nothing else.
    std::string why = bare.Start(QStringLiteral(BARE_COMBO_BINARY), {QStringLiteral("--in-window")}, 1);
    if (why.empty())
        why = modora.Start(QStringLiteral(MODORA_BINARY),
                           {QStringLiteral("--play"), QStringLiteral("--audio-driver"), QStringLiteral("file"),
                            QStringLiteral("--audio-file"), modora.folder.FilePath(QStringLiteral("played.wav"))},
                           100000);
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    int n = 0, nMissed = 0;
    for (auto _ : state) {
        // Down through the fifteen keys and back up: every press changes
        // the key.
        const bool bDown = n % 28 < 14;
        if (!bare.Press(bDown))
            ++nMissed;
        if (modora.Press(bDown))
            state.SetIterationTime(modora.times.back() / 1e6);
        else
            ++nMissed;
        ++n;
    }
    if (modora.times.empty() || bare.times.empty()) {
        state.SkipWithError("no press was seen repainting");
        return;
    }
    const double dModoraMedian = Percentile(modora.times, 0.5), dBareMedian = Percentile(bare.times, 0.5);
    const double dModoraP90 = Percentile(modora.times, 0.9), dBareP90 = Percentile(bare.times, 0.9);
    state.counters["modora_us_median"] = dModoraMedian;
    state.counters["modora_us_p90"] = dModoraP90;
    state.counters["bare_us_median"] = dBareMedian;
    state.counters["bare_us_p90"] = dBareP90;
    state.counters["ratio_of_medians"] = dModoraMedian / dBareMedian;  // goal: <= 1.3
    state.counters["ratio_of_p90"] = dModoraP90 / dBareP90;
    state.counters["modora_damaged_px_median"] = Percentile(modora.pixels, 0.5);
    state.counters["bare_damaged_px_median"] = Percentile(bare.pixels, 0.5);
    state.counters["presses_without_repaint"] = nMissed - modora.nUnchanged - bare.nUnchanged;
    // Presses that repainted less than a change of key does: not timed.
    state.counters["modora_presses_not_changing"] = modora.nUnchanged;
    state.counters["bare_presses_not_changing"] = bare.nUnchanged;
    state.counters["modora_proving_px"] = double(modora.nProvingPixels);
    state.counters["bare_proving_px"] = double(bare.nProvingPixels);
    state.counters["load_before"] = dLoadBefore;
    state.counters["load_after"] = LoadAverage();
}
BENCHMARK(BM_KeyPressMaximisedUnderAWindowManager)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);
