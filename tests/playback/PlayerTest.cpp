// The player without a form: the grid its steps are stamped on, what an
// output with a clock of its own receives ahead of time, what is taken back
// at a halt or Stop, and the picture following the played steps.
#include "playback/Player.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "playback/Clock.h"
#include "playback/MidiOut.h"

namespace {

constexpr std::uint64_t kMs = 10000;  // clock units per millisecond

// An output with a clock moved by hand: stamped words and calls wait until
// the clock reaches them, then play in the order of their times.
class CClockedOut : public IMidiOut {
public:
    struct Word {
        std::uint64_t ftAt;
        std::uint32_t word;
    };
    bool bHasClock = true;
    bool bOpening = false;  // a synthesiser still loading
    std::uint64_t ftNow = 7'000 * kMs;
    std::vector<Word> given;   // stamped words as handed over
    std::vector<Word> played;  // words as they sound, stamped ones at their time
    int nCancels = 0;

    std::optional<std::uint64_t> Now() override
    {
        return bHasClock ? std::optional(ftNow) : std::nullopt;
    }
    bool IsOpening() override { return bOpening; }
    void ShortMsg(std::uint32_t word) override { played.push_back({ftNow, word}); }
    void ShortMsgAt(std::uint32_t word, std::uint64_t ftDue) override
    {
        given.push_back({ftNow, word});
        m_waiting.push_back({ftDue, word, {}});
    }
    void CallAt(std::uint64_t ftDue, std::function<void()> fn) override { m_waiting.push_back({ftDue, 0, fn}); }
    void CancelScheduled() override
    {
        ++nCancels;
        m_waiting.clear();
    }
    void Advance(std::uint64_t ms)
    {
        ftNow += ms * kMs;
        std::stable_sort(m_waiting.begin(), m_waiting.end(), [](const auto& a, const auto& b) { return a.ftAt < b.ftAt; });
        while (!m_waiting.empty() && m_waiting.front().ftAt <= ftNow) {
            const Waiting w = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
            if (w.fn)
                w.fn();
            else
                played.push_back({w.ftAt, w.word});
        }
    }

private:
    struct Waiting {
        std::uint64_t ftAt;
        std::uint32_t word;
        std::function<void()> fn;
    };
    std::vector<Waiting> m_waiting;
};

bool IsNoteOn(std::uint32_t word)
{
    return (word & 0xF0) == 0x90;
}

int NoteOf(std::uint32_t word)
{
    return int(word >> 8) & 0x7F;
}

std::uint32_t Off(int nNote)
{
    return 0x80u | std::uint32_t(nNote) << 8;
}

std::uint32_t On(int nNote)
{
    return 0x90u | std::uint32_t(nNote) << 8 | 127u << 16;
}

// a b c c b a on the high E string from fret nLow, two frets apart.
std::vector<PatternNote> UpAndDown(int nLow)
{
    const PatternNote a{1, nLow, 0, 1}, b{1, nLow + 2, 1, 2}, c{1, nLow + 4, 2, 4};
    return {a, b, c, c, b, a};
}

// A player alone on the clocked output, its tick every 10 ms of that clock
// counted from Play.
struct PlayerRig {
    CManualClock clock{3'000 * kMs};
    CClockedOut out;
    CPlayer player;
    std::uint64_t ftStart = 0;
    int nElapsedMs = 0;

    explicit PlayerRig(const std::vector<PatternNote>& list)
    {
        player.SetPlayList(list);
        CPlayer::Host host;
        host.output = [this] { return &out; };
        host.fretOffset = [] { return 0; };
        player.SetHost(std::move(host));
        player.SetClock(&clock);
    }
    void Play()
    {
        player.SetPlaying(true);
        ftStart = out.ftNow;
        nElapsedMs = 0;
        EXPECT_TRUE(player.Restart(600));
    }
    // Moves both clocks on millisecond by millisecond.
    void Run(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            out.Advance(1);
            clock.Advance(1);
            if (++nElapsedMs % 10 == 0)
                player.OnTimer();
        }
    }
};

}  // namespace

class PlayerAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a, b, c on the high E string at frets 0, 2, 4: notes 64, 66, 68,
        // played a b c c b a.
        const PatternNote a{1, 0, 0, 1}, b{1, 2, 1, 2}, c{1, 4, 2, 4};
        const PatternNote list[] = {a, b, c, c, b, a};
        m_player.SetPlayList(list);
        CPlayer::Host host;
        host.output = [this] { return &m_out; };
        host.fretOffset = [] { return 0; };
        host.showStep = [this](const PatternNote&, const PatternNote& next) { m_shown.push_back(next.nFret); };
        m_player.SetHost(std::move(host));
        m_player.SetClock(&m_clock);
    }
    void Play(int nBpm)
    {
        m_player.SetPlaying(true);
        ASSERT_TRUE(m_player.Restart(nBpm));
    }
    // Ticks every tickMs of the output's clock for ms.
    void Run(int ms, int tickMs = 10)
    {
        for (int t = 0; t < ms; t += tickMs) {
            m_out.Advance(tickMs);
            m_clock.Advance(tickMs);
            m_player.OnTimer();
        }
    }
    std::vector<int> NotesPlayed() const
    {
        std::vector<int> notes;
        for (const auto& w : m_out.played)
            if (IsNoteOn(w.word))
                notes.push_back(NoteOf(w.word));
        return notes;
    }

    CManualClock m_clock{3'000 * kMs};
    CClockedOut m_out;
    CPlayer m_player;
    std::vector<int> m_shown;  // frets of the notes shown as sounding
};

// Ticks come 1 to 29 ms apart, as a busy interface delivers them; each step
// is still handed over before it is due and stamped on the grid of the
// output's clock, a note-off before each note-on, and the list is played up
// and down without a gap or a repeat after 1000 steps.
TEST_F(PlayerAlone, StepsAreStampedOnAFixedGridHoweverLateTheTicks)
{
    const std::uint64_t ftStart = m_out.ftNow;
    Play(600);
    QRandomGenerator random(15);
    while (std::count_if(m_out.given.begin(), m_out.given.end(), [](const auto& w) { return IsNoteOn(w.word); }) < 1000) {
        const int nGap = 1 + int(random.bounded(29));
        Run(nGap, nGap);
    }
    m_out.Advance(1000);

    int k = 0;
    const int expected[] = {64, 66, 68, 68, 66, 64};
    for (std::size_t i = 0; i + 1 < m_out.played.size(); i += 2) {
        const auto& off = m_out.played[i];
        const auto& on = m_out.played[i + 1];
        ++k;
        ASSERT_EQ(on.ftAt, ftStart + std::uint64_t(k) * 100 * kMs) << "step " << k;
        ASSERT_EQ(off.ftAt, on.ftAt);
        ASSERT_FALSE(IsNoteOn(off.word));
        ASSERT_TRUE(IsNoteOn(on.word));
        ASSERT_EQ(NoteOf(on.word), expected[(k - 1) % 6]) << "step " << k;
        ASSERT_EQ(NoteOf(off.word), k == 1 ? 64 : expected[(k - 2) % 6]);
    }
    EXPECT_GE(k, 1000);
    for (std::size_t i = 0; i < m_out.given.size(); ++i) {
        const std::uint64_t ftDue = ftStart + (i / 2 + 1) * 100 * kMs;
        EXPECT_LT(m_out.given[i].ftAt, ftDue) << "handed over late: word " << i;
        EXPECT_GE(m_out.given[i].ftAt + CPlayer::kLookAheadMs * kMs, ftDue) << "handed over too early: word " << i;
    }
}

// The picture changes when the output plays the step, not when it is
// handed over, and on the interface's thread.
TEST_F(PlayerAlone, TheHighlightFollowsThePlayedStep)
{
    Play(600);
    Run(60);  // step 1 (due at 100 ms) is handed over, not played
    ASSERT_EQ(m_out.given.size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_shown.empty());
    Run(40);  // played at 100 ms
    EXPECT_TRUE(m_shown.empty());  // not from the output's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown, std::vector<int>{0});
}

// A halt takes back the step handed over and not played: it never sounds,
// is never shown, the note-off goes to the note that does sound, and the
// next start plays the step that was taken back.
TEST_F(PlayerAlone, AHaltTakesBackWhatWasNotPlayed)
{
    Play(600);
    Run(160);  // step 1 (a) played at 100 ms; step 2 (b, due at 200) handed over
    ASSERT_EQ(NotesPlayed(), std::vector<int>{64});
    ASSERT_EQ(m_out.given.size(), 4u);
    m_out.Advance(0);
    m_out.played.clear();
    m_player.Halt();
    EXPECT_EQ(m_out.nCancels, 1);
    ASSERT_EQ(m_out.played.size(), 1u);
    EXPECT_EQ(m_out.played[0].word, 0x80u | 64u << 8);  // a ends, at once
    EXPECT_EQ(m_player.GetState(), CPlayer::State::Halted);
    m_out.Advance(500);
    QCoreApplication::processEvents();  // a's highlight, posted before the halt, is not shown
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(NotesPlayed(), std::vector<int>{});

    ASSERT_TRUE(m_player.Restart(600));
    Run(100);
    EXPECT_EQ(NotesPlayed(), std::vector<int>{66});  // b, taken back, comes next
}

// Stop takes back the same and sends nothing itself (the form silences the
// output); after it, nothing stamped plays, and Play goes on with b.
TEST_F(PlayerAlone, AfterStopNothingStampedPlays)
{
    Play(600);
    Run(160);
    m_out.played.clear();
    m_player.Stop();
    EXPECT_EQ(m_player.GetState(), CPlayer::State::Stopped);
    EXPECT_EQ(m_out.nCancels, 1);
    Run(1000);
    EXPECT_TRUE(m_out.played.empty());
    Play(600);
    Run(100);
    EXPECT_EQ(NotesPlayed(), std::vector<int>{66});
}

// A synthesiser still loading has no clock: the steps go out when due on
// the player's clock. When its clock comes, the grid moves over to it with
// the next step at the same distance.
TEST_F(PlayerAlone, AnOutputThatGetsItsClockLaterTakesOverTheGrid)
{
    m_out.bHasClock = false;
    Play(600);
    Run(250);  // steps at 100 and 200 ms, sent at once
    EXPECT_EQ(NotesPlayed(), (std::vector<int>{64, 66}));
    EXPECT_TRUE(m_out.given.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown, (std::vector<int>{0, 2}));
    m_out.bHasClock = true;
    const std::uint64_t ftClockCame = m_out.ftNow;
    Run(50);
    ASSERT_EQ(m_out.given.size(), 2u);
    EXPECT_EQ(m_out.played.back().ftAt, ftClockCame + 50 * kMs);  // due 300 ms, 50 ms after 250
    EXPECT_EQ(NotesPlayed(), (std::vector<int>{64, 66, 68}));
}

// An interface that does not tick for a second does not get a burst of
// notes: one step, then the grid goes on.
TEST_F(PlayerAlone, StepsMissedByMoreThanAStepAreSkippedNotPlayedInABurst)
{
    m_out.bHasClock = false;
    Play(600);
    Run(1000, 1000);
    EXPECT_EQ(NotesPlayed(), std::vector<int>{64});
    m_out.played.clear();
    Run(100);
    EXPECT_EQ(NotesPlayed(), std::vector<int>{66});
    EXPECT_EQ(m_player.LastStepTime() % (100 * kMs), 0u);
}

// Clicks go the notes' way: handed ahead, stamped with their step's time on
// the output's clock, on channel 10 alone. Stop takes back those not played
// and ends the click that sounds.
TEST_F(PlayerAlone, ClicksAreStampedOnTheNotesGridAndStopTakesThemBack)
{
    PlayPractice practice;
    practice.bClick = true;
    CPlayer::Host host;
    host.output = [this] { return &m_out; };
    host.practice = [practice] { return practice; };
    m_player.SetHost(std::move(host));
    const std::uint64_t ftStart = m_out.ftNow;
    m_player.CountIn(2);
    Play(600);
    Run(460);  // steps 1 to 4 played, step 5 (due at 500 ms) handed over
    ASSERT_FALSE(m_out.given.empty());
    std::vector<std::uint64_t> clickTimes;
    std::vector<std::uint64_t> noteTimes;
    for (const auto& w : m_out.played) {
        const bool bDrums = (w.word & 0x0F) == 9;
        if (bDrums)
            EXPECT_EQ(w.word & 0xFF00, 37u << 8);
        if (bDrums && (w.word & 0xF0) == 0x90)
            clickTimes.push_back(w.ftAt - ftStart);
        else if (IsNoteOn(w.word))
            noteTimes.push_back(w.ftAt - ftStart);
    }
    // Two clicks of count-in, then a click with each note.
    EXPECT_EQ(clickTimes, (std::vector<std::uint64_t>{100 * kMs, 200 * kMs, 300 * kMs, 400 * kMs}));
    EXPECT_EQ(noteTimes, (std::vector<std::uint64_t>{300 * kMs, 400 * kMs}));

    m_out.played.clear();
    m_player.Stop();
    ASSERT_EQ(m_out.played.size(), 1u);
    EXPECT_EQ(m_out.played[0].word, 0x89u | 37u << 8);  // the click of step 4 ends at once
    Run(1000);
    EXPECT_EQ(m_out.played.size(), 1u);  // step 5's click and note never play
}

// A new key or mode while playing puts the list back to its start and halts
// the player; a From or To while playing gives it a new list. Either may
// come while the next step is handed ahead and not yet played, at any
// millisecond of its look-ahead. Whatever the moment, the taken-back step
// never sounds, a resume after the key change plays the list from its first
// entry (its note-off to the last entry), and the new list plays from its
// first entry on the grid. Cases: the step due is the one to the list's
// last entry, to its first entry, and one in the middle.
TEST(PlayerPosition, ChangesWithinTheLookAheadResumeInTheListsOrder)
{
    const std::vector<PatternNote> list = UpAndDown(0);   // 64 66 68 68 66 64
    const std::vector<PatternNote> other = UpAndDown(5);  // 69 71 73 73 71 69
    const int notes[] = {64, 66, 68, 68, 66, 64};
    // Step k after Play (due at k * 100 ms) goes to entry (k - 1) mod 6.
    const struct {
        const char* name;
        int k;
    } steps[] = {{"to the last entry", 6}, {"to the first entry", 7}, {"to the middle", 3}};
    for (const auto& step : steps) {
        for (int d = -90; d <= 5; ++d) {
            SCOPED_TRACE(::testing::Message() << step.name << ", " << d << " ms from the step");
            const int nPlayed = d >= 0 ? step.k : step.k - 1;  // steps that have sounded
            const int nSounding = notes[(nPlayed - 1) % 6];

            // A new key: the list starts again, the player halts; the slider
            // released at once resumes.
            {
                PlayerRig rig(list);
                rig.Play();
                rig.Run(step.k * 100 + d);
                const std::size_t nBefore = rig.out.played.size();
                rig.player.RewindPlayList();
                rig.player.Halt();
                ASSERT_TRUE(rig.player.Restart(600));
                rig.Run(300);
                const std::vector<std::uint32_t> want = {Off(nSounding), Off(64), On(64), Off(64),
                                                         On(66),         Off(66), On(68)};
                std::vector<std::uint32_t> got;
                for (std::size_t i = nBefore; i < rig.out.played.size(); ++i)
                    got.push_back(rig.out.played[i].word);
                ASSERT_EQ(got, want);
            }
            // A new From or To while running: the next step on the grid is
            // the new list's first entry, its note-off to the new list's last.
            {
                PlayerRig rig(list);
                rig.Play();
                rig.Run(step.k * 100 + d);
                const std::size_t nBefore = rig.out.played.size();
                rig.player.SetPlayList(other);
                const int nFirstDue = (nPlayed + 1) * 100;
                rig.Run(nFirstDue + 200 - rig.nElapsedMs);
                const std::vector<std::uint32_t> want = {Off(69), On(69), Off(69), On(71), Off(71), On(73)};
                std::vector<std::uint32_t> got;
                for (std::size_t i = nBefore; i < rig.out.played.size(); ++i) {
                    got.push_back(rig.out.played[i].word);
                    ASSERT_EQ(rig.out.played[i].ftAt, rig.ftStart + std::uint64_t(nFirstDue + (i - nBefore) / 2 * 100) * kMs);
                }
                ASSERT_EQ(got, want);
            }
        }
    }
}

// Without a clock in the output the steps go out at the ticks of the
// player's clock, and ticks come late. Each tick here comes 1 to 9 ms after
// its 10 ms: step k still goes out at the first tick at or after start +
// k steps, never a step length after the tick that sent the one before.
TEST_F(PlayerAlone, WithoutAnOutputClockLateTicksKeepEveryStepOnTheGrid)
{
    m_out.bHasClock = false;
    const std::uint64_t ftStart = m_out.ftNow;
    const std::uint64_t ftOwnStart = m_clock.NowFileTime();
    Play(600);
    QRandomGenerator random(26);
    std::vector<std::uint64_t> ticks;  // ms after Play
    std::uint64_t nNow = 0;
    for (std::uint64_t i = 1; i <= 1000; ++i) {
        const std::uint64_t nTick = i * 10 + 1 + random.bounded(9);
        m_out.Advance(nTick - nNow);
        m_clock.Advance(nTick - nNow);
        nNow = nTick;
        ticks.push_back(nTick);
        m_player.OnTimer();
    }
    std::vector<std::uint64_t> sent;
    for (const auto& w : m_out.played)
        if (IsNoteOn(w.word))
            sent.push_back((w.ftAt - ftStart) / kMs);
    std::vector<std::uint64_t> want;
    for (std::uint64_t k = 1; k * 100 <= ticks.back(); ++k)
        want.push_back(*std::lower_bound(ticks.begin(), ticks.end(), k * 100));
    EXPECT_EQ(sent, want);
    EXPECT_EQ(m_player.LastStepTime(), ftOwnStart + want.size() * 100 * kMs);
}

namespace {
// An output whose sequencer calls back on a thread of its own, under its
// own lock, as FluidSynth's does: the call of a step marks it played first,
// and the sequencer goes on under the lock for a while after it (the other
// events due at that time). Cancelling waits for the lock.
class CThreadedOut : public IMidiOut {
public:
    ~CThreadedOut() override
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    std::optional<std::uint64_t> Now() override { return ftNow.load(); }
    void ShortMsg(std::uint32_t) override {}
    void ShortMsgAt(std::uint32_t, std::uint64_t) override {}
    void CallAt(std::uint64_t, std::function<void()> fn) override
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(fn));
    }
    void CancelScheduled() override
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }
    // Calls the first step on the sequencer's thread, then stays in its
    // lock for tailMs.
    void CallFirstOnItsThread(std::chrono::milliseconds tail)
    {
        m_thread = std::thread([this, tail] {
            std::lock_guard lock(m_mutex);
            bInCall = true;
            if (!m_calls.empty()) {
                const std::function<void()> fn = m_calls.front();
                m_calls.erase(m_calls.begin());
                fn();
            }
            bCalled = true;
            std::this_thread::sleep_for(tail);
            bInCall = false;
        });
    }

    std::atomic<std::uint64_t> ftNow{7'000 * kMs};
    std::atomic<bool> bInCall{false};
    std::atomic<bool> bCalled{false};

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_calls;
    std::thread m_thread;
};
}  // namespace

// The player is destroyed while the sequencer's thread is still in the call
// of a step it has marked played, and that step has been settled: nothing is
// pending any more, and the sequencer could still post to the player. The
// player is gone only once the sequencer is out of that call.
TEST(PlayerLifetime, DestroyedWhileTheSequencerCallsBackItWaitsForTheCall)
{
    CThreadedOut out;
    auto pPlayer = std::make_unique<CPlayer>();
    const std::vector<PatternNote> list = UpAndDown(0);
    pPlayer->SetPlayList(list);
    CPlayer::Host host;
    host.output = [&out] { return &out; };
    pPlayer->SetHost(std::move(host));
    pPlayer->SetPlaying(true);
    ASSERT_TRUE(pPlayer->Restart(600));
    out.ftNow += 30 * kMs;
    pPlayer->OnTimer();  // step 1, due at 100 ms, handed ahead

    out.CallFirstOnItsThread(std::chrono::milliseconds(300));
    while (!out.bCalled)
        std::this_thread::yield();
    pPlayer->OnTimer();  // settles step 1: nothing pending
    bool bCallRunningAtDestruction = true;
    QObject::connect(pPlayer.get(), &QObject::destroyed, [&] { bCallRunningAtDestruction = out.bInCall; });
    pPlayer.reset();
    EXPECT_FALSE(bCallRunningAtDestruction);
    QCoreApplication::processEvents();
}

// Play pressed while the output is still being opened: nothing goes out
// and the window is told that Play waits; once the output is there the
// steps start from the list's first note (a = 64), after the count-in's
// clicks, one step after the output came. An output that failed starts the
// steps all the same, on the player's own clock.
TEST_F(PlayerAlone, PlayBeforeTheOutputIsThereStartsFromTheFirstNoteWhenItComes)
{
    struct Case {
        int nCountIn;
        bool bClockAfter;  // the output keeps a clock once there
    };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{0, false}, Case{1, false}}) {
        SCOPED_TRACE(testing::Message() << "count-in " << c.nCountIn << (c.bClockAfter ? ", clocked" : ", failed"));
        m_out = {};
        m_out.bOpening = true;
        m_out.bHasClock = false;
        std::vector<bool> waiting;
        CPlayer::Host host;
        host.output = [this] { return &m_out; };
        host.showWaiting = [&waiting](bool b) { waiting.push_back(b); };
        m_player.SetHost(std::move(host));
        m_player.RewindPlayList();
        m_player.CountIn(c.nCountIn);
        Play(600);
        Run(1500);  // 15 steps' worth
        EXPECT_TRUE(m_out.played.empty());
        EXPECT_TRUE(m_out.given.empty());
        EXPECT_TRUE(m_player.IsWaitingForOutput());
        EXPECT_EQ(waiting, std::vector<bool>{true});

        m_out.bOpening = false;
        m_out.bHasClock = c.bClockAfter;
        const std::uint64_t ftReady = m_out.ftNow;
        Run(10);
        EXPECT_FALSE(m_player.IsWaitingForOutput());
        EXPECT_EQ(waiting, (std::vector<bool>{true, false}));
        Run(100 * (c.nCountIn + 1) + 100);
        // The words in the order they sounded: the clicks first, then a.
        int nClicks = 0;
        std::optional<std::uint64_t> ftFirstSound;
        std::optional<int> nFirstNote;
        for (const auto& w : m_out.played) {
            if (!IsNoteOn(w.word) || nFirstNote)
                continue;
            if (!ftFirstSound)
                ftFirstSound = w.ftAt;
            if ((w.word & 0x0F) == 9)  // the percussion channel
                ++nClicks;
            else
                nFirstNote = NoteOf(w.word);
        }
        EXPECT_EQ(nClicks, c.nCountIn);
        ASSERT_TRUE(nFirstNote.has_value());
        EXPECT_EQ(*nFirstNote, 64);
        ASSERT_TRUE(ftFirstSound.has_value());
        // One step (100 ms) after the output came, give or take a tick.
        EXPECT_GE(*ftFirstSound, ftReady + 100 * kMs);
        EXPECT_LE(*ftFirstSound, ftReady + 120 * kMs);
        m_player.Stop();
    }
}
