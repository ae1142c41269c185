// The entries of the listening module (modora-listen.so), which the program
// opens on first use: everything else in the module stays hidden.
#include <new>

#include "listening/ListenParts.h"

// C linkage keeps the names unmangled, so they match the strings the program looks up; default
// visibility exports them even when the module is built with hidden symbols.
#define MODORA_LISTEN_EXPORT extern "C" __attribute__((visibility("default")))

MODORA_LISTEN_EXPORT IOnsetPitch* ModoraListenCreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs)
{
    // A signature that drifts from the header's pointer type stops the build here, where a lookup
    // by name would not notice it.
    static_assert(std::is_same_v<decltype(&ModoraListenCreateOnsetPitch), ModoraListenCreateOnsetPitchFn>);
    try {
        return ListenPartCreateOnsetPitch(nRate, nWindow, nHop, nMinGapMs);
    } catch (const std::exception&) {
        return nullptr;
    }
}

MODORA_LISTEN_EXPORT ICaptureSource* ModoraListenCreateCapture(const CaptureSinks* pSinks)
{
    static_assert(std::is_same_v<decltype(&ModoraListenCreateCapture), ModoraListenCreateCaptureFn>);
    try {
        // The sinks are copied into the new source, so the caller's structure need only live for
        // this call.
        return pSinks ? ListenPartCreateCapture(*pSinks) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

MODORA_LISTEN_EXPORT void ModoraListenCaptureDevices(QList<QPair<QByteArray, QString>>* pDevices)
{
    static_assert(std::is_same_v<decltype(&ModoraListenCaptureDevices), ModoraListenCaptureDevicesFn>);
    if (pDevices)
        *pDevices = ListenPartCaptureDevices();
}

MODORA_LISTEN_EXPORT IMidiPort* ModoraListenCreateMidiPort(const MidiNoteSink* pSink)
{
    static_assert(std::is_same_v<decltype(&ModoraListenCreateMidiPort), ModoraListenCreateMidiPortFn>);
    try {
        // As with the capture, the port keeps its own copy of the sink.
        return pSink ? ListenPartCreateMidiPort(*pSink) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}
