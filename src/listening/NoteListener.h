#pragma once
// Hearing single notes, one at a time (the quiz's "play this note"): from
// the MIDI input port when one is chosen, else from the capture device
// through the detector, each onset's pitch. Opened by Start, closed by
// Stop; nothing is opened before.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "listening/ListenModule.h"

class CAudioCapture;
class CMidiInput;
class CNoteDetector;

class CNoteListener : public QObject {
    Q_OBJECT
public:
    explicit CNoteListener(QObject* pParent = nullptr);
    ~CNoteListener() override;

    // Whether notes can be heard at all: the listening module is there, and
    // a MIDI input port is chosen or the desktop offers a capture device.
    static bool Available(const QString& midiPort);

    // Listens to the MIDI input port (when not empty), else to the capture
    // device with that id (empty: the default). False with *pWhy set; a
    // chosen device that has gone gives way to the default one, with a line
    // saying so in *pNote.
    bool Start(const QByteArray& captureDevice, const QString& midiPort, QString* pWhy, QString* pNote = nullptr);
    void Stop();
    bool IsListening() const { return m_bListening; }

    // The note the player should play next, if known: a note heard through
    // the capture device is then told from its octave and neighbours by the
    // spectrum, so that an octave slip of the detector is no wrong note.
    void Expect(std::optional<int> nMidi) { m_expected = nMidi; }

    // What the capture device heard, in order.
    void Feed(const std::vector<float>& samples);
    // A note from the MIDI port: a note-on is a note heard.
    void FeedMidi(const MidiNoteEvent& event);

signals:
    void noteHeard(int nMidi);

private:
    CAudioCapture* m_pCapture = nullptr;
    CMidiInput* m_pMidi = nullptr;
    std::unique_ptr<CNoteDetector> m_pDetector;
    std::int64_t m_nLastOnset = -1;  // onsets up to this one are dealt with
    std::optional<int> m_expected;
    bool m_bListening = false;
};
