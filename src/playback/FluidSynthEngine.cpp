// The synthesiser and its SoundFont: creating one, loading a SoundFont into
// it, playing a word on it at once, and rendering without an audio device.
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "playback/FluidSynthOut.h"
#include "playback/FluidSynthParts.h"
#include "playback/SoundList.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace {

// FluidSynth's default volume (0.2) leaves a single guitar note faint next
// to other desktop sounds; 0.6 keeps one note well clear of clipping.
constexpr double kSynthGain = 0.6;

void IgnoreFluidLog(int, const char*, void*) {}

#if defined(__linux__)
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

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

namespace {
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
}  // namespace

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

// Settings and an empty synthesiser; the caller loads a SoundFont and adds a
// driver or renders by itself. On failure strError says why.
bool CreateSynth(SynthHandles& h, double dSampleRate, std::string& strError, bool bEffects)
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
std::string LoadSoundFont(fluid_synth_t* pSynth, const QString& strPath, std::atomic<int>* pLoads)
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
