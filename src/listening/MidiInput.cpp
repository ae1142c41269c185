#include "listening/MidiInput.h"

#include <alsa/asoundlib.h>

#include <QCoreApplication>
#include <QSocketNotifier>

std::vector<MidiNoteEvent> CMidiByteParser::Feed(std::span<const std::uint8_t> bytes)
{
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
            m_nData = 0;
            continue;
        }
        if (m_bSysEx || m_status == 0)
            continue;
        const std::uint8_t kind = m_status & 0xF0;
        const int nNeeded = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        m_data[m_nData++] = b;
        if (m_nData < nNeeded)
            continue;
        m_nData = 0;
        if (kind == 0x90 || kind == 0x80)
            events.push_back({m_data[0], kind == 0x80 ? 0 : m_data[1], m_status & 0x0F});
    }
    return events;
}

static snd_seq_t* Seq(void* p)
{
    return static_cast<snd_seq_t*>(p);
}

CMidiInput::CMidiInput(QObject* pParent) : QObject(pParent) {}

CMidiInput::~CMidiInput()
{
    for (QSocketNotifier* n : m_notifiers)
        delete n;
    if (m_pSeq)
        snd_seq_close(Seq(m_pSeq));
}

bool CMidiInput::Open(QString* pWhy)
{
    if (m_pSeq)
        return true;
    snd_seq_t* seq = nullptr;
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
        connect(n, &QSocketNotifier::activated, this, &CMidiInput::Read);
        m_notifiers.push_back(n);
    }
    return true;
}

QStringList CMidiInput::Ports() const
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
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(Seq(m_pSeq), port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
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

bool CMidiInput::Connect(const QString& port)
{
    if (!m_pSeq)
        return false;
    snd_seq_addr_t addr;
    if (snd_seq_parse_address(Seq(m_pSeq), &addr, port.section(QLatin1Char(' '), 0, 0).toLocal8Bit().constData()) < 0)
        return false;
    return snd_seq_connect_from(Seq(m_pSeq), m_nPort, addr.client, addr.port) >= 0;
}

void CMidiInput::Read()
{
    snd_seq_event_t* ev = nullptr;
    while (m_pSeq && snd_seq_event_input(Seq(m_pSeq), &ev) >= 0 && ev) {
        if (ev->type == SND_SEQ_EVENT_NOTEON || ev->type == SND_SEQ_EVENT_NOTEOFF)
            emit noteEvent({ev->data.note.note, ev->type == SND_SEQ_EVENT_NOTEOFF ? 0 : ev->data.note.velocity,
                            ev->data.note.channel});
    }
}
