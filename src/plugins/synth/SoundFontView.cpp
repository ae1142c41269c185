/*
 * Parses a SoundFont's RIFF structure, builds a smaller preset list in memory and serves the
 * result as one seekable stream of bytes. MakeSoundFontView walks the file's lists, ReadParts
 * splits the preset data into record tables, and two Level objects check and copy the presets and
 * the instruments they name. The new instrument numbers must be settled before the presets are
 * copied, since the copied generators carry them. CSoundFontViewFile then joins the header, a span
 * of the file and the rewritten list as they are read.
 */
#include "playback/SoundFontView.h"

#include <QtEndian>
#include <array>
#include <map>
#include <vector>

namespace {
// The preset data's nine parts in the order a SoundFont has them, with the
// size of one record of each.
struct Part {
    const char* id;
    // Every size here is even, so a part of whole records needs no pad byte and ReadParts can step
    // by 8 + n.
    int nRecord;
};
constexpr std::array<Part, 9> kParts{{{"phdr", 38},
                                      {"pbag", 4},
                                      {"pmod", 10},
                                      {"pgen", 4},
                                      {"inst", 22},
                                      {"ibag", 4},
                                      {"imod", 10},
                                      {"igen", 4},
                                      {"shdr", 46}}};
// The generator that names a preset zone's instrument.
constexpr quint16 kGenInstrument = 41;

quint16 U16(const QByteArray& a, qsizetype nAt)
{
    return qFromLittleEndian<quint16>(a.constData() + nAt);
}
quint32 U32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}
void PutU16(QByteArray& a, qsizetype nAt, quint16 n)
{
    qToLittleEndian<quint16>(n, a.data() + nAt);
}
QByteArray U16Pair(qsizetype a, qsizetype b)
{
    QByteArray r(4, '\0');
    PutU16(r, 0, quint16(a));
    PutU16(r, 2, quint16(b));
    return r;
}

// One part's records; the last is the terminal record.
struct Records {
    QByteArray bytes;
    int nSize = 1;
    // At least 1 after ReadParts, so Count() - 1 is the terminal record.
    qsizetype Count() const { return bytes.size() / nSize; }
    QByteArray At(qsizetype i) const { return bytes.mid(i * nSize, nSize); }
    quint16 Index(qsizetype i, int nOffset) const { return U16(bytes, i * nSize + nOffset); }
};

// Headers (presets or instruments) with their zones, each zone with its
// generators and modulators: the chosen headers copied with their zones,
// the indexes renumbered. remap, when given, renames a generator's amount.
struct Level {
    Records headers, bags, mods, gens;
    int nBagAt = 0;  // where a header holds its first zone's index

    // Zones and their generators are ranges from one record's index to the next one's, so indexes
    // may not fall and the terminal ones must lie inside the next table. Copy() reads without
    // bounds checks on the strength of this: header indexes 0, 2, 5 need at least 6 bags, as zone
    // 4 ends where bag 5 says.
    bool Consistent() const
    {
        for (qsizetype i = 0; i + 1 < headers.Count(); ++i)
            if (headers.Index(i, nBagAt) > headers.Index(i + 1, nBagAt))
                return false;
        for (qsizetype b = 0; b + 1 < bags.Count(); ++b)
            if (bags.Index(b, 0) > bags.Index(b + 1, 0) || bags.Index(b, 2) > bags.Index(b + 1, 2))
                return false;
        return headers.Index(headers.Count() - 1, nBagAt) < bags.Count() &&
               bags.Index(bags.Count() - 1, 0) < gens.Count() && bags.Index(bags.Count() - 1, 2) < mods.Count();
    }
    // kept holds header numbers in ascending order, without the terminal one. Each new index is
    // the count of records written so far: with header indexes 0, 2, 5 and kept = {1}, zones 2 to
    // 4 are copied, the header gets 0 and the terminal header 3.
    std::array<QByteArray, 4> Copy(const std::vector<qsizetype>& kept,
                                   const std::function<void(QByteArray&)>& remap = {}) const
    {
        std::array<QByteArray, 4> out;  // headers, bags, mods, gens
        const auto copyZones = [&](qsizetype nFrom, qsizetype nTo) {
            for (qsizetype b = nFrom; b < nTo; ++b) {
                // Written before the zone's generators and modulators are added, so that the pair
                // points at where they will begin.
                out[1] += U16Pair(out[3].size() / 4, out[2].size() / 10);
                for (qsizetype g = bags.Index(b, 0); g < bags.Index(b + 1, 0); ++g) {
                    QByteArray gen = gens.At(g);
                    if (remap)
                        remap(gen);
                    out[3] += gen;
                }
                for (qsizetype m = bags.Index(b, 2); m < bags.Index(b + 1, 2); ++m)
                    out[2] += mods.At(m);
            }
        };
        for (const qsizetype i : kept) {
            QByteArray header = headers.At(i);
            PutU16(header, nBagAt, quint16(out[1].size() / 4));
            out[0] += header;
            copyZones(headers.Index(i, nBagAt), headers.Index(i + 1, nBagAt));
        }
        // The terminal records.
        QByteArray end = headers.At(headers.Count() - 1);
        // These indexes mark the end of the last header's zones and of the last zone's records.
        PutU16(end, nBagAt, quint16(out[1].size() / 4));
        out[0] += end;
        out[1] += U16Pair(out[3].size() / 4, out[2].size() / 10);
        out[2] += mods.At(mods.Count() - 1);
        out[3] += gens.At(gens.Count() - 1);
        return out;
    }
};

QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray r(id, 4);
    r.resize(8);
    qToLittleEndian<quint32>(quint32(body.size()), r.data() + 4);
    return r + body;
}

// The nine parts of the preset data, each a whole number of records, at
// least the terminal one.
std::optional<std::map<QByteArray, Records>> ReadParts(const QByteArray& list)
{
    std::map<QByteArray, Records> parts;
    qsizetype nAt = 4;  // past "pdta"
    for (const Part& part : kParts) {
        if (nAt + 8 > list.size() || list.mid(nAt, 4) != part.id)
            return std::nullopt;
        const qsizetype n = U32(list.constData() + nAt + 4);
        // A size running past the list must be refused here, as mid() would quietly return fewer
        // bytes.
        if (n > list.size() - nAt - 8 || n % part.nRecord != 0 || n < part.nRecord)
            return std::nullopt;
        parts[part.id] = {list.mid(nAt + 8, n), part.nRecord};
        nAt += 8 + n;
    }
    return parts;
}
}  // namespace

// When bKeep chooses no preset a view still results, with nPresets 0 and just the terminal records
// in its preset and instrument tables.
std::optional<SoundFontView> MakeSoundFontView(const QString& strPath, const PresetFilter& bKeep)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "sfbk")
        return std::nullopt;
    // The lists of the file; the preset data must be the last.
    qint64 nAt = 12, nPresetsAt = -1, nLastAt = -1;
    QByteArray list;
    while (nAt + 12 <= file.size()) {
        nLastAt = nAt;
        file.seek(nAt);
        const QByteArray head = file.read(12);
        const qint64 n = U32(head.constData() + 4);
        if (head.size() != 12 || n < 4 || nAt + 8 + n > file.size())
            return std::nullopt;
        if (head.mid(8, 4) == "pdta") {
            nPresetsAt = nAt;
            list = head.mid(8) + file.read(n - 4);
        }
        // An odd-sized chunk has a pad byte that its size leaves out: n = 5 moves nAt by 14.
        nAt += 8 + n + (n & 1);
    }
    // The view ends with the rewritten list, so a list after the preset data would be lost. One
    // stray byte at the end is let through.
    if (nPresetsAt < 0 || nPresetsAt != nLastAt || nAt < file.size() - 1 || list.size() < 4)
        return std::nullopt;
    const auto parts = ReadParts(list);
    if (!parts)
        return std::nullopt;
    const auto& p = *parts;
    const Level presets{p.at("phdr"), p.at("pbag"), p.at("pmod"), p.at("pgen"), 24};
    const Level instruments{p.at("inst"), p.at("ibag"), p.at("imod"), p.at("igen"), 20};
    if (!presets.Consistent() || !instruments.Consistent())
        return std::nullopt;
    // The presets chosen, and the instruments their zones name, in the
    // file's order.
    std::vector<qsizetype> kept;
    // Old number to new, sorted by the old: zones naming 7, 2 and 7 again leave 2 and 7, which
    // become 0 and 1 below.
    std::map<quint16, quint16> instrumentOf;
    for (qsizetype i = 0; i + 1 < presets.headers.Count(); ++i) {
        if (!bKeep(presets.headers.Index(i, 22), presets.headers.Index(i, 20)))
            continue;
        kept.push_back(i);
        for (qsizetype g = presets.bags.Index(presets.headers.Index(i, 24), 0);
             g < presets.bags.Index(presets.headers.Index(i + 1, 24), 0); ++g)
            if (presets.gens.Index(g, 0) == kGenInstrument)
                instrumentOf[presets.gens.Index(g, 2)] = 0;
    }
    std::vector<qsizetype> keptInstruments;
    for (auto& [nOld, nNew] : instrumentOf) {
        // The last header is the terminal one and no instrument: with 3 headers, 0 and 1 are valid
        // and 2 is refused.
        if (nOld + 1 >= instruments.headers.Count())
            return std::nullopt;
        nNew = quint16(keptInstruments.size());
        keptInstruments.push_back(nOld);
    }
    // at() finds each number, because the loop above went over the same generators that Copy()
    // takes.
    const auto presetData = presets.Copy(kept, [&](QByteArray& gen) {
        if (U16(gen, 0) == kGenInstrument)
            PutU16(gen, 2, instrumentOf.at(U16(gen, 2)));
    });
    const auto instrumentData = instruments.Copy(keptInstruments);
    QByteArray body("pdta");
    for (size_t i = 0; i < 4; ++i)
        body += Chunk(kParts[i].id, presetData[i]);
    for (size_t i = 0; i < 4; ++i)
        body += Chunk(kParts[4 + i].id, instrumentData[i]);
    // The sample headers go in whole: the copied instrument generators are not remapped and still
    // use the old sample numbers.
    body += Chunk("shdr", p.at("shdr").bytes);

    SoundFontView view;
    view.presets = Chunk("LIST", body);
    view.nKeptFrom = 12;
    view.nKeptTo = nPresetsAt;
    view.header = riff;
    // A RIFF length leaves out its first 8 bytes: 12 header bytes, 988 kept and 300 rewritten make
    // a Size() of 1300 and a length of 1292.
    qToLittleEndian<quint32>(quint32(view.Size() - 8), view.header.data() + 4);
    view.nPresets = int(kept.size());
    return view;
}

// The view holds offsets into the file, so strPath must name the file it was made from, with its
// contents unchanged.
CSoundFontViewFile::CSoundFontViewFile(const QString& strPath, SoundFontView view)
    : m_file(strPath), m_view(std::move(view))
{
    // Samples are read in one piece each, where the synthesiser seeks.
    m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool CSoundFontViewFile::Seek(qint64 nPos)
{
    if (nPos < 0 || nPos > Size())
        return false;
    m_nPos = nPos;
    return true;
}

// A request past the end is refused before a byte is copied. Otherwise each turn of the loop
// serves what lies in one range: with a 12-byte header and kept bytes up to 1000, 20 bytes at
// position 5 come as 7 from the header and 13 from the file at offset 12.
bool CSoundFontViewFile::Read(char* pBuf, qint64 nCount)
{
    if (nCount < 0 || m_nPos + nCount > Size())
        return false;
    const qint64 nHeader = m_view.header.size();
    const qint64 nKeptEnd = nHeader + (m_view.nKeptTo - m_view.nKeptFrom);
    while (nCount > 0) {
        qint64 n = 0;
        if (m_nPos < nHeader) {
            n = std::min(nCount, nHeader - m_nPos);
            std::copy_n(m_view.header.constData() + m_nPos, n, pBuf);
        } else if (m_nPos < nKeptEnd) {
            n = std::min(nCount, nKeptEnd - m_nPos);
            if (!m_file.seek(m_view.nKeptFrom + (m_nPos - nHeader)) || m_file.read(pBuf, n) != n)
                return false;
        } else {
            n = nCount;
            std::copy_n(m_view.presets.constData() + (m_nPos - nKeptEnd), n, pBuf);
        }
        pBuf += n;
        m_nPos += n;
        nCount -= n;
    }
    return true;
}
