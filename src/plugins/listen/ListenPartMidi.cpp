// MIDI input's port: an ALSA sequencer client, kept thin; the notes it
// gets go to the sink it was made with.
#include <alsa/asoundlib.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <vector>

#include "listening/ListenParts.h"

namespace {
// Receives notes from ALSA sequencer clients and passes them to a sink. Open makes one input
// client with one port and puts a socket notifier on its poll descriptors, Ports lists the sources
// as text, and Connect takes such a text and subscribes the port to that source. From then on the
// Qt event loop wakes Read, which empties the queue into the sink. Until Open has succeeded, Ports
// returns an empty list and Connect returns false.
static snd_seq_t* Seq(void* p)
{
    return static_cast<snd_seq_t*>(p);
}

class CAlsaMidiPort final : public IMidiPort {
public:
    explicit CAlsaMidiPort(MidiNoteSink sink) : m_sink(std::move(sink)) {}
    CAlsaMidiPort(const CAlsaMidiPort&) = delete;
    CAlsaMidiPort& operator=(const CAlsaMidiPort&) = delete;
    bool IsOpen() const override { return m_pSeq != nullptr; }

    ~CAlsaMidiPort() override
    {
        // The notifiers go first: they watch descriptors that belong to the sequencer closed
        // below.
        for (QSocketNotifier* n : m_notifiers)
            delete n;
        if (m_pSeq)
            snd_seq_close(Seq(m_pSeq));
    }

    bool Open(QString* pWhy) override
    {
        // A repeated call keeps the open client, so no second set of notifiers is made.
        if (m_pSeq)
            return true;
        snd_seq_t* seq = nullptr;
        // Non-blocking, so that the loop in Read ends on an empty queue instead of holding up the
        // event loop.
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
            if (pWhy)
                *pWhy = QCoreApplication::translate("MidiInput", "No MIDI input: the ALSA sequencer cannot be opened.");
            return false;
        }
        snd_seq_set_client_name(seq, "Modora");
        m_nPort = snd_seq_create_simple_port(seq, "Modora input", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                             SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        m_pSeq = seq;
        const int nFds = snd_seq_poll_descriptors_count(seq, POLLIN);
        std::vector<pollfd> fds(std::size_t(std::max(0, nFds)));
        snd_seq_poll_descriptors(seq, fds.data(), unsigned(fds.size()), POLLIN);
        for (const pollfd& fd : fds) {
            auto* n = new QSocketNotifier(fd.fd, QSocketNotifier::Read);
            // The notifier is also the context, so the connection, and its use of this object,
            // ends when the destructor deletes it.
            QObject::connect(n, &QSocketNotifier::activated, n, [this] { Read(); });
            m_notifiers.push_back(n);
        }
        return true;
    }

    QStringList Ports() const override
    {
        QStringList ports;
        if (!m_pSeq)
            return ports;
        snd_seq_client_info_t* client;
        snd_seq_port_info_t* port;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(Seq(m_pSeq), client) >= 0) {
            const int c = snd_seq_client_info_get_client(client);
            snd_seq_port_info_set_client(port, c);
            // The query looks for the next higher number, so the search starts again at -1 for
            // each client.
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(Seq(m_pSeq), port) >= 0) {
                const unsigned caps = snd_seq_port_info_get_capability(port);
                // A source must be both readable and open to subscription.
                if ((caps & SND_SEQ_PORT_CAP_READ) && (caps & SND_SEQ_PORT_CAP_SUBS_READ) &&
                    c != snd_seq_client_id(Seq(m_pSeq)))
                    ports << QStringLiteral("%1:%2 %3")
                                 .arg(c)
                                 .arg(snd_seq_port_info_get_port(port))
                                 .arg(QString::fromLocal8Bit(snd_seq_port_info_get_name(port)));
            }
        }
        return ports;
    }

    bool Connect(const QString& port) override
    {
        if (!m_pSeq)
            return false;
        snd_seq_addr_t addr;
        // Only the text before the first space is the address: "20:0 Keys" gives client 20, port
        // 0.
        if (snd_seq_parse_address(Seq(m_pSeq), &addr, port.section(QLatin1Char(' '), 0, 0).toLocal8Bit().constData()) < 0)
            return false;
        return snd_seq_connect_from(Seq(m_pSeq), m_nPort, addr.client, addr.port) >= 0;
    }

    void Read()
    {
        snd_seq_event_t* ev = nullptr;
        // One wake-up may stand for several events, so the queue is read until it has no more.
        while (m_pSeq && snd_seq_event_input(Seq(m_pSeq), &ev) >= 0 && ev) {
            // A note-off is passed on with velocity 0, whatever its release velocity, so it looks
            // the same as a note-on of velocity 0. Other events are dropped.
            if (ev->type == SND_SEQ_EVENT_NOTEON || ev->type == SND_SEQ_EVENT_NOTEOFF)
                m_sink({ev->data.note.note, ev->type == SND_SEQ_EVENT_NOTEOFF ? 0 : ev->data.note.velocity,
                        ev->data.note.channel});
        }
    }

private:
    MidiNoteSink m_sink;
    void* m_pSeq = nullptr;  // snd_seq_t
    int m_nPort = -1;
    std::vector<QSocketNotifier*> m_notifiers;
};
}  // namespace

// The port is returned unopened, and the caller owns it.
IMidiPort* ListenPartCreateMidiPort(const MidiNoteSink& sink)
{
    return new CAlsaMidiPort(sink);
}
