#include "playback/FluidSynthOut.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include <fluidsynth.h>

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

// The three handles of one synthesiser. They must go in reverse order of
// creation: the driver stops calling the synth first, then the synth goes
// (with its SoundFont), then the settings both were made from. The implicit
// destructor does that (members die in reverse); Reset() does it by hand.
struct SynthHandles {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> pSettings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> pSynth;
    std::unique_ptr<fluid_audio_driver_t, DriverDeleter> pDriver;

    void Reset()
    {
        pDriver.reset();
        pSynth.reset();
        pSettings.reset();
    }
};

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

QString FindSoundFont(const QString& strWanted, const QStringList& candidates)
{
    if (!strWanted.isEmpty() && QFileInfo(strWanted).isFile())
        return strWanted;
    for (const QString& str : candidates)
        if (QFileInfo(str).isFile())
            return str;
    return {};
}

// Settings and synthesiser with the SoundFont loaded; the caller adds a
// driver or renders by itself. On failure strError says why.
bool CreateSynth(SynthHandles& h, const QString& strSoundFont, double dSampleRate, std::string& strError)
{
    h.pSettings.reset(new_fluid_settings());
    if (!h.pSettings) {
        strError = "cannot create the synthesiser";
        return false;
    }
    fluid_settings_setnum(h.pSettings.get(), "synth.gain", kSynthGain);
    if (dSampleRate > 0 && fluid_settings_setnum(h.pSettings.get(), "synth.sample-rate", dSampleRate) != FLUID_OK) {
        strError = "unsupported sample rate";
        return false;
    }
    h.pSynth.reset(new_fluid_synth(h.pSettings.get()));
    if (!h.pSynth) {
        strError = "cannot create the synthesiser";
        return false;
    }
    const QByteArray path = QFile::encodeName(strSoundFont);
    if (!fluid_is_soundfont(path.constData()) || fluid_synth_sfload(h.pSynth.get(), path.constData(), 1) == FLUID_FAILED) {
        strError = "cannot load SoundFont " + strSoundFont.toStdString();
        return false;
    }
    return true;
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

    Fluid(const MidiOutOptions& opts, const QStringList& candidates)
        : options(opts), soundFontCandidates(candidates)
    {
        aProgram.fill(-1);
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
        lastAttempt = std::chrono::steady_clock::now();
        loader = std::thread([this] { Load(); });
    }

    void RetryIfDueLocked()
    {
        if (state == State::Failed
            && std::chrono::steady_clock::now() - lastAttempt >= std::chrono::milliseconds(kRetryIntervalMs))
            StartLoadLocked();
    }

    // The loader thread: everything slow happens here, outside the mutex.
    void Load()
    {
        SynthHandles h;
        std::string strError;
        const QString strSoundFont = FindSoundFont(options.soundFont, soundFontCandidates);
        bool bOk = false;
        if (strSoundFont.isEmpty())
            strError = "no SoundFont found";
        else
            bOk = CreateSynth(h, strSoundFont, 0.0, strError) && StartAudio(h, options, strError);

        std::lock_guard lock(mutex);
        if (bOk && !bShuttingDown) {
            // Only ever reached from Loading, so there are no older handles
            // that the member-wise move would free in the wrong order.
            handles = std::move(h);
            fluid_synth_t* pSynth = handles.pSynth.get();
            // A program change may have been dropped while the output was
            // failing or pushed out of a full queue; the sound must still be
            // the one chosen.
            for (int nChannel = 0; nChannel < 16; ++nChannel)
                if (aProgram[nChannel] >= 0)
                    fluid_synth_program_change(pSynth, nChannel, aProgram[nChannel]);
            for (const std::uint32_t word : queue)
                ApplyShortMsg(pSynth, word);
            state = State::Ready;
        } else {
            state = State::Failed;
            if (!bReported && !bShuttingDown) {
                std::fprintf(stderr, "Modora: no sound: %s\n", strError.c_str());
                bReported = true;
            }
        }
        queue.clear();
        ready.notify_all();
    }

    const MidiOutOptions options;
    const QStringList soundFontCandidates;

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable ready;
    State state = State::Loading;
    std::deque<std::uint32_t> queue;
    std::array<int, 16> aProgram{};
    std::chrono::steady_clock::time_point lastAttempt;
    int nAttempts = 0;
    bool bReported = false;
    bool bShuttingDown = false;
    SynthHandles handles;
    std::thread loader;
};

CFluidSynthOut::CFluidSynthOut(const MidiOutOptions& options)
    : CFluidSynthOut(options, DefaultSoundFonts())
{
}

CFluidSynthOut::CFluidSynthOut(const MidiOutOptions& options, const QStringList& soundFontCandidates)
    : m_pFluid(std::make_unique<Fluid>(options, soundFontCandidates))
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
    if ((word & 0xF0) == 0xC0)
        f.aProgram[word & 0x0F] = (word >> 8) & 0x7F;
    f.RetryIfDueLocked();
    switch (f.state) {
    case Fluid::State::Ready:
        ApplyShortMsg(f.handles.pSynth.get(), word);
        break;
    case Fluid::State::Loading:
        // Bounded so that a player running against an output that never
        // becomes ready cannot grow memory; the oldest words matter least.
        if (f.queue.size() >= kMaxQueuedWords)
            f.queue.pop_front();
        f.queue.push_back(word);
        break;
    case Fluid::State::Failed:
        break;
    }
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

QStringList CFluidSynthOut::DefaultSoundFonts()
{
    // Debian's names: default-GM.sf2 is the alternative the administrator
    // chose, FluidR3_GM.sf2 comes with fluid-soundfont-gm and TimGM6mb.sf2
    // with timgm6mb-soundfont.
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
}

void InstallFluidSynthAsDefault(const MidiOutOptions& options)
{
    SetMidiOutFactory([options]() -> std::unique_ptr<IMidiOut> { return std::make_unique<CFluidSynthOut>(options); });
}

std::vector<float> RenderOffline(const QString& soundFont,
                                 const std::vector<std::pair<double, std::uint32_t>>& events,
                                 double totalSeconds, int sampleRate)
{
    if (!(totalSeconds > 0) || sampleRate <= 0)
        return {};
    QuietSynthLogs();
    const QString strSoundFont = soundFont.isEmpty() ? FindSoundFont({}, CFluidSynthOut::DefaultSoundFonts()) : soundFont;
    SynthHandles h;
    std::string strError;
    if (strSoundFont.isEmpty() || !CreateSynth(h, strSoundFont, sampleRate, strError))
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
