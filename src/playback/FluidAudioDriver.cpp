// The audio driver: which drivers are tried, in what order, and with what
// periods.
#include <QFile>
#include <algorithm>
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

// Starts the wanted driver, or, when none is named, the drivers of the
// desktop's sound in the order AutoAudioDrivers gives, the one that worked
// last time first. Each is tried with short periods first and, if it refuses
// them, with its own defaults. strUsed names the driver that started.
bool StartAudio(SynthHandles& h, const MidiOutOptions& options, std::string& strError, std::string& strUsed)
{
    fluid_settings_t* pSettings = h.pSettings.get();
    std::vector<std::string> drivers;
    if (!options.audioDriver.isEmpty()) {
        drivers.push_back(options.audioDriver.toStdString());
    } else {
        std::string strDefault;
        const std::vector<std::string> available = DriversOf(pSettings, &strDefault);
        drivers = AutoAudioDrivers(available, strDefault, strUsed);
    }

    if (options.nVolume != 100) {
        float fGain = 0.2f;  // FluidSynth's own
        double dDefault = 0.2;
        if (fluid_settings_getnum_default(pSettings, "synth.gain", &dDefault) == FLUID_OK)
            fGain = float(dDefault);
        fluid_synth_set_gain(h.pSynth.get(), fGain * float(options.nVolume) / 100.0f);
    }
    std::string strTried;
    for (const std::string& strDriver : drivers) {
        fluid_settings_setstr(pSettings, "audio.driver", strDriver.c_str());
        if (strDriver == "file") {
            fluid_settings_setstr(pSettings, "audio.file.type", "wav");
            if (!options.audioFile.isEmpty())
                fluid_settings_setstr(pSettings, "audio.file.name", QFile::encodeName(options.audioFile).constData());
        }
        if (!options.audioDevice.isEmpty() && strDriver != "file")
            fluid_settings_setstr(pSettings, ("audio." + strDriver + ".device").c_str(),
                                  options.audioDevice.toStdString().c_str());
        for (const bool bLowLatency : {true, false}) {
            SetPeriods(pSettings, strDriver, bLowLatency);
            h.pDriver.reset(new_fluid_audio_driver(pSettings, h.pSynth.get()));
            if (h.pDriver) {
                strUsed = strDriver;
                return true;
            }
        }
        strTried += (strTried.empty() ? "" : ", ") + strDriver;
    }
    strError = "no audio output (tried " + strTried + ")";
    return false;
}
