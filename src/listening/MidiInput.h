#pragma once
// MIDI input from a MIDI guitar or keyboard: the notes need no detection.
// The bytes of a MIDI stream are read by a small parser (running status,
// real-time bytes between others, system exclusive skipped); the port is
// an ALSA sequencer client in the listening module, made on first use.
#include <QObject>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "listening/ListenModule.h"

class CMidiByteParser {
public:
    // The note-ons and note-offs the bytes complete, in order; a note-on of
    // velocity 0 ends its note.
    std::vector<MidiNoteEvent> Feed(std::span<const std::uint8_t> bytes);

private:
    std::uint8_t m_status = 0;
    std::uint8_t m_data[2] = {};
    int m_nData = 0;
    bool m_bSysEx = false;
};

class CMidiInput : public QObject {
    Q_OBJECT
public:
    explicit CMidiInput(QObject* pParent = nullptr);
    ~CMidiInput() override;

    // Opens the sequencer; false with *pWhy set when there is none (or no
    // listening module).
    bool Open(QString* pWhy);
    bool IsOpen() const;
    // The ports that can send to us, as "client:port name".
    QStringList Ports() const;
    // Listens to that port (as Ports() names it); false if it cannot.
    bool Connect(const QString& port);

signals:
    void noteEvent(const MidiNoteEvent& event);

private:
    std::unique_ptr<IMidiPort> m_pPort;
};
