// The MIDI export's practice options on the command line: --passes and the
// speed trainer's tempo events, --count-in and --click on channel 10, and
// the file of today when none is given.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/BatchSupport.h"
#include "playback/MidiFile.h"

using batchtest::RunModora;

namespace {
// C major CAGED 1, notes 1 to 3 at 120 beats a minute: six entries a pass.
const QStringList kThreeNotes = {"--key", "C", "--pattern", "CAGED 1", "--from", "1", "--to", "3", "--tempo", "120"};
const std::vector<int> kPass = {48, 50, 52, 52, 50, 48};

batchtest::MidiFile ExportMidi(const QStringList& args)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("play.mid");
    const batchtest::RunResult r = RunModora(QStringList{"--export", path} + kThreeNotes + args);
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    QFile file(path);
    return batchtest::ParseMidi(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

std::vector<batchtest::MidiNote> OnChannel(const batchtest::MidiFile& midi, int nChannel)
{
    std::vector<batchtest::MidiNote> notes;
    for (const batchtest::MidiNote& n : midi.notes)
        if (n.nChannel == nChannel)
            notes.push_back(n);
    return notes;
}
}  // namespace

// Two notes at 120 with nothing on: the bytes of the file as written before
// the practice aids, worked out by hand.
TEST(MidiPractice, WithEverythingOffTheFileIsOnePassByteForByte)
{
    const int notes[] = {48, 50};
    const QByteArray expected = QByteArray::fromHex(
        "4d546864000000060000000101e0"
        "4d54726b00000020"
        "00ff510307a120"
        "00c018"
        "0090307f8360803000"
        "0090327f8360803200"
        "00ff2f00");
    EXPECT_EQ(PlayListMidiFile(notes, 120, 24), expected);
}

// Whole passes, and with the trainer a tempo event where each faster pass
// begins; every pass plays the same notes, one a beat, without a gap.
TEST(MidiPractice, PassesAndTheTrainersTempoEvents)
{
    struct Case {
        QStringList args;
        int nPasses;
        std::vector<std::pair<int, int>> tempos;  // beat, beats a minute
    };
    const Case cases[] = {
        {{}, 1, {{0, 120}}},
        {{"--passes", "3"}, 3, {{0, 120}}},
        {{"--passes", "4", "--tempo-step", "10", "--passes-per-step", "1", "--tempo-max", "140"},
         4,
         {{0, 120}, {6, 130}, {12, 140}}},
        {{"--passes", "5", "--tempo-step", "10", "--passes-per-step", "2", "--tempo-max", "135"},
         5,
         {{0, 120}, {12, 130}, {24, 135}}},
        // Without --passes: two passes (the default) at each tempo up to the highest.
        {{"--tempo-step", "10", "--tempo-max", "140"}, 6, {{0, 120}, {12, 130}, {24, 140}}},
        {{"--tempo-step", "10", "--tempo-max", "100"}, 2, {{0, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const batchtest::MidiFile midi = ExportMidi(c.args);
        ASSERT_TRUE(midi.bValid);
        std::vector<std::pair<int, int>> tempos;
        for (const auto& [beat, bpm] : c.tempos)
            tempos.emplace_back(beat * 480, 60000000 / bpm);
        EXPECT_EQ(midi.tempos, tempos);
        ASSERT_EQ(midi.notes.size(), size_t(6 * c.nPasses));
        for (size_t i = 0; i < midi.notes.size(); ++i)
            EXPECT_EQ(midi.notes[i], (batchtest::MidiNote{int(480 * i), int(480 * (i + 1)), kPass[i % 6], 127}));
    }
}

// The count-in's clicks before the first note and a click with every note,
// all on channel 10 (side stick, 37); the guitar's notes only move later.
TEST(MidiPractice, CountInAndClicksAreOnTheDrumChannel)
{
    struct Case {
        QStringList args;
        int nCountIn;
        bool bClick;
    };
    const Case cases[] = {{{"--count-in", "2"}, 2, false},
                          {{"--count-in", "4", "--click"}, 4, true},
                          {{"--click"}, 0, true},
                          {{"--count-in", "0"}, 0, false},
                          {{"--count-in", "7"}, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const batchtest::MidiFile midi = ExportMidi(c.args);
        ASSERT_TRUE(midi.bValid);
        EXPECT_EQ(midi.nChannelMask, c.nCountIn || c.bClick ? (1 | 1 << 9) : 1);
        const std::vector<batchtest::MidiNote> guitar = OnChannel(midi, 0);
        ASSERT_EQ(guitar.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(guitar[size_t(i)],
                      (batchtest::MidiNote{480 * (c.nCountIn + i), 480 * (c.nCountIn + i + 1), kPass[size_t(i)], 127}));
        std::vector<batchtest::MidiNote> expected;
        for (int beat = 0; beat < c.nCountIn + (c.bClick ? 6 : 0); ++beat)
            expected.push_back({480 * beat, 480 * (beat + 1), 37, 100, 9});
        EXPECT_EQ(OnChannel(midi, 9), expected);
        EXPECT_EQ(midi.notes.size(), guitar.size() + expected.size());
    }
}

TEST(MidiPractice, BadValuesAreRefused)
{
    const QStringList bad[] = {{"--count-in", "9"}, {"--passes", "0"},     {"--tempo-step", "0"},
                               {"--tempo-max", "601"}, {"--passes-per-step", "x"}};
    for (const QStringList& args : bad) {
        QTemporaryDir dir;
        const batchtest::RunResult r = RunModora(QStringList{"--export", dir.filePath("a.mid")} + args);
        EXPECT_EQ(r.nStatus, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(args.first())) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("a.mid")));
    }
}

TEST(MidiPractice, HelpNamesTheOptions)
{
    const batchtest::RunResult r = RunModora({"--help"});
    for (const char* option : {"--passes", "--tempo-step", "--tempo-max", "--passes-per-step", "--count-in", "--click"})
        EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
}
