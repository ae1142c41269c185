#pragma once
// Hearing the player needs aubio (onsets and pitch), Qt Multimedia (the
// capture device) and the ALSA sequencer (MIDI input). None of them is
// linked into the program: they live in a module of their own
// (modora-listen.so, a Qt plugin built from plugins/listen/), opened on first
// use (Check My Playing, the Input page, --check-performance), never at
// start-up. The module is looked for only in the fixed places next to the
// program's own executable that the synthesiser module is
// (late_module::ModulePaths).
// What the module makes reaches the program through the small interfaces
// below; the program keeps the judge, the WAV reader and everything else.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The capture device's rate.
inline constexpr int kCaptureRate = 44100;

struct MidiNoteEvent {
    int nNote = 0;
    int nVelocity = 0;  // 0: the note ends
    int nChannel = 0;   // 0 to 15
    bool operator==(const MidiNoteEvent&) const = default;
};

// aubio's part of hearing notes: a hop of samples at a time, the pitch of
// the window ending with it and the onsets found.
class IOnsetPitch {
public:
    virtual ~IOnsetPitch() = default;
    // Takes one hop; *pfMidi (0: no pitch) and *pfConfidence of the window
    // ending with it; *pnOnset the sample of an onset found now, else -1.
    virtual void Hop(const float* pHop, float* pfMidi, float* pfConfidence, std::int64_t* pnOnset) = 0;
    // How far behind the input onsets are found, in samples.
    virtual int OnsetDelay() const = 0;
    // The onset a spectral function (high-frequency content) found in the
    // last hop, else -1: it rises where a compressed or distorted sound
    // keeps the energy flat.
    virtual std::int64_t SpectralOnset() const = 0;
    // The level under which nothing is an onset or a pitch, in dBFS (the
    // room's floor, once it is known).
    virtual void SetSilence(float fDb) = 0;
};

// The capture device: mono floats at kCaptureRate, handed to the sinks it
// was made with as they arrive, on the thread that made it.
struct CaptureSinks {
    std::function<void(const std::vector<float>&)> samples;
    std::function<void(float)> level;  // the loudest sample of a block, 0 to 1
    // The device went away while capturing (unplugged, its source removed
    // from the sound server, or failing): capturing has stopped. Given the
    // device's description.
    std::function<void(const QString&)> lost;
};

class ICaptureSource {
public:
    virtual ~ICaptureSource() = default;
    // From the device with that id (empty: the default); false with *pWhy.
    virtual bool Start(const QByteArray& deviceId, QString* pWhy) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

// The ALSA sequencer port MIDI input listens on.
using MidiNoteSink = std::function<void(const MidiNoteEvent&)>;

class IMidiPort {
public:
    virtual ~IMidiPort() = default;
    virtual bool Open(QString* pWhy) = 0;
    virtual bool IsOpen() const = 0;
    // The ports that can send to us, as "client:port name".
    virtual QStringList Ports() const = 0;
    virtual bool Connect(const QString& port) = 0;
};

// What the module provides: the program holds it through this interface
// only, whether the module was opened as a plugin or linked in.
class IListenModule {
public:
    virtual ~IListenModule() = default;
    // Null from each maker if it cannot make one.
    virtual IOnsetPitch* CreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs) = 0;
    virtual ICaptureSource* CreateCapture(const CaptureSinks& sinks) = 0;
    // The capture devices the desktop offers, as (id, description).
    virtual QList<QPair<QByteArray, QString>> CaptureDevices() = 0;
    virtual IMidiPort* CreateMidiPort(const MidiNoteSink& sink) = 0;
};
#define MODORA_LISTEN_MODULE_IID "io.github.quellmark.Modora.IListenModule/1"
Q_DECLARE_INTERFACE(IListenModule, MODORA_LISTEN_MODULE_IID)

// The places the module is looked for, most likely first.
QStringList ListenModulePaths(const QString& strProgramDir);

// Opens the first of the modules that exists; null with the reason, in one
// line, in *pWhy if there is none or it cannot be used.
IListenModule* OpenListenModule(const QStringList& modulePaths, QString* pWhy);

// The module, opened beside the program the first time it is asked for;
// null with the reason in *pWhy when there is none.
IListenModule* ListenModule(QString* pWhy = nullptr);

// Programs that link the module's code themselves (the tests and the
// benchmarks) hand it over instead; it must outlive its use.
void UseLinkedListenModule(IListenModule* pModule);
