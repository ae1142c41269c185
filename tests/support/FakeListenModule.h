#pragma once
// A listening module of the test's own: aubio as linked, a capture device
// and a MIDI input port that record how they are used and that the test
// plays into: an implementation of the module's interface, installed for
// the life of the object; the linked module comes back after it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

#include "listening/ListenModule.h"
#include "listening/ListenParts.h"

struct FakeListenState {
    QList<QPair<QByteArray, QString>> devices;  // what the desktop offers
    std::vector<QByteArray> captureStarts;       // the ids Start was given
    const CaptureSinks* pCapture = nullptr;      // the capture made last, while it lives
    bool bCaptureRunning = false;
    QStringList ports;            // what the sequencer offers
    QStringList connected;        // the ports listened to
    int nPortsMade = 0, nPortsLive = 0;
    const MidiNoteSink* pMidi = nullptr;  // the port made last, while it lives
};

class CFakeListenModule : public CListenParts {
public:
    CFakeListenModule()
    {
        State() = {};
        UseLinkedListenModule(this);
    }
    ~CFakeListenModule() override { UseLinkedListenModule(LinkedListenModule()); }
    CFakeListenModule(const CFakeListenModule&) = delete;
    CFakeListenModule& operator=(const CFakeListenModule&) = delete;

    static FakeListenState& State()
    {
        static FakeListenState state;
        return state;
    }

    ICaptureSource* CreateCapture(const CaptureSinks& sinks) override { return new Capture(sinks); }
    QList<QPair<QByteArray, QString>> CaptureDevices() override { return State().devices; }
    IMidiPort* CreateMidiPort(const MidiNoteSink& sink) override { return new Port(sink); }

private:
    class Capture final : public ICaptureSource {
    public:
        explicit Capture(CaptureSinks sinks) : m_sinks(std::move(sinks)) { State().pCapture = &m_sinks; }
        ~Capture() override
        {
            if (State().pCapture == &m_sinks)
                State().pCapture = nullptr;
            State().bCaptureRunning = false;
        }
        bool Start(const QByteArray& id, QString*) override
        {
            State().captureStarts.push_back(id);
            State().bCaptureRunning = m_bRunning = true;
            return true;
        }
        void Stop() override { State().bCaptureRunning = m_bRunning = false; }
        bool IsRunning() const override { return m_bRunning; }

    private:
        CaptureSinks m_sinks;
        bool m_bRunning = false;
    };

    class Port final : public IMidiPort {
    public:
        explicit Port(MidiNoteSink sink) : m_sink(std::move(sink))
        {
            State().pMidi = &m_sink;
            ++State().nPortsMade;
            ++State().nPortsLive;
        }
        ~Port() override
        {
            --State().nPortsLive;
            if (State().pMidi == &m_sink)
                State().pMidi = nullptr;
        }
        bool Open(QString*) override { return m_bOpen = true; }
        bool IsOpen() const override { return m_bOpen; }
        QStringList Ports() const override { return State().ports; }
        bool Connect(const QString& port) override
        {
            if (!State().ports.contains(port))
                return false;
            State().connected << port;
            return true;
        }

    private:
        MidiNoteSink m_sink;
        bool m_bOpen = false;
    };
};
