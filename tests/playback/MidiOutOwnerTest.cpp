// The words the form's output owner sends itself (instrument, every note
// off), recorded instead of sounded, and how it opens and closes its output.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "playback/MidiOut.h"

namespace {
using Words = std::vector<std::uint32_t>;

class MidiOutOwnerWords : public ::testing::Test {
protected:
    std::shared_ptr<Words> m_pLog = std::make_shared<Words>();
    int m_nOpens = 0;
    CMidiOutOwner m_owner{[this] {
        ++m_nOpens;
        return std::make_unique<CRecordingMidiOut>(m_pLog);
    }};
};

// Counts its own destruction, to see the owner release its output.
class CClosingMidiOut : public IMidiOut {
public:
    explicit CClosingMidiOut(int& nClosed) : m_nClosed(nClosed) {}
    ~CClosingMidiOut() override { ++m_nClosed; }
    void ShortMsg(std::uint32_t) override {}

private:
    int& m_nClosed;
};
}  // namespace

TEST_F(MidiOutOwnerWords, ProgramChangeCarriesTheProgramByte)
{
    m_owner.SetInstrument(24);  // Acoustic (nylon)
    m_owner.SetInstrument(31);  // Harmonics
    EXPECT_EQ(*m_pLog, (Words{0x18C0, 0x1FC0}));
}

TEST_F(MidiOutOwnerWords, AllNotesOffSendsEveryNoteOffInOrder)
{
    m_owner.AllNotesOff();
    const Words& log = *m_pLog;
    ASSERT_EQ(log.size(), 128u);
    EXPECT_EQ(log[0], 0x0080u);
    EXPECT_EQ(log[1], 0x0180u);
    EXPECT_EQ(log[2], 0x0280u);
    EXPECT_EQ(log[127], 0x7F80u);
    // Note-offs on channel 1, velocity 0, note numbers one apart.
    for (std::size_t i = 1; i < log.size(); ++i)
        EXPECT_EQ(log[i] - log[i - 1], 0x100u) << i;
    EXPECT_EQ(m_nOpens, 1);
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
        EXPECT_EQ(nAttempts, 0);
        owner.SetInstrument(24);
        owner.SetInstrument(25);
        owner.AllNotesOff();
        EXPECT_EQ(nAttempts, 2);
        EXPECT_EQ(nClosed, 0);
    }
    EXPECT_EQ(nClosed, 1);
}

// A missing synthesiser is looked for once for the whole sweep, not 128 times.
TEST(MidiOutOwner, WithoutAnOutputTheSweepLooksForItOnce)
{
    int nAttempts = 0;
    CMidiOutOwner owner([&nAttempts]() -> std::unique_ptr<IMidiOut> {
        ++nAttempts;
        return nullptr;
    });
    owner.AllNotesOff();
    EXPECT_EQ(nAttempts, 1);
}
