#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <functional>

#include "support/ViewFixture.h"
#include "support/FormControls.h"

namespace {
struct Midi {
    enum Kind { On, Off, Program, Other } kind;
    int data;
};

Midi Decode(std::uint32_t word)
{
    const int status = word & 0xFF;
    const int data = (word >> 8) & 0xFF;
    if (status == 0x90 && ((word >> 16) & 0xFF) == 127)
        return {Midi::On, data};
    if (status == 0x80 && (word >> 16) == 0)
        return {Midi::Off, data};
    if (status == 0xC0)
        return {Midi::Program, data};
    return {Midi::Other, int(word)};
}
}  // namespace

class Player : public ViewFixture {
protected:
    // Plays notes 1 to 3 of C major CAGED 1: C on 6:8, D on 6:10, E on 5:7.
    CKivra01View& StartThreeNotes()
    {
        m_doc.m_nToNote = 2;
        CKivra01View& v = Start();
        return v;
    }
    // Advances the clock by ms and lets the step timer look at it.
    void Tick(int ms)
    {
        m_clock.Advance(ms);
        m_pView->Play().Player().OnTimer();
    }
    std::vector<Midi> TakeMidi()
    {
        std::vector<Midi> out;
        for (std::uint32_t w : *m_pMidi)
            out.push_back(Decode(w));
        m_pMidi->clear();
        return out;
    }
    // The notes switched on since the last call, in order.
    std::vector<int> TakeNotesOn()
    {
        std::vector<int> on;
        for (const Midi& m : TakeMidi())
            if (m.kind == Midi::On)
                on.push_back(m.data);
        return on;
    }
    void Type(const QString& text)
    {
        FormControl<QLineEdit>(*m_pView, "bpm")->clear();
        QTest::keyClicks(FormControl<QLineEdit>(*m_pView, "bpm"), text);
    }
};

TEST_F(Player, StepLengthFollowsTheTempo)
{
    CKivra01View& v = Start();
    const std::pair<int, unsigned> cases[] = {{40, 1500}, {41, 1463}, {72, 833}, {120, 500}, {599, 100}, {600, 100}};
    for (const auto& [bpm, ms] : cases) {
        FormControl<QSlider>(v, "tempo")->setValue(bpm);
        v.OnPlay();
        EXPECT_EQ(v.Play().Player().StepMs(), ms) << bpm;
    }
}

TEST_F(Player, PlaysUpAndBackDownWithEveryNoteOffBeforeTheNextNoteOn)
{
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    EXPECT_TRUE(v.Play().PlayTimer()->isActive());
    Tick(832);
    EXPECT_TRUE(TakeMidi().empty());  // the first note comes one step after Play
    Tick(1);
    const std::vector<Midi> first = TakeMidi();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, Midi::Off);
    EXPECT_EQ(first[0].data, 48);  // the list's last entry: C on 6:8
    EXPECT_EQ(first[1].kind, Midi::On);
    EXPECT_EQ(first[1].data, 48);
    // C D E E D C C D: each step a note-off, then the next note-on.
    std::vector<int> heard = {48};
    for (int i = 0; i < 7; ++i) {
        Tick(833);
        const std::vector<Midi> step = TakeMidi();
        ASSERT_EQ(step.size(), 2u);
        EXPECT_EQ(step[0].kind, Midi::Off);
        EXPECT_EQ(step[0].data, heard.back());
        EXPECT_EQ(step[1].kind, Midi::On);
        heard.push_back(step[1].data);
    }
    EXPECT_EQ(heard, (std::vector<int>{48, 50, 52, 52, 50, 48, 48, 50}));
    // The sounding note is drawn in the highlight colours, the previous one as before.
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 10).m_crBack, m_doc.m_crHiliteBack);
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 10).m_crText, m_doc.m_crHiliteText);
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 8).m_crBack, m_doc.m_crKeyBack);
}

TEST_F(Player, PlayAgainAndStopThenPlayGoOnWhereTheyWere)
{
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    Tick(833);
    Tick(833);
    EXPECT_EQ(TakeNotesOn(), (std::vector<int>{48, 50}));
    Tick(400);
    v.OnPlay();  // while playing: the next entry, one full step after the press
    Tick(832);
    EXPECT_TRUE(TakeMidi().empty());
    Tick(1);
    EXPECT_EQ(TakeNotesOn(), std::vector<int>{52});
    v.OnStop();
    const std::vector<Midi> off = TakeMidi();
    ASSERT_EQ(off.size(), 128u);
    for (int n = 0; n < 128; ++n) {
        EXPECT_EQ(off[n].kind, Midi::Off);
        EXPECT_EQ(off[n].data, n);
    }
    EXPECT_FALSE(v.Play().PlayTimer()->isActive());
    EXPECT_EQ(v.Play().Player().IsPlaying(), 0);
    v.OnPlay();
    Tick(833);
    EXPECT_EQ(TakeNotesOn(), std::vector<int>{52});
}

TEST_F(Player, TypedTempos)
{
    CKivra01View& v = Start();
    v.OnPlay();
    Type(QStringLiteral("7"));
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 72);  // "7" on the way to "72" does nothing
    Type(QStringLiteral("72"));
    EXPECT_EQ(v.Play().Player().StepMs(), 833u);
    Type(QStringLiteral("40"));
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 40);
    EXPECT_EQ(v.Play().Player().StepMs(), 1500u);
    EXPECT_EQ(m_doc.m_nBPM, 40);
    Type(QStringLiteral("999"));
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "600");
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 600);
    EXPECT_EQ(v.Play().Player().StepMs(), 100u);
    Type(QStringLiteral("abc"));
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 600);
    FormControl<QLineEdit>(v, "bpm")->setText(QStringLiteral("120"));  // the program's own text changes nothing
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 600);
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->maxLength(), 3);
}

// A text the player ignores leaves the box when the user is done with it:
// Enter or leaving the box shows the tempo in use again. A text the player
// took stays as typed.
TEST_F(Player, AnIgnoredTypedTempoGivesWayToTheTempoInUse)
{
    CKivra01View& v = Start();
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    FormControl<QSlider>(v, "tempo")->setValue(600);
    v.OnReleasedCaptureTempo();
    v.OnPlay();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Enter", [&v] { QTest::keyClick(FormControl<QLineEdit>(v, "bpm"), Qt::Key_Return); }},
        {"Enter on the keypad", [&v] { QTest::keyClick(FormControl<QLineEdit>(v, "bpm"), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"focus to another control", [&v] { FormList(v, "sound")->setFocus(); }},
    };
    for (const auto& [szHow, end] : endings) {
        SCOPED_TRACE(szHow);
        for (const char* szIgnored : {"10", "", "abc", "-72"}) {
            SCOPED_TRACE(szIgnored);
            FormControl<QLineEdit>(v, "bpm")->setFocus();
            // Erased and typed as the user does, key by key.
            FormControl<QLineEdit>(v, "bpm")->selectAll();
            QTest::keyClick(FormControl<QLineEdit>(v, "bpm"), Qt::Key_Backspace);
            QTest::keyClicks(FormControl<QLineEdit>(v, "bpm"), QString::fromLatin1(szIgnored));
            EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), QString::fromLatin1(szIgnored));  // while typing, as typed
            end();
            EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "600");
            EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 600);
            EXPECT_EQ(v.Play().Player().StepMs(), 100u);
        }
    }
    // "7" on the way to "72" still gives 72, which then stays.
    FormControl<QLineEdit>(v, "bpm")->setFocus();
    Type(QStringLiteral("7"));
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "7");
    Type(QStringLiteral("72"));
    QTest::keyClick(FormControl<QLineEdit>(v, "bpm"), Qt::Key_Return);
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "72");
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 72);
    EXPECT_EQ(v.Play().Player().StepMs(), 833u);
    EXPECT_EQ(m_doc.m_nBPM, 72);
    // Typed back down to an ignored "7": the tempo in use, 72, comes back.
    QTest::keyClick(FormControl<QLineEdit>(v, "bpm"), Qt::Key_Backspace);
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "7");
    FormList(v, "sound")->setFocus();
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "72");
}

TEST_F(Player, ANewPatternStopsANewKeyHaltsAndTheSliderResumes)
{
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    Tick(833);
    Tick(833);
    TakeMidi();
    Choose(FormList(v, "key"), 1);  // G: halted; D, the note sounding, is ended
    EXPECT_FALSE(v.Play().PlayTimer()->isActive());
    EXPECT_EQ(v.Play().Player().IsPlaying(), 1);
    EXPECT_EQ(*m_pMidi, std::vector<std::uint32_t>{0x3280});
    m_pMidi->clear();
    FormControl<QSlider>(v, "tempo")->setValue(120);
    QTest::mouseClick(FormControl<QSlider>(v, "tempo"), Qt::LeftButton, {}, FormControl<QSlider>(v, "tempo")->rect().center());
    EXPECT_TRUE(v.Play().PlayTimer()->isActive());
    EXPECT_EQ(m_doc.m_nBPM, FormControl<QSlider>(v, "tempo")->value());
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), QString::number(FormControl<QSlider>(v, "tempo")->value()));
    Tick(int(v.Play().Player().StepMs()));
    // From the first entry of G's list: G on 6:3 is note 43.
    EXPECT_EQ(TakeNotesOn(), std::vector<int>{43});

    Choose(FormList(v, "pattern"), 1);
    const std::vector<Midi> stop = TakeMidi();
    EXPECT_EQ(stop.size(), 128u);
    EXPECT_EQ(v.Play().Player().IsPlaying(), 0);
    EXPECT_FALSE(v.Play().PlayTimer()->isActive());
}

// Every way of halting the player ends the note it sounds, with exactly one
// note-off on channel 1; a second halt finds nothing left to end.
TEST_F(Player, AHaltEndsTheSoundingNoteWithOneNoteOff)
{
    struct Case {
        const char* name;
        void (*halt)(CKivra01View&);
    };
    const Case cases[] = {
        {"key", [](CKivra01View& v) { Choose(FormList(v, "key"), 7); }},
        {"mode", [](CKivra01View& v) { Choose(FormList(v, "mode"), 1); }},
        {"scale type", [](CKivra01View& v) { Choose(FormList(v, "scaleType"), 1); }},
        {"non-active notes", [](CKivra01View& v) { v.OnViewAllScaleNotes(); }},
    };
    for (const Case& c : cases) {
        m_doc = CKivra01Doc();
        CKivra01View& v = StartThreeNotes();
        v.OnPlay();
        for (int i = 0; i < 3; ++i)
            Tick(833);  // C, D, E: E (note 52 on 5:7) sounds
        m_pMidi->clear();
        c.halt(v);
        EXPECT_FALSE(v.Play().PlayTimer()->isActive()) << c.name;
        EXPECT_EQ(v.Play().Player().IsPlaying(), 1) << c.name;
        EXPECT_EQ(*m_pMidi, std::vector<std::uint32_t>{0x3480}) << c.name;
        EXPECT_TRUE(m_messages.isEmpty()) << c.name << ": " << m_messages.join('|').toStdString();
        m_pMidi->clear();
        c.halt(v);
        EXPECT_TRUE(m_pMidi->empty()) << c.name;
    }
}

// An output that could not be opened is asked to try again at Play, and
// only then: the steps that follow do not ask.
TEST_F(Player, OnlyPlayAsksTheOutputToTryAgain)
{
    class CRetryCountingOut : public IMidiOut {
    public:
        explicit CRetryCountingOut(int& nRetries) : m_nRetries(nRetries) {}
        void ShortMsg(std::uint32_t) override {}
        void Retry() override { ++m_nRetries; }

    private:
        int& m_nRetries;
    };
    int nRetries = 0;
    SetMidiOutFactory([&] { return std::make_unique<CRetryCountingOut>(nRetries); });
    CKivra01View& v = StartThreeNotes();
    EXPECT_EQ(nRetries, 0);
    v.OnPlay();
    EXPECT_EQ(nRetries, 1);
    for (int i = 0; i < 20; ++i)
        Tick(833);
    v.OnStop();
    EXPECT_EQ(nRetries, 1);
    v.OnPlay();
    EXPECT_EQ(nRetries, 2);
}

TEST_F(Player, ANewSoundAppliesFromTheNextNote)
{
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    Tick(833);
    TakeMidi();
    Choose(FormList(v, "sound"), 7);  // Harmonics
    ASSERT_EQ(m_pMidi->size(), 1u);
    EXPECT_EQ((*m_pMidi)[0], 0x1FC0u);
    EXPECT_EQ(m_doc.m_nSound, 7);
    m_pMidi->clear();
    Tick(833);
    EXPECT_EQ(TakeNotesOn(), std::vector<int>{50});
}

TEST_F(Player, AnEmptyPlayListNeitherSoundsNorDraws)
{
    m_doc.m_nFromNote = 5;
    m_doc.m_nToNote = 2;
    CKivra01View& v = Start();
    ASSERT_EQ(v.Selection().PlayCount(), 0);
    v.OnPlay();
    Tick(5000);
    EXPECT_TRUE(m_pMidi->empty());
    EXPECT_EQ(v.Play().Player().IsPlaying(), 0);
}

// Opening a file while playing stops the steps without Stop's 128
// note-offs; only the note that was sounding (6:8, C, MIDI 48) is ended
// before the file's sound is set.
TEST_F(Player, TheFirstUpdateSetsTheSoundAndEndsOnlyTheSoundingNote)
{
    m_doc.m_nSound = 0;
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    Tick(833);
    m_pMidi->clear();
    v.OnInitialUpdate();
    EXPECT_FALSE(v.Play().PlayTimer()->isActive());
    EXPECT_EQ(v.Play().Player().IsPlaying(), 0);
    EXPECT_EQ(*m_pMidi, (std::vector<std::uint32_t>{0x3080u, 0x18C0u}));
}

TEST_F(Player, OnABassThePlayerSoundsTheOpenStringPlusTheFret)
{
    CKivra01View& v = Start();
    Tuning bass;
    std::string why;
    ASSERT_TRUE(ParseTuning("E1 A1 D2 G2", bass, why)) << why;
    v.SetGuitar(bass, 0);
    EXPECT_EQ(v.NeckView().Neck().StringCount(), 4);
    v.OnPlay();
    TakeMidi();
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i) {
        Tick(833);
        const std::vector<int> on = TakeNotesOn();
        ASSERT_EQ(on.size(), 1u);
        heard.push_back(on[0]);
    }
    // C major CAGED 1 on the bass's E1 (28) and A1 (33) strings: C and D on
    // frets 8 and 10 of E1, then E on fret 7 of A1.
    EXPECT_EQ(heard, (std::vector<int>{28 + 8, 28 + 10, 33 + 7}));
}
