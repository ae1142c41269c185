// modora --check-performance, as a teacher runs it: the program's own MIDI
// export of a selection, rendered by FluidSynth, judged against the same
// selection; and files that are no WAV.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "export/BatchSupport.h"
#include "listening/RenderedTake.h"

namespace {
using batchtest::RunModora;

TEST(CheckPerformanceCommand, OwnExportRenderedIsRightAtEveryStepAndTheReportListsEveryNote)
{
    QString why;
    if (!CanRenderTakes(&why))
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir dir;
    const QStringList selection{"--key", "A", "--scale", "Minor Pentatonic", "--tempo", "100", "--sound", "2"};
    const QString mid = dir.filePath("take.mid");
    ASSERT_EQ(RunModora(QStringList{"--export", mid} + selection).nStatus, 0);
    QFile midFile(mid);
    ASSERT_TRUE(midFile.open(QIODevice::ReadOnly));
    const batchtest::MidiFile midi = batchtest::ParseMidi(midFile.readAll());
    std::vector<int> played;
    for (const batchtest::MidiNote& n : midi.notes)
        if (n.nChannel == 0)
            played.push_back(n.nNote);
    ASSERT_FALSE(played.empty());

    const QString wav = dir.filePath("take.wav");
    ASSERT_TRUE(RenderTake(mid, wav, "wav"));
    const QString report = dir.filePath("report.json");
    const batchtest::RunResult r =
        RunModora(QStringList{"--check-performance", wav, "--report", report} + selection);
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    const int n = int(played.size());
    EXPECT_EQ(r.out, QStringLiteral("%1: %2 notes: %2 right, 0 wrong, 0 late, 0 early, 0 missed\n").arg(wav).arg(n));

    QFile reportFile(report);
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    const QByteArray text = reportFile.readAll();
    // The keys in the order the report is read by people.
    EXPECT_TRUE(QRegularExpression(R"(^\{"notes":\[\{"step":1,"expected":\d+,"heard":\d+,"offsetMs":-?\d+\.\d,)"
                                   R"("verdict":"right"\},)")
                    .match(QString::fromUtf8(text))
                    .hasMatch())
        << text.left(200).toStdString();
    EXPECT_TRUE(text.endsWith(QByteArray(R"(],"right":)") + QByteArray::number(n) +
                              R"(,"wrong":0,"late":0,"early":0,"missed":0})" + '\n'));
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    const QJsonArray notes = o["notes"].toArray();
    ASSERT_EQ(notes.size(), n);
    for (int i = 0; i < n; ++i) {
        const QJsonObject note = notes[i].toObject();
        EXPECT_EQ(note["step"].toInt(), i + 1);
        EXPECT_EQ(note["expected"].toInt(), played[std::size_t(i)]) << "step " << i + 1;
        EXPECT_EQ(note["heard"].toInt(), played[std::size_t(i)]) << "step " << i + 1;
        EXPECT_LE(std::abs(note["offsetMs"].toDouble()), 30.0) << "step " << i + 1;
    }
}

TEST(CheckPerformanceCommand, AFileThatIsNoReadableWavIsNamedOnOneLineWithStatus1)
{
    QTemporaryDir dir;
    // A private runtime folder, so that the program has nothing to say
    // about a missing one.
    const QString run = dir.filePath("run");
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
    const QString text = dir.filePath("notes.wav");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are no samples\n");
    f.close();
    const QString truncated = dir.filePath("short.wav");
    QFile g(truncated);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16));
    g.close();
    for (const QString& path : {text, truncated, dir.filePath("missing.wav"), dir.path()}) {
        const batchtest::RunResult r = RunModora({"--check-performance", path});
        EXPECT_EQ(r.nStatus, 1) << path.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(path)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
}  // namespace
