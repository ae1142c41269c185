// The module's code linked into a test program or a benchmark: its entries
// without opening the module.
#include "listening/ListenParts.h"

namespace {
IOnsetPitch* CreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs)
{
    return ListenPartCreateOnsetPitch(nRate, nWindow, nHop, nMinGapMs);
}

ICaptureSource* CreateCapture(const CaptureSinks* pSinks)
{
    return ListenPartCreateCapture(*pSinks);
}

void CaptureDevices(QList<QPair<QByteArray, QString>>* pDevices)
{
    *pDevices = ListenPartCaptureDevices();
}

IMidiPort* CreateMidiPort(const MidiNoteSink* pSink)
{
    return ListenPartCreateMidiPort(*pSink);
}
}  // namespace

ListenModuleEntries LinkedListenModuleEntries()
{
    return {CreateOnsetPitch, CreateCapture, CaptureDevices, CreateMidiPort};
}
