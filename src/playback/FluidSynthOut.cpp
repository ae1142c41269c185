#include "playback/FluidSynthOut.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <fluidsynth.h>
#include <map>

#include "playback/Clock.h"
#include "playback/SoundList.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace {

// FluidSynth's default volume (0.2) leaves a single guitar note faint next
// to other desktop sounds; 0.6 keeps one note well clear of clipping.
constexpr double kSynthGain = 0.6;

// One period of about 3 ms keeps the note on time with its highlight; 128
// frames (2.9 ms at 44.1 kHz, 2.7 ms at 48 kHz) is two of the synthesiser's
// 64-frame blocks, which leaves headroom against underruns that a single
// block would not.
constexpr int kLowLatencyPeriodSize = 128;
constexpr int kLowLatencyPeriods = 3;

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

// The handles of one synthesiser. They must go in reverse order of
// creation: the driver stops calling the synth first, then the sequencer
// (which the synth's sample clock drives) is taken off it, then the synth
// goes (with its SoundFont), then the settings they were made from. The
// implicit destructor does that (members die in reverse); Reset() does it by
// hand.
struct SynthHandles {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> pSettings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> pSynth;
    std::unique_ptr<fluid_sequencer_t, SequencerDeleter> pSequencer;
    std::unique_ptr<fluid_audio_driver_t, DriverDeleter> pDriver;

    void Reset()
    {
        pDriver.reset();
        pSequencer.reset();
        pSynth.reset();
        pSettings.reset();
    }
};

// The synthesiser's block: events take effect at block boundaries.
constexpr int kBlockFrames = 64;

void IgnoreFluidLog(int, const char*, void*) {}

#if defined(__linux__)
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// FluidSynth reports every failed driver and every odd SoundFont on stderr,
// and ALSA prints several lines of its own when a machine has no sound card.
// The program's rule is one line at most when there is no sound, so both are
// silenced before anything is created. ALSA is reached through the symbol
// FluidSynth already loaded, so the program needs no ALSA headers or link.
void QuietSynthLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, &IgnoreFluidLog, nullptr);
#if defined(__linux__)
        using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetAlsaHandler = int (*)(AlsaHandler);
        if (void* pSym = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
            reinterpret_cast<SetAlsaHandler>(pSym)(&IgnoreAlsaError);
#endif
    });
}

// A damaged SoundFont goes on from FluidSynth's own loader to libinstpatch's
// (Debian builds FluidSynth with it, for DLS files), which complains through
// GLib's log on stderr. While a SoundFont loads, GLib's default log handler
// is swapped for one that ignores everything; the mutex keeps two loads from
// restoring each other's handler. Reached through the symbol FluidSynth
// already loaded, as ALSA's is.
class QuietGLibLog {
public:
    QuietGLibLog()
    {
#if defined(__linux__)
        if (void* pSym = dlsym(RTLD_DEFAULT, "g_log_set_default_handler")) {
            m_lock = std::unique_lock(Mutex());
            m_pSet = reinterpret_cast<SetHandler>(pSym);
            m_pOld = m_pSet(&Ignore, nullptr);
        }
#endif
    }
    ~QuietGLibLog()
    {
        if (m_pSet)
            m_pSet(m_pOld, nullptr);
    }
    QuietGLibLog(const QuietGLibLog&) = delete;
    QuietGLibLog& operator=(const QuietGLibLog&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, void*);
    using SetHandler = Handler (*)(Handler, void*);
    static void Ignore(const char*, int, const char*, void*) {}
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    std::unique_lock<std::mutex> m_lock;
    SetHandler m_pSet = nullptr;
    Handler m_pOld = nullptr;
};

// The short word: status in the lowest byte, data 1 and data 2 above it.
void ApplyShortMsg(fluid_synth_t* pSynth, std::uint32_t word)
{
    const int nStatus = word & 0xFF;
    const int nData1 = (word >> 8) & 0x7F;
    const int nData2 = (word >> 16) & 0x7F;
    const int nChannel = nStatus & 0x0F;
    switch (nStatus & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(pSynth, nChannel, nData1);
        break;
    case 0x90:
        if (nData2 == 0)
            fluid_synth_noteoff(pSynth, nChannel, nData1);
        else
            fluid_synth_noteon(pSynth, nChannel, nData1, nData2);
        break;
    case 0xB0:
        fluid_synth_cc(pSynth, nChannel, nData1, nData2);
        break;
    case 0xC0:
        fluid_synth_program_change(pSynth, nChannel, nData1);
        break;
    default:
        break;  // nothing else is ever sent
    }
}

// The short word as a sequencer event; false for a word that is never sent.
bool MakeEvent(fluid_event_t* pEvent, std::uint32_t word)
{
    const int nStatus = word & 0xFF;
    const short nData1 = short((word >> 8) & 0x7F);
    const short nData2 = short((word >> 16) & 0x7F);
    const int nChannel = nStatus & 0x0F;
    switch (nStatus & 0xF0) {
    case 0x80:
        fluid_event_noteoff(pEvent, nChannel, nData1);
        return true;
    case 0x90:
        if (nData2 == 0)
            fluid_event_noteoff(pEvent, nChannel, nData1);
        else
            fluid_event_noteon(pEvent, nChannel, nData1, nData2);
        return true;
    case 0xB0:
        fluid_event_control_change(pEvent, nChannel, nData1, nData2);
        return true;
    case 0xC0:
        fluid_event_program_change(pEvent, nChannel, nData1);
        return true;
    default:
        return false;
    }
}

// Settings and an empty synthesiser; the caller loads a SoundFont and adds a
// driver or renders by itself. On failure strError says why.
bool CreateSynth(SynthHandles& h, double dSampleRate, std::string& strError, bool bEffects = true)
{
    h.pSettings.reset(new_fluid_settings());
    if (!h.pSettings) {
        strError = "cannot create the synthesiser";
        return false;
    }
    fluid_settings_setnum(h.pSettings.get(), "synth.gain", kSynthGain);
    // Only the samples of the presets in use are read: a General MIDI
    // SoundFont holds some 200 instruments, the program plays eight.
    fluid_settings_setint(h.pSettings.get(), "synth.dynamic-sample-loading", 1);
    if (!bEffects) {
        fluid_settings_setint(h.pSettings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(h.pSettings.get(), "synth.chorus.active", 0);
    }
    if (dSampleRate > 0 && fluid_settings_setnum(h.pSettings.get(), "synth.sample-rate", dSampleRate) != FLUID_OK) {
        strError = "unsupported sample rate";
        return false;
    }
    h.pSynth.reset(new_fluid_synth(h.pSettings.get()));
    if (!h.pSynth) {
        strError = "cannot create the synthesiser";
        return false;
    }
    return true;
}

// Loads the SoundFont at strPath into pSynth. Returns why it cannot serve,
// or nothing if it loaded. A file that is no SoundFont is refused before it
// is read; pLoads counts the files that are read.
std::string LoadSoundFont(fluid_synth_t* pSynth, const QString& strPath, std::atomic<int>* pLoads = nullptr)
{
    const QFileInfo info(strPath);
    if (!info.exists())
        return "no such file";
    if (!info.isFile())
        return "not a file";
    if (!info.isReadable())
        return "not readable";
    const QByteArray path = QFile::encodeName(strPath);
    if (!fluid_is_soundfont(path.constData()))
        return "not a SoundFont";
    if (pLoads)
        ++*pLoads;
    const QuietGLibLog quiet;
    const int nFont = fluid_synth_sfload(pSynth, path.constData(), 0);
    if (nFont == FLUID_FAILED)
        return "a damaged SoundFont";
    // The synthesiser reads a preset's samples when a channel first chooses
    // it (see CreateSynth). The eight sounds of the Sound list are read now
    // and pinned, so that choosing one while playing never waits for the
    // disk and leaving one never drops its samples. Channel 0, the one
    // every note goes to, starts with the first of them; the percussion
    // channel, where the count-in and the clicks sound, takes the standard
    // kit, read and pinned the same way. No other channel chooses
    // anything, so no other preset is read.
    for (int nSound = 0; nSound < kNumSounds; ++nSound)
        fluid_synth_pin_preset(pSynth, nFont, 0, SoundProgramByte(nSound));
    fluid_synth_program_change(pSynth, 0, SoundProgramByte(0));
    constexpr int kDrumBank = 128;
    constexpr int kPercussionChannel = 9;
    fluid_synth_pin_preset(pSynth, nFont, kDrumBank, 0);
    fluid_synth_program_select(pSynth, kPercussionChannel, nFont, kDrumBank, 0);
    return {};
}

void SetPeriods(fluid_settings_t* pSettings, bool bLowLatency)
{
    int nSize = kLowLatencyPeriodSize;
    int nCount = kLowLatencyPeriods;
    if (!bLowLatency) {
        fluid_settings_getint_default(pSettings, "audio.period-size", &nSize);
        fluid_settings_getint_default(pSettings, "audio.periods", &nCount);
    }
    fluid_settings_setint(pSettings, "audio.period-size", nSize);
    fluid_settings_setint(pSettings, "audio.periods", nCount);
}

// Starts the wanted driver, or FluidSynth's default and then PulseAudio
// (which PipeWire also serves) when none is named. Each is tried with short
// periods first and, if it refuses them, with its own defaults.
bool StartAudio(SynthHandles& h, const MidiOutOptions& options, std::string& strError)
{
    fluid_settings_t* pSettings = h.pSettings.get();
    std::vector<std::string> drivers;
    if (!options.audioDriver.isEmpty()) {
        drivers.push_back(options.audioDriver.toStdString());
    } else {
        char* pDefault = nullptr;
        if (fluid_settings_dupstr(pSettings, "audio.driver", &pDefault) == FLUID_OK && pDefault) {
            drivers.emplace_back(pDefault);
            fluid_free(pDefault);
        }
        if (std::find(drivers.begin(), drivers.end(), "pulseaudio") == drivers.end())
            drivers.emplace_back("pulseaudio");
    }

    std::string strTried;
    for (const std::string& strDriver : drivers) {
        fluid_settings_setstr(pSettings, "audio.driver", strDriver.c_str());
        if (strDriver == "file") {
            fluid_settings_setstr(pSettings, "audio.file.type", "wav");
            if (!options.audioFile.isEmpty())
                fluid_settings_setstr(pSettings, "audio.file.name", QFile::encodeName(options.audioFile).constData());
        }
        for (const bool bLowLatency : {true, false}) {
            SetPeriods(pSettings, bLowLatency);
            h.pDriver.reset(new_fluid_audio_driver(pSettings, h.pSynth.get()));
            if (h.pDriver)
                return true;
        }
        strTried += (strTried.empty() ? "" : ", ") + strDriver;
    }
    strError = "no audio output (tried " + strTried + ")";
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------

struct CFluidSynthOut::Fluid {
    enum class State { Loading, Ready, Failed };

    Fluid(const MidiOutOptions& opts, const QStringList& candidates, FluidSynthHooks h)
        : options(opts), soundFontCandidates(candidates), hooks(std::move(h))
    {
        if (!hooks.pClock) {
            pOwnClock = std::make_unique<CSystemClock>();
            hooks.pClock = pOwnClock.get();
        }
        aProgram.fill(-1);
        for (auto& aChannel : aControl)
            aChannel.fill(-1);
    }

    ~Fluid()
    {
        {
            std::lock_guard lock(mutex);
            bShuttingDown = true;
        }
        if (loader.joinable())
            loader.join();
        handles.Reset();
    }

    // Called with the mutex held; the previous loader has published its
    // result, so joining it only waits for its return.
    void StartLoadLocked()
    {
        if (loader.joinable())
            loader.join();
        state = State::Loading;
        ++nAttempts;
        ftLastAttempt = hooks.pClock->NowFileTime();
        loader = std::thread([this] { Load(); });
    }

    void RetryIfDueLocked()
    {
        const std::uint64_t ftInterval = std::uint64_t(kRetryIntervalMs) * 10000;
        if (state == State::Failed && hooks.pClock->NowFileTime() - ftLastAttempt >= ftInterval)
            StartLoadLocked();
    }

    // What a synthesiser must know before its next note: the last program
    // and the last value of each controller, per channel. Channel-mode
    // messages (controllers 120 and up) act on notes and are no state.
    void RememberLocked(std::uint32_t word)
    {
        const int nChannel = word & 0x0F;
        const int nData1 = (word >> 8) & 0x7F;
        if ((word & 0xF0) == 0xC0)
            aProgram[nChannel] = nData1;
        else if ((word & 0xF0) == 0xB0 && nData1 < 120)
            aControl[nChannel][nData1] = std::int8_t((word >> 16) & 0x7F);
    }

    void ApplyLocked(std::uint32_t word)
    {
        if (hooks.onApplied)
            hooks.onApplied(word);
        ApplyShortMsg(handles.pSynth.get(), word);
    }

    // The sound and controllers chosen while the synthesiser was not ready.
    // Controllers go first, so that a bank select precedes its program.
    void RestoreStateLocked()
    {
        for (std::uint32_t nChannel = 0; nChannel < 16; ++nChannel) {
            for (std::uint32_t nControl = 0; nControl < 120; ++nControl)
                if (const int nValue = aControl[nChannel][nControl]; nValue >= 0)
                    ApplyLocked(0xB0 | nChannel | nControl << 8 | std::uint32_t(nValue) << 16);
            if (aProgram[nChannel] >= 0)
                ApplyLocked(0xC0 | nChannel | std::uint32_t(aProgram[nChannel]) << 8);
        }
    }

    // The sequencer that plays stamped words on the synthesiser's own
    // sample clock: it runs as the synthesiser renders, block by block. A
    // synthesiser without one still plays words sent at once.
    void AttachSequencer()
    {
        handles.pSequencer.reset(new_fluid_sequencer2(0));
        pEvent.reset(new_fluid_event());
        if (!handles.pSequencer || !pEvent) {
            handles.pSequencer.reset();
            return;
        }
        fluid_sequencer_t* pSeq = handles.pSequencer.get();
        nSynthDest = fluid_sequencer_register_fluidsynth(pSeq, handles.pSynth.get());
        nCallDest = fluid_sequencer_register_client(pSeq, "modora", &OnSequencerEvent, this);
        if (nSynthDest == FLUID_FAILED || nCallDest == FLUID_FAILED) {
            handles.pSequencer.reset();
            return;
        }
        // A note-on that the sequencer plays at the start of one block
        // sounds from the start of the next: words are stamped that much
        // early, in whole milliseconds of the sequencer's clock.
        double dRate = 44100;
        fluid_settings_getnum(handles.pSettings.get(), "synth.sample-rate", &dRate);
        nEarlyMs = int(std::ceil(kBlockFrames * 1000.0 / dRate));
    }

    // The sequencer's time, in milliseconds, for a time in 100-ns units.
    unsigned int TickFor(std::uint64_t ftDue) const
    {
        const std::uint64_t nMs = (ftDue + 5000) / 10000;
        return unsigned(nMs > std::uint64_t(nEarlyMs) ? nMs - nEarlyMs : 0);
    }

    fluid_sequencer_t* SequencerLocked() const
    {
        return state == State::Ready ? handles.pSequencer.get() : nullptr;
    }

    // Runs on the thread that renders, inside the sequencer.
    static void OnSequencerEvent(unsigned int, fluid_event_t* pEvt, fluid_sequencer_t*, void* pData)
    {
        if (fluid_event_get_type(pEvt) != FLUID_SEQ_TIMER)
            return;
        auto* pFluid = static_cast<Fluid*>(pData);
        const auto nCall = reinterpret_cast<std::uintptr_t>(fluid_event_get_data(pEvt));
        std::function<void()> fn;
        {
            std::lock_guard lock(pFluid->callMutex);
            const auto it = pFluid->calls.find(nCall);
            if (it == pFluid->calls.end())
                return;
            fn = std::move(it->second);
            pFluid->calls.erase(it);
        }
        fn();
    }

    // The synthesiser with the first SoundFont that loads: the one the user
    // named, then the system's. A named one that cannot be used is reported
    // in one line that says why and what plays instead. Runs on the loader
    // thread while nothing else touches the handles.
    bool LoadSynth(std::string& strError)
    {
        if (!CreateSynth(handles, 0.0, strError, !hooks.bNoEffects)) {
            handles.Reset();
            return false;
        }
        AttachSequencer();
        fluid_synth_t* pSynth = handles.pSynth.get();
        std::string strWhy;
        if (!options.soundFont.isEmpty()) {
            strWhy = LoadSoundFont(pSynth, options.soundFont, &nSoundFontLoads);
            if (strWhy.empty())
                return true;
        }
        const std::string strNamed = "the SoundFont " + options.soundFont.toStdString() + " (" + strWhy + ")";
        for (const QString& strCandidate : soundFontCandidates) {
            if (strCandidate == options.soundFont || !LoadSoundFont(pSynth, strCandidate, &nSoundFontLoads).empty())
                continue;
            if (!strWhy.empty() && !bNamedReported) {
                std::fprintf(stderr, "Modora: cannot use %s; playing with %s instead\n", strNamed.c_str(),
                             strCandidate.toStdString().c_str());
                bNamedReported = true;
            }
            return true;
        }
        strError = strWhy.empty() ? "no SoundFont found"
                                  : "cannot use " + strNamed + ", and no system SoundFont can be used";
        handles.Reset();
        return false;
    }

    // The loader thread: everything slow happens here, outside the mutex. A
    // SoundFont that loaded on an earlier try is kept; only the audio
    // output is opened again.
    void Load()
    {
        std::string strError;
        bool bOk = handles.pSynth || LoadSynth(strError);
        if (bOk && !hooks.bRenderByHand)
            bOk = StartAudio(handles, options, strError);
        if (hooks.beforeReady)
            hooks.beforeReady();

        std::lock_guard lock(mutex);
        if (bOk && !bShuttingDown) {
            RestoreStateLocked();
            state = State::Ready;
        } else {
            state = State::Failed;
            if (!bReported && !bShuttingDown && !strError.empty()) {
                std::fprintf(stderr, "Modora: no sound: %s\n", strError.c_str());
                bReported = true;
            }
        }
        ready.notify_all();
    }

    const MidiOutOptions options;
    const QStringList soundFontCandidates;
    FluidSynthHooks hooks;
    std::unique_ptr<IClock> pOwnClock;
    std::atomic<int> nSoundFontLoads = 0;
    bool bNamedReported = false;  // loader threads only, one after the other

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable ready;
    State state = State::Loading;
    std::array<int, 16> aProgram{};
    std::array<std::array<std::int8_t, 120>, 16> aControl{};
    std::uint64_t ftLastAttempt = 0;
    int nAttempts = 0;
    bool bReported = false;
    bool bShuttingDown = false;
    // Written by the loader only while Loading; read under the mutex once Ready.
    SynthHandles handles;
    std::unique_ptr<fluid_event_t, EventDeleter> pEvent;
    fluid_seq_id_t nSynthDest = -1;
    fluid_seq_id_t nCallDest = -1;
    int nEarlyMs = 2;
    std::thread loader;

    // The calls stamped and not yet made; taken by the rendering thread.
    std::mutex callMutex;
    std::map<std::uintptr_t, std::function<void()>> calls;
    std::uintptr_t nLastCall = 0;
};

CFluidSynthOut::CFluidSynthOut(const MidiOutOptions& options)
    : CFluidSynthOut(options, DefaultSoundFonts())
{
}

CFluidSynthOut::CFluidSynthOut(const MidiOutOptions& options, const QStringList& soundFontCandidates,
                               FluidSynthHooks hooks)
    : m_pFluid(std::make_unique<Fluid>(options, soundFontCandidates, std::move(hooks)))
{
    QuietSynthLogs();
    std::lock_guard lock(m_pFluid->mutex);
    m_pFluid->StartLoadLocked();
}

CFluidSynthOut::~CFluidSynthOut() = default;

void CFluidSynthOut::ShortMsg(std::uint32_t word)
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    f.RememberLocked(word);
    // Before the synthesiser is ready (or on one that failed) a note is
    // dropped: played later, it would come in a burst with its neighbours.
    if (f.state == Fluid::State::Ready)
        f.ApplyLocked(word);
}

std::optional<std::uint64_t> CFluidSynthOut::Now()
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    fluid_sequencer_t* pSeq = f.SequencerLocked();
    if (!pSeq)
        return std::nullopt;
    return std::uint64_t(fluid_sequencer_get_tick(pSeq)) * 10000;
}

void CFluidSynthOut::ShortMsgAt(std::uint32_t word, std::uint64_t ftDue)
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    f.RememberLocked(word);
    if (f.state != Fluid::State::Ready)
        return;  // a note is dropped, as when sent at once
    fluid_sequencer_t* pSeq = f.SequencerLocked();
    if (!pSeq) {
        f.ApplyLocked(word);
        return;
    }
    if (!MakeEvent(f.pEvent.get(), word))
        return;
    fluid_event_set_source(f.pEvent.get(), -1);
    fluid_event_set_dest(f.pEvent.get(), f.nSynthDest);
    fluid_sequencer_send_at(pSeq, f.pEvent.get(), f.TickFor(ftDue), 1);
}

void CFluidSynthOut::CallAt(std::uint64_t ftDue, std::function<void()> fn)
{
    Fluid& f = *m_pFluid;
    std::unique_lock lock(f.mutex);
    fluid_sequencer_t* pSeq = f.SequencerLocked();
    if (!pSeq) {
        lock.unlock();
        fn();
        return;
    }
    const std::uintptr_t nCall = ++f.nLastCall;
    {
        std::lock_guard callLock(f.callMutex);
        f.calls.emplace(nCall, std::move(fn));
    }
    fluid_event_timer(f.pEvent.get(), reinterpret_cast<void*>(nCall));
    fluid_event_set_source(f.pEvent.get(), -1);
    fluid_event_set_dest(f.pEvent.get(), f.nCallDest);
    fluid_sequencer_send_at(pSeq, f.pEvent.get(), f.TickFor(ftDue), 1);
}

void CFluidSynthOut::CancelScheduled()
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    if (fluid_sequencer_t* pSeq = f.SequencerLocked()) {
        // The sequencer plays under its own lock: once these return, nothing
        // that was stamped is played or called any more.
        fluid_sequencer_remove_events(pSeq, -1, f.nSynthDest, -1);
        fluid_sequencer_remove_events(pSeq, -1, f.nCallDest, -1);
    }
    std::lock_guard callLock(f.callMutex);
    f.calls.clear();
}

void CFluidSynthOut::Retry()
{
    std::lock_guard lock(m_pFluid->mutex);
    m_pFluid->RetryIfDueLocked();
}

bool CFluidSynthOut::WaitUntilReady(int ms)
{
    Fluid& f = *m_pFluid;
    std::unique_lock lock(f.mutex);
    f.ready.wait_for(lock, std::chrono::milliseconds(ms), [&] { return f.state != Fluid::State::Loading; });
    return f.state == Fluid::State::Ready;
}

bool CFluidSynthOut::IsReady() const
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->state == Fluid::State::Ready;
}

int CFluidSynthOut::OpenAttempts() const
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->nAttempts;
}

int CFluidSynthOut::SoundFontLoads() const
{
    return m_pFluid->nSoundFontLoads;
}

std::vector<float> CFluidSynthOut::RenderByHand(int nFrames)
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    if (!f.hooks.bRenderByHand || f.state != Fluid::State::Ready || nFrames <= 0)
        return {};
    std::vector<float> left(nFrames), right(nFrames), mono(nFrames);
    fluid_synth_write_float(f.handles.pSynth.get(), nFrames, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < nFrames; ++i)
        mono[i] = 0.5f * (left[i] + right[i]);
    return mono;
}

QStringList CFluidSynthOut::DefaultSoundFonts()
{
    // Debian's names: default-GM.sf2 is the alternative the administrator
    // chose, FluidR3_GM.sf2 comes with fluid-soundfont-gm and TimGM6mb.sf2
    // with timgm6mb-soundfont.
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
}

std::vector<float> RenderOffline(const QString& soundFont,
                                 const std::vector<std::pair<double, std::uint32_t>>& events,
                                 double totalSeconds, int sampleRate)
{
    if (!(totalSeconds > 0) || sampleRate <= 0)
        return {};
    QuietSynthLogs();
    SynthHandles h;
    std::string strError;
    if (!CreateSynth(h, sampleRate, strError))
        return {};
    const QStringList candidates = soundFont.isEmpty() ? CFluidSynthOut::DefaultSoundFonts() : QStringList{soundFont};
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&](const QString& str) { return LoadSoundFont(h.pSynth.get(), str).empty(); }))
        return {};

    auto sorted = events;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const auto nTotal = static_cast<std::size_t>(std::llround(totalSeconds * sampleRate));
    std::vector<float> left(nTotal), right(nTotal);
    std::size_t nDone = 0;
    auto renderTo = [&](std::size_t nEnd) {
        while (nDone < nEnd) {
            // fluid_synth_write_float takes an int length; render in slices.
            const int nLen = static_cast<int>(std::min<std::size_t>(nEnd - nDone, 65536));
            fluid_synth_write_float(h.pSynth.get(), nLen, left.data() + nDone, 0, 1, right.data() + nDone, 0, 1);
            nDone += nLen;
        }
    };
    for (const auto& [dSeconds, word] : sorted) {
        const double dAt = std::max(0.0, dSeconds) * sampleRate;
        if (dAt >= static_cast<double>(nTotal))
            break;
        renderTo(static_cast<std::size_t>(std::llround(dAt)));
        ApplyShortMsg(h.pSynth.get(), word);
    }
    renderTo(nTotal);

    std::vector<float> mono(nTotal);
    for (std::size_t i = 0; i < nTotal; ++i)
        mono[i] = 0.5f * (left[i] + right[i]);
    return mono;
}

struct COfflineSynth::Impl {
    SynthHandles h;
};

COfflineSynth::COfflineSynth(const QString& soundFont, int sampleRate, bool bEffects)
    : m_pImpl(std::make_unique<Impl>())
{
    QuietSynthLogs();
    std::string strError;
    if (!CreateSynth(m_pImpl->h, sampleRate, strError, bEffects) ||
        !LoadSoundFont(m_pImpl->h.pSynth.get(), soundFont).empty())
        m_pImpl->h.Reset();
}

COfflineSynth::~COfflineSynth() = default;

bool COfflineSynth::IsValid() const
{
    return m_pImpl->h.pSynth != nullptr;
}

void COfflineSynth::ShortMsg(std::uint32_t word)
{
    if (IsValid())
        ApplyShortMsg(m_pImpl->h.pSynth.get(), word);
}

void COfflineSynth::Silence()
{
    if (IsValid())
        fluid_synth_all_sounds_off(m_pImpl->h.pSynth.get(), -1);
}

std::vector<float> COfflineSynth::Render(int nFrames)
{
    if (!IsValid() || nFrames <= 0)
        return {};
    std::vector<float> left(nFrames), right(nFrames), mono(nFrames);
    fluid_synth_write_float(m_pImpl->h.pSynth.get(), nFrames, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < nFrames; ++i)
        mono[i] = 0.5f * (left[i] + right[i]);
    return mono;
}
