// The practice aids of playing through the form: the count-in before the
// first note, a click with every step on the percussion channel, the speed
// trainer raising the tempo pass by pass until Stop brings the starting
// tempo back, and File > Export's MIDI file following the same preferences.
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>

#include "app/Export.h"
#include "document/Preferences.h"
#include "export/BatchSupport.h"
#include "support/ViewFixture.h"
#include "support/FormControls.h"

namespace {
constexpr std::uint32_t kClickOn = 0x99 | 37 << 8 | 100 << 16;
constexpr std::uint32_t kClickOff = 0x89 | 37 << 8;

int Channel(std::uint32_t word)
{
    return int(word & 0x0F);
}

bool IsGuitarNoteOn(std::uint32_t word)
{
    return (word & 0xFF) == 0x90;
}

class PlayPracticeForm : public ViewFixture {
protected:
    // Notes 1 to 3 of C major CAGED 1 (C D E E D C) at 120 beats a minute.
    CKivra01View& StartThreeNotes()
    {
        m_doc.m_nToNote = 2;
        m_doc.m_nBPM = 120;
        CKivra01View& v = Start();
        v.SetPreferences(&m_prefs);
        return v;
    }
    // The words of the next step, ms after the last.
    std::vector<std::uint32_t> Step(int ms)
    {
        m_clock.Advance(ms);
        m_pView->Play().Player().OnTimer();
        std::vector<std::uint32_t> words = *m_pMidi;
        m_pMidi->clear();
        return words;
    }

    Preferences m_prefs;
};
}  // namespace

// The count-in's clicks take the first steps after Play; the first note
// comes that many steps later, its note-off and note-on as before.
TEST_F(PlayPracticeForm, CountInPrecedesTheFirstNote)
{
    for (const int nCountIn : {0, 1, 2, 3, 4, 8}) {
        SCOPED_TRACE(nCountIn);
        m_prefs.practice.nCountIn = nCountIn;
        CKivra01View& v = StartThreeNotes();
        v.OnPlay();
        for (int k = 0; k < nCountIn; ++k) {
            const std::vector<std::uint32_t> words = Step(500);
            const std::vector<std::uint32_t> expected =
                k == 0 ? std::vector<std::uint32_t>{kClickOn} : std::vector<std::uint32_t>{kClickOff, kClickOn};
            EXPECT_EQ(words, expected) << "click " << k + 1;
        }
        std::vector<std::uint32_t> first = Step(500);
        if (nCountIn > 0) {
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(first.front(), kClickOff);  // the last click ends as the note starts
            first.erase(first.begin());
        }
        EXPECT_EQ(first, (std::vector<std::uint32_t>{0x3080, 0x7F3090}));  // C on 6:8
        EXPECT_EQ(Step(500), (std::vector<std::uint32_t>{0x3080, 0x7F3290}));
    }
}

// With a click on every step, each step adds one click on channel 10 at the
// time of its note; the guitar's words are those of playing without it.
TEST_F(PlayPracticeForm, ClickOnEveryStepKeepsTimeOnTheDrumChannelOnly)
{
    std::vector<std::vector<std::uint32_t>> plain;
    for (const bool bClick : {false, true}) {
        m_prefs.practice.bClick = bClick;
        CKivra01View& v = StartThreeNotes();
        v.OnPlay();
        for (int k = 0; k < 8; ++k) {
            std::vector<std::uint32_t> words = Step(500);
            if (!bClick) {
                plain.push_back(words);
                continue;
            }
            std::vector<std::uint32_t> guitar;
            int nClicks = 0;
            for (const std::uint32_t w : words) {
                if (Channel(w) == 9) {
                    EXPECT_TRUE(w == kClickOn || w == kClickOff) << std::hex << w;
                    nClicks += w == kClickOn;
                } else {
                    guitar.push_back(w);
                }
            }
            EXPECT_EQ(nClicks, 1) << "step " << k + 1;
            EXPECT_EQ(guitar, plain[size_t(k)]) << "step " << k + 1;
        }
        v.OnStop();
        if (bClick)  // the click sounding ends with the notes
            EXPECT_EQ(std::count(m_pMidi->begin(), m_pMidi->end(), kClickOff), 1);
    }
}

// One step of 10 BPM after every P passes of the six notes, up to 140; the
// slider and the edit show it, the document keeps the starting tempo, and
// Stop brings it back (also after Play again at the raised tempo).
TEST_F(PlayPracticeForm, TheTrainerRaisesTheTempoAfterItsPassesAndStopRestoresIt)
{
    for (const int nPasses : {1, 2}) {
        SCOPED_TRACE(nPasses);
        m_prefs.practice.trainer = {true, 10, nPasses, 140};
        CKivra01View& v = StartThreeNotes();
        v.OnPlay();
        // The first step of the (P+1)th pass is the last at 500 ms.
        for (int k = 0; k < 6 * nPasses + 1; ++k) {
            EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 120) << "step " << k + 1;
            ASSERT_FALSE(Step(500).empty());
        }
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 130);
        EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "130");
        EXPECT_EQ(v.Play().Player().StepMs(), 461u);
        EXPECT_TRUE(Step(460).empty());
        for (int k = 0; k < 6 * nPasses; ++k)
            ASSERT_FALSE(Step(k == 0 ? 1 : 461).empty());
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 140);
        EXPECT_EQ(v.Play().Player().StepMs(), 428u);
        for (int k = 0; k < 6 * nPasses; ++k)
            ASSERT_FALSE(Step(428).empty());
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 140);  // the highest tempo
        EXPECT_EQ(m_doc.m_nBPM, 120);

        v.OnPlay();
        v.OnStop();
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 120);
        EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "120");
        EXPECT_EQ(m_doc.m_nBPM, 120);
        v.OnStop();
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 120);
    }
}

// While the trainer has raised the tempo, a change that copies the
// selection into the document (From, To, a sound) keeps the tempo the
// training started from, and so does the file saved then; the player goes on
// at the raised tempo. A tempo the user types is the user's.
TEST_F(PlayPracticeForm, TheDocumentKeepsTheStartingTempoWhileTheTrainerHasRaisedIt)
{
    m_prefs.practice.trainer = {true, 10, 1, 140};
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    for (int k = 0; k < 7; ++k)
        ASSERT_FALSE(Step(500).empty());
    ASSERT_EQ(FormControl<QSlider>(v, "tempo")->value(), 130);
    const struct {
        const char* name;
        QComboBox* list;
        int index;
    } changes[] = {{"From", FormList(v, "from"), 1}, {"To", FormList(v, "to"), 2}, {"sound", FormList(v, "sound"), 3}};
    for (const auto& c : changes) {
        Choose(c.list, c.index);
        EXPECT_EQ(m_doc.m_nBPM, 120) << c.name;
        EXPECT_TRUE(m_doc.IsModified()) << c.name;
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 130) << c.name;
        EXPECT_EQ(v.Play().Player().StepMs(), 461u) << c.name;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raised.kvr"));
    ASSERT_TRUE(m_doc.OnSaveDocument(path, nullptr));
    CKivra01Doc saved;
    ASSERT_TRUE(saved.OnOpenDocument(path, nullptr));
    EXPECT_EQ(saved.m_nBPM, 120);

    FormControl<QLineEdit>(v, "bpm")->clear();
    QTest::keyClicks(FormControl<QLineEdit>(v, "bpm"), QStringLiteral("150"));
    EXPECT_EQ(m_doc.m_nBPM, 150);
    Choose(FormList(v, "from"), 0);
    EXPECT_EQ(m_doc.m_nBPM, 150);
}

// File > Export's MIDI file holds what the preferences play: two clicks of
// count-in, a click with every note and the trainer's passes to its highest
// tempo, with a tempo event where the faster pass begins.
TEST_F(PlayPracticeForm, TheMidiExportFollowsThePreferences)
{
    m_prefs.practice = {2, true, {true, 10, 1, 130}};
    CKivra01View& v = StartThreeNotes();
    const batchtest::MidiFile midi = batchtest::ParseMidi(PlayListMidi(v.Source()));
    ASSERT_TRUE(midi.bValid);
    EXPECT_EQ(midi.tempos, (std::vector<std::pair<int, int>>{{0, 500000}, {8 * 480, 461538}}));
    const std::vector<int> pass = {48, 50, 52, 52, 50, 48};
    std::vector<batchtest::MidiNote> guitar, clicks;
    for (const batchtest::MidiNote& n : midi.notes)
        (n.nChannel == 0 ? guitar : clicks).push_back(n);
    ASSERT_EQ(guitar.size(), 12u);
    ASSERT_EQ(clicks.size(), 14u);
    for (size_t i = 0; i < guitar.size(); ++i) {
        EXPECT_EQ(guitar[i], (batchtest::MidiNote{int(480 * (i + 2)), int(480 * (i + 3)), pass[i % 6], 127}));
        EXPECT_EQ(clicks[i + 2], (batchtest::MidiNote{int(480 * (i + 2)), int(480 * (i + 3)), 37, 100, 9}));
    }
    EXPECT_EQ(clicks[0], (batchtest::MidiNote{0, 480, 37, 100, 9}));
    EXPECT_EQ(clicks[1], (batchtest::MidiNote{480, 960, 37, 100, 9}));

    // All off: one pass on channel 1 alone, as without preferences.
    m_prefs = Preferences{};
    const QByteArray off = PlayListMidi(v.Source());
    v.SetPreferences(nullptr);
    EXPECT_EQ(off, PlayListMidi(v.Source()));
    EXPECT_EQ(batchtest::ParseMidi(off).nChannelMask, 1);
    EXPECT_EQ(batchtest::ParseMidi(off).notes.size(), 6u);
}
