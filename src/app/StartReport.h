#pragma once
// What a start-up costs, reported to whoever started the program (the
// start-up and memory benchmarks, the tests of the synthesiser's opening):
// with MODORA_QUIT_AFTER_FIRST_PAINT set, the program prints the time of
// the form's first paint on the machine's monotonic clock in nanoseconds,
// its resident memory then and the shared objects loaded by then
// ("first-paint", "first-paint-rss-kb", "first-paint-libs"), and ends; with
// MODORA_QUIT_AFTER_SYNTH_READY set, it also prints the time the
// synthesiser is ready to sound or known to be silent ("synth-ready",
// "synth-silent") and ends then. Unset, it does nothing.
#include <functional>

class CKivra01App;
class IMidiOut;

class CStartReport {
public:
    // The report the environment asks for.
    static CStartReport FromEnvironment();

    // What the synthesiser's opening is to call (empty when nothing is
    // reported): it waits on the opening thread until the output is ready.
    std::function<void(IMidiOut*)> OnSynthOpened() const;
    // Reports the first paint of app's form, and ends the program when that
    // is all that is asked.
    void WatchFirstPaint(CKivra01App& app) const;

private:
    bool m_bFirstPaint = false;
    bool m_bSynthReady = false;
};
