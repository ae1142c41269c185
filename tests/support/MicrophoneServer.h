#pragma once
// A PulseAudio server of the test's own, in a private runtime folder, with a
// null sink for what is played and a pipe source as the default microphone;
// what the test writes into the pipe, at the pace it plays, is what the
// program hears. The server is ended by its own process id.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

class CMicrophoneServer {
public:
    // No blank in the path: the server's module arguments are split at blanks.
    explicit CMicrophoneServer(const QString& name) : m_dir(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX")) {}
    ~CMicrophoneServer() { Stop(); }
    CMicrophoneServer(const CMicrophoneServer&) = delete;
    CMicrophoneServer& operator=(const CMicrophoneServer&) = delete;

    // Why a server cannot be started here; empty when it can.
    static std::string MissingTools()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            return "pulseaudio and pactl (pulseaudio, pulseaudio-utils) are not installed";
        return {};
    }

    // Starts the server, with this process's runtime folder and home the
    // server's private folder until Stop; false with *pError set.
    bool Start(std::string* pError)
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The pipe source makes the pipe itself, and refuses one that exists.
        m_fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_oldHome = qgetenv("HOME");
        m_bEnvSet = true;
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        qputenv("HOME", m_dir.path().toLocal8Bit());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("pulseaudio"),
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--load=module-null-sink sink_name=out",
                        "--load=module-pipe-source source_name=mic file=" + m_fifo +
                            " format=s16le rate=44100 channels=1",
                        "--load=module-native-protocol-unix", "--load=module-always-sink"});
        if (!m_server.waitForStarted(10000)) {
            *pError = "the sound server did not start";
            return false;
        }
        bool bUp = false;
        for (int i = 0; i < 100 && !bUp; ++i) {
            QProcess info;
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            bUp = info.waitForFinished(5000) && info.exitCode() == 0;
            if (!bUp)
                QThread::msleep(100);
        }
        if (!bUp) {
            *pError = m_server.readAll().toStdString();
            return false;
        }
        QProcess set;
        set.start(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("mic")});
        if (!set.waitForFinished(5000) || set.exitCode() != 0) {
            *pError = set.readAllStandardError().toStdString() + m_server.readAll().toStdString();
            return false;
        }
        return true;
    }

    // Ends the writing, then the server, and gives back the environment.
    void Stop()
    {
        m_bStop = true;
        if (m_writer.joinable())
            m_writer.join();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
        }
        if (m_bEnvSet) {
            qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
            qputenv("HOME", m_oldHome);
            m_bEnvSet = false;
        }
    }

    // Writes the samples (s16le mono, 44.1 kHz) into the microphone's pipe
    // at the pace they play, on a thread of its own.
    void PlayIntoMicrophone(QByteArray s16)
    {
        m_writer = std::thread([this, s16 = std::move(s16)] {
            const int fd = ::open(m_fifo.toLocal8Bit().constData(), O_WRONLY);
            if (fd < 0)
                return;
            // Not blocking: once the check is over the server stops reading.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            constexpr int kChunk = 441 * 2;  // 10 ms
            const auto start = std::chrono::steady_clock::now();
            for (qsizetype at = 0, i = 0; at < s16.size() && !m_bStop; ++i) {
                std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * i));
                const qsizetype n = std::min<qsizetype>(kChunk, s16.size() - at);
                const ssize_t written = ::write(fd, s16.constData() + at, size_t(n));
                if (written > 0)
                    at += written;
                else if (errno != EAGAIN)
                    break;
            }
            ::close(fd);
            m_bWritten = true;
        });
    }
    // No more is written into the pipe.
    void StopWriting() { m_bStop = true; }
    bool Written() const { return m_bWritten; }
    // The server's private folder, for the test's own files too.
    const QTemporaryDir& Dir() const { return m_dir; }

private:
    QTemporaryDir m_dir;
    QString m_fifo;
    QProcess m_server;
    QByteArray m_oldRuntime, m_oldHome;
    bool m_bEnvSet = false;
    std::thread m_writer;
    std::atomic<bool> m_bWritten{false};
    std::atomic<bool> m_bStop{false};
};
