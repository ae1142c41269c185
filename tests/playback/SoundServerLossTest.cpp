// The sound through a PulseAudio server of the test's own, in a private
// runtime folder, with the form playing on the real synthesiser: the server
// killed while playing stops the player with the reason shown, and a
// server started again plays on the next Play; a stored driver that does
// not open gives way to the desktop's server, and the form says which plays.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "playback/FluidSynthOut.h"
#include "practice/PracticeLog.h"
#include "practice/PracticeRecorder.h"
#include "support/ViewFixture.h"

namespace {

const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

class SoundServerLoss : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            GTEST_SKIP() << "pulseaudio and pactl (pulseaudio, pulseaudio-utils) are not installed";
        if (!QFile::exists(kTimGM6mb))
            GTEST_SKIP() << "timgm6mb-soundfont is not installed";
        ASSERT_TRUE(m_dir.isValid());
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* pName : {"XDG_RUNTIME_DIR", "HOME", "PULSE_SERVER", "JACK_NO_START_SERVER"})
            m_saved.push_back({pName, qgetenv(pName), qEnvironmentVariableIsSet(pName)});
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qunsetenv("PULSE_SERVER");
        qputenv("JACK_NO_START_SERVER", "1");  // no JACK server here, and none started
        StartServer();
    }

    void TearDown() override
    {
        ViewFixture::TearDown();  // the form and its output go before the server
        EndServer();
        for (const Saved& s : m_saved)
            s.bSet ? qputenv(s.pName, s.value) : qunsetenv(s.pName);
    }

    void StartServer()
    {
        m_pServer = std::make_unique<QProcess>();
        m_pServer->setProcessChannelMode(QProcess::MergedChannels);
        m_pServer->start(QStringLiteral("pulseaudio"),
                         {"-n", "--daemonize=no", "--exit-idle-time=-1", "--load=module-null-sink sink_name=out",
                          "--load=module-native-protocol-unix", "--load=module-always-sink"});
        ASSERT_TRUE(m_pServer->waitForStarted(10000));
        bool bUp = false;
        for (int i = 0; i < 100 && !bUp; ++i) {
            bUp = Pactl({"info"}).has_value();
            if (!bUp)
                QThread::msleep(100);
        }
        ASSERT_TRUE(bUp) << m_pServer->readAll().toStdString();
    }

    // Kills the server as a crash does: no goodbye to its clients.
    void EndServer(bool bKill = false)
    {
        if (!m_pServer || m_pServer->state() == QProcess::NotRunning)
            return;
        bKill ? m_pServer->kill() : m_pServer->terminate();  // by its own process id
        if (!m_pServer->waitForFinished(5000)) {
            m_pServer->kill();
            m_pServer->waitForFinished(5000);
        }
    }

    static std::optional<QByteArray> Pactl(const QStringList& args)
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), args);
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            return std::nullopt;
        return pactl.readAllStandardOutput();
    }

    // The form plays through the real synthesiser with these options.
    CKivra01View& StartOnSynth(MidiOutOptions options)
    {
        options.soundFont = kTimGM6mb;
        SetMidiOutFactory([options] {
            FluidSynthHooks hooks;
            return std::make_unique<CFluidSynthOut>(options, QStringList{kTimGM6mb}, hooks);
        });
        CKivra01View& view = Start();
        QObject::connect(&view, &CKivra01View::soundStatus,
                         [this](const QString& text, bool) { m_statuses << text; });
        return view;
    }

    // Waits (the event loop running) until the player has shown some steps.
    static bool StepsAdvance(CKivra01View& view)
    {
        const int nFrom = view.Play().Player().PlayIndex();
        int nChanges = 0, nLast = nFrom;
        return QTest::qWaitFor(
            [&] {
                if (view.Play().Player().PlayIndex() != nLast) {
                    nLast = view.Play().Player().PlayIndex();
                    ++nChanges;
                }
                return nChanges >= 3;
            },
            15000);
    }

    struct Saved {
        const char* pName;
        QByteArray value;
        bool bSet;
    };
    // No blank in the path: the server's module arguments are split at blanks.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/modora-sound-XXXXXX")};
    std::vector<Saved> m_saved;
    std::unique_ptr<QProcess> m_pServer;
    QStringList m_statuses;
};

TEST_F(SoundServerLoss, ThePlayerStopsSaysWhyAndPlaysAgainOnceAServerIsBack)
{
    m_doc.m_nBPM = 300;
    CKivra01View& view = StartOnSynth({});
    CPracticeRecorder log(m_dir.filePath(QStringLiteral("practice.sqlite")));
    view.Practice().SetLog([&log] { return &log; });
    struct Unset {
        CKivra01View& v;
        ~Unset() { v.Practice().SetLog({}); }
    } unset{view};

    view.OnPlay();
    ASSERT_TRUE(StepsAdvance(view)) << "the player never showed a step";
    const QDateTime dtKilled = QDateTime::currentDateTimeUtc();
    EndServer(true);

    // The output's clock stands still: the player stops and says why.
    const QString kGone = QStringLiteral("No sound: the sound server went away");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Play().Player().IsPlaying(); }, 15000)) << "the player plays on";
    EXPECT_TRUE(m_statuses.contains(kGone)) << m_statuses.join(" | ").toStdString();
    // Only what was heard is practice time: the run ends before the server went.
    EXPECT_FALSE(log.InRun());
    // The log is written on its own thread: read back once it has all.
    ASSERT_TRUE(log.WaitWritten(60000));
    CPracticeLog written;
    ASSERT_TRUE(written.Open(m_dir.filePath(QStringLiteral("practice.sqlite")), nullptr));
    const std::vector<RunRecord> runs = written.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_LE(runs[0].started.addMSecs(qint64(runs[0].seconds * 1000)), dtKilled);

    // A server again: the next Play opens the sound again and plays.
    StartServer();
    m_statuses.clear();
    view.OnPlay();
    EXPECT_TRUE(StepsAdvance(view)) << "no step after the server came back";
    EXPECT_TRUE(view.Play().Player().IsPlaying());
    const std::optional<QByteArray> inputs = Pactl({"list", "short", "sink-inputs"});
    ASSERT_TRUE(inputs.has_value());
    EXPECT_FALSE(inputs->trimmed().isEmpty()) << "the server has no stream of the program";
    EXPECT_TRUE(m_statuses.isEmpty() || m_statuses.last().isEmpty()) << m_statuses.join(" | ").toStdString();
    view.OnStop();
}

// A driver kept in the preferences that does not open today, or a device
// from another machine: the desktop's server plays, and the form says so.
TEST_F(SoundServerLoss, AStoredDriverThatDoesNotOpenGivesWayToTheDesktopsServer)
{
    struct Case {
        const char* pDriver;
        const char* pDevice;
        const char* pRefused;
    };
    const Case cases[] = {
        {"jack", "", "jack"},
        {"pulseaudio", "alsa_output.another-machine.analog-stereo",
         "pulseaudio (device alsa_output.another-machine.analog-stereo)"},
        {"pulseaudio", "", ""},  // the choice that opens is the one that plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pDriver) + " " + c.pDevice);
        MidiOutOptions options;
        options.audioDriver = QString::fromLatin1(c.pDriver);
        options.audioDevice = QString::fromLatin1(c.pDevice);
        m_statuses.clear();
        CKivra01View& view = StartOnSynth(options);
        view.OnPlay();
        ASSERT_TRUE(StepsAdvance(view));
        EXPECT_EQ(view.Play().Player().IsPlaying(), true);
        const QString strExpected =
            *c.pRefused ? QStringLiteral("The audio driver %1 did not open; playing through pulseaudio").arg(c.pRefused)
                        : QString();
        EXPECT_TRUE(m_statuses.contains(strExpected)) << m_statuses.join(" | ").toStdString();
        EXPECT_FALSE(m_statuses.contains(QStringLiteral("No sound"), Qt::CaseSensitive));
        view.OnStop();
        m_pView.reset();
    }
}

}  // namespace
