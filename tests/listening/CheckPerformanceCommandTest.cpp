// modora --check-performance, as a teacher runs it: the program's own MIDI
// export of a selection, rendered by FluidSynth, judged against the same
// selection; and files that are no WAV.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "export/BatchSupport.h"
#include "listening/RenderedTake.h"
#include "support/ProgramEnvironment.h"

namespace {
using batchtest::RunModora;

TEST(CheckPerformanceCommand, OwnExportRenderedIsRightAtEveryStepAndTheReportListsEveryNote)
{
    // Rendering needs outside tools, so a machine without them skips the test, with the reason
    // CanRenderTakes put into why.
    QString why;
    if (!CanRenderTakes(&why))
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir dir;
    // One selection serves both the export and the check, so the notes rendered are the notes
    // expected; a difference between the two calls would show up as wrong or missed steps.
    const QStringList selection{"--key", "A", "--scale", "Minor Pentatonic", "--tempo", "100", "--sound", "2"};
    const QString mid = dir.filePath("take.mid");
    ASSERT_EQ(RunModora(QStringList{"--export", mid} + selection).nStatus, 0);
    QFile midFile(mid);
    ASSERT_TRUE(midFile.open(QIODevice::ReadOnly));
    const batchtest::MidiFile midi = batchtest::ParseMidi(midFile.readAll());
    std::vector<int> played;
    // Only the notes on channel 0 are compared with the report; counting notes of other channels
    // would make n larger than the number of steps judged.
    for (const batchtest::MidiNote& n : midi.notes)
        if (n.nChannel == 0)
            played.push_back(n.nNote);
    // With no notes the loop below would check nothing, and the test could pass without having
    // compared a single step.
    ASSERT_FALSE(played.empty());

    const QString wav = dir.filePath("take.wav");
    ASSERT_TRUE(RenderTake(mid, wav, "wav"));
    const QString report = dir.filePath("report.json");
    const batchtest::RunResult r =
        RunModora(QStringList{"--check-performance", wav, "--report", report} + selection);
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    const int n = int(played.size());
    // Both %2 markers take n, so the line demands that the count of right notes equals the count
    // of all notes: with 12 notes it reads "12 notes: 12 right".
    EXPECT_EQ(r.out, QStringLiteral("%1: %2 notes: %2 right, 0 wrong, 0 late, 0 early, 0 missed\n").arg(wav).arg(n));

    QFile reportFile(report);
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    // The key order is checked on the raw text because QJsonObject sorts its keys, so the parsed
    // report further down can no longer show it.
    const QByteArray text = reportFile.readAll();
    // The keys in the order the report is read by people.
    EXPECT_TRUE(QRegularExpression(R"(^\{"notes":\[\{"step":1,"expected":\d+,"heard":\d+,"offsetMs":-?\d+\.\d,)"
                                   R"("verdict":"right"\},)")
                    .match(QString::fromUtf8(text))
                    .hasMatch())
        << text.left(200).toStdString();
    // The end of the text is compared byte by byte: the totals follow the notes array in a fixed
    // order, and one newline closes the file.
    EXPECT_TRUE(text.endsWith(QByteArray(R"(],"right":)") + QByteArray::number(n) +
                              R"(,"wrong":0,"late":0,"early":0,"missed":0})" + '\n'));
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    const QJsonArray notes = o["notes"].toArray();
    ASSERT_EQ(notes.size(), n);
    // Steps count from 1 in the report while the array and played count from 0, so entry 0 must
    // say step 1 and hold played[0].
    for (int i = 0; i < n; ++i) {
        const QJsonObject note = notes[i].toObject();
        EXPECT_EQ(note["step"].toInt(), i + 1);
        EXPECT_EQ(note["expected"].toInt(), played[std::size_t(i)]) << "step " << i + 1;
        EXPECT_EQ(note["heard"].toInt(), played[std::size_t(i)]) << "step " << i + 1;
        // The verdict alone does not tell how far a note was off, so the offset has a limit of its
        // own, the same for early and late notes.
        EXPECT_LE(std::abs(note["offsetMs"].toDouble()), 30.0) << "step " << i + 1;
    }
}

// The program's own export with its count-in and a click on every note,
// rendered as the speakers would play it, is a take a live check records:
// told so, the clicks are no steps and every note is right.
TEST(CheckPerformanceCommand, ATakeThatBeginsWithTheCountInIsJudgedFromTheNoteAfterIt)
{
    QString why;
    if (!CanRenderTakes(&why))
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir dir;
    const QStringList selection{"--key", "G", "--scale", "Major", "--tempo", "90", "--sound", "1"};
    const QString mid = dir.filePath("take.mid");
    ASSERT_EQ(RunModora(QStringList{"--export", mid, "--count-in", "4", "--click"} + selection).nStatus, 0);
    const QString wav = dir.filePath("take.wav");
    ASSERT_TRUE(RenderTake(mid, wav, "wav"));
    QFile midFile(mid);
    ASSERT_TRUE(midFile.open(QIODevice::ReadOnly));
    int n = 0;
    for (const batchtest::MidiNote& note : batchtest::ParseMidi(midFile.readAll()).notes)
        n += note.nChannel == 0 ? 1 : 0;
    ASSERT_GT(n, 0);
    const batchtest::RunResult r = RunModora(
        QStringList{"--check-performance", wav, "--count-in", "4", "--click"} + selection);
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("%1: %2 notes: %2 right, 0 wrong, 0 late, 0 early, 0 missed\n").arg(wav).arg(n));
}

TEST(CheckPerformanceCommand, AFileThatIsNoReadableWavIsNamedOnOneLineWithStatus1)
{
    QTemporaryDir dir;
    // A private runtime folder, so that the program has nothing to say
    // about a missing one.
    const QString run = dir.filePath("run");
    QDir().mkpath(run);
    // Qt also complains about a runtime folder that others may enter, and such a line would upset
    // the count of exactly one error line below.
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
    const QString text = dir.filePath("notes.wav");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are no samples\n");
    // Closing flushes the buffered bytes to disk before another process reads the file.
    f.close();
    const QString truncated = dir.filePath("short.wav");
    QFile g(truncated);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The length is given because the size field holds zero bytes, which would end a plain C
    // string. The 16 bytes stop right after the id of the fmt chunk, before its length and
    // contents.
    g.write(QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16));
    g.close();
    // Four ways to fail: a file without a RIFF header, one cut off inside its header, a path where
    // nothing exists, and a folder in place of a file.
    for (const QString& path : {text, truncated, dir.filePath("missing.wav"), dir.path()}) {
        const batchtest::RunResult r = RunModora({"--check-performance", path});
        EXPECT_EQ(r.nStatus, 1) << path.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(path)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Half a second of silence as a 16-bit mono WAV at 44.1 kHz, written by hand.
QByteArray SilentWav()
{
    // Half a second is 22050 samples of 2 bytes, so 44100 bytes of data.
    const quint32 nData = 22050 * 2;
    QByteArray w;
    // The parameter is a copy, turned into little-endian order in place so that its address can be
    // handed to append; the file comes out the same on any host.
    auto u32 = [&w](quint32 v) { w.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&w](quint16 v) { w.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    w += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus the samples, here 44136.
    u32(36 + nData);
    w += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(nData);
    w.append(QByteArray(int(nData), '\0'));
    return w;
}

// The program copied alone into a folder of its own finds no listening
// module: --check-performance says so on one line, naming where the module
// belongs, and ends with status 1; with the module copied beside it, the
// same take is judged.
TEST(CheckPerformanceCommand, WithoutTheListeningModuleItSaysSoOnOneLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    // The copy sits in a bin folder so that ../lib/modora, seen from the program, falls inside the
    // temporary folder, where nothing is installed.
    const QString program = dir.filePath(QStringLiteral("bin/modora"));
    // QFile::copy carries the permissions over as well, so the copy can be run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MODORA_BINARY), program));
    const QString take = dir.filePath(QStringLiteral("take.wav"));
    QFile f(take);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SilentWav());
    f.close();

    auto run = [&](QByteArray& out, QByteArray& err) {
        QProcess modora;
        modora.setProcessEnvironment(ProgramEnvironment(dir));
        modora.setWorkingDirectory(dir.path());
        modora.start(program, {QStringLiteral("--check-performance"), take});
        EXPECT_TRUE(modora.waitForFinished(60000));
        out = modora.readAllStandardOutput();
        err = modora.readAllStandardError();
        // A crash gives -1, so it cannot be taken for the status 1 that the first run expects.
        return modora.exitStatus() == QProcess::NormalExit ? modora.exitCode() : -1;
    };
    QByteArray out, err;
    EXPECT_EQ(run(out, err), 1) << err.toStdString();
    // No part of a verdict may reach standard output when the take could not be judged.
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    // The installed program looks in ../lib/modora first.
    EXPECT_EQ(err, "modora: The listening module is not installed (no " +
                       QDir(dir.path()).filePath(QStringLiteral("lib/modora/modora-listen.so")).toLocal8Bit() +
                       ").\n");

    const QString module = QFileInfo(QStringLiteral(MODORA_BINARY)).dir().filePath(QStringLiteral("modora-listen.so"));
    // The skip comes only after the checks of the missing module, so those run even where the
    // module was not built.
    if (!QFile::exists(module))
        GTEST_SKIP() << "the listening module is not built beside the program (" << module.toStdString() << ")";
    ASSERT_TRUE(QFile::copy(module, dir.filePath(QStringLiteral("bin/modora-listen.so"))));
    // Silence is enough here: the status tells whether the take could be judged, not whether it
    // was played well.
    EXPECT_EQ(run(out, err), 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith(take.toLocal8Bit() + ": ")) << out.toStdString();
    EXPECT_EQ(out.count('\n'), 1) << out.toStdString();
}
}  // namespace
