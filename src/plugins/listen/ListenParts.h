#pragma once
// The code of the listening module (modora-listen.so): aubio, Qt Multimedia
// and the ALSA sequencer behind the interfaces of ListenModule.h. The
// module's plugin is this, made a QObject; test programs and benchmarks that
// link the code hand LinkedListenModule() to UseLinkedListenModule().
#include "listening/ListenModule.h"

class CListenParts : public IListenModule {
public:
    IOnsetPitch* CreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs) override;
    ICaptureSource* CreateCapture(const CaptureSinks& sinks) override;
    QList<QPair<QByteArray, QString>> CaptureDevices() override;
    IMidiPort* CreateMidiPort(const MidiNoteSink& sink) override;
};

// The module's code as linked into this program, made once.
IListenModule* LinkedListenModule();

IOnsetPitch* ListenPartCreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs);
ICaptureSource* ListenPartCreateCapture(const CaptureSinks& sinks);
QList<QPair<QByteArray, QString>> ListenPartCaptureDevices();
IMidiPort* ListenPartCreateMidiPort(const MidiNoteSink& sink);
