// The audio driver: which drivers are tried, in what order, and with what
// periods.
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "playback/FluidSynthOut.h"
#include "playback/FluidSynthParts.h"
#include "playback/SynthModule.h"

namespace {
// One period of about 3 ms keeps the note on time with its highlight; 128
// frames (2.9 ms at 44.1 kHz, 2.7 ms at 48 kHz) is two of the synthesiser's
// 64-frame blocks, which leaves headroom against underruns that a single
// block would not.
constexpr int kLowLatencyPeriodSize = 128;
constexpr int kLowLatencyPeriods = 3;
// A sound server (PulseAudio, PipeWire) asked for so short a buffer runs it
// dry whenever the desktop is busy, and the sound breaks up into clicks and
// gaps. FluidSynth's drivers for them ask the server for a buffer of one
// period (PulseAudio's target length, PipeWire's node latency) and leave
// audio.periods unused, so the one period is the whole buffer: about 70 ms.
// (Measured through a PulseAudio server of its own with a null sink: a
// 768-frame period, 17 ms, left a break in the sound in about one start in
// ten even on an idle machine; 3,072 frames none in 31.)
// Calls stamped on the synthesiser's clock are made that much later, so that
// the highlight keeps with what is heard. The notes themselves are timed by
// the sequencer within each period, so the long period does not move them.
constexpr int kServerPeriodSize = 3072;
constexpr int kServerPeriods = 2;

bool IsSoundServer(const std::string& strDriver)
{
    return strDriver == "pulseaudio" || strDriver == "pipewire";
}

void SetPeriods(fluid_settings_t* pSettings, const std::string& strDriver, bool bLowLatency)
{
    const bool bServer = IsSoundServer(strDriver);
    int nSize = bServer ? kServerPeriodSize : kLowLatencyPeriodSize;
    int nCount = bServer ? kServerPeriods : kLowLatencyPeriods;
    if (!bLowLatency) {
        fluid_settings_getint_default(pSettings, "audio.period-size", &nSize);
        fluid_settings_getint_default(pSettings, "audio.periods", &nCount);
    }
    fluid_settings_setint(pSettings, "audio.period-size", nSize);
    fluid_settings_setint(pSettings, "audio.periods", nCount);
}
}  // namespace

int OutputBufferMs(fluid_settings_t* pSettings, const std::string& strDriver)
{
    if (!IsSoundServer(strDriver))
        return 0;
    // The server's buffer is one period (see kServerPeriodSize).
    int nSize = 0;
    double dRate = 44100;
    fluid_settings_getint(pSettings, "audio.period-size", &nSize);
    fluid_settings_getnum(pSettings, "synth.sample-rate", &dRate);
    return dRate > 0 ? int(std::lround(double(nSize) * 1000.0 / dRate)) : 0;
}

std::vector<std::string> AutoAudioDrivers(const std::vector<std::string>& available, const std::string& strDefault,
                                          const std::string& strLastWorked)
{
    auto Has = [&available](const std::string& s) {
        return std::find(available.begin(), available.end(), s) != available.end();
    };
    std::vector<std::string> drivers;
    if (!strLastWorked.empty() && Has(strLastWorked))
        drivers.push_back(strLastWorked);
    for (const char* pName : {"pulseaudio", "pipewire", "alsa"})
        if (Has(pName) && pName != strLastWorked)
            drivers.emplace_back(pName);
    if (drivers.empty() && !strDefault.empty())
        drivers.push_back(strDefault);
    return drivers;
}

namespace {
void AddOption(void* pData, const char*, const char* pOption)
{
    static_cast<std::vector<std::string>*>(pData)->emplace_back(pOption);
}

std::vector<std::string> DriversOf(fluid_settings_t* pSettings, std::string* pDefault)
{
    std::vector<std::string> drivers;
    fluid_settings_foreach_option(pSettings, "audio.driver", &drivers, AddOption);
    if (pDefault) {
        char* pName = nullptr;
        pDefault->clear();
        if (fluid_settings_getstr_default(pSettings, "audio.driver", &pName) == FLUID_OK && pName)
            *pDefault = pName;
    }
    return drivers;
}
}  // namespace

std::vector<std::string> AvailableAudioDrivers(std::string* pDefault)
{
    QuietSynthLogs();
    std::unique_ptr<fluid_settings_t, SettingsDeleter> pSettings(new_fluid_settings());
    if (!pSettings)
        return {};
    return DriversOf(pSettings.get(), pDefault);
}

namespace {
// One way of opening the output: a driver, and whether the device the user
// chose goes with it.
struct AudioTry {
    std::string strDriver;
    bool bChosenDevice;
};

// The driver the user chose (with the device chosen) first, then the
// desktop's drivers in the automatic order, each with its own default device:
// a choice stored on another machine, or a JACK server that is not running
// today, does not leave the program silent while the desktop's sound works.
// The file driver, asked for by name, is never swapped for a sound card.
std::vector<AudioTry> AudioTries(fluid_settings_t* pSettings, const MidiOutOptions& options,
                                 const std::string& strLastWorked)
{
    std::vector<AudioTry> tries;
    const std::string strChosen = options.audioDriver.toStdString();
    if (!strChosen.empty())
        tries.push_back({strChosen, true});
    if (strChosen == "file")
        return tries;
    std::string strDefault;
    const std::vector<std::string> available = DriversOf(pSettings, &strDefault);
    for (const std::string& strDriver : AutoAudioDrivers(available, strDefault, strLastWorked))
        if (strDriver != strChosen || !options.audioDevice.isEmpty())
            tries.push_back({strDriver, false});
    return tries;
}

void SetDevice(fluid_settings_t* pSettings, const std::string& strDriver, const QString& strDevice)
{
    if (strDriver == "file")
        return;
    const std::string strKey = "audio." + strDriver + ".device";
    if (!strDevice.isEmpty()) {
        fluid_settings_setstr(pSettings, strKey.c_str(), strDevice.toStdString().c_str());
        return;
    }
    char* pDefault = nullptr;
    if (fluid_settings_getstr_default(pSettings, strKey.c_str(), &pDefault) == FLUID_OK && pDefault)
        fluid_settings_setstr(pSettings, strKey.c_str(), pDefault);
}
}  // namespace

// Starts the chosen driver, then the drivers of the desktop's sound in the
// order AutoAudioDrivers gives, the one that worked last time first. Each is
// tried with short periods first and, if it refuses them, with its own
// defaults. strUsed names the driver that started.
bool StartAudio(SynthHandles& h, const MidiOutOptions& options, std::string& strError, std::string& strUsed,
                std::string* pRefused)
{
    if (pRefused)
        pRefused->clear();
    fluid_settings_t* pSettings = h.pSettings.get();
    // A driver that stopped (its sound server went away) is closed before
    // another one renders from the same synthesiser.
    h.pFileWriter.reset();
    h.pDriver.reset();
    const std::vector<AudioTry> tries = AudioTries(pSettings, options, strUsed);

    if (options.nVolume != 100) {
        float fGain = 0.2f;  // FluidSynth's own
        double dDefault = 0.2;
        if (fluid_settings_getnum_default(pSettings, "synth.gain", &dDefault) == FLUID_OK)
            fGain = float(dDefault);
        fluid_synth_set_gain(h.pSynth.get(), fGain * float(options.nVolume) / 100.0f);
    }
    std::vector<std::string> tried;
    for (const AudioTry& t : tries) {
        const std::string& strDriver = t.strDriver;
        fluid_settings_setstr(pSettings, "audio.driver", strDriver.c_str());
        if (strDriver == "file") {
            fluid_settings_setstr(pSettings, "audio.file.type", "wav");
            if (!options.audioFile.isEmpty())
                fluid_settings_setstr(pSettings, "audio.file.name", QFile::encodeName(options.audioFile).constData());
        }
        SetDevice(pSettings, strDriver, t.bChosenDevice ? options.audioDevice : QString());
        for (const bool bLowLatency : {true, false}) {
            SetPeriods(pSettings, strDriver, bLowLatency);
            if (strDriver == "file")
                h.pFileWriter = CPacedFileWriter::Start(h.pSynth.get(), pSettings);
            else
                h.pDriver.reset(new_fluid_audio_driver(pSettings, h.pSynth.get()));
            if (h.pDriver || h.pFileWriter) {
                strUsed = strDriver;
                if (pRefused && &t != &tries.front() && tries.front().bChosenDevice)
                    *pRefused = tries.front().strDriver +
                                (options.audioDevice.isEmpty() ? "" : " (device " + options.audioDevice.toStdString() + ")");
                return true;
            }
        }
        if (std::find(tried.begin(), tried.end(), strDriver) == tried.end())
            tried.push_back(strDriver);
    }
    std::string strTried;
    for (const std::string& strDriver : tried)
        strTried += (strTried.empty() ? "" : ", ") + strDriver;
    strError = "no audio output (tried " + strTried + ")";
    return false;
}

std::unique_ptr<CPacedFileWriter> CPacedFileWriter::Start(fluid_synth_t* pSynth, fluid_settings_t* pSettings)
{
    std::unique_ptr<CPacedFileWriter> pWriter(new CPacedFileWriter);
    pWriter->m_pRenderer = new_fluid_file_renderer(pSynth);
    if (!pWriter->m_pRenderer)
        return nullptr;
    int nPeriod = 0;
    double dRate = 44100;
    fluid_settings_getint(pSettings, "audio.period-size", &nPeriod);
    fluid_settings_getnum(pSettings, "synth.sample-rate", &dRate);
    const double dPeriodMs = double(std::max(nPeriod, kSynthBlockFrames)) * 1000.0 / dRate;
    CPacedFileWriter* p = pWriter.get();
    p->m_thread = std::thread([p, dPeriodMs] { p->Run(dPeriodMs); });
    return pWriter;
}

CPacedFileWriter::~CPacedFileWriter()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_pRenderer)
        delete_fluid_file_renderer(m_pRenderer);  // closes the file
}

void CPacedFileWriter::Run(double dPeriodMs)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(dPeriodMs));
    const auto catchUp = std::chrono::milliseconds(kCatchUpMs);
    auto next = Clock::now();
    while (!m_bStop) {
        if (fluid_file_renderer_process_block(m_pRenderer) != FLUID_OK)
            return;
        next += period;
        const auto now = Clock::now();
        if (now > next + catchUp)
            next = now;  // held up: the time missed is not rendered in a burst
        else
            std::this_thread::sleep_until(next);
    }
}
