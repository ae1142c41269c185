#pragma once
// The code of the listening module (modora-listen.so): aubio, Qt Multimedia
// and the ALSA sequencer behind the interfaces of ListenModule.h. Test
// programs and benchmarks that link it hand its entries to
// UseLinkedListenModule().
#include "listening/ListenModule.h"

// The module's entries as linked into this program.
ListenModuleEntries LinkedListenModuleEntries();

IOnsetPitch* ListenPartCreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs);
ICaptureSource* ListenPartCreateCapture(const CaptureSinks& sinks);
QList<QPair<QByteArray, QString>> ListenPartCaptureDevices();
IMidiPort* ListenPartCreateMidiPort(const MidiNoteSink& sink);
