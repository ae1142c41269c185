// The synthesiser and its SoundFont: creating one, loading a SoundFont into
// it, playing a word on it at once, and rendering without an audio device.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "playback/FluidSynthOut.h"
#include "playback/FluidSynthParts.h"
#include "playback/SoundFontView.h"
#include "playback/SoundList.h"
#include "playback/MidiMessage.h"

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

namespace {
// The SoundFont read in two parts: the presets the program plays (the eight
// guitars of the Sound list and the standard drum kit) at once, and every
// other preset only when a channel first chooses one (the drone's organ, a
// later band's bass or piano). Each part is a view of the file (see
// SoundFontView.h), named for the synthesiser's loader by a prefix on the
// file's path; the synthesiser opens a part again to read a preset's
// samples when it is first chosen.
constexpr int kDrumBank = 128;
const char kPlayedPart[] = "modora-played:";
const char kOtherPart[] = "modora-other:";

bool IsPlayedPreset(int nBank, int nProgram)
{
    return (nBank == 0 && nProgram >= SoundProgramByte(0) && nProgram <= SoundProgramByte(kNumSounds - 1)) ||
           (nBank == kDrumBank && nProgram == 0);
}

void* OpenPart(const char* pName)
{
    const QByteArray name(pName);
    const bool bPlayed = name.startsWith(kPlayedPart);
    if (!bPlayed && !name.startsWith(kOtherPart))
        return nullptr;
    const QString strPath = QFile::decodeName(name.mid(bPlayed ? sizeof kPlayedPart - 1 : sizeof kOtherPart - 1));
    // The synthesiser opens a part again for each preset whose samples it
    // reads: the part's preset data is made once for the file as it is.
    static std::mutex s_mutex;
    static std::map<QByteArray, std::pair<QDateTime, SoundFontView>> s_views;
    const QDateTime modified = QFileInfo(strPath).lastModified();
    std::optional<SoundFontView> view;
    {
        std::lock_guard lock(s_mutex);
        const auto it = s_views.find(name);
        if (it != s_views.end() && it->second.first == modified)
            view = it->second.second;
    }
    if (!view) {
        view = MakeSoundFontView(strPath, [bPlayed](int nBank, int nProgram) {
            return IsPlayedPreset(nBank, nProgram) == bPlayed;
        });
        if (!view)
            return nullptr;
        std::lock_guard lock(s_mutex);
        s_views[name] = {modified, *view};
    }
    auto* pFile = new CSoundFontViewFile(strPath, std::move(*view));
    if (!pFile->IsOpen()) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}
int ReadPart(void* pBuf, fluid_long_long_t nCount, void* pHandle)
{
    return static_cast<CSoundFontViewFile*>(pHandle)->Read(static_cast<char*>(pBuf), nCount) ? FLUID_OK
                                                                                              : FLUID_FAILED;
}
int SeekPart(void* pHandle, fluid_long_long_t nOffset, int nOrigin)
{
    auto* pFile = static_cast<CSoundFontViewFile*>(pHandle);
    const qint64 nBase = nOrigin == SEEK_CUR ? pFile->Pos() : nOrigin == SEEK_END ? pFile->Size() : 0;
    return pFile->Seek(nBase + nOffset) ? FLUID_OK : FLUID_FAILED;
}
fluid_long_long_t TellPart(void* pHandle)
{
    return static_cast<CSoundFontViewFile*>(pHandle)->Pos();
}
int ClosePart(void* pHandle)
{
    delete static_cast<CSoundFontViewFile*>(pHandle);
    return FLUID_OK;
}

// Stands for the other presets until one is first asked for: then reads
// them, and answers from them. The synthesiser asks it only for what the
// parts read before it lack.
struct OtherPresets {
    fluid_synth_t* pSynth = nullptr;
    QByteArray name;
    int nFont = 0;  // 0: not read yet; FLUID_FAILED: cannot be
    // Answers only once the part read first has its channels: adding a
    // SoundFont makes the synthesiser choose every channel's preset anew,
    // and the channels that chose none yet would read the others at once.
    bool bAnswering = false;
};
const char* OtherPresetsName(fluid_sfont_t*)
{
    return "Modora: the other presets";
}
fluid_preset_t* OtherPreset(fluid_sfont_t* pFont, int nBank, int nProgram)
{
    auto* pOther = static_cast<OtherPresets*>(fluid_sfont_get_data(pFont));
    if (!pOther->bAnswering || IsPlayedPreset(nBank, nProgram))
        return nullptr;
    // Read while the synthesiser holds its lock, as a preset's samples are
    // when it is first chosen.
    if (pOther->nFont == 0)
        pOther->nFont = fluid_synth_sfload(pOther->pSynth, pOther->name.constData(), 0);
    fluid_sfont_t* pRead = pOther->nFont > 0 ? fluid_synth_get_sfont_by_id(pOther->pSynth, pOther->nFont) : nullptr;
    return pRead ? fluid_sfont_get_preset(pRead, nBank, nProgram) : nullptr;
}
void NoIteration(fluid_sfont_t*) {}
fluid_preset_t* NoPreset(fluid_sfont_t*)
{
    return nullptr;
}
int FreeOtherPresets(fluid_sfont_t* pFont)
{
    delete static_cast<OtherPresets*>(fluid_sfont_get_data(pFont));
    delete_fluid_sfont(pFont);
    return 0;
}

// Reads the presets the program plays from the SoundFont at path, and leaves
// the others to be read when first chosen; FLUID_FAILED when the file cannot
// be read in parts (then it is read whole, as any SoundFont).
int LoadInParts(fluid_synth_t* pSynth, const QString& strPath)
{
    int nFound = 0;
    const auto view = MakeSoundFontView(strPath, [&](int nBank, int nProgram) {
        nFound += IsPlayedPreset(nBank, nProgram);
        return IsPlayedPreset(nBank, nProgram);
    });
    if (!view || nFound != kNumSounds + 1)
        return FLUID_FAILED;
    const QByteArray path = QFile::encodeName(strPath);
    const int nFont = fluid_synth_sfload(pSynth, (kPlayedPart + path).constData(), 0);
    if (nFont == FLUID_FAILED)
        return FLUID_FAILED;
    return nFont;
}

// After the channels have their presets: the other presets of the SoundFont
// at strPath, read when a channel first chooses one.
void AddOtherPresets(fluid_synth_t* pSynth, const QString& strPath)
{
    fluid_sfont_t* pOthers = new_fluid_sfont(OtherPresetsName, OtherPreset, NoIteration, NoPreset, FreeOtherPresets);
    if (!pOthers)
        return;
    auto* pOther = new OtherPresets{pSynth, kOtherPart + QFile::encodeName(strPath)};
    fluid_sfont_set_data(pOthers, pOther);
    fluid_synth_add_sfont(pSynth, pOthers);
    pOther->bAnswering = true;
}
}  // namespace

// The short word: status in the lowest byte, data 1 and data 2 above it.
void ApplyShortMsg(fluid_synth_t* pSynth, std::uint32_t word)
{
    const int nStatus = MidiStatus(word);
    const int nData1 = MidiData1(word);
    const int nData2 = MidiData2(word);
    const int nChannel = nStatus & 0x0F;
    switch (MidiKind(word)) {
    case kMidiNoteOff:
        fluid_synth_noteoff(pSynth, nChannel, nData1);
        break;
    case kMidiNoteOn:
        if (nData2 == 0)
            fluid_synth_noteoff(pSynth, nChannel, nData1);
        else
            fluid_synth_noteon(pSynth, nChannel, nData1, nData2);
        break;
    case kMidiControlChange:
        fluid_synth_cc(pSynth, nChannel, nData1, nData2);
        break;
    case kMidiProgramChange:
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
    // The loader of a SoundFont's parts, tried before the usual ones (a
    // synthesiser takes loaders before its first SoundFont only).
    if (fluid_sfloader_t* pLoader = new_fluid_defsfloader(h.pSettings.get())) {
        fluid_sfloader_set_callbacks(pLoader, OpenPart, ReadPart, SeekPart, TellPart, ClosePart);
        fluid_synth_add_sfloader(h.pSynth.get(), pLoader);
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
    int nFont = LoadInParts(pSynth, strPath);
    const bool bInParts = nFont != FLUID_FAILED;
    if (!bInParts)
        nFont = fluid_synth_sfload(pSynth, path.constData(), 0);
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
    constexpr int kPercussionChannel = 9;
    fluid_synth_pin_preset(pSynth, nFont, kDrumBank, 0);
    fluid_synth_program_select(pSynth, kPercussionChannel, nFont, kDrumBank, 0);
    if (bInParts)
        AddOtherPresets(pSynth, strPath);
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
