// The module's code behind its interface, for the plugin and for the
// programs that link it in (a test program, a benchmark). Nothing it throws
// leaves the module.
#include <exception>

#include "listening/ListenParts.h"

IOnsetPitch* CListenParts::CreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs)
{
    try {
        return ListenPartCreateOnsetPitch(nRate, nWindow, nHop, nMinGapMs);
    } catch (const std::exception&) {
        return nullptr;
    }
}

ICaptureSource* CListenParts::CreateCapture(const CaptureSinks& sinks)
{
    try {
        return ListenPartCreateCapture(sinks);
    } catch (const std::exception&) {
        return nullptr;
    }
}

QList<QPair<QByteArray, QString>> CListenParts::CaptureDevices()
{
    return ListenPartCaptureDevices();
}

IMidiPort* CListenParts::CreateMidiPort(const MidiNoteSink& sink)
{
    try {
        return ListenPartCreateMidiPort(sink);
    } catch (const std::exception&) {
        return nullptr;
    }
}

IListenModule* LinkedListenModule()
{
    static CListenParts linked;
    return &linked;
}
