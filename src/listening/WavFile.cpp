/*
 * Turns a RIFF/WAVE stream into mono float samples, from a file or from bytes in memory. Both ways
 * of opening end in one device behind a shared header pass, which walks the chunks, keeps the
 * format fields in the reader and stops at the sample data. Reading then continues from that
 * device position, counting down the bytes left, so it gives samples only after a successful open
 * and the device must not be moved in between. Errors travel as a false result with a translated
 * or system text in an optional string.
 */
#include "listening/WavFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SafeFile.h"

namespace {
// Chunks before the samples: a WAV has a handful; more is no recording.
constexpr int kMaxChunksBefore = 1000;
// The part of the format chunk that is read; the rest is skipped.
constexpr qint64 kFormatBytes = 40;

std::uint32_t Le32(const char* p)
{
    // Each byte goes through uint8_t first, as a plain char may be signed and 0xAC would smear
    // ones over the higher bits. The bytes 44 AC 00 00 give 68 + 172 * 256 = 44100.
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
           std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

std::uint16_t Le16(const char* p)
{
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

// The result is false in every case, so a caller can report and return in one statement; where a
// descriptor is expected, a comma expression turns it into -1.
bool Fail(QString* pWhy, const QString& why)
{
    if (pWhy)
        *pWhy = why;
    return false;
}

// The context must stay the same as in the QT_TRANSLATE_NOOP marks, or the lookup misses the
// translation.
QString Text(const char* text)
{
    return QCoreApplication::translate("WavFile", text);
}

// PCM is scaled by its negative full scale, so it lies from -1 to just under 1; float samples pass
// as they are, even beyond that range.
float Sample(const char* p, int nBits, bool bFloat)
{
    if (bFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (nBits) {
    // Eight-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    case 8: return (float(std::uint8_t(p[0])) - 128.f) / 128.f;
    case 16: return float(std::int16_t(Le16(p))) / 32768.f;
    case 24: {
        // The three bytes fill the top of the word so that their sign bit becomes its sign bit.
        // The low byte is zero, so dividing by 256 is exact: FF FF FF becomes -256, then -1.
        std::int32_t v = std::int32_t(std::uint32_t(std::uint8_t(p[0])) << 8 | std::uint32_t(std::uint8_t(p[1])) << 16 |
                                      std::uint32_t(std::uint8_t(p[2])) << 24);
        return float(v / 256) / 8388608.f;
    }
    default: return float(std::int32_t(Le32(p))) / 2147483648.f;
    }
}

// A regular file opened for reading, or -1 with *pWhy set. The path is
// looked at first so that a device is never opened, and the opened
// descriptor again, as the path may change between.
int OpenRegular(const QString& path, QString* pWhy)
{
    const QByteArray name = LocalPathBytes(path);
    const QString notRegular = Text(QT_TRANSLATE_NOOP("WavFile", "not a WAV file but a folder or a device"));
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return Fail(pWhy, qt_error_string(errno)), -1;
    if (!S_ISREG(st.st_mode))
        return Fail(pWhy, notRegular), -1;
    // Without O_NONBLOCK the open could wait for a writer, should the path have become a pipe
    // since the check.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(pWhy, qt_error_string(errno)), -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return Fail(pWhy, S_ISREG(st.st_mode) ? qt_error_string(error) : notRegular), -1;
    }
    return fd;
}
}  // namespace

CWavReader::CWavReader() = default;
CWavReader::~CWavReader() = default;

bool CWavReader::Open(const QString& path, QString* pWhy)
{
    const int fd = OpenRegular(path, pWhy);
    if (fd < 0)
        return false;
    auto file = std::make_unique<QFile>();
    // Once this succeeds the QFile owns the descriptor and closes it; until then it must be closed
    // here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Fail(pWhy, file->errorString());
    }
    m_pDevice = std::move(file);
    return ReadHeader(pWhy);
}

bool CWavReader::Open(const QByteArray& bytes, QString* pWhy)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_pDevice = std::move(buffer);
    return ReadHeader(pWhy);
}

// The chunks up to the samples: the format read and checked, every other
// chunk skipped; the reader is left at the first sample.
bool CWavReader::ReadHeader(QString* pWhy)
{
    QIODevice& d = *m_pDevice;
    const QByteArray riff = d.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return Fail(pWhy, Text(QT_TRANSLATE_NOOP("WavFile", "not a WAV file")));
    int nFormat = 0;
    std::uint32_t nRate = 0;
    for (int nChunk = 0; nChunk < kMaxChunksBefore; ++nChunk) {
        const QByteArray head = d.read(8);
        if (head.size() < 8)
            break;
        const std::uint32_t nSize = Le32(head.constData() + 4);
        const qint64 nBody = d.pos();
        // A size larger than what remains is cut to it, so a data chunk claiming 4 GB in a 1 MB
        // file yields just the bytes present.
        const qint64 nAvail = std::min<qint64>(nSize, d.size() - nBody);
        if (head.startsWith("fmt ") && nAvail >= 16) {
            const QByteArray fmt = d.read(std::min(nAvail, kFormatBytes));
            const char* p = fmt.constData();
            nFormat = Le16(p);
            m_nChannels = Le16(p + 2);
            nRate = Le32(p + 4);
            m_nBits = Le16(p + 14);
            if (nFormat == 0xFFFE && fmt.size() >= 26)  // extensible: the sub-format's first two bytes
                nFormat = Le16(p + 24);
        } else if (head.startsWith("data")) {
            // A data chunk met before any usable format chunk finds nFormat still 0 and is refused
            // here.
            m_bFloat = nFormat == 3;
            if (!((nFormat == 1 && (m_nBits == 8 || m_nBits == 16 || m_nBits == 24 || m_nBits == 32)) ||
                  (m_bFloat && m_nBits == 32)) || m_nChannels <= 0)
                return Fail(pWhy, Text(QT_TRANSLATE_NOOP("WavFile", "not a WAV file of PCM or float samples")));
            if (m_nChannels > kMaxChannels)
                return Fail(pWhy, Text(QT_TRANSLATE_NOOP("WavFile", "%1 channels: a recording has 1 to %2"))
                                      .arg(m_nChannels)
                                      .arg(kMaxChannels));
            // Compared unsigned, before the narrowing to int, where a rate above 2^31 would turn
            // negative.
            if (nRate < std::uint32_t(kMinRate) || nRate > std::uint32_t(kMaxRate))
                return Fail(pWhy, Text(QT_TRANSLATE_NOOP(
                                      "WavFile", "the sample rate of %1 Hz is not one a recording has (%2 to %3 Hz)"))
                                      .arg(nRate)
                                      .arg(kMinRate)
                                      .arg(kMaxRate));
            m_nRate = int(nRate);
            m_nDataLeft = nAvail;
            return true;
        }
        // Counted from the body's start, so it does not matter how much of the chunk was read.
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        if (!d.seek(nBody + qint64(nSize) + (nSize & 1)))
            break;
    }
    return Fail(pWhy, Text(QT_TRANSLATE_NOOP("WavFile", "not a WAV file: no sound data")));
}

bool CWavReader::Read(std::vector<float>* pSamples, int nFrames, QString* pWhy)
{
    pSamples->clear();
    if (pWhy)
        pWhy->clear();
    const int nSampleBytes = m_nBits / 8;
    const int nFrameBytes = m_nChannels * nSampleBytes;
    // Stereo 16-bit has 4 bytes a frame, so 4096 frames ask for 16384 bytes. Fewer bytes than one
    // frame count as the end, which also covers a reader never opened.
    const qint64 nWant = std::min(m_nDataLeft, qint64(nFrames) * nFrameBytes);
    if (!m_pDevice || nWant < nFrameBytes)
        return false;
    m_buffer.resize(qsizetype(nWant));
    const qint64 nGot = m_pDevice->read(m_buffer.data(), nWant);
    if (nGot < 0)
        return Fail(pWhy, m_pDevice->errorString());
    // A file shorter than its header says ends where it ends.
    m_nDataLeft = nGot < nWant ? 0 : m_nDataLeft - nGot;
    // Whole frames only; the bytes of a frame cut short are dropped.
    const qint64 nGotFrames = nGot / nFrameBytes;
    pSamples->resize(std::size_t(nGotFrames));
    const char* p = m_buffer.constData();
    for (qint64 f = 0; f < nGotFrames; ++f) {
        // The channels' mean rather than their sum, so mixed PCM stays in range: 0.5 and -0.5 give
        // 0.
        float sum = 0.f;
        for (int c = 0; c < m_nChannels; ++c)
            sum += Sample(p + f * nFrameBytes + c * nSampleBytes, m_nBits, m_bFloat);
        (*pSamples)[std::size_t(f)] = sum / float(m_nChannels);
    }
    return nGotFrames > 0;
}

namespace {
bool ReadWhole(CWavReader& reader, WavAudio& audio, QString* pWhy)
{
    audio.nRate = reader.Rate();
    audio.samples.clear();
    std::vector<float> block;
    // Read gives false both at the end and on an error, and clears *pWhy at each call, so a text
    // left there after the loop marks an error. A data chunk of no bytes succeeds with no samples.
    while (reader.Read(&block, 4096, pWhy))
        audio.samples.insert(audio.samples.end(), block.begin(), block.end());
    return pWhy == nullptr || pWhy->isEmpty();
}
}  // namespace

bool ParseWav(const QByteArray& bytes, WavAudio& audio, QString* pWhy)
{
    CWavReader reader;
    // When the header is refused, audio keeps what it held; a read error later leaves the samples
    // gathered so far in it.
    return reader.Open(bytes, pWhy) && ReadWhole(reader, audio, pWhy);
}

bool ReadWavFile(const QString& path, WavAudio& audio, QString* pWhy)
{
    CWavReader reader;
    return reader.Open(path, pWhy) && ReadWhole(reader, audio, pWhy);
}
