// Harmony on the command line: --chord marks a chord's tones, --arpeggio
// plays them alone, --drone holds the key note on channel 3 of a MIDI
// export. Expected notes are worked out by hand from C major CAGED 1:
// 6:8 6:10 5:7 5:8 5:10 4:7 4:9 4:10 3:7 3:9 3:10 2:8 2:10 1:7 1:8, that is
// C3 D3 E3 F3 G3 A3 B3 C4 D4 E4 F4 G4 A4 B4 C5.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
const QStringList kCMajorCaged1 = {"--key", "C", "--pattern", "CAGED 1", "--tempo", "120"};

QByteArray Export(const QString& name, const QStringList& args, int nStatus = 0)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const batchtest::RunResult r = RunModora(QStringList{"--export", path} + kCMajorCaged1 + args);
    EXPECT_EQ(r.nStatus, nStatus) << r.err.toStdString();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<batchtest::MidiNote> OnChannel(const batchtest::MidiFile& midi, int nChannel)
{
    std::vector<batchtest::MidiNote> notes;
    for (const batchtest::MidiNote& n : midi.notes)
        if (n.nChannel == nChannel)
            notes.push_back(n);
    return notes;
}

std::vector<int> Pitches(const std::vector<batchtest::MidiNote>& notes)
{
    std::vector<int> pitches;
    for (const batchtest::MidiNote& n : notes)
        pitches.push_back(n.nNote);
    return pitches;
}
}  // namespace

// Dm7 (D F A C) in C major CAGED 1: C3 D3 F3 A3 C4 D4 F4 A4 C5, up and down.
TEST(ChordCommand, ArpeggioPlaysTheChordTonesUpAndDown)
{
    const batchtest::MidiFile midi =
        batchtest::ParseMidi(Export("a.mid", {"--chord", "ii7", "--arpeggio"}));
    const std::vector<int> up = {48, 50, 53, 57, 60, 62, 65, 69, 72};
    std::vector<int> expected = up;
    expected.insert(expected.end(), up.rbegin(), up.rend());
    EXPECT_EQ(Pitches(OnChannel(midi, 0)), expected);
    // Without --arpeggio the chord only marks; the whole pattern plays.
    EXPECT_EQ(OnChannel(batchtest::ParseMidi(Export("b.mid", {"--chord", "ii7"})), 0).size(), 30u);
}

TEST(ChordCommand, JsonNotesSayTheirChordTone)
{
    const QJsonObject root = QJsonDocument::fromJson(Export("c.json", {"--chord", "V7"})).object();
    // G7: G B D F. C3 D3 E3 F3 G3 A3 B3 C4 D4 E4 F4 G4 A4 B4 C5.
    const QJsonValue none;
    const std::vector<QJsonValue> tones = {none, "5", none, "b7", "R", none, "3", none,
                                           "5", none, "b7", "R", none, "3", none};
    const QJsonArray notes = root.value("notes").toArray();
    ASSERT_EQ(notes.size(), qsizetype(tones.size()));
    for (qsizetype i = 0; i < notes.size(); ++i) {
        ASSERT_TRUE(notes[i].toObject().contains("chordTone")) << i;
        EXPECT_EQ(notes[i].toObject().value("chordTone"), tones[size_t(i)]) << i;
    }
    const QJsonObject chord = root.value("chord").toObject();
    EXPECT_EQ(chord.value("name").toString(), "G7");
    EXPECT_EQ(chord.value("degree").toString(), "V7");
    EXPECT_EQ(chord.value("notes").toArray(), (QJsonArray{"G", "B", "D", "F"}));
    // Without a chord the notes are written as they always were.
    const QJsonObject plain = QJsonDocument::fromJson(Export("d.json", {})).object();
    EXPECT_FALSE(plain.contains("chord"));
    for (const QJsonValue& note : plain.value("notes").toArray())
        EXPECT_FALSE(note.toObject().contains("chordTone"));
}

// The drone: the shown mode's key note (and fifth) on channel 3, from the
// first tick to the end of the pass; the guitar's notes stay as they were.
TEST(ChordCommand, DroneOnItsOwnChannelForTheWholePass)
{
    struct Case {
        QStringList args;
        std::vector<int> drone;
    };
    const Case cases[] = {
        {{"--drone", "key"}, {48}},                       // C3
        {{"--drone", "fifth"}, {48, 55}},                 // C3 G3
        {{"--drone", "key", "--mode", "Dorian"}, {50}},   // D3
        {{"--drone", "key", "--key", "E"}, {40}},         // E2, the lowest
        {{"--drone", "key", "--key", "Eb"}, {51}},        // D#3, the highest
        {{"--drone", "off"}, {}},
    };
    const batchtest::MidiFile plain = batchtest::ParseMidi(Export("p.mid", {}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const batchtest::MidiFile midi = batchtest::ParseMidi(Export("d.mid", c.args));
        const std::vector<batchtest::MidiNote> drone = OnChannel(midi, 2);
        EXPECT_EQ(Pitches(drone), c.drone);
        const int end = 30 * 480;  // 30 beats of the pass
        for (const batchtest::MidiNote& n : drone) {
            EXPECT_EQ(n.nOnTick, 0);
            EXPECT_EQ(n.nOffTick, end);
        }
        if (c.args.size() == 2)  // same key and mode: the guitar's part unchanged
            EXPECT_EQ(Pitches(OnChannel(midi, 0)), Pitches(OnChannel(plain, 0)));
        EXPECT_EQ(midi.nChannelMask & ~0b101, 0);
    }
}

TEST(ChordCommand, BadValuesAreRefused)
{
    const QStringList bad[] = {{"--chord", "VIII"}, {"--chord", "ii9"}, {"--arpeggio"}, {"--drone", "third"}};
    for (const QStringList& args : bad) {
        QTemporaryDir dir;
        const batchtest::RunResult r = RunModora(QStringList{"--export", dir.filePath("x.json")} + kCMajorCaged1 + args);
        EXPECT_EQ(r.nStatus, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_FALSE(QFile::exists(dir.filePath("x.json")));
    }
}

TEST(ChordCommand, HelpNamesTheChordOptions)
{
    const batchtest::RunResult r = RunModora({"--help"});
    for (const char* option : {"--chord <DEGREE>", "--arpeggio", "--drone <KIND>"})
        EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
}

// G major's seventh chords, worked out from its F#.
TEST(ChordCommand, ScaleInfoAddsTheChordsLine)
{
    const batchtest::RunResult r = RunModora({"--scale-info", "--key", "G", "--chord", "vii7"});
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.last(), QString::fromUtf8("Imaj7 Gmaj7, ii7 Am7, iii7 Bm7, IVmaj7 Cmaj7, V7 D7, vi7 Em7, "
                                              "vii\u00f87 F#m7b5"));
    EXPECT_EQ(lines.size(), 4);
}
