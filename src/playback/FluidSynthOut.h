#pragma once
// The default MIDI output: a FluidSynth synthesiser inside the program,
// playing a General MIDI SoundFont through the desktop's audio. The C library
// stays in FluidSynthOut.cpp; this header only knows a forward-declared
// struct.
//
// Opening a synthesiser means reading a SoundFont of several megabytes and
// starting an audio driver, which can take a noticeable time or fail on a
// machine without sound. Neither may hold up the user-interface thread, so
// the output loads on a thread of its own and keeps the words it is given
// until then.
#include "playback/MidiOut.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct MidiOutOptions {
    QString soundFont;    // the --soundfont FILE option; tried before the system's
    QString audioDriver;  // a FluidSynth driver name ("alsa", "pulseaudio", "file" ...); empty: the default
    QString audioFile;    // where the "file" driver writes its WAV
};

class CFluidSynthOut : public IMidiOut {
public:
    // Searches options.soundFont, then the system's General MIDI SoundFonts.
    explicit CFluidSynthOut(const MidiOutOptions& options = {});
    // Searches options.soundFont, then the given files in order.
    CFluidSynthOut(const MidiOutOptions& options, const QStringList& soundFontCandidates);
    ~CFluidSynthOut() override;

    CFluidSynthOut(const CFluidSynthOut&) = delete;
    CFluidSynthOut& operator=(const CFluidSynthOut&) = delete;

    // From the user-interface thread only. Before the synthesiser is ready
    // the word is kept and sent once it is; on an output that could not be
    // opened it is dropped.
    void ShortMsg(std::uint32_t word) override;

    // Opens again an output that failed, unless the last try was less than
    // kRetryIntervalMs ago: the player calls it on Play, so that a sound
    // server started after the program is picked up without a restart.
    void Retry() override;

    // Waits until the synthesiser is ready or has failed; true if ready.
    bool WaitUntilReady(int ms);
    bool IsReady() const;
    // How often the synthesiser has been opened so far, the first time included.
    int OpenAttempts() const;

    // The system's General MIDI SoundFonts, most complete first.
    static QStringList DefaultSoundFonts();

    static constexpr int kRetryIntervalMs = 5000;
    static constexpr std::size_t kMaxQueuedWords = 4096;

private:
    struct Fluid;
    std::unique_ptr<Fluid> m_pFluid;
};

// Makes every later OpenDefaultMidiOut create a CFluidSynthOut with these options.
void InstallFluidSynthAsDefault(const MidiOutOptions& options);

// Renders short MIDI words, each at its time in seconds from the start, for
// totalSeconds without any audio device: a mono signal (left and right
// averaged) at sampleRate. An empty soundFont means the first of the system's
// SoundFonts. Returns an empty vector if no synthesiser or SoundFont can be had.
std::vector<float> RenderOffline(const QString& soundFont,
                                 const std::vector<std::pair<double, std::uint32_t>>& events,
                                 double totalSeconds, int sampleRate = 44100);
