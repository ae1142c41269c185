// The audio driver chosen as the desktop has it: the order the drivers are
// tried in, the program sounding through a PulseAudio server of the test's
// own without being told the driver, and staying up, silent, with one line
// that says why, where there is no sound at all.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <vector>
#include <string>

#include "document/Kivra01Doc.h"
#include "playback/FluidSynthOut.h"
#include "support/PitchEstimate.h"
#include "support/ProgramEnvironment.h"

namespace {

const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int kRate = 44100;

using Names = std::vector<std::string>;

// A settings file of the default document at 300 BPM (200-ms steps).
QString WriteDocument(const QTemporaryDir& dir)
{
    CKivra01Doc doc;
    doc.m_nBPM = 300;
    const QString kvr = dir.filePath(QStringLiteral("play.kvr"));
    QFile file(kvr);
    if (file.open(QIODevice::WriteOnly))
        file.write(doc.Serialize());
    return kvr;
}

// Ends a process the test started, by its own id.
void End(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

TEST(AutoAudioDrivers, TheDesktopsServerFirstThenPipeWireThenAlsa)
{
    struct Case {
        Names available;
        std::string strDefault, strLast;
        Names expected;
    };
    const Case cases[] = {
        // This machine's FluidSynth: no PipeWire driver.
        {{"alsa", "file", "jack", "oss", "pulseaudio", "sdl2"}, "", "", {"pulseaudio", "alsa"}},
        {{"pipewire", "alsa", "pulseaudio", "jack"}, "jack", "", {"pulseaudio", "pipewire", "alsa"}},
        // The one that worked last goes first, once.
        {{"pipewire", "alsa", "pulseaudio"}, "", "alsa", {"alsa", "pulseaudio", "pipewire"}},
        // A driver remembered that this FluidSynth lacks is not tried.
        {{"alsa"}, "", "pulseaudio", {"alsa"}},
        // None of the desktop's: FluidSynth's default, never forced.
        {{"jack", "oss"}, "jack", "", {"jack"}},
        {{}, "", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoAudioDrivers(c.available, c.strDefault, c.strLast), c.expected)
            << "default '" << c.strDefault << "', last '" << c.strLast << "'";
}

TEST(AutoAudioDrivers, ThisFluidSynthHasTheFileDriverAndOneForTheDesktop)
{
    std::string strDefault;
    const Names available = AvailableAudioDrivers(&strDefault);
    EXPECT_NE(std::find(available.begin(), available.end(), "file"), available.end());
    EXPECT_FALSE(AutoAudioDrivers(available, strDefault).empty());
}

// A PulseAudio server with a null sink, started here; the program is run
// without --audio-driver and plays the default document; what the sink's
// monitor hears begins with the pattern's first note, C3 (MIDI 48: the
// eighth fret of the low E string, E2 being 40).
TEST(SoundServer, WithoutADriverNamedTheProgramSoundsThroughTheDesktopsServer)
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pulseaudio.isEmpty() || parec.isEmpty() || pactl.isEmpty())
        GTEST_SKIP() << "pulseaudio and pulseaudio-utils are not installed (see the README's test packages)";
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = ProgramEnvironment(dir);
    env.insert(QStringLiteral("HOME"), dir.path());
    env.remove(QStringLiteral("PULSE_SERVER"));

    QProcess server;
    server.setProcessEnvironment(env);
    server.start(pulseaudio, {"-n", "--daemonize=no", "--exit-idle-time=-1",
                              "--load=module-null-sink sink_name=out", "--load=module-native-protocol-unix",
                              "--load=module-always-sink"});
    ASSERT_TRUE(server.waitForStarted());
    bool bUp = false;
    for (int i = 0; i < 100 && !bUp; ++i) {
        QProcess info;
        info.setProcessEnvironment(env);
        info.start(pactl, {"info"});
        bUp = info.waitForFinished(2000) && info.exitCode() == 0;
        if (!bUp)
            QThread::msleep(100);
    }
    if (!bUp) {
        End(server);
        GTEST_SKIP() << "the PulseAudio server did not start here: " << server.readAllStandardError().toStdString();
    }

    const QString heard = dir.filePath(QStringLiteral("heard.wav"));
    QProcess recorder;
    recorder.setProcessEnvironment(env);
    recorder.start(parec, {"-d", "out.monitor", "--file-format=wav", "--rate=44100", "--channels=2", heard});
    ASSERT_TRUE(recorder.waitForStarted());

    QProcess modora;
    modora.setProcessEnvironment(env);
    modora.setWorkingDirectory(dir.path());
    modora.start(QStringLiteral(MODORA_BINARY), {"--play", "--soundfont", kTimGM6mb, WriteDocument(dir)});
    ASSERT_TRUE(modora.waitForStarted());
    // Long enough for the SoundFont to load on a loaded machine and the
    // first notes to sound.
    EXPECT_FALSE(modora.waitForFinished(3000));
    // While it plays, the server holds enough of its sound to ride out a
    // busy moment of the desktop: the most it is seen to hold, over some
    // looks, is well above the 17 ms that broke up now and then.
    double dMostBufferedMs = 0;
    for (int i = 0; i < 8; ++i) {
        QProcess list;
        list.setProcessEnvironment(env);
        list.start(pactl, {"list", "sink-inputs"});
        if (list.waitForFinished(2000))
            for (const QByteArray& line : list.readAllStandardOutput().split('\n'))
                if (const qsizetype at = line.indexOf("Buffer Latency:"); at >= 0)
                    dMostBufferedMs = std::max(dMostBufferedMs, line.mid(at + 15).trimmed().split(' ').first().toDouble() / 1000.0);
        QThread::msleep(90);
    }
    EXPECT_GE(dMostBufferedMs, 40.0) << "the most the server held of the sound, in ms";
    EXPECT_FALSE(modora.waitForFinished(3000));
    End(modora);
    QThread::msleep(300);
    End(recorder);
    End(server);
    const std::string strErrors = modora.readAllStandardError().toStdString();
    EXPECT_EQ(strErrors.find("no sound"), std::string::npos) << strErrors;

    const std::vector<float> signal = ReadWavMono(heard);
    ASSERT_GT(signal.size(), std::size_t(kRate)) << "too little was recorded";
    const auto first = std::find_if(signal.begin(), signal.end(), [](float f) { return std::abs(f) > 0.003f; });
    ASSERT_NE(first, signal.end()) << "the monitor heard nothing";
    // The first pitch heard after the first sound (a stream may start with
    // a short click that has none): the first pitch that three 60 ms windows
    // in a row, 10 ms apart, agree on, starting 20 ms in, within the first
    // note's length (a window over the attack alone may read a semitone off).
    std::optional<int> nPitch;
    const std::size_t nFirst = std::size_t(first - signal.begin());
    const std::size_t nEnd = std::min(signal.size(), nFirst + kRate / 2);
    std::optional<int> nRun;
    int nAgreeing = 0;
    std::string strRead;  // what each window read, for the failure message
    for (std::size_t nAt = nFirst + kRate / 50; !nPitch && nAt + kRate * 6 / 100 < nEnd; nAt += kRate / 100) {
        const std::optional<int> nHere = PitchOf(signal, kRate, nAt, kRate * 6 / 100);
        strRead += nHere ? std::to_string(*nHere) + " " : std::string("- ");
        nAgreeing = nHere && nHere == nRun ? nAgreeing + 1 : (nHere ? 1 : 0);
        nRun = nHere;
        if (nAgreeing >= 3)
            nPitch = nRun;
    }
    ASSERT_TRUE(nPitch.has_value()) << "no pitch within half a second of the first sound: " << strRead;
    EXPECT_EQ(*nPitch, 48) << "windows read: " << strRead;

    // The pattern plays on without a break for its first two seconds: a
    // run of digital silence within them is the server's buffer run dry
    // (notes overlap at this tempo and their sound never falls to zero).
    const std::size_t nUntil = std::min(signal.size(), nFirst + 2 * kRate);
    std::vector<double> gapsMs;
    std::size_t nZeros = 0;
    for (std::size_t i = nFirst; i < nUntil; ++i) {
        if (signal[i] == 0.0f) {
            ++nZeros;
            continue;
        }
        if (nZeros >= 16)
            gapsMs.push_back(double(i - nZeros - nFirst) * 1000.0 / kRate);
        nZeros = 0;
    }
    std::string strGaps;
    for (double dAt : gapsMs)
        strGaps += std::to_string(int(dAt)) + " ";
    EXPECT_TRUE(gapsMs.empty()) << gapsMs.size() << " breaks in the sound, at ms " << strGaps;
}

// No sound server and no ALSA device: the program stays up, silent, and
// says why in one line (not one per note or per Play).
TEST(SoundServer, WithNoOutputAtAllTheProgramRunsSilentAndSaysWhyOnce)
{
    if (QDir(QStringLiteral("/dev/snd")).exists())
        GTEST_SKIP() << "this machine has ALSA devices, so it is never without an output";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = ProgramEnvironment(dir);  // a runtime folder no server listens in
    env.insert(QStringLiteral("HOME"), dir.path());
    env.remove(QStringLiteral("PULSE_SERVER"));
    QProcess modora;
    modora.setProcessEnvironment(env);
    modora.setWorkingDirectory(dir.path());
    modora.start(QStringLiteral(MODORA_BINARY), {"--play", WriteDocument(dir)});
    ASSERT_TRUE(modora.waitForStarted());
    EXPECT_FALSE(modora.waitForFinished(4000)) << "the program ended: " << modora.readAllStandardError().toStdString();
    ::kill(pid_t(modora.processId()), SIGINT);
    if (!modora.waitForFinished(5000))
        End(modora);
    const QString errors = QString::fromLocal8Bit(modora.readAllStandardError());
    const QStringList lines = errors.split(QLatin1Char('\n')).filter(QStringLiteral("no sound"));
    ASSERT_EQ(lines.size(), 1) << errors.toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("pulseaudio"))) << lines.first().toStdString();
}
