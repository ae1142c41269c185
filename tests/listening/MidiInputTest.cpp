// MIDI input: the byte parser fed directly, and the sequencer port where
// this machine has a sequencer.
#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <QFile>
#include <QTest>

#include "listening/CheckSession.h"
#include "listening/MidiInput.h"

namespace {
// Builds a fresh parser for each call, so a status byte left over from one row can't reach the
// next. Feeding everything as a single block means the result holds the notes in the order their
// last bytes came.
std::vector<MidiNoteEvent> Parse(std::initializer_list<int> bytes)
{
    std::vector<std::uint8_t> b;
    for (int v : bytes)
        b.push_back(std::uint8_t(v));
    CMidiByteParser parser;
    return parser.Feed(b);
}

// The expected triples are note, velocity and channel counted from 0, so 0x9F gives channel 15. A
// note-off comes out with velocity 0 whatever release velocity was sent: 0x80, 60, 64 becomes {60,
// 0, 0}.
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
    // Both blocks must go to the same parser, which has to hold the status and note 48 until 110
    // completes the message.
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
// A pass played on a MIDI guitar or keyboard: the bytes the port would
// deliver, each block with the time it arrives, go through the byte parser
// into the check; every note-on is judged the moment it arrives.
struct TimedBytes {
    // When the block arrives, in milliseconds on the clock that CheckMidiPass hands to AdvanceTo.
    double nMs;
    std::vector<std::uint8_t> bytes;
};

struct MidiPass {
    std::vector<StepVerdict> verdicts;
    // Counts the passJudged signals. Callers expect exactly 1, so a pass that never ends and one
    // judged twice both fail.
    int nPassesJudged = 0;
};

MidiPass CheckMidiPass(const std::vector<int>& expected, double stepMs, std::vector<TimedBytes> take)
{
    // The rows may push blocks out of time order: step 5 played 150 ms late starts at 4150 and is
    // released at 4550, after step 6 began at 4500. The sort is stable so that blocks with equal
    // times keep the order they were pushed in, which matters to a byte stream with running
    // status.
    std::stable_sort(take.begin(), take.end(), [](const TimedBytes& a, const TimedBytes& b) { return a.nMs < b.nMs; });
    CCheckSession session;
    MidiPass result;
    // Connected before BeginPass, so no signal of the pass can be missed.
    QObject::connect(&session, &CCheckSession::passJudged, [&] { ++result.nPassesJudged; });
    session.BeginPass(expected, stepMs);
    CMidiByteParser parser;
    for (const TimedBytes& block : take) {
        // The clock moves up to the block's arrival before its notes go in, so they are judged at
        // the session's current time. A block may yield no note, such as a lone pitch bend, and
        // still moves the clock.
        session.AdvanceTo(block.nMs);
        for (const MidiNoteEvent& e : parser.Feed(block.bytes))
            session.FeedMidi(block.nMs, e);
    }
    // The clock runs on past the last step until the pass is over.
    const double nEnd = take.empty() ? 0.0 : take.back().nMs;
    // Ticks every 10 ms for at most four steps, 200 ticks at 500 ms a step. If the pass never
    // ends, the loop still stops and the count stays 0, so the test fails and does not hang.
    for (double t = nEnd; t < nEnd + 4 * stepMs && result.nPassesJudged == 0; t += 10.0)
        session.AdvanceTo(t);
    result.verdicts = session.Verdicts();
    return result;
}

TEST(MidiCheck, ParsedNotesJudgedRightWrongLateAndMissedAtExactlyTheirSteps)
{
    const std::vector<int> expected = {48, 50, 52, 53, 55, 57, 59, 60};
    constexpr double kStep = 500.0;   // 120 BPM
    // BeginPass isn't told this start time, yet step 1 is expected with an offset of 0, so the
    // steps have to be timed from the playing itself.
    constexpr double kFirst = 2000.0;  // after the count-in
    enum Fault { None, SemitoneOff, Late150, LeftOut };
    enum Style { NoteOff, RunningStatusVelocityZero, StringChannelsWithBends };
    struct Row {
        const char* name;
        Style style;
        // Steps count from 1, so 0 matches no step and marks a clean row.
        int nFaultStep;  // from 1
        Fault fault;
    };
    const Row rows[] = {
        {"clean, note-offs", NoteOff, 0, None},
        {"clean, running status with velocity 0 as the note-off", RunningStatusVelocityZero, 0, None},
        {"clean, each string on its own channel, pitch bends between", StringChannelsWithBends, 0, None},
        {"a semitone off", NoteOff, 4, SemitoneOff},
        {"a semitone off, running status", RunningStatusVelocityZero, 6, SemitoneOff},
        {"150 ms late", NoteOff, 5, Late150},
        {"150 ms late, string channels", StringChannelsWithBends, 3, Late150},
        {"a note left out", NoteOff, 6, LeftOut},
        {"the last note left out, running status", RunningStatusVelocityZero, 8, LeftOut},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<TimedBytes> take;
        for (int i = 0; i < int(expected.size()); ++i) {
            const int nStep = i + 1;
            // Don't leave out step 1 in a RunningStatusVelocityZero row: its block carries the
            // only 0x90 of the take, and the data bytes after it would belong to no status.
            if (nStep == r.nFaultStep && r.fault == LeftOut)
                continue;
            // A fault at step 4 plays 54 where 53 is expected. The release below uses the same
            // nNote, so the wrong note is also the one let go.
            const int nNote = expected[std::size_t(i)] + (nStep == r.nFaultStep && r.fault == SemitoneOff ? 1 : 0);
            const double nAt = kFirst + i * kStep + (nStep == r.nFaultStep && r.fault == Late150 ? 150.0 : 0.0);
            const std::uint8_t n = std::uint8_t(nNote);
            switch (r.style) {
            case NoteOff:
                take.push_back({nAt, {0x90, n, 96}});
                // Released after 400 of the 500 ms, so an on-time note ends before the next one
                // starts.
                take.push_back({nAt + 0.8 * kStep, {0x80, n, 64}});
                break;
            case RunningStatusVelocityZero:
                // One status byte for the whole take, sent first.
                take.push_back({nAt, i == 0 ? std::vector<std::uint8_t>{0x90, n, 96} : std::vector<std::uint8_t>{n, 96}});
                take.push_back({nAt + 0.8 * kStep, {n, 0}});
                break;
            case StringChannelsWithBends: {
                // Six channels, 0 to 5, taken in turn: step 7 is back on channel 0.
                const std::uint8_t ch = std::uint8_t(i % 6);
                // A centred bend (0x40 << 7 is 8192) 5 ms ahead of the note. It must neither count
                // as a note nor disturb the step.
                take.push_back({nAt - 5.0, {std::uint8_t(0xE0 | ch), 0x00, 0x40}});
                // The bend shares the block with the note-on. Its status has to replace the
                // note-on's as running status, or 0x10, 0x41 would be read as note 16 with
                // velocity 65.
                take.push_back({nAt, {std::uint8_t(0x90 | ch), n, 80, std::uint8_t(0xE0 | ch), 0x10, 0x41}});
                // The status is sent again because the bend came in between; velocity 0 makes this
                // the release.
                take.push_back({nAt + 0.8 * kStep, {std::uint8_t(0x90 | ch), n, 0}});
                break;
            }
            }
        }
        const MidiPass pass = CheckMidiPass(expected, kStep, take);
        EXPECT_EQ(pass.nPassesJudged, 1);
        // Stops the test on a wrong count, as the loop below uses step numbers to index expected.
        ASSERT_EQ(pass.verdicts.size(), expected.size());
        for (const StepVerdict& v : pass.verdicts) {
            SCOPED_TRACE(v.nStep);
            EXPECT_EQ(v.nExpected, expected[std::size_t(v.nStep - 1)]);
            // Steps beside a fault must be untouched by it: after a note 150 ms late, the next one
            // is still expected at offset 0.
            if (v.nStep != r.nFaultStep || r.fault == None) {
                EXPECT_EQ(v.verdict, Verdict::Right);
                EXPECT_EQ(v.nHeard, v.nExpected);
                ASSERT_TRUE(v.offsetMs.has_value());
                // The tolerance covers only floating-point rounding, since arrival times reach the
                // session as given, with no audio detection between.
                EXPECT_NEAR(*v.offsetMs, 0.0, 1e-6);
                continue;
            }
            switch (r.fault) {
            case SemitoneOff:
                EXPECT_EQ(v.verdict, Verdict::Wrong);
                EXPECT_EQ(v.nHeard, v.nExpected + 1);
                break;
            case Late150:
                EXPECT_EQ(v.verdict, Verdict::Late);
                ASSERT_TRUE(v.offsetMs.has_value());
                EXPECT_NEAR(*v.offsetMs, 150.0, 1e-6);
                break;
            case LeftOut:
                EXPECT_EQ(v.verdict, Verdict::Missed);
                // A missed step has neither a note nor an offset; both optionals stay empty.
                EXPECT_FALSE(v.nHeard.has_value());
                EXPECT_FALSE(v.offsetMs.has_value());
                break;
            case None: break;
            }
        }
    }
}

TEST(MidiCheck, AStoppedPlayerLeavesTheRestMissedAndAStrayNoteIsNoStep)
{
    const std::vector<int> expected = {40, 43, 45};
    // Two notes played, then nothing: the third is missed once its window
    // has passed, and the pass ends by itself.
    std::vector<TimedBytes> take = {{0.0, {0x90, 40, 90}}, {250.0, {0x90, 43, 90}}};
    // The third note is due at 500 ms and the last block comes at 250, so the verdict depends on
    // CheckMidiPass running the clock on, here up to 1250 ms at most.
    MidiPass pass = CheckMidiPass(expected, 250.0, take);
    EXPECT_EQ(pass.nPassesJudged, 1);
    ASSERT_EQ(pass.verdicts.size(), 3u);
    EXPECT_EQ(pass.verdicts[0].verdict, Verdict::Right);
    EXPECT_EQ(pass.verdicts[1].verdict, Verdict::Right);
    EXPECT_EQ(pass.verdicts[2].verdict, Verdict::Missed);

    // A stray note just after a step already judged, too far from the next
    // step to be its note, is no note of the pass.
    take = {{0.0, {0x90, 40, 90}}, {150.0, {0x90, 41, 90}}, {1000.0, {0x90, 43, 90}}, {2000.0, {0x90, 45, 90}}};
    // The stray 41 comes at 150 ms, 850 ms ahead of step 2. Were it taken for that step, 43 would
    // no longer be judged right.
    pass = CheckMidiPass(expected, 1000.0, take);
    ASSERT_EQ(pass.verdicts.size(), 3u);
    for (const StepVerdict& v : pass.verdicts)
        EXPECT_EQ(v.verdict, Verdict::Right) << v.nStep;
}

// The one test through a real sequencer: a client of the test's own sends
// a note to the port Modora listens on.
TEST(MidiInputPort, ANoteSentThroughTheSequencerArrives)
{
    if (!QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is missing)";
    snd_seq_t* seq = nullptr;
    ASSERT_GE(snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, 0), 0);
    snd_seq_set_client_name(seq, "Modora test keyboard");
    // Capabilities are seen from the other clients' side: READ and SUBS_READ let the input
    // subscribe to this port, though the test only sends through it.
    const int nPort = snd_seq_create_simple_port(seq, "keys", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                                 SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    ASSERT_GE(nPort, 0);
    // Closes the client however the test is left, including a later ASSERT that returns early.
    struct Close {
        snd_seq_t* s;
        ~Close() { snd_seq_close(s); }
    } close{seq};
    const QString name = QStringLiteral("%1:%2").arg(snd_seq_client_id(seq)).arg(nPort);

    CMidiInput input;
    QString why;
    ASSERT_TRUE(input.Open(&why)) << why.toStdString();
    QString listed;
    // The space after client:port keeps 128:1 from also matching 128:10.
    for (const QString& p : input.Ports())
        if (p.startsWith(name + QLatin1Char(' ')))
            listed = p;
    ASSERT_FALSE(listed.isEmpty()) << input.Ports().join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(input.Connect(listed));
    std::vector<MidiNoteEvent> heard;
    QObject::connect(&input, &CMidiInput::noteEvent, [&](const MidiNoteEvent& e) { heard.push_back(e); });

    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    snd_seq_ev_set_source(&ev, nPort);
    // Addressed to the port's subscribers, not to a named destination, so the note arrives only if
    // Connect really made the subscription.
    snd_seq_ev_set_subs(&ev);
    snd_seq_ev_set_direct(&ev);
    snd_seq_ev_set_noteon(&ev, 2, 57, 100);
    // Goes out at once, past the output buffer, so no drain call is needed.
    ASSERT_GE(snd_seq_event_output_direct(seq, &ev), 0);
    // Runs the Qt event loop while waiting, up to 5 seconds, so that the input can deliver
    // noteEvent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }, 5000));
    EXPECT_EQ(heard[0], (MidiNoteEvent{57, 100, 2}));
}
}  // namespace
