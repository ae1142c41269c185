// A key press in the form's key list as a user's reaches the program: sent
// to the X server with XTest, until the repaint it causes has arrived at
// the server (X DAMAGE on the window: the last damage after the press), in
// the real program, against the same press in a bare Qt combo box program,
// in turn, 150 presses each. Needs an X server in DISPLAY (Xvfb will do).
// Goal: a ratio of medians of at most 1.5.
#include <QProcess>
#include <benchmark/benchmark.h>
#include <vector>

#include "ProgramRun.h"
#include "XDamageWatch.h"

namespace {
// No damage for this long after the last: the repaint is over.
constexpr std::chrono::milliseconds kQuiet(60);
constexpr std::chrono::milliseconds kTimeout(3000);
// What a new key repaints in the program at least: the key list and the
// neck's cells (about 88 000 pixels at the program's first size).
constexpr long long kMinModoraPixels = 40000;

class CRunningProgram {
public:
    CRunningProgram(const CProgramFolder& folder, const QString& program, const QStringList& arguments)
    {
        folder.Start(m_process, program, arguments, false);
        m_process.waitForStarted(10000);
    }
    ~CRunningProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    long long Pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};
}  // namespace

static void BM_KeyPressFromOutside(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server: set DISPLAY (e.g. Xvfb :21)");
        return;
    }
    CXDamageWatch x;
    if (!x.Error().empty()) {
        state.SkipWithError(x.Error().c_str());
        return;
    }
    CProgramFolder folder;
    folder.SetEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const double dLoadBefore = LoadAverage();
    CRunningProgram bare(folder, QStringLiteral(BARE_COMBO_BINARY), {});
    CRunningProgram modora(folder, QStringLiteral(MODORA_BINARY), {});
    const unsigned long wBare = x.WindowOfProcess(bare.Pid(), std::chrono::seconds(20));
    const unsigned long wModora = x.WindowOfProcess(modora.Pid(), std::chrono::seconds(20));
    if (!wBare || !wModora) {
        state.SkipWithError("a program showed no window");
        return;
    }
    x.Watch(wBare);
    x.Watch(wModora);
    // Both settled after their start; each list is given the keyboard, and
    // that is proved by a press that changed it (for the program: the key
    // list and the neck's cells repainted) before any press is timed.
    x.Focus(wBare, std::chrono::milliseconds(500));
    x.Focus(wModora, std::chrono::milliseconds(500));
    const long long nBareProof = x.GiveKeyboardToList(wBare, 1, 3);
    const long long nModoraProof = x.GiveKeyboardToList(wModora, kMinModoraPixels, 3);
    if (!nBareProof || !nModoraProof) {
        state.SkipWithError("no press changed a list: it did not get the keyboard");
        return;
    }

    std::vector<double> vModora, vBare;
    std::vector<double> aModoraPixels;
    int n = 0;
    int nMissed = 0, nUnchanged = 0;
    const auto press = [&](unsigned long window, std::vector<double>& times, bool bDown, long long nProof) {
        // Each program holds the keyboard before its press; what the change
        // of focus repaints is over before the press is timed.
        x.Focus(window, kQuiet);
        x.Clear(window);
        const auto pressed = x.Press(bDown ? CXDamageWatch::Key::Down : CXDamageWatch::Key::Up);
        const CXDamageWatch::Repaint r = x.WaitForRepaint(window, pressed, kQuiet, kTimeout);
        if (r.dMicroseconds < 0) {
            ++nMissed;
            return false;
        }
        // Less than half of what the proving press repainted: the list
        // lost the keyboard, the press changed nothing; not a timing.
        if (2 * r.nPixels < nProof) {
            ++nUnchanged;
            return false;
        }
        times.push_back(r.dMicroseconds);
        if (window == wModora) {
            aModoraPixels.push_back(double(r.nPixels));
            state.SetIterationTime(r.dMicroseconds / 1e6);
        }
        return true;
    };
    for (auto _ : state) {
        // Down through the fifteen keys and back up, so that every press
        // changes the key.
        const bool bDown = n % 28 < 14;
        press(wBare, vBare, bDown, nBareProof);
        press(wModora, vModora, bDown, nModoraProof);
        ++n;
    }
    if (vModora.empty() || vBare.empty()) {
        state.SkipWithError("no press was seen repainting");
        return;
    }
    ReportSpread(state, "modora_us", vModora);
    ReportSpread(state, "bare_us", vBare);
    std::sort(vModora.begin(), vModora.end());
    std::sort(vBare.begin(), vBare.end());
    state.counters["ratio_of_medians"] = vModora[vModora.size() / 2] / vBare[vBare.size() / 2];  // goal: <= 1.5
    const auto p90 = [](const std::vector<double>& sorted) {
        return sorted[std::min(sorted.size() - 1, sorted.size() * 9 / 10)];
    };
    state.counters["modora_us_p90"] = p90(vModora);
    state.counters["bare_us_p90"] = p90(vBare);
    state.counters["ratio_of_p90"] = p90(vModora) / p90(vBare);
    std::sort(aModoraPixels.begin(), aModoraPixels.end());
    // What a press repaints in the program, to see that it is the neck's cells.
    state.counters["modora_damaged_px_median"] = aModoraPixels.empty() ? 0 : aModoraPixels[aModoraPixels.size() / 2];
    state.counters["presses_without_repaint"] = nMissed;
    state.counters["presses_not_changing"] = nUnchanged;
    state.counters["modora_proving_px"] = double(nModoraProof);
    state.counters["bare_proving_px"] = double(nBareProof);
    state.counters["load_before"] = dLoadBefore;
    state.counters["load_after"] = LoadAverage();
}
BENCHMARK(BM_KeyPressFromOutside)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);
