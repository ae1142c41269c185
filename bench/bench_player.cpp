// The player's timing: 200 steps at 600 BPM with the real timer and clock;
// the lateness of each step against its due time (100 ms after the last).
#include <QApplication>
#include <QSlider>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "playback/MidiOut.h"
#include "ui/Kivra01View.h"

namespace {
using Clock = std::chrono::steady_clock;

// Notes the time of every note-on: each one starts a step.
class StepTimes : public IMidiOut {
public:
    explicit StepTimes(std::vector<Clock::time_point>* pTimes) : m_pTimes(pTimes) {}
    void ShortMsg(std::uint32_t word) override
    {
        if ((word & 0xF0) == 0x90)
            m_pTimes->push_back(Clock::now());
    }

private:
    std::vector<Clock::time_point>* m_pTimes;
};
}  // namespace

static void BM_PlayerLatenessAt600Bpm(benchmark::State& state)
{
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Ok; });
    std::vector<Clock::time_point> times;
    SetMidiOutFactory([&times] { return std::make_unique<StepTimes>(&times); });
    std::vector<double> lateness;
    for (auto _ : state) {
        CKivra01Doc doc;
        doc.m_nBPM = 600;
        CKivra01View view;
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        times.clear();
        view.OnPlay();
        while (times.size() < 201)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        view.OnStop();
        for (size_t i = 1; i < times.size(); ++i)
            lateness.push_back(std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count() - 100.0);
    }
    std::sort(lateness.begin(), lateness.end());
    state.counters["median_late_ms"] = lateness[lateness.size() / 2];
    state.counters["p99_late_ms"] = lateness[size_t(lateness.size() * 0.99)];
    state.counters["max_late_ms"] = lateness.back();
    SetMidiOutFactory({});
    SetMessageHandler({});
}
BENCHMARK(BM_PlayerLatenessAt600Bpm)->Iterations(1)->Unit(benchmark::kSecond);
