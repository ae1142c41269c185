// The audio driver: which drivers are tried, in what order, and with what
// periods.
#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "playback/FluidSynthParts.h"
#include "playback/SynthModule.h"

namespace {
// One period of about 3 ms keeps the note on time with its highlight; 128
// frames (2.9 ms at 44.1 kHz, 2.7 ms at 48 kHz) is two of the synthesiser's
// 64-frame blocks, which leaves headroom against underruns that a single
// block would not.
constexpr int kLowLatencyPeriodSize = 128;
constexpr int kLowLatencyPeriods = 3;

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
}  // namespace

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
