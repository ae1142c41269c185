#pragma once
// The default MIDI output: a FluidSynth synthesiser playing a General MIDI
// SoundFont through the desktop's audio. The program does not link it: it
// is built into the synthesiser module, which the program opens at run time
// (SynthModule.h); tests link it directly. The C library stays in
// the FluidSynth*.cpp files; this header only knows a forward-declared struct.
//
// Opening a synthesiser means reading a SoundFont of several megabytes and
// starting an audio driver, which can take a noticeable time or fail on a
// machine without sound. Neither may hold up the user-interface thread, so
// the output loads on a thread of its own. Until it is ready it keeps the
// sound and the controller state it is given, not the notes: a note that
// could not sound on its step is not played late.
#include "playback/MidiOut.h"
#include "playback/SynthModule.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <memory>
#include <utility>
#include <vector>

class IClock;

// Seams for tests; the program sets none of them.
struct FluidSynthHooks {
    // The clock the retry interval is measured on; null: the machine's.
    IClock* pClock = nullptr;
    // Runs on the loader thread after the SoundFont and the audio output are
    // settled and before the output becomes ready or failed: a test can hold
    // the output in its loading state for as long as it likes.
    std::function<void()> beforeReady;
    // Sees every word that reaches the synthesiser, the state restored when
    // it becomes ready included.
    std::function<void(std::uint32_t)> onApplied;
    // No audio driver: the output is ready once its SoundFont is loaded, and
    // RenderByHand pulls its sound.
    bool bRenderByHand = false;
    // No reverb and no chorus: their modulated delays make the sound of two
    // notes differ from the sum of each note alone, which measurements of
    // the notes' timing rely on.
    bool bNoEffects = false;
};

class CFluidSynthOut : public IMidiOut {
public:
    // Searches options.soundFont, then the system's General MIDI SoundFonts.
    explicit CFluidSynthOut(const MidiOutOptions& options = {});
    // Searches options.soundFont, then the given files in order.
    CFluidSynthOut(const MidiOutOptions& options, const QStringList& soundFontCandidates,
                   FluidSynthHooks hooks = {});
    ~CFluidSynthOut() override;

    CFluidSynthOut(const CFluidSynthOut&) = delete;
    CFluidSynthOut& operator=(const CFluidSynthOut&) = delete;

    // From the user-interface thread only. A ready synthesiser plays the
    // word at once. Otherwise a program change or controller is kept and
    // applied once the synthesiser is ready, and a note is dropped.
    void ShortMsg(std::uint32_t word) override;

    // Once ready, stamped words are played by FluidSynth's sequencer on the
    // synthesiser's own sample clock, so that they sound where they are due
    // in the rendered audio, however the audio device paces the rendering.
    // Before that there is no clock: words stamped are handled as ShortMsg
    // handles them, calls are made at once. Words stamped are not seen by
    // FluidSynthHooks::onApplied.
    std::optional<std::uint64_t> Now() override;
    void ShortMsgAt(std::uint32_t word, std::uint64_t ftDue) override;
    void CallAt(std::uint64_t ftDue, std::function<void()> fn) override;
    void CancelScheduled() override;
    // While the SoundFont loads and the audio starts, the first time or on
    // a retry.
    bool IsOpening() override;
    // The driver that started (tried first again on a retry) and its device.
    std::string DriverInUse() override;
    std::string DeviceInUse() override;
    // The silence reason of an output whose driver stopped rendering while
    // it was ready (its clock stood still while it was asked for the time):
    // "the sound server went away". The next Retry opens it again at once.
    std::string SilenceReason() override;
    std::string DriverRefused() override;

    // Opens again an output that failed, unless the last try was less than
    // kRetryIntervalMs ago. The player calls it on Play, so that a sound
    // server started after the program is picked up without a restart. A
    // SoundFont that loaded is kept: only the audio output is opened again.
    void Retry() override;

    // Waits until the synthesiser is ready or has failed; true if ready.
    bool WaitUntilReady(int ms);
    bool IsReady() const;
    // How often the output has been opened so far, the first time included.
    int OpenAttempts() const;
    // How often a SoundFont has been read into the synthesiser.
    int SoundFontLoads() const;
    // With FluidSynthHooks::bRenderByHand, the next nFrames of the ready
    // synthesiser as a mono signal; otherwise nothing.
    std::vector<float> RenderByHand(int nFrames);

    // The system's General MIDI SoundFonts, most complete first.
    static QStringList DefaultSoundFonts();

    static constexpr int kRetryIntervalMs = 5000;

private:
    struct Fluid;
    std::unique_ptr<Fluid> m_pFluid;
};

// The drivers tried, in order, when none is named: the desktop's sound
// server first (PipeWire's Pulse service or PulseAudio), then PipeWire
// itself, then plain ALSA; those of them that FluidSynth has. A driver that
// worked before (strLastWorked) goes first. Without any of them, FluidSynth's
// own default.
std::vector<std::string> AutoAudioDrivers(const std::vector<std::string>& available, const std::string& strDefault,
                                          const std::string& strLastWorked = {});
// The audio drivers this FluidSynth has, and its own default.
std::vector<std::string> AvailableAudioDrivers(std::string* pDefault = nullptr);

// A synthesiser with no audio output that renders only when asked: for
// measuring what the player's notes sound like. A word takes effect at the
// next block boundary (a block is 64 frames); the signal is mono, left and
// right averaged.
class COfflineSynth {
public:
    COfflineSynth(const QString& soundFont, int sampleRate, bool bEffects);
    ~COfflineSynth();
    COfflineSynth(const COfflineSynth&) = delete;
    COfflineSynth& operator=(const COfflineSynth&) = delete;

    // False if no synthesiser or SoundFont could be had.
    bool IsValid() const;
    void ShortMsg(std::uint32_t word);
    // Every voice ends at once.
    void Silence();
    std::vector<float> Render(int nFrames);

    static constexpr int kBlockFrames = 64;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

// Renders short MIDI words, each at its time in seconds from the start, for
// totalSeconds without any audio device: a mono signal (left and right
// averaged) at sampleRate. An empty soundFont means the first of the system's
// SoundFonts. Returns an empty vector if no synthesiser or SoundFont can be had.
std::vector<float> RenderOffline(const QString& soundFont,
                                 const std::vector<std::pair<double, std::uint32_t>>& events,
                                 double totalSeconds, int sampleRate = 44100);
