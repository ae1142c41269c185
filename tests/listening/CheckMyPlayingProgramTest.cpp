// Check My Playing through the program itself: the real modora, started
// with --check-my-playing on an X server of the test's own, listens through
// a PulseAudio server of the test's own whose default microphone is a pipe;
// a take rendered by FluidSynth goes into the pipe. The neck on the screen
// shows the verdicts, and the practice log (read back with --log-csv, as
// a teacher would) holds the pass's counts.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <set>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "document/Kivra01Doc.h"
#include "listening/RenderedTake.h"
#include "support/ProgramEnvironment.h"
#include "theory/Tuning.h"
#include "ui/Kivra01View.h"

namespace {
// Runs a program to its end in the environment; its standard output.
QByteArray RunTool(const QProcessEnvironment& env, const QString& program, const QStringList& args, int* pStatus = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    const bool bDone = p.waitForFinished(30000);
    if (!bDone) {
        p.kill();
        p.waitForFinished(5000);
    }
    if (pStatus)
        *pStatus = bDone && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

// Ends a process the test started, by its own process id.
void End(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

// The first pass of the practice log that has the check's counts, as the
// CSV gives them: right, wrong, late, early, missed; empty while none has.
std::vector<int> FirstCheckedPass(const QByteArray& csv)
{
    const QList<QByteArray> lines = csv.split('\n');
    if (lines.isEmpty())
        return {};
    const QList<QByteArray> header = lines.first().trimmed().split(',');
    const qsizetype right = header.indexOf("right");
    for (const QByteArray& line : lines) {
        const QList<QByteArray> cells = line.trimmed().split(',');
        if (right < 0 || cells.size() < right + 5 || cells.first() != "pass" || cells[right].isEmpty())
            continue;
        std::vector<int> counts;
        for (qsizetype i = right; i < right + 5; ++i)
            counts.push_back(cells[i].toInt());
        return counts;
    }
    return {};
}

TEST(CheckMyPlayingProgram, TakeIntoTheMicrophoneIsMarkedOnTheScreenAndCountedInTheLog)
{
    for (const char* tool : {"pulseaudio", "pactl", "Xvfb", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (pulseaudio, pulseaudio-utils, xvfb, imagemagick)";
    QString why;
    if (!CanRenderTakes(&why))
        GTEST_SKIP() << why.toStdString();

    // No blank in the path: the sound server's module arguments are split at blanks.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/modora-program-check-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = ProgramEnvironment(dir);
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    const QString fifo = env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/mic.fifo");

    // The document: the default pattern at 120 BPM; the notes it plays, as
    // the form works them out.
    CKivra01Doc doc;
    doc.m_nBPM = 120;
    const QString kvr = dir.filePath(QStringLiteral("check.kvr"));
    {
        QFile f(kvr);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc.Serialize());
    }
    std::vector<int> expected;
    std::set<std::pair<int, int>> places;
    {
        CKivra01View view;
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        for (const PatternNote& e : view.Play().Player().PlayList()) {
            expected.push_back(SoundingMidi(view.State(), e.nString, NeckFret(view.State(), e)));
            places.insert({e.nString, NeckFret(view.State(), e)});
        }
    }
    ASSERT_FALSE(expected.empty());
    const int n = int(expected.size());

    // The take: the notes on the beat, a second of silence before and after.
    std::vector<TakeNote> notes;
    for (int i = 0; i < n; ++i)
        notes.push_back({expected[std::size_t(i)], 1000.0 + 500.0 * i, 475.0});
    {
        QFile f(dir.filePath(QStringLiteral("take.mid")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TakeMidi(notes, 24, 0));
    }
    ASSERT_TRUE(RenderTake(dir.filePath(QStringLiteral("take.mid")), dir.filePath(QStringLiteral("take.raw"))));
    std::vector<float> take = ReadRawStereo(dir.filePath(QStringLiteral("take.raw")));
    take.resize(take.size() + 44100, 0.f);
    const QByteArray s16 = S16Mono(take);

    // The X server, then the sound server with the pipe as its microphone,
    // then the program; each is ended by its process id, the program first.
    QProcess xserver, sound, modora;
    struct EndAll {
        QProcess* processes[3];
        ~EndAll()
        {
            for (QProcess* p : processes)
                End(*p);
        }
    } endAll{{&modora, &sound, &xserver}};
    // -noreset: a client that opens and closes the display before the
    // program has, as the only one, would have the server reset under it.
    xserver.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1400x1000x24"});
    if (!xserver.waitForStarted(5000) || !xserver.waitForReadyRead(20000))
        GTEST_SKIP() << "no X server could be started";
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(xserver.readLine().trimmed()));

    sound.setProcessEnvironment(env);
    sound.setProcessChannelMode(QProcess::MergedChannels);
    sound.start(QStringLiteral("pulseaudio"),
                {"-n", "--daemonize=no", "--exit-idle-time=-1", "--load=module-null-sink sink_name=out",
                 "--load=module-pipe-source source_name=mic file=" + fifo + " format=s16le rate=44100 channels=1",
                 "--load=module-native-protocol-unix", "--load=module-always-sink"});
    ASSERT_TRUE(sound.waitForStarted(10000));
    int status = -1;
    for (int i = 0; i < 100 && status != 0; ++i) {
        RunTool(env, QStringLiteral("pactl"), {QStringLiteral("info")}, &status);
        if (status != 0)
            QThread::msleep(100);
    }
    ASSERT_EQ(status, 0) << sound.readAll().toStdString();
    RunTool(env, QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("mic")}, &status);
    ASSERT_EQ(status, 0);

    // The program, on the X server, playing to the null sink.
    QProcessEnvironment programEnv = env;
    programEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // In the sanitizer build: the X libraries' strndup of a counted,
    // unterminated buffer is no fault of ours, and the X and D-Bus
    // libraries keep their memory to the end.
    if (programEnv.contains(QStringLiteral("ASAN_OPTIONS")))
        programEnv.insert(QStringLiteral("ASAN_OPTIONS"), programEnv.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":intercept_strndup=0:detect_leaks=0"));
    modora.setProcessEnvironment(programEnv);
    modora.setWorkingDirectory(dir.path());
    modora.setProcessChannelMode(QProcess::MergedChannels);
    modora.start(QStringLiteral(MODORA_BINARY),
                 {"--check-my-playing", "--audio-driver", "pulseaudio", "--soundfont", QString::fromLatin1(kSoundFont), kvr});
    ASSERT_TRUE(modora.waitForStarted(10000));

    // It listens once its capture stream is open on the server.
    bool bListening = false;
    for (int i = 0; i < 600 && !bListening && modora.state() == QProcess::Running; ++i) {
        bListening = !RunTool(env, QStringLiteral("pactl"), {"list", "short", "source-outputs"}).trimmed().isEmpty();
        if (!bListening)
            QThread::msleep(100);
    }
    ASSERT_TRUE(bListening) << "the program never opened the microphone: " << modora.readAll().toStdString();

    // The take into the pipe, at the pace it plays.
    std::atomic<bool> bStop{false};
    std::thread writer([&] {
        const int fd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY);
        if (fd < 0)
            return;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        constexpr int kChunk = 441 * 2;  // 10 ms
        const auto start = std::chrono::steady_clock::now();
        for (qsizetype at = 0, i = 0; at < s16.size() && !bStop; ++i) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * i));
            const ssize_t written = ::write(fd, s16.constData() + at, size_t(std::min<qsizetype>(kChunk, s16.size() - at)));
            if (written > 0)
                at += written;
            else if (errno != EAGAIN)
                break;
        }
        ::close(fd);
    });
    struct Join {
        std::thread& t;
        std::atomic<bool>& bStop;
        ~Join()
        {
            bStop = true;
            t.join();
        }
    } join{writer, bStop};

    // The pass is over once the log has its counts.
    std::vector<int> counts;
    const QString csv = dir.filePath(QStringLiteral("log.csv"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (counts.empty() && std::chrono::steady_clock::now() < deadline && modora.state() == QProcess::Running) {
        QThread::msleep(1000);
        RunTool(env, QStringLiteral(MODORA_BINARY), {QStringLiteral("--log-csv"), csv});
        QFile f(csv);
        if (f.open(QIODevice::ReadOnly))
            counts = FirstCheckedPass(f.readAll());
    }
    ASSERT_EQ(counts, (std::vector<int>{n, 0, 0, 0, 0})) << modora.readAll().toStdString();

    // What the screen shows: a green ring at every place played (about a
    // ring's worth of pixels each), nothing red.
    const QString shot = dir.filePath(QStringLiteral("screen.png"));
    QProcess::execute(QStringLiteral("sh"), {"-c", "DISPLAY=" + env.value("DISPLAY") + " import -window root " + shot});
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    if (!qEnvironmentVariableIsEmpty("MODORA_CHECK_SCREEN"))
        image.save(qEnvironmentVariable("MODORA_CHECK_SCREEN"));
    int nGreen = 0, nRed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            nGreen += std::abs(c.red() - 0x1E) < 20 && std::abs(c.green() - 0x9E) < 20 && std::abs(c.blue() - 0x3C) < 20;
            nRed += std::abs(c.red() - 0xD4) < 20 && std::abs(c.green() - 0x20) < 20 && std::abs(c.blue() - 0x20) < 20;
        }
    EXPECT_GE(nGreen, 20 * int(places.size()));
    EXPECT_EQ(nRed, 0);
}
// The option is listed with the others.
TEST(CheckMyPlayingProgram, HelpListsTheOption)
{
    QTemporaryDir dir;
    int status = -1;
    const QByteArray help = RunTool(ProgramEnvironment(dir), QStringLiteral(MODORA_BINARY), {QStringLiteral("--help")}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(help.contains("--check-my-playing")) << help.toStdString();
    EXPECT_TRUE(help.contains("Start Check My Playing as soon as the window")) << help.toStdString();
}
}  // namespace
