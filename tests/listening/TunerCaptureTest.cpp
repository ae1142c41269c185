// The tuner through a real capture device: a PulseAudio server of the
// test's own, with a pipe source as the default microphone, takes a string
// rendered 17 cents sharp; the tuner window hears it through Qt Multimedia
// and shows its reading within two cents of the pitch measured here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "listening/TunerTakes.h"
#include "theory/Tuning.h"
#include "ui/TunerDialog.h"

namespace {
class TunerCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            GTEST_SKIP() << "pulseaudio and pactl (pulseaudio, pulseaudio-utils) are not installed";
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
        // The pipe source makes the pipe itself, and refuses one that exists.
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_oldHome = qgetenv("HOME");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        qputenv("HOME", m_dir.path().toLocal8Bit());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("pulseaudio"),
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--load=module-null-sink sink_name=out",
                        "--load=module-pipe-source source_name=mic file=" + m_fifo +
                            " format=s16le rate=44100 channels=1",
                        "--load=module-native-protocol-unix", "--load=module-always-sink"});
        ASSERT_TRUE(m_server.waitForStarted(10000));
        bool bUp = false;
        for (int i = 0; i < 100 && !bUp; ++i) {
            QProcess info;
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            bUp = info.waitForFinished(5000) && info.exitCode() == 0;
            if (!bUp)
                QThread::msleep(100);
        }
        ASSERT_TRUE(bUp) << m_server.readAll().toStdString();
        QProcess set;
        set.start(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("mic")});
        ASSERT_TRUE(set.waitForFinished(5000) && set.exitCode() == 0)
            << set.readAllStandardError().toStdString() << m_server.readAll().toStdString();
    }

    void TearDown() override
    {
        m_bStop = true;
        if (m_writer.joinable())
            m_writer.join();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();  // by its own process id
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
        }
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        qputenv("HOME", m_oldHome);
    }

    // Writes the samples into the microphone's pipe at the pace they play.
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

    // No blank in the path: the server's module arguments are split at blanks.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/modora-tuner-XXXXXX")};
    QString m_fifo;
    QProcess m_server;
    QByteArray m_oldRuntime, m_oldHome;
    std::thread m_writer;
    std::atomic<bool> m_bWritten{false};
    std::atomic<bool> m_bStop{false};
};

TEST_F(TunerCaptureTest, ADetunedStringIntoTheMicrophoneIsReadOnTheWindowWithinTwoCents)
{
    QTemporaryDir renders;
    // A2 on a steel-string guitar, 17 cents sharp, ringing two seconds.
    const std::vector<float> note = RenderNotes(renders, {45}, 25, 17, 2000, 200);
    ASSERT_FALSE(note.empty());
    const double nominal = 440.0 * std::pow(2.0, (45 - 69) / 12.0);
    // The note begins 100 ms into the render; its pitch a second in.
    const double ref = 1200.0 * std::log2(ReferencePitchHz(note, 44100, std::size_t(0.7 * 44100),
                                                           std::size_t(0.4 * 44100), nominal) / nominal);
    ASSERT_NEAR(ref, 17.0, 6.0);  // the render carries the bend
    CTunerDialog dlg;
    dlg.SetGuitar(Tuning(), 0);
    dlg.SetReference(440);
    dlg.show();
    ASSERT_TRUE(dlg.Listen(QByteArray())) << dlg.ReadingText().toStdString();
    // Silence first, as a room is before the pluck, then the string.
    std::vector<float> take(22050, 0.0f);
    take.insert(take.end(), note.begin(), note.end());
    PlayIntoMicrophone(S16Mono(take));
    const QLabel* cents = dlg.findChildren<QLabel*>().at(1);
    // Read about a second after the pluck, while it rings steadily.
    QTRY_VERIFY_WITH_TIMEOUT(dlg.ReadingText().startsWith(QLatin1String("A2 ")), 20000);
    QTest::qWait(700);
    const double shown = cents->text().section(QLatin1Char(' '), 0, 0).toDouble();
    EXPECT_NEAR(shown, ref, 2.0) << cents->text().toStdString() << " / " << dlg.ReadingText().toStdString();
    EXPECT_TRUE(dlg.ReadingText().contains(QLatin1String("sharp"))) << dlg.ReadingText().toStdString();
}
}  // namespace
