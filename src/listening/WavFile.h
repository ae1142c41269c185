#pragma once
// A WAV file read as one channel of float samples: PCM of 8, 16, 24 or 32
// bits or 32-bit float, any number of channels (mixed down), any rate.
#include <QString>
#include <vector>

struct WavAudio {
    int nRate = 0;
    std::vector<float> samples;
};

// False with *pWhy set when the file cannot be read or is not such a WAV.
bool ReadWavFile(const QString& path, WavAudio& audio, QString* pWhy);
// The same from the file's bytes.
bool ParseWav(const QByteArray& bytes, WavAudio& audio, QString* pWhy);
