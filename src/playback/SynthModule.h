#pragma once
// The synthesiser is not linked into the program: it lives in a module of
// its own (modora-synth.so, a Qt plugin built from plugins/synth/), which brings
// FluidSynth and its audio libraries with it. The program opens the module
// on a thread of its own once its window has been painted, so that neither
// the first paint nor the user-interface thread waits for those libraries.
// The module is looked for only in fixed places next to the program's own
// executable: no outside input chooses the code that runs.
#include <QObject>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "playback/KeptMidiState.h"
#include "playback/MidiOut.h"

struct MidiOutOptions {
    QString soundFont;    // the --soundfont FILE option; tried before the system's
    QString audioDriver;  // a FluidSynth driver name ("alsa", "pulseaudio", "file" ...); empty: the default
    QString audioFile;    // where the "file" driver writes its WAV
    QString audioDevice;  // the driver's device; empty: the driver's default
    int nVolume = 100;    // per cent of the synthesiser's own level
};


// What the module provides, as a Qt plugin of this interface.
class ISynthModule {
public:
    virtual ~ISynthModule() = default;
    // A new synthesiser output with the given options (it loads its
    // SoundFont on a thread of its own), or null.
    virtual IMidiOut* CreateSynthOut(const MidiOutOptions& options) = 0;
};
#define MODORA_SYNTH_MODULE_IID "io.github.quellmark.Modora.ISynthModule/1"
Q_DECLARE_INTERFACE(ISynthModule, MODORA_SYNTH_MODULE_IID)

// Holds the opening of outputs back until the program lets it go: the
// module's libraries are loaded once the window is up, not while it is
// being built.
class CStartGate {
public:
    void Open();

private:
    friend class CDeferredMidiOut;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};

// An output whose real output is opened on a thread of its own. Until that
// one is there it behaves as the synthesiser does while it loads: the sound
// and the controllers it is given are kept and handed on, in order, the
// moment the real output arrives; notes are dropped, and so is anything
// stamped; a call stamped is made at once. If the opening fails, the output
// stays silent and the reason is written to the error output, in one line.
class CDeferredMidiOut : public IMidiOut {
public:
    // Runs on the opening thread; returns the output, or null with the
    // reason in strWhy.
    using Opener = std::function<std::unique_ptr<IMidiOut>(std::string& strWhy)>;

    // With a gate, the opening waits until the gate opens; an output
    // destroyed before then opens nothing.
    explicit CDeferredMidiOut(Opener open, std::shared_ptr<CStartGate> pGate = nullptr);
    ~CDeferredMidiOut() override;
    CDeferredMidiOut(const CDeferredMidiOut&) = delete;
    CDeferredMidiOut& operator=(const CDeferredMidiOut&) = delete;

    void ShortMsg(std::uint32_t word) override;
    void Retry() override;
    std::optional<std::uint64_t> Now() override;
    void ShortMsgAt(std::uint32_t word, std::uint64_t ftDue) override;
    void CallAt(std::uint64_t ftDue, std::function<void()> fn) override;
    void CancelScheduled() override;
    bool IsOpening() override;
    std::string DriverInUse() override;
    std::string DeviceInUse() override;
    std::string SilenceReason() override;
    std::string DriverRefused() override;

    // Waits until the opening has ended; true if there is a real output.
    bool WaitUntilOpened(int ms);

private:
    // The real output, or null while it is being opened (after which the
    // word is kept if it is state).
    IMidiOut* OutputOrKeep(std::uint32_t word);
    // The real output, or null.
    IMidiOut* Opened();
    void Open();

    Opener m_open;
    std::shared_ptr<CStartGate> m_pGate;
    bool m_bClosing = false;  // guarded by the gate's mutex
    std::mutex m_mutex;  // guards what follows
    std::condition_variable m_opened;
    bool m_bOpening = true;
    std::unique_ptr<IMidiOut> m_pOut;  // set once, never replaced
    std::string m_strWhy;  // why there is none
    CKeptMidiState m_kept;
    std::thread m_thread;
};

// The places the synthesiser module is looked for, most likely first
// (late_module::ModulePaths).
QStringList SynthModulePaths(const QString& strProgramDir);

// Opens the first of the modules that exists and asks it for an output;
// null with the reason in strWhy if there is none or it cannot be used.
std::unique_ptr<IMidiOut> OpenSynthModule(const QStringList& modulePaths, const MidiOutOptions& options,
                                          std::string& strWhy);

// Makes every later OpenDefaultMidiOut create a CDeferredMidiOut that opens
// the synthesiser module with these options once the gate returned opens.
std::shared_ptr<CStartGate> InstallSynthModuleAsDefault(const MidiOutOptions& options,
                                                        const QStringList& modulePaths);
// The same, with options that may still change until the gate opens (the
// preferences are read after the output is made); they are read when it opens.
// onOpened, if given, is called on the opening thread with the output the
// module made (null if none) before it is handed on.
std::shared_ptr<CStartGate> InstallSynthModuleAsDefault(std::shared_ptr<const MidiOutOptions> pOptions,
                                                        const QStringList& modulePaths,
                                                        std::function<void(IMidiOut*)> onOpened = {});
