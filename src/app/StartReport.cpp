/*
 * Measures the start of the program and prints the results as marker lines on standard output.
 * FromEnvironment turns two variables into flags; OnSynthOpened and WatchFirstPaint then return or
 * connect a handler only where its flag is set. Asking for the synthesiser's report also turns on
 * the first paint's, and in that case only the synthesiser's handler ends the program.
 */
#include "app/StartReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Kivra01App.h"
#include "playback/MidiOut.h"

namespace {
long long MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The time, the resident memory in kB and the shared objects loaded, so
// that none of them includes the end of the program.
void ReportFirstPaint()
{
    // Printed before /proc is read, so the time does not include the cost of the readings below.
    std::printf("first-paint %lld\n", MonotonicNs());
    QFile status(QStringLiteral("/proc/self/status"));
    // A line such as "VmRSS:   51234 kB" gives 51234. If the file cannot be opened, the marker is
    // left out.
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                std::printf("first-paint-rss-kb %lld\n", line.mid(6).simplified().split(' ').first().toLongLong());
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        // A library is mapped in several pieces, one line each; the set counts its path once.
        QSet<QByteArray> libraries;
        for (const QByteArray& line : maps.readAll().split('\n'))
            if (const qsizetype at = line.indexOf('/'); at >= 0 && (line.endsWith(".so") || line.contains(".so.")))
                libraries.insert(line.mid(at));
        std::printf("first-paint-libs %lld\n", static_cast<long long>(libraries.size()));
    }
    // Output to a pipe is buffered, and the program may run on, so the reader gets the lines now.
    std::fflush(stdout);
}
}  // namespace

CStartReport CStartReport::FromEnvironment()
{
    CStartReport report;
    report.m_bSynthReady = qEnvironmentVariableIsSet("MODORA_QUIT_AFTER_SYNTH_READY");
    report.m_bFirstPaint = report.m_bSynthReady || qEnvironmentVariableIsSet("MODORA_QUIT_AFTER_FIRST_PAINT");
    return report;
}

std::function<void(IMidiOut*)> CStartReport::OnSynthOpened() const
{
    if (!m_bSynthReady)
        return {};
    return [](IMidiOut* pOut) {
        // A null output skips the wait and is reported as "synth-silent".
        while (pOut && pOut->IsOpening())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool bSound = pOut && pOut->SilenceReason().empty();
        std::printf("%s %lld\n", bSound ? "synth-ready" : "synth-silent", MonotonicNs());
        std::fflush(stdout);
        // Queued, because this runs on the opening thread and quit belongs to the application's
        // own.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
}

void CStartReport::WatchFirstPaint(CKivra01App& app) const
{
    if (!m_bFirstPaint)
        return;
    QObject::connect(&app, &CKivra01App::firstPainted, &app, [bQuit = !m_bSynthReady] {
        ReportFirstPaint();
        // The zero timer lets the paint in progress return to the event loop before the program
        // quits.
        if (bQuit)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}
