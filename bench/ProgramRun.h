#pragma once
// Running the real program for the benchmarks: offscreen, in a folder of its
// own that holds the default settings file, with a profile and a private
// runtime folder there, so that every start is the same start.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "document/Kivra01Doc.h"
#include "playback/FluidSynthOut.h"

class CProgramFolder {
public:
    CProgramFolder()
    {
        QFile f(m_dir.filePath(QStringLiteral("default.kvr")));
        if (f.open(QIODevice::WriteOnly))
            f.write(CKivra01Doc().Serialize());
        QDir(m_dir.path()).mkdir(QStringLiteral("run"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        m_env.remove(QStringLiteral("MODORA_QUIT_AFTER_FIRST_PAINT"));
    }
    QString Path() const { return m_dir.path(); }
    // A variable of the programs' environment, set or replaced.
    void SetEnv(const QString& name, const QString& value) { m_env.insert(name, value); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    // bQuit: the program ends after its first paint, and reports it.
    void Start(QProcess& p, const QString& program, const QStringList& arguments, bool bQuit) const
    {
        QProcessEnvironment env = m_env;
        if (bQuit)
            env.insert(QStringLiteral("MODORA_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(program, arguments);
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// The value after "key " on a line of a program's report; -1 if none.
inline long long ReportedValue(const QByteArray& out, const QByteArray& key)
{
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).trimmed().toLongLong();
    return -1;
}

// A field of /proc/<pid>/status in kB (VmRSS, VmHWM); -1 if none.
inline long long ProcStatusKb(qint64 pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).simplified().split(' ').first().toLongLong();
    return -1;
}

// The shared objects a process has mapped.
inline int MappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && (line.endsWith(".so") || line.contains(".so.")))
            files << QString::fromLocal8Bit(line.mid(at));
    }
    files.removeDuplicates();
    return int(files.size());
}

// The installed SoundFont with this index in the search list, named by its
// own file (not a link to another); empty if there is none.
inline QString InstalledSoundFont(int nIndex)
{
    const QString font = CFluidSynthOut::DefaultSoundFonts().value(nIndex);
    return QFile::exists(font) && !QFileInfo(font).isSymLink() ? font : QString();
}

// The SoundFont a benchmark's argument names, shown as its label; empty,
// with the benchmark skipped, when it is not installed.
inline QString SoundFontOfRun(benchmark::State& state)
{
    const QString font = InstalledSoundFont(int(state.range(0)));
    if (font.isEmpty())
        state.SkipWithError("SoundFont not installed (or a link to another)");
    else
        state.SetLabel(QFileInfo(font).fileName().toStdString());
    return font;
}

// min, median and max of the values, as counters named prefix_min ...
inline void ReportSpread(benchmark::State& state, const std::string& prefix, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    state.counters[prefix + "_min"] = values.front();
    state.counters[prefix + "_median"] = values[values.size() / 2];
    state.counters[prefix + "_max"] = values.back();
}

// The machine's load average over the last minute.
inline double LoadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').first().toDouble() : -1;
}

// Modora against a reference program, started in turn so that both see the
// same load of the machine: startMs(false) starts the reference and
// startMs(true) Modora, each giving the milliseconds it measured, negative
// when the run failed (which ends the benchmark with failure). Reports the
// spread of each, of the ratio of each run to the reference's run just
// before it, and the ratio of the medians (the goal: at most 1.2), with the
// load average before and after.
inline void CompareStartsWithReference(benchmark::State& state, const std::function<double(bool bModora)>& startMs,
                                       const char* failure)
{
    const double dLoadBefore = LoadAverage();
    std::vector<double> modora, bare, ratio;
    for (auto _ : state) {
        const double dBare = startMs(false);
        const double dModora = startMs(true);
        if (dBare < 0 || dModora < 0) {
            state.SkipWithError(failure);
            return;
        }
        bare.push_back(dBare);
        modora.push_back(dModora);
        ratio.push_back(dModora / dBare);
        state.SetIterationTime(dModora / 1000.0);
    }
    ReportSpread(state, "modora_ms", modora);
    ReportSpread(state, "bare_ms", bare);
    ReportSpread(state, "ratio", ratio);
    std::sort(modora.begin(), modora.end());
    std::sort(bare.begin(), bare.end());
    state.counters["ratio_of_medians"] = modora[modora.size() / 2] / bare[bare.size() / 2];
    state.counters["load_before"] = dLoadBefore;
    state.counters["load_after"] = LoadAverage();
}
