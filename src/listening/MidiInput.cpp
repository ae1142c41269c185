/*
 * Parses raw MIDI bytes into note events and, separately, relays the notes of the listening
 * module's port as a signal. Until Open() has made the port, Ports() is empty and Connect()
 * returns false.
 */
#include "listening/MidiInput.h"

#include <QCoreApplication>

std::vector<MidiNoteEvent> CMidiByteParser::Feed(std::span<const std::uint8_t> bytes)
{
    // Status and data count outlive the call, so a message may be split between two calls.
    std::vector<MidiNoteEvent> events;
    for (const std::uint8_t b : bytes) {
        if (b >= 0xF8)
            continue;  // real-time: clock, start, stop ... between any bytes
        if (b == 0xF0) {
            m_bSysEx = true;
            continue;
        }
        if (b >= 0x80) {
            m_bSysEx = false;
            // System common messages cancel the running status.
            m_status = b < 0xF0 ? b : 0;
            // A new status byte drops a half-read message.
            m_nData = 0;
            continue;
        }
        if (m_bSysEx || m_status == 0)
            continue;
        const std::uint8_t kind = m_status & 0xF0;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        const int nNeeded = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        m_data[m_nData++] = b;
        if (m_nData < nNeeded)
            continue;
        // The status stays for running status: 90 3C 40 3E 40 gives notes 60 and 62, both on
        // channel 0.
        m_nData = 0;
        if (kind == 0x90 || kind == 0x80)
            events.push_back({m_data[0], kind == 0x80 ? 0 : m_data[1], m_status & 0x0F});
    }
    return events;
}

CMidiInput::CMidiInput(QObject* pParent) : QObject(pParent) {}

CMidiInput::~CMidiInput() = default;

bool CMidiInput::Open(QString* pWhy)
{
    if (!m_pPort) {
        IListenModule* pModule = ListenModule(pWhy);
        if (!pModule)
            return false;
        const MidiNoteSink sink = [this](const MidiNoteEvent& event) { emit noteEvent(event); };
        m_pPort.reset(pModule->CreateMidiPort(sink));
        if (!m_pPort) {
            if (pWhy)
                *pWhy = QCoreApplication::translate("MidiInput", "No MIDI input: the ALSA sequencer cannot be opened.");
            return false;
        }
    }
    return m_pPort->Open(pWhy);
}

bool CMidiInput::IsOpen() const
{
    return m_pPort && m_pPort->IsOpen();
}

QStringList CMidiInput::Ports() const
{
    return m_pPort ? m_pPort->Ports() : QStringList();
}

bool CMidiInput::Connect(const QString& port)
{
    return m_pPort && m_pPort->Connect(port);
}
