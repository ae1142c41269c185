// From spawning the process to its first full-window paint as the X server
// sees it: Modora (TimGM6mb, the file audio driver, a folder of its own)
// against a bare Qt window with a menu bar, a toolbar and combo boxes
// (bench/reference/bare_window.cpp), started in turn, under the X server
// that DISPLAY names (Xvfb, no window manager). An X client here watches
// the root window for the program's top-level window, asks the DAMAGE
// extension for every rectangle drawn into it, and takes the time at which
// the rectangles drawn cover the whole window; the program is then ended,
// its end not counted. The goal: Modora within 1.2 times the bare window
// (ratio of the medians), reported with the load average before and after.
//
// Run it as, for example:
//   Xvfb :26 -screen 0 1400x900x24 & DISPLAY=:26 bench/modora_bench --benchmark_filter=FirstFullPaintX
#include <QProcess>
#include <QRegion>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <set>
#include <vector>

#include "ProgramRun.h"
// Xlib's macros (Status, Bool, None ...) after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {
using Clock = std::chrono::steady_clock;

// A window gone before it could be watched is no error of the benchmark's.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class CXWatcher {
public:
    CXWatcher() : m_pDisplay(XOpenDisplay(nullptr))
    {
        XSetErrorHandler(IgnoreXError);
        int nError = 0;
        if (m_pDisplay && XDamageQueryExtension(m_pDisplay, &m_nDamageEvent, &nError))
            m_bDamage = true;
    }
    ~CXWatcher()
    {
        if (m_pDisplay)
            XCloseDisplay(m_pDisplay);
    }
    bool IsUsable() const { return m_pDisplay && m_bDamage; }

    // Starts the program and returns milliseconds from the spawn to the
    // moment its top-level window has been drawn whole; negative if that
    // does not happen within the time allowed.
    double SpawnToFullPaintMs(const CProgramFolder& folder, const QString& program, const QStringList& arguments)
    {
        const Window root = DefaultRootWindow(m_pDisplay);
        XSelectInput(m_pDisplay, root, SubstructureNotifyMask);
        XSync(m_pDisplay, True);
        QProcess p;
        const Clock::time_point spawned = Clock::now();
        folder.Start(p, program, arguments, false);
        const double ms = WaitForFullPaint(spawned);
        XSelectInput(m_pDisplay, root, NoEventMask);
        for (Damage damage : m_damages)
            XDamageDestroy(m_pDisplay, damage);
        m_damages.clear();
        XSync(m_pDisplay, True);
        p.kill();
        p.waitForFinished(10000);
        return ms;
    }

private:
    struct Shown {
        Window window = 0;
        QRect rect;
        QRegion drawn;
    };

    double WaitForFullPaint(Clock::time_point spawned)
    {
        std::vector<Shown> windows;
        auto find = [&windows](Window w) -> Shown* {
            for (Shown& s : windows)
                if (s.window == w)
                    return &s;
            return nullptr;
        };
        const Clock::time_point deadline = spawned + std::chrono::seconds(30);
        std::set<Window> mapped;
        while (Clock::now() < deadline) {
            if (!XPending(m_pDisplay)) {
                pollfd fd{ConnectionNumber(m_pDisplay), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            XEvent e;
            XNextEvent(m_pDisplay, &e);
            if (m_bTrace)
                Trace(e, spawned);
            if (e.type == CreateNotify) {
                // Watched from its creation, before anything can be drawn.
                m_damages.push_back(XDamageCreate(m_pDisplay, e.xcreatewindow.window, XDamageReportRawRectangles));
                windows.push_back({e.xcreatewindow.window,
                                   QRect(0, 0, e.xcreatewindow.width, e.xcreatewindow.height), QRegion()});
            } else if (e.type == ConfigureNotify) {
                if (Shown* s = find(e.xconfigure.window))
                    s->rect = QRect(0, 0, e.xconfigure.width, e.xconfigure.height);
            } else if (e.type == MapNotify) {
                mapped.insert(e.xmap.window);
            } else if (e.type == m_nDamageEvent + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
                Shown* s = find(d.drawable);
                if (!s)
                    continue;
                s->drawn += QRect(d.area.x, d.area.y, d.area.width, d.area.height);
                // The first paint of a window shown, over the whole of it;
                // windows that are never shown (Qt's own helpers) do not count.
                if (mapped.count(s->window) && s->rect.width() > 1 && QRegion(s->rect).subtracted(s->drawn).isEmpty())
                    return std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
            }
        }
        return -1;
    }

    // MODORA_BENCH_X_TRACE: each event on the error output, to see what is
    // drawn when.
    void Trace(const XEvent& e, Clock::time_point spawned) const
    {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
        if (e.type == m_nDamageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            std::fprintf(stderr, "%8.1f damage %lx %d,%d %dx%d\n", ms, d.drawable, d.area.x, d.area.y, d.area.width,
                         d.area.height);
        } else if (e.type == CreateNotify || e.type == MapNotify || e.type == ConfigureNotify) {
            const XConfigureEvent& c = e.xconfigure;
            std::fprintf(stderr, "%8.1f %s %lx %dx%d\n", ms,
                         e.type == CreateNotify ? "create" : e.type == MapNotify ? "map" : "configure", e.xany.window,
                         e.type == ConfigureNotify ? c.width : e.type == CreateNotify ? e.xcreatewindow.width : 0,
                         e.type == ConfigureNotify ? c.height : e.type == CreateNotify ? e.xcreatewindow.height : 0);
        }
    }

    Display* m_pDisplay;
    bool m_bTrace = qEnvironmentVariableIsSet("MODORA_BENCH_X_TRACE");
    bool m_bDamage = false;
    int m_nDamageEvent = 0;
    std::vector<Damage> m_damages;
};

QString TimGm6mb()
{
    for (int i = 0; i < 3; ++i)
        if (InstalledSoundFont(i).endsWith(QLatin1String("TimGM6mb.sf2")))
            return InstalledSoundFont(i);
    return {};
}
}  // namespace

static void BM_StartToFirstFullPaintX(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X server: DISPLAY names none (start Xvfb without a window manager)");
        return;
    }
    CXWatcher x;
    if (!x.IsUsable()) {
        state.SkipWithError("the X server of DISPLAY cannot be opened or has no DAMAGE extension");
        return;
    }
    const QString font = TimGm6mb();
    if (font.isEmpty()) {
        state.SkipWithError("TimGM6mb is not installed");
        return;
    }
    CProgramFolder folder;
    folder.SetEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    folder.SetEnv(QStringLiteral("XDG_DATA_HOME"), folder.FilePath(QStringLiteral("data")));
    const QStringList modoraArguments = {QStringLiteral("--soundfont"), font, QStringLiteral("--audio-driver"),
                                         QStringLiteral("file"), QStringLiteral("--audio-file"),
                                         folder.FilePath(QStringLiteral("played.wav"))};
    CompareStartsWithReference(
        state,
        [&](bool bModora) {
            return bModora ? x.SpawnToFullPaintMs(folder, QStringLiteral(MODORA_BINARY), modoraArguments)
                           : x.SpawnToFullPaintMs(folder, QStringLiteral(BARE_WINDOW_BINARY), {});
        },
        "a program's window was not drawn whole within 30 s");
    state.SetLabel("TimGM6mb.sf2, file driver");
}
BENCHMARK(BM_StartToFirstFullPaintX)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);
