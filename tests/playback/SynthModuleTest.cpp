// The synthesiser as a module: the output that stands in for it while it is
// opened, and the program, which links no audio library and, without its
// module, plays nothing and says so in one line.
#include "playback/SynthModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "support/LinkedLibraries.h"
#include "support/ProgramEnvironment.h"

namespace {

constexpr std::uint32_t kNylonGuitar = 0x18C0;
constexpr std::uint32_t kHarmonics = 0x1FC0;
constexpr std::uint32_t kBankSelect1 = 0xB0 | (0 << 8) | (1 << 16);
constexpr std::uint32_t kVolume100 = 0xB0 | (7 << 8) | (100 << 16);
constexpr std::uint32_t kAllNotesOff = 0xB0 | (123 << 8);
constexpr std::uint32_t kNoteOnE4 = 0x90 | (64 << 8) | (127 << 16);
constexpr std::uint32_t kNoteOffE4 = 0x80 | (64 << 8);

// Holds the opening thread until the test lets it go.
class Gate {
public:
    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [this] { return m_bOpen; });
    }
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};

// The lines the program itself writes on its error output.
QStringList ProgramLines(const QByteArray& err)
{
    return QString::fromUtf8(err).split('\n').filter(QRegularExpression("^[Mm]odora"));
}

}  // namespace

// While the module is opened, the sound and the controllers are kept and
// handed on in order (a bank select before its program), notes and stamped
// words are dropped, stamped calls are made at once; afterwards every word
// goes straight through.
TEST(DeferredMidiOut, KeepsTheStateUntilTheOutputIsThereAndDropsTheNotes)
{
    Gate gate;
    auto pLog = std::make_shared<std::vector<std::uint32_t>>();
    CDeferredMidiOut out([&](std::string&) -> std::unique_ptr<IMidiOut> {
        gate.Wait();
        return std::make_unique<CRecordingMidiOut>(pLog);
    });
    for (const std::uint32_t word : {kNylonGuitar, kVolume100, kNoteOnE4, kNoteOffE4, kAllNotesOff, kHarmonics})
        out.ShortMsg(word);
    out.ShortMsgAt(kBankSelect1, 1000);
    out.ShortMsgAt(kNoteOnE4, 2000);
    bool bCalled = false;
    out.CallAt(3000, [&] { bCalled = true; });
    EXPECT_TRUE(bCalled);
    EXPECT_FALSE(out.Now().has_value());

    gate.Open();
    ASSERT_TRUE(out.WaitUntilOpened(20000));
    EXPECT_EQ(*pLog, (std::vector<std::uint32_t>{kBankSelect1, kVolume100, kHarmonics}));
    out.ShortMsg(kNoteOnE4);
    EXPECT_EQ(pLog->back(), kNoteOnE4);
}

TEST(DeferredMidiOut, AnOutputThatCannotBeOpenedIsSilentAndSaysWhyOnce)
{
    testing::internal::CaptureStderr();
    {
        CDeferredMidiOut out([](std::string& strWhy) -> std::unique_ptr<IMidiOut> {
            strWhy = "no synthesiser here";
            return nullptr;
        });
        EXPECT_FALSE(out.WaitUntilOpened(20000));
        for (const std::uint32_t word : {kNylonGuitar, kNoteOnE4, kNoteOffE4})
            out.ShortMsg(word);
        out.Retry();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Modora: no sound: no synthesiser here\n");
}

// Behind a gate the opening waits until the gate opens; an output that goes
// before then opens nothing and says nothing.
TEST(DeferredMidiOut, OpensOnlyOnceTheGateOpens)
{
    auto pGate = std::make_shared<CStartGate>();
    std::atomic<int> nOpened = 0;
    auto open = [&](std::string&) -> std::unique_ptr<IMidiOut> {
        ++nOpened;
        return std::make_unique<CRecordingMidiOut>(std::make_shared<std::vector<std::uint32_t>>());
    };
    testing::internal::CaptureStderr();
    {
        CDeferredMidiOut closed(open, pGate);
        EXPECT_FALSE(closed.WaitUntilOpened(50));
    }
    EXPECT_EQ(nOpened, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    CDeferredMidiOut out(open, pGate);
    EXPECT_FALSE(out.WaitUntilOpened(50));
    EXPECT_EQ(nOpened, 0);
    pGate->Open();
    EXPECT_TRUE(out.WaitUntilOpened(20000));
    EXPECT_EQ(nOpened, 1);
    CDeferredMidiOut later(open, pGate);  // a gate once open stays open
    EXPECT_TRUE(later.WaitUntilOpened(20000));
}

// No audio library (FluidSynth, the sound servers' and the sound files')
// among the libraries the program loads at start: they come with the module.
TEST(SynthModule, TheProgramLinksNoAudioLibrary)
{
    QString why;
    const QString libraries = LinkedLibraries(&why);
    if (libraries.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
    const QRegularExpression audio(QStringLiteral("fluidsynth|asound|pulse|jack|sndfile|instpatch|pipewire|portaudio"));
    EXPECT_FALSE(libraries.contains(audio)) << libraries.toStdString();
}

// For the benchmarks, the real program reports when its synthesiser is
// ready to sound, on the clock of its first paint and after it, and ends.
TEST(SynthModule, TheProgramReportsItsSynthesiserReadyAfterItsFirstPaint)
{
    const QString font = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    if (!QFile::exists(font))
        GTEST_SKIP() << "TimGM6mb is not installed (" << font.toStdString() << ")";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess modora;
    QProcessEnvironment env = ProgramEnvironment(dir);
    env.insert(QStringLiteral("MODORA_QUIT_AFTER_SYNTH_READY"), QStringLiteral("1"));
    modora.setProcessEnvironment(env);
    modora.setWorkingDirectory(dir.path());
    modora.start(QStringLiteral(MODORA_BINARY), {QStringLiteral("--soundfont"), font, QStringLiteral("--audio-driver"),
                                                 QStringLiteral("file"), QStringLiteral("--audio-file"),
                                                 dir.filePath(QStringLiteral("played.wav"))});
    ASSERT_TRUE(modora.waitForFinished(60000));
    EXPECT_EQ(modora.exitCode(), 0) << modora.readAllStandardError().toStdString();
    const QString out = QString::fromLocal8Bit(modora.readAllStandardOutput());
    const QRegularExpressionMatch painted = QRegularExpression(QStringLiteral("^first-paint (\\d+)$"),
                                                               QRegularExpression::MultilineOption).match(out);
    const QRegularExpressionMatch ready = QRegularExpression(QStringLiteral("^synth-ready (\\d+)$"),
                                                             QRegularExpression::MultilineOption).match(out);
    ASSERT_TRUE(painted.hasMatch()) << out.toStdString();
    ASSERT_TRUE(ready.hasMatch()) << out.toStdString();
    EXPECT_GT(ready.captured(1).toLongLong(), painted.captured(1).toLongLong());
}

// The program copied alone into a folder of its own finds no module: it
// starts, paints its window and ends as usual, silent, with one line on the
// error output.
TEST(SynthModule, WithoutItsModuleTheProgramRunsSilentWithOneLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("bin/modora"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MODORA_BINARY), program));

    QProcess modora;
    QProcessEnvironment env = ProgramEnvironment(dir);
    env.insert(QStringLiteral("MODORA_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    modora.setProcessEnvironment(env);
    modora.setWorkingDirectory(dir.path());
    modora.start(program, {});
    ASSERT_TRUE(modora.waitForFinished(60000));
    EXPECT_EQ(modora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(modora.exitCode(), 0);
    EXPECT_TRUE(modora.readAllStandardOutput().contains("first-paint "));
    const QStringList lines = ProgramLines(modora.readAllStandardError());
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("Modora: no sound: the synthesiser module is not installed (no " + dir.path()))
        << lines[0].toStdString();
}

// A plugin of another kind in the synthesiser's place (the progress module
// renamed) is refused, with the kind that was wanted, and makes no output.
TEST(SynthModule, AModuleOfAnotherKindIsRefusedWithItsReason)
{
    const QString progress = QFileInfo(QStringLiteral(MODORA_BINARY)).dir().filePath(QStringLiteral("modora-progress.so"));
    if (!QFile::exists(progress))
        GTEST_SKIP() << "the progress module is not built beside the program (" << progress.toStdString() << ")";
    QTemporaryDir dir;
    const QString impostor = dir.filePath(QStringLiteral("modora-synth.so"));
    ASSERT_TRUE(QFile::copy(progress, impostor));
    std::string why;
    EXPECT_EQ(OpenSynthModule({impostor}, MidiOutOptions{}, why), nullptr);
    EXPECT_EQ(why, "cannot use the synthesiser module " + impostor.toStdString() +
                       " (it is not a module of the kind io.github.quellmark.Modora.ISynthModule/1)");
}
