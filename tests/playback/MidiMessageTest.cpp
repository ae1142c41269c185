#include <gtest/gtest.h>

#include <cstdint>

#include "document/Practice.h"
#include "playback/MidiMessage.h"

namespace {
// Words written out by hand: status in the lowest byte, then data 1, data 2.
TEST(MidiMessage, WordsOfEachKind)
{
    struct Row {
        const char* what;
        std::uint32_t word;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {"note on C4, channel 1", MidiNoteOn(0, 60, 100), 0x643C90u},
        {"note on, channel 10", MidiNoteOn(9, 37, 100), 0x642599u},
        {"note off C4", MidiNoteOff(0, 60), 0x003C80u},
        {"note off G9, channel 16", MidiNoteOff(15, 127), 0x007F8Fu},
        {"program 19, channel 3", MidiProgramChange(2, 19), 0x0013C2u},
        {"program 0", MidiProgramChange(0, 0), 0x0000C0u},
        {"volume 100", MidiControlChange(0, 7, 100), 0x6407B0u},
        {"all notes off, channel 10", MidiAllNotesOff(9), 0x007BB9u},
        {"bend at rest", MidiPitchBend(0, kMidiBendCentre), 0x4000E0u},
        {"bend one step up", MidiPitchBend(0, 8193), 0x4001E0u},
        {"bend fully down", MidiPitchBend(0, 0), 0x0000E0u},
        {"bend fully up, channel 16", MidiPitchBend(15, 16383), 0x7F7FEFu},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.word, r.expected) << r.what;
}

// Every kind on every channel, 1 to 16: the status is the kind plus the
// channel counted from 0, and reads back as both.
TEST(MidiMessage, EveryStatusOnEveryChannel)
{
    const std::uint32_t kinds[] = {0x80, 0x90, 0xB0, 0xC0, 0xE0};
    for (int nShown = 1; nShown <= 16; ++nShown) {
        const int c = nShown - 1;
        const std::uint32_t words[] = {MidiNoteOff(c, 64), MidiNoteOn(c, 64, 1), MidiControlChange(c, 64, 1),
                                       MidiProgramChange(c, 64), MidiPitchBend(c, 64 + 128)};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "channel " << nShown << " kind " << kinds[k]);
            EXPECT_EQ(MidiStatus(words[k]), kinds[k] + std::uint32_t(nShown) - 1);
            EXPECT_EQ(MidiKind(words[k]), kinds[k]);
            EXPECT_EQ(MidiChannel(words[k]), nShown - 1);
            EXPECT_EQ(MidiData1(words[k]), 64);
        }
    }
}

TEST(MidiMessage, ReadingAWord)
{
    const std::uint32_t word = 0x7F3C95u;  // note on, channel 6, C4, velocity 127
    EXPECT_EQ(MidiStatus(word), 0x95);
    EXPECT_EQ(MidiKind(word), kMidiNoteOn);
    EXPECT_EQ(MidiChannel(word), 5);
    EXPECT_EQ(MidiData1(word), 60);
    EXPECT_EQ(MidiData2(word), 127);
    // Bits above data 2 and the top bit of a data byte are no part of it.
    EXPECT_EQ(MidiData1(0xFFFF8090u), 0);
    EXPECT_EQ(MidiData2(0xFFFF8090u), 0x7F);
    // Data bytes are kept to 7 bits when built.
    EXPECT_EQ(MidiNoteOn(0, 128 + 60, 128 + 100), 0x643C90u);
}

TEST(MidiMessage, EveryNoteAndBendReadsBack)
{
    for (int c = 0; c < kMidiChannels; ++c)
        for (int n = 0; n <= 127; ++n) {
            const std::uint32_t on = MidiNoteOn(c, n, 127 - n);
            ASSERT_EQ(MidiData1(on), n);
            ASSERT_EQ(MidiData2(on), 127 - n);
            ASSERT_EQ(MidiChannel(on), c);
            ASSERT_EQ(MidiData2(MidiNoteOff(c, n)), 0);
        }
    for (int v = 0; v <= 16383; ++v)
        ASSERT_EQ(MidiBendValue(MidiPitchBend(3, v)), v);
}

// The click's and the drone's words, kept with the practice aids, are the
// same words the helpers build.
TEST(MidiMessage, PracticeWordsAgree)
{
    EXPECT_EQ(ClickOnWord(), 0x642599u);
    EXPECT_EQ(ClickOffWord(), MidiNoteOff(9, 37));
    EXPECT_EQ(DroneProgramWord(), MidiProgramChange(2, 19));
    EXPECT_EQ(DroneOnWord(45), MidiNoteOn(2, 45, 80));
    EXPECT_EQ(DroneOffWord(45), MidiNoteOff(2, 45));
}
}  // namespace
