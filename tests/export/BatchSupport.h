/*
 * Starts the program as a separate process and decodes the MIDI files it writes, so that tests can
 * compare plain numbers. RunModora waits for the end and hands back status and output. ParseMidi
 * walks the single track event by event and fills a MidiFile as it goes, setting bValid only at
 * the very end. A result without bValid may therefore be partly filled.
 */
#pragma once
// Running the built program as a user would, and reading a Standard MIDI
// File back.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace batchtest {

struct RunResult {
    int nStatus = -1;
    QString out;
    QString err;
};

// An empty workDir keeps the caller's folder. A crash is reported as status -1, apart from the
// program's own exit codes.
inline RunResult RunModora(const QStringList& args, const QString& workDir = QString())
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(MODORA_BINARY), args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

struct MidiNote {
    int nOnTick;
    int nOffTick;
    int nNote;
    int nVelocity;
    int nChannel = 0;  // 0 is channel 1
    bool operator==(const MidiNote&) const = default;
};

struct MidiFile {
    int nFormat = -1;
    int nTracks = 0;
    int nDivision = 0;
    int nTempo = 0;    // microseconds per quarter, the last one set
    std::vector<std::pair<int, int>> tempos;  // tick and microseconds per quarter
    int nProgram = -1;
    int nChannelMask = 0;  // bit c set: an event on channel c + 1
    std::vector<MidiNote> notes;
    bool bEndOfTrack = false;
    bool bValid = false;
};

// The caller makes sure that n bytes, at most four, are there. The bytes 01 E0 give 1 * 256 + 224
// = 480.
inline std::uint32_t BigEndian(const QByteArray& b, int at, int n)
{
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | std::uint8_t(b[at + i]);
    return v;
}

// Reads a format-0 file: its header, tempo, program change and notes.
inline MidiFile ParseMidi(const QByteArray& b)
{
    MidiFile m;
    if (b.size() < 22 || !b.startsWith("MThd") || b.mid(14, 4) != "MTrk")
        return m;
    m.nFormat = int(BigEndian(b, 8, 2));
    m.nTracks = int(BigEndian(b, 10, 2));
    m.nDivision = int(BigEndian(b, 12, 2));
    // The track data starts at 22, after the 14-byte header and the 8-byte track header. It must
    // fill the rest of the file, so a second track is refused.
    const int end = 22 + int(BigEndian(b, 18, 4));
    if (end != b.size())
        return m;
    int at = 22;
    int tick = 0;
    std::vector<MidiNote> open;
    while (at < end && !m.bEndOfTrack) {
        // Delta times hold seven bits a byte, with the top bit set on all but the last: 83 60
        // gives 3 * 128 + 96 = 480.
        int delta = 0;
        std::uint8_t c = 0;
        do {
            c = std::uint8_t(b[at++]);
            delta = delta << 7 | (c & 0x7F);
        } while (c & 0x80);
        tick += delta;
        const std::uint8_t status = std::uint8_t(b[at++]);
        if (status == 0xFF) {
            const std::uint8_t type = std::uint8_t(b[at++]);
            const int len = std::uint8_t(b[at++]);
            if (type == 0x51 && len == 3) {
                m.nTempo = int(BigEndian(b, at, 3));
                m.tempos.emplace_back(tick, m.nTempo);
            }
            m.bEndOfTrack = type == 0x2F;
            at += len;
            continue;
        }
        m.nChannelMask |= 1 << (status & 0x0F);
        if ((status & 0xF0) == 0xC0) {
            m.nProgram = std::uint8_t(b[at++]);
        } else if ((status & 0xF0) == 0x90) {
            open.push_back({tick, -1, std::uint8_t(b[at]), std::uint8_t(b[at + 1]), status & 0x0F});
            at += 2;
        } else if ((status & 0xF0) == 0x80) {
            // The oldest open note of that pitch and channel is closed, so notes are listed in the
            // order they end. Erasing waits until after the loop, since it would invalidate the
            // loop's iterators.
            for (MidiNote& n : open)
                if (n.nNote == std::uint8_t(b[at]) && n.nChannel == (status & 0x0F) && n.nOffTick < 0) {
                    n.nOffTick = tick;
                    m.notes.push_back(n);
                    break;
                }
            std::erase_if(open, [](const MidiNote& n) { return n.nOffTick >= 0; });
            at += 2;
        } else {
            return m;
        }
    }
    m.bValid = m.bEndOfTrack && at == end && open.empty();
    return m;
}

}  // namespace batchtest
