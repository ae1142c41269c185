// The lowest position and the open position from the command line: JSON,
// MIDI and the ASCII tab follow, and the open strings are fret 0.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>

#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
// A file that is missing or can't be opened gives an empty array, so a failed export reaches the
// callers as an empty document and their value checks fail.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the program in the key of E with args appended and returns the root object of the JSON it
// wrote, or an empty object if it wrote none. The exit status isn't checked here: a test that
// expects a refusal, or wants the error text, passes pRun.
QJsonObject ExportJson(const QTemporaryDir& dir, const QStringList& args, batchtest::RunResult* pRun = nullptr)
{
    const QString out = dir.filePath(QStringLiteral("p.json"));
    // Calls that share a directory write the same p.json. Without the removal, a refused run would
    // hand back the JSON of the run before it.
    QFile::remove(out);
    const batchtest::RunResult run =
        RunModora(QStringList{QStringLiteral("--export"), out, QStringLiteral("--key"), QStringLiteral("E")} + args);
    if (pRun)
        *pRun = run;
    return QJsonDocument::fromJson(ReadAll(out)).object();
}
}  // namespace

TEST(LowestPositionExport, CagedFourTwelveFretsLower)
{
    QTemporaryDir dir;
    const QStringList caged4{QStringLiteral("--pattern"), QStringLiteral("CAGED 4")};
    // Without the option the pattern sits at offset 18; with it the offset is 18 - 12 = 6, the
    // same notes an octave lower.
    EXPECT_EQ(ExportJson(dir, caged4).value(QStringLiteral("fretOffset")).toInt(), 18);
    const QJsonObject low = ExportJson(dir, caged4 + QStringList{QStringLiteral("--lowest-position")});
    EXPECT_EQ(low.value(QStringLiteral("fretOffset")).toInt(), 6);
    // The start values lie outside the expected span of 6 to 10, so an empty notes array leaves 99
    // and 0 and fails both checks.
    int lowest = 99;
    int highest = 0;
    for (const QJsonValue& v : low.value(QStringLiteral("notes")).toArray()) {
        lowest = std::min(lowest, v.toObject().value(QStringLiteral("fret")).toInt());
        highest = std::max(highest, v.toObject().value(QStringLiteral("fret")).toInt());
    }
    EXPECT_EQ(lowest, 6);
    EXPECT_EQ(highest, 10);
}

// E major's open position by hand, strings low to high: E 0 2 4, A 0 2 4,
// D 1 2 4, G 1 2 (its 4, B, is the open B string's), B 0 2 4, e 0 2 4.
TEST(LowestPositionExport, OpenPositionInJsonMidiAndTab)
{
    QTemporaryDir dir;
    // The key is left out because ExportJson and the two direct runs below each add E themselves.
    const QStringList open{QStringLiteral("--pattern"), QStringLiteral("Open Position"),
                           QStringLiteral("--lowest-position")};
    const QJsonObject json = ExportJson(dir, open);
    EXPECT_EQ(json.value(QStringLiteral("pattern")).toString(), QStringLiteral("Open Position"));
    EXPECT_EQ(json.value(QStringLiteral("fretOffset")).toInt(), 0);
    // Each row is string, fret, finger, in the order of the notes array. The finger equals the
    // fret throughout, and an open string has finger 0.
    const int kExpected[][3] = {{6, 0, 0}, {6, 2, 2}, {6, 4, 4}, {5, 0, 0}, {5, 2, 2}, {5, 4, 4},
                                {4, 1, 1}, {4, 2, 2}, {4, 4, 4}, {3, 1, 1}, {3, 2, 2}, {2, 0, 0},
                                {2, 2, 2}, {2, 4, 4}, {1, 0, 0}, {1, 2, 2}, {1, 4, 4}};
    const QJsonArray notes = json.value(QStringLiteral("notes")).toArray();
    // The size has to hold before the loop, which indexes 17 entries.
    ASSERT_EQ(notes.size(), 17);
    for (int i = 0; i < 17; ++i) {
        const QJsonObject n = notes[i].toObject();
        EXPECT_EQ(n.value(QStringLiteral("string")).toInt(), kExpected[i][0]) << i;
        EXPECT_EQ(n.value(QStringLiteral("fret")).toInt(), kExpected[i][1]) << i;
        EXPECT_EQ(n.value(QStringLiteral("finger")).toInt(), kExpected[i][2]) << i;
    }
    // The way up rises from the low E (MIDI 40) to the high G# (68), then
    // comes back down.
    const QJsonArray play = json.value(QStringLiteral("playList")).toArray();
    // 17 notes up and 17 down. The top note ends the way up at index 16 and is played again at
    // index 17.
    ASSERT_EQ(play.size(), 34);
    EXPECT_EQ(play[0].toObject().value(QStringLiteral("midi")).toInt(), 40);
    EXPECT_EQ(play[16].toObject().value(QStringLiteral("midi")).toInt(), 68);
    for (int i = 1; i < 17; ++i)
        EXPECT_GT(play[i].toObject().value(QStringLiteral("midi")).toInt(),
                  play[i - 1].toObject().value(QStringLiteral("midi")).toInt());

    const QString mid = dir.filePath(QStringLiteral("p.mid"));
    ASSERT_EQ(RunModora(QStringList{QStringLiteral("--export"), mid, QStringLiteral("--key"), QStringLiteral("E")} +
                        open)
                  .nStatus,
              0);
    const batchtest::MidiFile midi = batchtest::ParseMidi(ReadAll(mid));
    ASSERT_TRUE(midi.bValid);
    // Only the way up is compared, so more notes may follow the first 17.
    ASSERT_GE(midi.notes.size(), 17u);
    // Open string plus fret: the D string is 50, so frets 1, 2 and 4 give 51, 52 and 54; the G
    // string is 55, so frets 1 and 2 give 56 and 57.
    const int kUp[17] = {40, 42, 44, 45, 47, 49, 51, 52, 54, 56, 57, 59, 61, 63, 64, 66, 68};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(midi.notes[size_t(i)].nNote, kUp[i]) << i;

    const QString tab = dir.filePath(QStringLiteral("p.txt"));
    ASSERT_EQ(RunModora(QStringList{QStringLiteral("--export"), tab, QStringLiteral("--key"), QStringLiteral("E")} +
                        open)
                  .nStatus,
              0);
    const QString text = QString::fromUtf8(ReadAll(tab));
    // The low E line starts with its open string; the high e turns at its
    // fourth fret.
    EXPECT_TRUE(text.contains(QStringLiteral("\nE2|-0-2-4---"))) << text.toStdString();
    // The doubled 4 is the top note, struck once at the end of the way up and once at the start of
    // the way down.
    EXPECT_TRUE(text.contains(QStringLiteral("-0-2-4-4-2-0-"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("E, Major, Ionian, Open Position,"))) << text.toStdString();
}

// On 12 frets E major's CAGED 1, the stored pattern, fits at no octave; the
// open position shown in its place does.
TEST(LowestPositionExport, OpenPositionWhereTheStoredPatternDoesNotFit)
{
    QTemporaryDir dir;
    batchtest::RunResult run;
    const QJsonObject json =
        ExportJson(dir, {QStringLiteral("--pattern"), QStringLiteral("Open Position"), QStringLiteral("--lowest-position"),
                         QStringLiteral("--frets"), QStringLiteral("12")},
                   &run);
    EXPECT_EQ(run.nStatus, 0) << run.err.toStdString();
    EXPECT_EQ(json.value(QStringLiteral("notes")).toArray().size(), 17);
    // The same neck and option with CAGED 1 must be refused, which shows that the success above
    // comes from the open position itself. The returned object is dropped, as only the status in
    // run counts.
    ExportJson(dir, {QStringLiteral("--pattern"), QStringLiteral("CAGED 1"), QStringLiteral("--lowest-position"),
                     QStringLiteral("--frets"), QStringLiteral("12")},
               &run);
    EXPECT_NE(run.nStatus, 0);
}

// A refusal has three marks here: a nonzero status, a message that names the missing option, and
// no output file.
TEST(LowestPositionExport, OpenPositionNeedsTheOption)
{
    QTemporaryDir dir;
    batchtest::RunResult run;
    ExportJson(dir, {QStringLiteral("--pattern"), QStringLiteral("Open Position")}, &run);
    EXPECT_NE(run.nStatus, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--lowest-position"))) << run.err.toStdString();
    // The directory is new and ExportJson clears the path first, so a file found here could only
    // come from the refused run.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("p.json"))));
}
