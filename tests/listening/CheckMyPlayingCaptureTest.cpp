// Check My Playing through a real capture device: a PulseAudio server of
// the test's own, with a pipe source as the default microphone, takes a
// take rendered by FluidSynth; the form's check hears it through Qt
// Multimedia, marks the verdicts on the neck and reports the pass.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "practice/PracticeLog.h"
#include "practice/PracticeRecorder.h"
#include "support/MicrophoneServer.h"
#include "listening/AudioCapture.h"
#include "listening/RenderedTake.h"
#include "support/ViewFixture.h"
#include "theory/Tuning.h"
#include "ui/DlgPassReport.h"

namespace {
class CheckMyPlayingCaptureTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        QString why;
        if (const std::string missing = CMicrophoneServer::MissingTools(); !missing.empty())
            GTEST_SKIP() << missing;
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
        std::string error;
        ASSERT_TRUE(m_mic.Start(&error)) << error;
    }

    void TearDown() override
    {
        ViewFixture::TearDown();
        m_mic.Stop();
    }

    CMicrophoneServer m_mic{QStringLiteral("modora-check")};
};

TEST_F(CheckMyPlayingCaptureTest, TakeIntoTheMicrophoneIsMarkedOnTheNeckAndCountedInThePassReport)
{
    m_doc.m_nBPM = 120;
    CKivra01View& view = Start();
    view.resize(view.FormSize());
    std::vector<int> expected;
    for (const PatternNote& e : view.Play().Player().PlayList())
        expected.push_back(SoundingMidi(view.State(), e.nString, NeckFret(view.State(), e)));
    ASSERT_FALSE(expected.empty());
    const int n = int(expected.size());

    // The take: the play list at the tempo, a second of silence before it
    // (the count-in) and after it.
    std::vector<TakeNote> notes;
    for (int i = 0; i < n; ++i)
        notes.push_back({expected[std::size_t(i)], 1000.0 + 500.0 * i, 475.0});
    const QString mid = m_mic.Dir().filePath("take.mid");
    const QString raw = m_mic.Dir().filePath("take.raw");
    QFile f(mid);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TakeMidi(notes, 24, 0));
    f.close();
    ASSERT_TRUE(RenderTake(mid, raw));
    std::vector<float> take = ReadRawStereo(raw);
    take.resize(take.size() + 44100, 0.f);

    // The pass goes into a practice log with what was heard.
    CPracticeRecorder log(m_mic.Dir().filePath("practice.sqlite"));
    view.Practice().SetLog([&log] { return &log; });
    struct Unset {
        CKivra01View& v;
        ~Unset() { v.Practice().SetLog({}); }
    } unset{view};

    view.OnCheckMyPlaying();
    ASSERT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    ASSERT_TRUE(view.Check().IsChecking());
    m_mic.PlayIntoMicrophone(S16Mono(take));

    CPassReportDialog* report = nullptr;
    for (int i = 0; i < 600 && !(report && report->isVisible()); ++i) {
        QTest::qWait(50);
        report = view.findChild<CPassReportDialog*>(QStringLiteral("passReport"));
    }
    ASSERT_TRUE(report && report->isVisible()) << "no pass report; marks so far: " << view.Check().Marks().size();
    EXPECT_TRUE(report->Text().startsWith(
        QStringLiteral("Pass 1: %1 notes: %1 right, 0 wrong, 0 late, 0 early, 0 missed").arg(n)))
        << report->Text().toStdString();

    // The player (on the test's clock) ends the pass as the next one
    // starts; the log then holds it with the counts heard.
    for (int i = 0; i < 4 * n && log.PassesInRun() < 1; ++i) {
        m_clock.Advance(500);
        view.Play().Player().OnTimer();
    }
    // The log is written on its own thread: read back once it has all.
    ASSERT_TRUE(log.WaitWritten(60000));
    CPracticeLog written;
    ASSERT_TRUE(written.Open(m_mic.Dir().filePath("practice.sqlite"), nullptr));
    const std::vector<RunRecord> runs = written.Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_GE(runs[0].passes.size(), 1u);
    ASSERT_TRUE(runs[0].passes[0].verdicts.has_value());
    EXPECT_EQ(runs[0].passes[0].verdicts->nRight, n);
    EXPECT_EQ(runs[0].passes[0].verdicts->Total(), n);

    // Every place of the pattern played shows a right mark, and the neck
    // shows green rings (about a ring's worth of pixels each) and no red.
    const std::vector<VerdictMark>& marks = view.Check().Marks();
    ASSERT_FALSE(marks.empty());
    for (const VerdictMark& m : marks)
        EXPECT_EQ(m.verdict, NeckVerdict::Right) << m.nString << ":" << m.nFret;
    const QImage shot = view.grab().toImage();
    // The README's picture of a checked pass comes from here.
    if (!qEnvironmentVariableIsEmpty("MODORA_CHECK_PICTURE"))
        shot.save(qEnvironmentVariable("MODORA_CHECK_PICTURE"));
    int nGreen = 0, nRed = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            nGreen += std::abs(c.red() - 0x1E) < 20 && std::abs(c.green() - 0x9E) < 20 && std::abs(c.blue() - 0x3C) < 20;
            nRed += std::abs(c.red() - 0xD4) < 20 && std::abs(c.green() - 0x20) < 20 && std::abs(c.blue() - 0x20) < 20;
        }
    EXPECT_GE(nGreen, 20 * int(marks.size()));
    EXPECT_EQ(nRed, 0);
    view.OnStop();
    EXPECT_FALSE(view.Check().IsChecking());
}
// The microphone's source unloaded from the server mid-check: the server
// records from another source (the null sink's monitor, the program's own
// output) instead. The check stops and says so, and nothing more is judged
// or logged.
TEST_F(CheckMyPlayingCaptureTest, TheMicrophoneUnloadedMidCheckStopsTheCheckAndSaysSo)
{
    m_doc.m_nBPM = 120;
    CKivra01View& view = Start();
    CPracticeRecorder log(m_mic.Dir().filePath("practice.sqlite"));
    view.Practice().SetLog([&log] { return &log; });
    struct Unset {
        CKivra01View& v;
        ~Unset() { v.Practice().SetLog({}); }
    } unset{view};
    QProcess list;
    list.start(QStringLiteral("pactl"), {"list", "short", "modules"});
    ASSERT_TRUE(list.waitForFinished(5000));
    QByteArray module;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n'))
        if (line.contains("module-pipe-source"))
            module = line.split('\t').first();
    ASSERT_FALSE(module.isEmpty());

    view.OnCheckMyPlaying();
    ASSERT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    ASSERT_TRUE(view.Check().IsChecking());
    // A steady tone into the microphone, long enough to outlast the test.
    std::vector<float> tone(20 * 44100);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.3f * float(std::sin(6.2831853 * 220.0 * double(i) / 44100.0));
    m_mic.PlayIntoMicrophone(S16Mono(tone));
    QTest::qWait(1000);
    ASSERT_TRUE(view.Check().IsChecking());

    // The pipe loses its reader: the writer's next write fails, and is not
    // to end the test's process.
    std::signal(SIGPIPE, SIG_IGN);
    QProcess unload;
    unload.start(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QString::fromLatin1(module)});
    ASSERT_TRUE(unload.waitForFinished(5000) && unload.exitCode() == 0) << unload.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Check().IsChecking(); }, 10000)) << "the check goes on";
    EXPECT_FALSE(view.Play().Player().IsPlaying());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("went away"))) << m_messages[0].toStdString();
    // The log is written on its own thread: read back once it has all.
    ASSERT_TRUE(log.WaitWritten(60000));
    CPracticeLog written;
    ASSERT_TRUE(written.Open(m_mic.Dir().filePath("practice.sqlite"), nullptr));
    for (const RunRecord& run : written.Runs())
        for (const PassRecord& pass : run.passes)
            EXPECT_FALSE(pass.verdicts.has_value());
    m_mic.StopWriting();
}
// The Input page keeps a device by the id Qt Multimedia gives it; the
// server's own name for the pipe source is that id, the capture takes it
// as a device that is there (no word of giving way to the default), and
// hears what goes into that pipe. (Qt Multimedia keeps the first sound
// server it reached for the life of the process: like the test above, this
// one needs a process of its own, as ctest runs each.)
TEST_F(CheckMyPlayingCaptureTest, TheChosenDeviceIsFoundByItsIdAndHeard)
{
    const QList<QPair<QByteArray, QString>> devices = CAudioCapture::Devices();
    QStringList ids;
    for (const auto& d : devices)
        ids << QString::fromUtf8(d.first);
    ASSERT_TRUE(ids.contains(QStringLiteral("mic"))) << ids.join(QStringLiteral(", ")).toStdString();

    CAudioCapture capture;
    float fLoudest = 0.f;
    QObject::connect(&capture, &CAudioCapture::samplesArrived, [&](const std::vector<float>& samples) {
        for (float v : samples)
            fLoudest = std::max(fLoudest, std::abs(v));
    });
    QString why, note;
    ASSERT_TRUE(capture.Start("mic", &why, &note)) << why.toStdString();
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    // Two seconds of a half-scale square wave into the pipe.
    std::vector<float> tone(2 * 44100);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = (i / 50) % 2 ? 0.5f : -0.5f;
    m_mic.PlayIntoMicrophone(S16Mono(tone));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fLoudest > 0.4f; }, 10000)) << "loudest " << fLoudest;
    capture.Stop();
}
}  // namespace
