#pragma once
// A WAV file read as one channel of float samples: PCM of 8, 16, 24 or 32
// bits or 32-bit float, 1 to 32 channels (mixed down), at a rate a
// recording can have (8 kHz to 384 kHz). The header is read and checked
// first, then the samples a block at a time, so that a take of any length
// is heard with the memory of one block, and a header that lies about the
// take is refused before anything is set up for it.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

class CWavReader {
public:
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 384000;
    static constexpr int kMaxChannels = 32;

    CWavReader();
    ~CWavReader();
    CWavReader(const CWavReader&) = delete;
    CWavReader& operator=(const CWavReader&) = delete;

    // Opens a regular file (never a device, a pipe or a folder, which could
    // be endless or never answer) and reads its header. False with *pWhy
    // set when it cannot be read or is not such a WAV.
    bool Open(const QString& path, QString* pWhy);
    // The same over the file's bytes.
    bool Open(const QByteArray& bytes, QString* pWhy);

    int Rate() const { return m_nRate; }
    // Up to nFrames more samples into *pSamples (replacing what it held);
    // false at the end of the samples or on a read error (then *pWhy says
    // why; at the end it is left empty).
    bool Read(std::vector<float>* pSamples, int nFrames, QString* pWhy);

private:
    bool ReadHeader(QString* pWhy);

    std::unique_ptr<QIODevice> m_pDevice;
    int m_nRate = 0;
    int m_nChannels = 0;
    int m_nBits = 0;
    bool m_bFloat = false;
    qint64 m_nDataLeft = 0;  // bytes of samples not yet read
    QByteArray m_buffer;
};

struct WavAudio {
    int nRate = 0;
    std::vector<float> samples;
};

// A whole WAV held in memory, read as above: false with *pWhy set when it
// is not such a WAV.
bool ParseWav(const QByteArray& bytes, WavAudio& audio, QString* pWhy);
// A whole WAV file held in memory, for short recordings (a note, a strum):
// a regular file only, its header checked before its samples are read.
bool ReadWavFile(const QString& path, WavAudio& audio, QString* pWhy);
