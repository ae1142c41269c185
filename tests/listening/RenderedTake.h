#pragma once
// Takes to listen to: a MIDI file written here, rendered offline by the
// FluidSynth program with the General MIDI SoundFont, white noise added at
// a level under the take's own. One tick of the file is one millisecond.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

struct TakeNote {
    int nMidi;
    double tMs;    // onset from the start of the file
    double durMs;
};

inline const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

inline bool CanRenderTakes(QString* pWhy)
{
    if (!QFile::exists(QString::fromLatin1(kSoundFont))) {
        *pWhy = QStringLiteral("no FluidR3_GM.sf2 (fluid-soundfont-gm) on this machine");
        return false;
    }
    QProcess p;
    p.start(QStringLiteral("fluidsynth"), {QStringLiteral("--version")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        *pWhy = QStringLiteral("the fluidsynth program does not run here");
        return false;
    }
    return true;
}

inline void PutVarLen(QByteArray& out, std::uint32_t v)
{
    std::uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7)
        bytes[n++] = std::uint8_t(0x80 | (v & 0x7F));
    while (n)
        out += char(bytes[--n]);
}

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// Format 0, 1000 ticks a quarter at 60 quarters a minute: a tick is 1 ms.
// nBendCents detunes the whole take (the default bend range, 2 semitones).
// nChannel 9 plays General MIDI percussion (the program's clicks, key 37).
inline QByteArray TakeMidi(const std::vector<TakeNote>& notes, int nProgram, int nBendCents, int nChannel = 0)
{
    struct Event {
        std::uint32_t t;
        int order;
        QByteArray bytes;
    };
    std::vector<Event> events;
    const int bend = std::clamp(8192 + nBendCents * 8192 / 200, 0, 16383);
    events.push_back({0, 0, QByteArray("\xFF\x51\x03\x0F\x42\x40", 6)});
    events.push_back({0, 1, Bytes({0xC0 | nChannel, nProgram})});
    events.push_back({0, 2, Bytes({0xE0 | nChannel, bend & 0x7F, bend >> 7})});
    for (const TakeNote& n : notes) {
        events.push_back({std::uint32_t(std::lround(n.tMs)), 4, Bytes({0x90 | nChannel, n.nMidi, 100})});
        events.push_back(
            {std::uint32_t(std::lround(n.tMs + n.durMs)), 3, Bytes({0x80 | nChannel, n.nMidi, 0})});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.t != b.t ? a.t < b.t : a.order < b.order; });
    QByteArray track;
    std::uint32_t now = 0;
    for (const Event& e : events) {
        PutVarLen(track, e.t - now);
        now = e.t;
        track += e.bytes;
    }
    PutVarLen(track, 1000);
    track += QByteArray("\xFF\x2F\x00", 3);
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\x03\xE8", 14);
    file += "MTrk";
    for (int s = 24; s >= 0; s -= 8)
        file += char((track.size() >> s) & 0xFF);
    return file + track;
}

// Renders mid to out (type "wav" or "raw": signed 16-bit stereo); false on
// failure.
inline bool RenderTake(const QString& mid, const QString& out, const char* type = "raw")
{
    QProcess p;
    p.start(QStringLiteral("fluidsynth"),
            {QStringLiteral("-ni"), QStringLiteral("-g"), QStringLiteral("0.5"), QStringLiteral("-r"),
             QStringLiteral("44100"), QStringLiteral("-T"), QString::fromLatin1(type), QStringLiteral("-O"),
             QStringLiteral("s16"), QStringLiteral("-F"), out, QString::fromLatin1(kSoundFont), mid});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           QFile::exists(out);
}

// A raw render, mixed to mono floats.
inline std::vector<float> ReadRawStereo(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    std::vector<float> mono(std::size_t(bytes.size() / 4));
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const auto l = std::int16_t(p[4 * i] | p[4 * i + 1] << 8);
        const auto r = std::int16_t(p[4 * i + 2] | p[4 * i + 3] << 8);
        mono[i] = float(l + r) / 65536.f;
    }
    return mono;
}

// White noise dbBelow decibels under the take's RMS (over its sounding part).
inline void AddWhiteNoise(std::vector<float>& take, double dbBelow, unsigned seed)
{
    double sum = 0;
    std::size_t n = 0;
    for (float s : take)
        if (std::abs(s) > 1e-4f) {
            sum += double(s) * s;
            ++n;
        }
    const double rms = n ? std::sqrt(sum / double(n)) : 0.0;
    const double noiseRms = rms * std::pow(10.0, -dbBelow / 20.0);
    std::mt19937 gen(seed);
    std::normal_distribution<double> normal(0.0, noiseRms);
    for (float& s : take)
        s += float(normal(gen));
}

// The RMS of the sounding part of a take.
inline double SoundingRms(const std::vector<float>& take)
{
    double sum = 0;
    std::size_t n = 0;
    for (float s : take)
        if (std::abs(s) > 1e-4f) {
            sum += double(s) * s;
            ++n;
        }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// other mixed into take, dbBelow decibels under the take's RMS.
inline void MixUnder(std::vector<float>& take, const std::vector<float>& other, double dbBelow)
{
    const double gain = SoundingRms(take) * std::pow(10.0, -dbBelow / 20.0) / std::max(1e-9, SoundingRms(other));
    if (take.size() < other.size())
        take.resize(other.size(), 0.f);
    for (std::size_t i = 0; i < other.size(); ++i)
        take[i] += float(gain * other[i]);
}

// 16-bit mono samples for a pipe or a raw file.
inline QByteArray S16Mono(const std::vector<float>& take)
{
    QByteArray out(qsizetype(take.size() * 2), '\0');
    for (std::size_t i = 0; i < take.size(); ++i) {
        const auto v = std::int16_t(std::clamp(std::lround(take[i] * 32767.0), -32768L, 32767L));
        out[qsizetype(2 * i)] = char(v & 0xFF);
        out[qsizetype(2 * i + 1)] = char((v >> 8) & 0xFF);
    }
    return out;
}
