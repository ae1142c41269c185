// Hand-overs behind an open message: 3,000 files that do not exist are
// handed to the running program while a message is open; measured is the
// time from the message's close until the report of them all, in which the
// program's event loop does not run. Goal: under 200 ms.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/Kivra01App.h"
#include "platform/MessageBox.h"
#include "playback/MidiOut.h"

static void BM_HandOverFloodAfterAMessage(benchmark::State& state)
{
    const int nFiles = int(state.range(0));
    SetMidiOutFactory([] { return std::make_unique<CRecordingMidiOut>(std::make_shared<std::vector<std::uint32_t>>()); });
    double dWorstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        AppOptions options;
        options.settingsFile = dir.filePath("profile.ini");
        options.startDirectory = dir.path();
        options.listenForFiles = false;
        options.handOverRetryMs = 1;
        CKivra01App app(options);
        QElapsedTimer sinceClose;
        double dMs = -1;
        int nMessages = -1;  // the messages of start-up are not counted
        SetMessageHandler([&](const QString&, bool) {
            if (nMessages < 0)
                return MessageAnswer::Ok;
            if (++nMessages == 1) {
                for (int i = 0; i < nFiles; ++i)
                    app.HandOver(dir.filePath(QStringLiteral("gone-%1.kvr").arg(i)));
                sinceClose.start();
            } else {
                dMs = double(sinceClose.nsecsElapsed()) / 1e6;
            }
            return MessageAnswer::Ok;
        });
        app.InitInstance();
        // Start-up's own message (no default.kvr here) comes after the first paint.
        QElapsedTimer started;
        started.start();
        while (started.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        nMessages = 0;
        app.HandOver(dir.filePath("refused.kvr"));
        state.ResumeTiming();
        QElapsedTimer waited;
        waited.start();
        while (dMs < 0 && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        dWorstMs = std::max(dWorstMs, dMs);
        SetMessageHandler({});
        state.ResumeTiming();
    }
    state.counters["worst_ms_close_to_report"] = dWorstMs;
    SetMidiOutFactory({});
}
BENCHMARK(BM_HandOverFloodAfterAMessage)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);
