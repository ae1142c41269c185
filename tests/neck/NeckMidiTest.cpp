// The neck's MIDI words, recorded instead of sounded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "neck/GuitarNeck.h"
#include "playback/MidiOut.h"

namespace {
using Words = std::vector<std::uint32_t>;

// Runs each test against a recording output that m_owner builds on first use. The log is held by
// shared pointer, so the output can write to it while the test keeps reading it.
class NeckMidiTest : public ::testing::Test {
protected:
    // A neck playing on the fixture's recording output.
    void Connect(CGuitarNeck& neck)
    {
        // The neck gets a getter, not an output, so nothing is opened until it has a message to
        // send.
        neck.SetMidiOut([this] { return m_owner.Get(); });
    }

    std::shared_ptr<Words> m_pLog = std::make_shared<Words>();
    int m_nOpens = 0;
    CMidiOutOwner m_owner{[this] {
        ++m_nOpens;
        return std::make_unique<CRecordingMidiOut>(m_pLog);
    }};
};

// Counts its own destruction, to see the neck release its output.
class CClosingMidiOut : public IMidiOut {
public:
    // Keeps a reference to the counter, so the counter must outlive this output.
    explicit CClosingMidiOut(int& nClosed) : m_nClosed(nClosed) {}
    ~CClosingMidiOut() override { ++m_nClosed; }
    void ShortMsg(std::uint32_t) override {}

private:
    int& m_nClosed;
};
}  // namespace

TEST_F(NeckMidiTest, ProgramChangeCarriesTheProgramByte)
{
    CGuitarNeck neck;
    Connect(neck);
    EXPECT_EQ(neck.SetInstrument(24), 0);  // Acoustic (nylon)
    neck.SetInstrument(31);                // Harmonics
    // The status 0xC0, program change on channel 1, is the low byte and the program the byte above
    // it: 24 is 0x18, giving 0x18C0.
    EXPECT_EQ(*m_pLog, (Words{0x18C0, 0x1FC0}));
}

TEST_F(NeckMidiTest, PositionsSoundTheirNotes)
{
    struct Case {
        int nString;
        int nFret;
        std::uint32_t nNote;
    };
    // String 1 is the high E and 6 the low E. The open low E is 40, so string 5 (45) at fret 7
    // gives 52. String 2 at fret 5 and open string 1 are the same pitch, 64.
    for (const Case c : {Case{6, 0, 40}, {1, 24, 88}, {2, 5, 64}, {1, 0, 64}, {3, 0, 55}, {5, 7, 52}}) {
        CGuitarNeck neck;
        Connect(neck);
        // The log belongs to the fixture and still holds the words of the case before.
        m_pLog->clear();
        EXPECT_EQ(neck.NoteOn(std::int16_t(c.nString), std::int16_t(c.nFret)), 0);
        EXPECT_EQ(neck.NoteOff(std::int16_t(c.nString), std::int16_t(c.nFret)), 0);
        // Shifts bind tighter than the ors. For note 40 (0x28) the note-on is 0x7F2890, velocity
        // 127 in the third byte, and the note-off is 0x2880.
        EXPECT_EQ(*m_pLog, (Words{0x90 | c.nNote << 8 | 127 << 16, 0x80 | c.nNote << 8}))
            << c.nString << ":" << c.nFret;
        EXPECT_EQ(CGuitarNeck::MidiNoteNumber(c.nString, c.nFret), int(c.nNote));
    }
}

TEST_F(NeckMidiTest, AllNotesOffSendsEveryNoteOffInOrder)
{
    CGuitarNeck neck;
    Connect(neck);
    EXPECT_EQ(neck.AllNotesOff(), 0);
    const Words& log = *m_pLog;
    ASSERT_EQ(log.size(), 128u);
    EXPECT_EQ(log[0], 0x0080u);
    EXPECT_EQ(log[1], 0x0180u);
    EXPECT_EQ(log[2], 0x0280u);
    EXPECT_EQ(log[127], 0x7F80u);
    // Note-offs on channel 1, velocity 0, note numbers one apart.
    for (std::size_t i = 1; i < log.size(); ++i)
        EXPECT_EQ(log[i] - log[i - 1], 0x100u) << i;
    // All 128 messages went through one output, opened once.
    EXPECT_EQ(m_nOpens, 1);
}

// Only notes started and not yet stopped get a note-off, once each.
TEST_F(NeckMidiTest, ReleasingSendsTheNoteOffOfEachSoundingNote)
{
    CGuitarNeck neck;
    Connect(neck);
    neck.NoteOn(6, 8);   // 48
    neck.NoteOff(6, 8);
    neck.NoteOn(5, 7);   // 52
    neck.NoteOn(2, 5);   // 64
    m_pLog->clear();
    EXPECT_EQ(neck.ReleaseSoundingNotes(), 0);
    // 48 is missing because it was already stopped; 52 is 0x34 and 64 is 0x40.
    EXPECT_EQ(*m_pLog, (Words{0x3480, 0x4080}));
    m_pLog->clear();
    // The first release also forgot the notes, so a second one has nothing to send.
    neck.ReleaseSoundingNotes();
    EXPECT_TRUE(m_pLog->empty());
    neck.NoteOn(1, 0);
    // Stopping every note must clear the neck's record of sounding notes as well.
    neck.AllNotesOff();
    m_pLog->clear();
    neck.ReleaseSoundingNotes();
    EXPECT_TRUE(m_pLog->empty());
}

TEST(MidiOutOwner, OpensOnFirstUseRetriesAFailedOpenAndClosesWithItsOwner)
{
    int nClosed = 0;
    int nAttempts = 0;
    {
        // No output on the first try: that message is lost, the next one opens.
        CMidiOutOwner owner([&]() -> std::unique_ptr<IMidiOut> {
            if (++nAttempts == 1)
                return nullptr;
            return std::make_unique<CClosingMidiOut>(nClosed);
        });
        CGuitarNeck neck;
        neck.SetMidiOut([&owner] { return owner.Get(); });
        neck.SetNumFrets(15);
        // A change of fret count sends no MIDI, so the output is still unopened.
        EXPECT_EQ(nAttempts, 0);
        neck.SetInstrument(24);
        neck.NoteOn(1, 0);
        neck.NoteOff(1, 0);
        // The program change used up the failed try, the note-on opened the output, and the
        // note-off reused it.
        EXPECT_EQ(nAttempts, 2);
        EXPECT_EQ(nClosed, 0);
    }
    EXPECT_EQ(nClosed, 1);
}

TEST(MidiOutOwner, ANeckWithoutAnOutputSendsNothingAndOpensNothing)
{
    int nAttempts = 0;
    // Counts any opening through the global factory, which a neck that was given no output must
    // not fall back on.
    SetMidiOutFactory([&nAttempts]() -> std::unique_ptr<IMidiOut> {
        ++nAttempts;
        return nullptr;
    });
    CGuitarNeck neck;
    neck.SetInstrument(24);
    neck.NoteOn(1, 0);
    neck.AllNotesOff();
    // The factory captures nAttempts by reference, so it has to be taken out before the test
    // returns.
    SetMidiOutFactory(nullptr);
    EXPECT_EQ(nAttempts, 0);
}
