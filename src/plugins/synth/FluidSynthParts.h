#pragma once
// The parts of the FluidSynth output, one job each, for the synthesiser's
// own code only (the module and the tests that link it):
//   FluidSynthEngine.cpp  the synthesiser and its SoundFont, and rendering
//                         without an audio device
//   FluidAudioDriver.cpp  the audio driver and the ways it is tried
//   FluidScheduler.cpp    stamped words and calls on the sequencer
//   FluidSynthOut.cpp     the output: loading on a thread of its own, the
//                         state kept until ready, retries
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <fluidsynth.h>

struct MidiOutOptions;

struct SettingsDeleter {
    void operator()(fluid_settings_t* p) const { delete_fluid_settings(p); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* p) const { delete_fluid_synth(p); }
};
struct DriverDeleter {
    void operator()(fluid_audio_driver_t* p) const { delete_fluid_audio_driver(p); }
};
struct SequencerDeleter {
    void operator()(fluid_sequencer_t* p) const { delete_fluid_sequencer(p); }
};
struct EventDeleter {
    void operator()(fluid_event_t* p) const { delete_fluid_event(p); }
};

// Writes what the synthesiser renders into the WAV file its settings name
// (audio.file.name), a period at a time, at the pace the sound would play.
// FluidSynth's own file driver keeps pace with the machine's clock too, but
// after the program was held up (a busy machine, a debugger) it renders the
// time missed in one burst: the synthesiser's clock leaps ahead faster than
// the player hands its steps over, and those notes land late in the file, or
// not at all. This writer catches up a short delay only and otherwise takes
// up from where it is, as a sound card goes on after the program missed it.
// Defined in FluidAudioDriver.cpp.
class CPacedFileWriter {
public:
    // Null if the file cannot be written.
    static std::unique_ptr<CPacedFileWriter> Start(fluid_synth_t* pSynth, fluid_settings_t* pSettings);
    ~CPacedFileWriter();
    CPacedFileWriter(const CPacedFileWriter&) = delete;
    CPacedFileWriter& operator=(const CPacedFileWriter&) = delete;

    // A delay longer than this is not caught up: well inside the player's
    // look-ahead, so that a step handed over in time is never due already.
    static constexpr int kCatchUpMs = 20;

private:
    CPacedFileWriter() = default;
    void Run(double dPeriodMs);

    fluid_file_renderer_t* m_pRenderer = nullptr;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

// The handles of one synthesiser. They must go in reverse order of
// creation: the driver (or the file writer) stops calling the synth first, then the sequencer
// (which the synth's sample clock drives) is taken off it, then the synth
// goes (with its SoundFont), then the settings they were made from. The
// implicit destructor does that (members die in reverse); Reset() does it by
// hand.
struct SynthHandles {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> pSettings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> pSynth;
    std::unique_ptr<fluid_sequencer_t, SequencerDeleter> pSequencer;
    std::unique_ptr<fluid_audio_driver_t, DriverDeleter> pDriver;
    std::unique_ptr<CPacedFileWriter> pFileWriter;  // in place of a driver, for the "file" one

    void Reset()
    {
        pFileWriter.reset();
        pDriver.reset();
        pSequencer.reset();
        pSynth.reset();
        pSettings.reset();
    }
};

// The synthesiser's block: events take effect at block boundaries.
constexpr int kSynthBlockFrames = 64;

// --- The synthesiser and its SoundFont (FluidSynthEngine.cpp) ---

// Silences FluidSynth's and ALSA's own reports on stderr, once, before
// anything is created.
void QuietSynthLogs();
// Plays the short word (status in the lowest byte, data 1 and data 2 above
// it) on the synthesiser at once.
void ApplyShortMsg(fluid_synth_t* pSynth, std::uint32_t word);
// Settings and an empty synthesiser; the caller loads a SoundFont and adds a
// driver or renders by itself. On failure strError says why.
bool CreateSynth(SynthHandles& h, double dSampleRate, std::string& strError, bool bEffects = true);
// Loads the SoundFont at strPath into pSynth. Returns why it cannot serve,
// or nothing if it loaded. A file that is no SoundFont is refused before it
// is read; pLoads counts the files that are read.
std::string LoadSoundFont(fluid_synth_t* pSynth, const QString& strPath, std::atomic<int>* pLoads = nullptr);

// --- The audio driver (FluidAudioDriver.cpp) ---

// Starts the chosen driver (with the chosen device), then the desktop's
// drivers in turn (AutoAudioDrivers, each with its default device), strUsed
// (the one that worked last) first among them; on success strUsed names the
// driver that started, and *pRefused the chosen one if it did not open and
// another plays. Each is tried with short periods first and, if it refuses
// them, with its own defaults. A driver running before is closed first.
bool StartAudio(SynthHandles& h, const MidiOutOptions& options, std::string& strError, std::string& strUsed,
                std::string* pRefused = nullptr);
// How far what the driver started with the settings plays behind the
// synthesiser's clock beyond a short buffer, in ms: a sound server's
// buffer; 0 for every other driver.
int OutputBufferMs(fluid_settings_t* pSettings, const std::string& strDriver);

// --- The scheduler on the sequencer (FluidScheduler.cpp) ---

// Plays stamped words and makes stamped calls on the synthesiser's own
// sample clock: the sequencer runs as the synthesiser renders, block by
// block. Times are in 100-ns units. The caller serialises the calls to it;
// the stamped calls are made on the thread that renders.
class CFluidScheduler {
public:
    CFluidScheduler() = default;
    CFluidScheduler(const CFluidScheduler&) = delete;
    CFluidScheduler& operator=(const CFluidScheduler&) = delete;

    // Gives h a sequencer on its synthesiser. Without one (h.pSequencer
    // left null) the synthesiser still plays words sent at once.
    void Attach(SynthHandles& h);

    static std::uint64_t Now(fluid_sequencer_t* pSeq);
    void SendAt(fluid_sequencer_t* pSeq, std::uint32_t word, std::uint64_t ftDue);
    void CallAt(fluid_sequencer_t* pSeq, std::uint64_t ftDue, std::function<void()> fn);
    // Drops every word and call stamped; pSeq may be null, when only calls
    // can be waiting.
    void Cancel(fluid_sequencer_t* pSeq);
    // Calls stamped from now on are made this much after their time: the
    // output's buffer, so that what they show keeps with what is heard.
    void SetCallDelayMs(int nMs) { m_nCallDelayMs = nMs; }

private:
    // The sequencer's time, in milliseconds, for a time in 100-ns units.
    unsigned int TickFor(std::uint64_t ftDue) const;
    // Runs on the thread that renders, inside the sequencer.
    static void OnSequencerEvent(unsigned int, fluid_event_t* pEvt, fluid_sequencer_t*, void* pData);

    std::unique_ptr<fluid_event_t, EventDeleter> m_pEvent;
    fluid_seq_id_t m_nSynthDest = -1;
    fluid_seq_id_t m_nCallDest = -1;
    int m_nEarlyMs = 2;
    int m_nCallDelayMs = 0;

    // The calls stamped and not yet made; taken by the rendering thread.
    std::mutex m_callMutex;
    std::map<std::uintptr_t, std::function<void()>> m_calls;
    std::uintptr_t m_nLastCall = 0;
};
