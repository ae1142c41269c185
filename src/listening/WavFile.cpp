/*
 * Turns the bytes of a WAV file into mono float samples. ReadWavFile loads the whole file and
 * hands it to ParseWav, which walks the chunks, keeps the format fields and decodes the first data
 * chunk it meets, so the format chunk has to come before it. The audio is written only once the
 * format is accepted; a failure leaves it as it was.
 */
#include "listening/WavFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstring>

namespace {
std::uint32_t Le32(const char* p)
{
    // Each byte goes through uint8_t first: where char is signed, a byte such as 0x80 would
    // otherwise extend its sign over the higher bytes.
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
           std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

std::uint16_t Le16(const char* p)
{
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

bool Fail(QString* pWhy, const char* why)
{
    if (pWhy)
        *pWhy = QCoreApplication::translate("WavFile", why);
    return false;
}

float Sample(const char* p, int nBits, bool bFloat)
{
    if (bFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (nBits) {
    case 8: return (float(std::uint8_t(p[0])) - 128.f) / 128.f;
    case 16: return float(std::int16_t(Le16(p))) / 32768.f;
    case 24: {
        // The three bytes fill the top of the word, so the sample's sign bit becomes the word's;
        // dividing by 256 is then exact. FF FF FF gives -256, then -1.
        std::int32_t v = std::int32_t(std::uint32_t(std::uint8_t(p[0])) << 8 | std::uint32_t(std::uint8_t(p[1])) << 16 |
                                      std::uint32_t(std::uint8_t(p[2])) << 24);
        return float(v / 256) / 8388608.f;
    }
    default: return float(std::int32_t(Le32(p))) / 2147483648.f;
    }
}
}  // namespace

bool ParseWav(const QByteArray& bytes, WavAudio& audio, QString* pWhy)
{
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return Fail(pWhy, "not a WAV file");
    int nChannels = 0, nBits = 0, nFormat = 0, nRate = 0;
    qsizetype pos = 12;
    while (pos + 8 <= n) {
        const std::uint32_t nSize = Le32(p + pos + 4);
        const qsizetype nBody = pos + 8;
        // A chunk that claims more bytes than the file holds is cut to what is there, so a
        // truncated recording still yields its whole frames.
        const qsizetype nAvail = std::min<qsizetype>(qsizetype(nSize), n - nBody);
        if (std::memcmp(p + pos, "fmt ", 4) == 0 && nAvail >= 16) {
            nFormat = Le16(p + nBody);
            nChannels = Le16(p + nBody + 2);
            nRate = int(Le32(p + nBody + 4));
            nBits = Le16(p + nBody + 14);
            if (nFormat == 0xFFFE && nAvail >= 26)  // extensible: the sub-format's first two bytes
                nFormat = Le16(p + nBody + 24);
        } else if (std::memcmp(p + pos, "data", 4) == 0) {
            const bool bFloat = nFormat == 3;
            // Also catches a data chunk with no format before it, as the channels are still 0, and
            // keeps the frame size below from being zero.
            if (nChannels <= 0 || nRate <= 0 || !((nFormat == 1 && (nBits == 8 || nBits == 16 || nBits == 24 ||
                                                                    nBits == 32)) || (bFloat && nBits == 32)))
                return Fail(pWhy, "not a WAV file of PCM or float samples");
            const int nFrameBytes = nChannels * nBits / 8;
            const qsizetype nFrames = nAvail / nFrameBytes;
            audio.nRate = nRate;
            audio.samples.resize(std::size_t(nFrames));
            for (qsizetype f = 0; f < nFrames; ++f) {
                float sum = 0.f;
                for (int c = 0; c < nChannels; ++c)
                    sum += Sample(p + nBody + f * nFrameBytes + c * nBits / 8, nBits, bFloat);
                audio.samples[std::size_t(f)] = sum / float(nChannels);
            }
            return true;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        pos = nBody + qsizetype(nSize) + (nSize & 1);
    }
    return Fail(pWhy, "not a WAV file: no sound data");
}

bool ReadWavFile(const QString& path, WavAudio& audio, QString* pWhy)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (pWhy)
            *pWhy = file.errorString();
        return false;
    }
    return ParseWav(file.readAll(), audio, pWhy);
}
