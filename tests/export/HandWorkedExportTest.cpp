// The command line's exports against values worked out by hand for one
// selection, so that a fault shared by the exporter and the form still shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
QByteArray ExportDefaults(const QTemporaryDir& dir, const QString& name, const QStringList& more)
{
    const QString path = dir.filePath(name);
    const batchtest::RunResult r = RunModora(QStringList{QStringLiteral("--export"), path} + more);
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// C major, CAGED 1, at the seventh fret: string, fret, finger, name and MIDI
// note of each of its fifteen notes, low to high.
struct HandNote {
    int string, fret, finger;
    const char* name;
    int midi;
};
const HandNote kCMajorCaged1[15] = {
    {6, 8, 2, "C", 48},  {6, 10, 4, "D", 50}, {5, 7, 1, "E", 52},  {5, 8, 2, "F", 53},  {5, 10, 4, "G", 55},
    {4, 7, 1, "A", 57},  {4, 9, 3, "B", 59},  {4, 10, 4, "C", 60}, {3, 7, 1, "D", 62},  {3, 9, 3, "E", 64},
    {3, 10, 4, "F", 65}, {2, 8, 2, "G", 67},  {2, 10, 4, "A", 69}, {1, 7, 1, "B", 71},  {1, 8, 2, "C", 72},
};
}  // namespace

TEST(HandWorkedExport, MidiOfCMajorCaged1UpAndDownWithEachSound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sound list entries count from 1 on the command line; the program byte
    // of General MIDI's nylon guitar is 24.
    struct Case {
        const char* sound;
        int programByte;
    };
    const Case cases[] = {{"1", 24}, {"3", 26}, {"8", 31}, {"Distortion", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        const batchtest::MidiFile midi = batchtest::ParseMidi(ExportDefaults(
            dir, QStringLiteral("c.mid"), {"--sound", QString::fromLatin1(c.sound), "--tempo", "120"}));
        ASSERT_TRUE(midi.bValid);
        EXPECT_EQ(midi.nProgram, c.programByte);
        EXPECT_EQ(midi.nTempo, 500000);  // 120 beats a minute
        std::vector<batchtest::MidiNote> expected;
        for (int i = 0; i < 30; ++i) {
            const int note = kCMajorCaged1[i < 15 ? i : 29 - i].midi;
            expected.push_back({480 * i, 480 * (i + 1), note, 127});
        }
        EXPECT_EQ(midi.notes, expected);
    }
}

TEST(HandWorkedExport, JsonOfCMajorCaged1)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QJsonObject root =
        QJsonDocument::fromJson(ExportDefaults(dir, QStringLiteral("c.json"), {})).object();
    EXPECT_EQ(root["fretOffset"].toInt(), 7);
    const QJsonArray notes = root["notes"].toArray();
    ASSERT_EQ(notes.size(), 15);
    for (int i = 0; i < 15; ++i) {
        const QJsonObject o = notes[i].toObject();
        const HandNote& h = kCMajorCaged1[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(o["string"].toInt(), h.string);
        EXPECT_EQ(o["fret"].toInt(), h.fret);
        EXPECT_EQ(o["finger"].toInt(), h.finger);
        EXPECT_EQ(o["label"].toString(), QString::fromLatin1(h.name));
        EXPECT_EQ(o["midi"].toInt(), h.midi);
        EXPECT_EQ(o["key"].toBool(), QByteArray(h.name) == "C");
    }
}
