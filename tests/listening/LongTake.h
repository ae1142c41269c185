#pragma once
// Takes of the real program's play list, as long as wanted: the selection's
// notes (from the program's own MIDI export) rendered once by FluidSynth, a
// step apart, and that pass repeated back to back into a 16-bit mono WAV
// (each pass's ringing added under the next), so that an hour's take costs
// one short render. And the real program run with its peak memory watched.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "export/BatchSupport.h"
#include "listening/RenderedTake.h"

struct RenderedPass {
    std::vector<int> notes;     // one a step
    std::vector<float> samples;  // the pass from its first note, with its ringing after
    int nStepSamples = 0;
};

// The play list of the selection at --tempo nBpm, rendered with the first
// note at the start. Empty samples when it could not be made.
inline RenderedPass RenderPlayList(const QStringList& selection, int nBpm, const QString& folder)
{
    RenderedPass pass;
    const QString mid = folder + QStringLiteral("/list.mid");
    const QStringList tempo{QStringLiteral("--tempo"), QString::number(nBpm)};
    if (batchtest::RunModora(QStringList{QStringLiteral("--export"), mid} + selection + tempo).nStatus != 0)
        return pass;
    QFile f(mid);
    if (!f.open(QIODevice::ReadOnly))
        return pass;
    for (const batchtest::MidiNote& n : batchtest::ParseMidi(f.readAll()).notes)
        if (n.nChannel == 0)
            pass.notes.push_back(n.nNote);
    f.close();
    const double stepMs = 60000.0 / nBpm;
    std::vector<TakeNote> notes;
    for (std::size_t i = 0; i < pass.notes.size(); ++i)
        notes.push_back({pass.notes[i], stepMs * double(i), 0.95 * stepMs});
    const QString played = folder + QStringLiteral("/played.mid");
    QFile out(played);
    if (!out.open(QIODevice::WriteOnly))
        return pass;
    out.write(TakeMidi(notes, 25, 0));
    out.close();
    const QString raw = folder + QStringLiteral("/played.raw");
    if (RenderTake(played, raw))
        pass.samples = ReadRawStereo(raw);
    pass.nStepSamples = int(std::lround(stepMs * 44.1));
    return pass;
}

inline void PutLe(std::ostream& out, std::uint32_t v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        out.put(char((v >> (8 * i)) & 0xFF));
}

// The 44-byte header of a 16-bit mono WAV of nData bytes of samples.
inline void PutWavHeader(std::ostream& out, std::uint32_t nData, std::uint32_t nRate = 44100)
{
    out.write("RIFF", 4);
    PutLe(out, 36 + nData, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, nRate, 4);
    PutLe(out, nRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, nData, 4);
}

// nPasses of the pass back to back, written a pass at a time.
inline bool WriteRepeatedTake(const std::string& path, const RenderedPass& pass, int nPasses)
{
    const std::size_t nPeriod = pass.notes.size() * std::size_t(pass.nStepSamples);
    if (nPeriod == 0 || pass.samples.empty())
        return false;
    const std::size_t nOverlap = (pass.samples.size() + nPeriod - 1) / nPeriod;  // passes sounding at once
    std::ofstream out(path, std::ios::binary);
    PutWavHeader(out, std::uint32_t(nPeriod * std::size_t(nPasses) * 2));
    std::vector<char> bytes(2 * nPeriod);
    for (int k = 0; k < nPasses; ++k) {
        for (std::size_t t = 0; t < nPeriod; ++t) {
            float sum = 0.f;
            for (std::size_t j = 0; j < nOverlap && j <= std::size_t(k); ++j)
                if (const std::size_t at = t + j * nPeriod; at < pass.samples.size())
                    sum += pass.samples[at];
            const auto v = std::int16_t(std::clamp(std::lround(sum * 32767.0), -32768L, 32767L));
            bytes[2 * t] = char(v & 0xFF);
            bytes[2 * t + 1] = char((v >> 8) & 0xFF);
        }
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    return bool(out);
}

// A field of /proc/<pid>/status in kB (VmHWM: the peak resident memory).
inline long long StatusKb(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size()));
    return -1;
}

struct WatchedRun {
    int nStatus = -1;    // the exit status; -1 when killed or it died of a signal
    bool bKilled = false;
    long long nPeakKb = 0;
    double seconds = 0;
    QByteArray out, err;
};

// The real program with the arguments, in folder; killed once its peak
// memory passes nKillKb or it has run nTimeoutMs. The peak is the kernel's
// for the process (wait4), and what /proc showed while it ran.
inline WatchedRun RunWatched(const QStringList& arguments, const QString& folder, long long nKillKb, int nTimeoutMs)
{
    WatchedRun run;
    const std::string program = MODORA_BINARY;
    std::vector<std::string> args{program};
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string dir = folder.toStdString();
    const std::string outPath = dir + "/watched.out";
    const std::string errPath = dir + "/watched.err";
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    for (;;) {
        const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        run.nPeakKb = std::max(run.nPeakKb, StatusKb(pid, "VmHWM"));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!run.bKilled && (run.nPeakKb > nKillKb || seconds * 1000 > nTimeoutMs)) {
            ::kill(pid, SIGKILL);
            run.bKilled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.nPeakKb = std::max(run.nPeakKb, (long long)usage.ru_maxrss);
    run.nStatus = WIFEXITED(status) && !run.bKilled ? WEXITSTATUS(status) : -1;
    QFile out(QString::fromStdString(outPath));
    if (out.open(QIODevice::ReadOnly))
        run.out = out.readAll();
    QFile err(QString::fromStdString(errPath));
    if (err.open(QIODevice::ReadOnly))
        run.err = err.readAll();
    return run;
}
