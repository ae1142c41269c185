#pragma once
// MIDI input from a MIDI guitar or keyboard: the notes need no detection.
// The bytes of a MIDI stream are read by a small parser (running status,
// real-time bytes between others, system exclusive skipped); the port is
// an ALSA sequencer client, kept thin, made on first use.
#include <QObject>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct MidiNoteEvent {
    int nNote = 0;
    int nVelocity = 0;  // 0: the note ends
    int nChannel = 0;   // 0 to 15
    bool operator==(const MidiNoteEvent&) const = default;
};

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

class QSocketNotifier;

class CMidiInput : public QObject {
    Q_OBJECT
public:
    explicit CMidiInput(QObject* pParent = nullptr);
    ~CMidiInput() override;

    // Opens the sequencer; false with *pWhy set when there is none.
    bool Open(QString* pWhy);
    bool IsOpen() const { return m_pSeq != nullptr; }
    // The ports that can send to us, as "client:port name".
    QStringList Ports() const;
    // Listens to that port (as Ports() names it); false if it cannot.
    bool Connect(const QString& port);

signals:
    void noteEvent(const MidiNoteEvent& event);

private:
    void Read();

    void* m_pSeq = nullptr;  // snd_seq_t, kept out of the header
    int m_nPort = -1;
    std::vector<QSocketNotifier*> m_notifiers;
};
