// MIDI input: the byte parser fed directly, and the sequencer port where
// this machine has a sequencer.
#include <gtest/gtest.h>

#include <QFile>

#include "listening/MidiInput.h"

namespace {
std::vector<MidiNoteEvent> Parse(std::initializer_list<int> bytes)
{
    std::vector<std::uint8_t> b;
    for (int v : bytes)
        b.push_back(std::uint8_t(v));
    CMidiByteParser parser;
    return parser.Feed(b);
}

TEST(MidiByteParser, NotesWithRunningStatusRealTimeBetweenAndSysExSkipped)
{
    struct Row {
        const char* name;
        std::vector<MidiNoteEvent> got;
        std::vector<MidiNoteEvent> expected;
    };
    const Row rows[] = {
        {"note on and off", Parse({0x90, 60, 100, 0x80, 60, 64}), {{60, 100, 0}, {60, 0, 0}}},
        {"running status", Parse({0x91, 60, 100, 62, 90, 60, 0}), {{60, 100, 1}, {62, 90, 1}, {60, 0, 1}}},
        {"clock inside a message", Parse({0x90, 0xF8, 64, 0xFE, 80}), {{64, 80, 0}}},
        {"sysex skipped", Parse({0xF0, 0x7E, 0x90, 0xF7, 0x90, 40, 1}), {{40, 1, 0}}},
        {"program change takes one byte", Parse({0xC0, 24, 0x90, 50, 70}), {{50, 70, 0}}},
        {"data before any status", Parse({60, 100, 0x9F, 43, 99}), {{43, 99, 15}}},
        {"controller is no note", Parse({0xB0, 64, 127, 0x90, 45, 60}), {{45, 60, 0}}},
        {"system common ends running status", Parse({0x90, 60, 100, 0xF3, 1, 62, 90}), {{60, 100, 0}}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.expected) << r.name;
}

TEST(MidiByteParser, AMessageSplitAcrossBlocksIsOneNote)
{
    CMidiByteParser parser;
    const std::uint8_t a[] = {0x90, 48};
    const std::uint8_t b[] = {110};
    EXPECT_TRUE(parser.Feed(a).empty());
    EXPECT_EQ(parser.Feed(b), (std::vector<MidiNoteEvent>{{48, 110, 0}}));
}

TEST(MidiInputPort, OpensTheSequencerAndListsPorts)
{
    if (!QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is missing)";
    CMidiInput input;
    QString why;
    ASSERT_TRUE(input.Open(&why)) << why.toStdString();
    // The system announcer port is always there to read from.
    EXPECT_FALSE(input.Ports().isEmpty());
}
}  // namespace
