// What Check My Playing listens to: the MIDI input port chosen in the
// Input page (the capture device then stays closed), else the capture
// device chosen there, or the default one when the chosen one has gone.
// The module's capture device and sequencer port are the test's own.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>

#include "document/Preferences.h"
#include "listening/MidiInput.h"
#include "practice/PracticeLog.h"
#include "practice/PracticeRecorder.h"
#include "support/FakeListenModule.h"
#include "support/ViewFixture.h"
#include "theory/Tuning.h"
#include "ui/DlgPassReport.h"
#include "ui/PageInput.h"

namespace {
// This is the id the module opens the device by. The lists also carry a readable name, "Guitar
// Link Mono", so the tests can tell the id from the text shown.
const QByteArray kGuitarInterface = "alsa_input.usb-Quellmark_Guitar_Link-00.mono-fallback";
const QString kMidiGuitar = QStringLiteral("24:0 Quellmark MIDI Guitar");

class CheckInputForm : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        FakeListenState& s = CFakeListenModule::State();
        s.devices = {{"alsa_input.pci-0000_00_1b.0.analog-stereo", QStringLiteral("Built-in Audio")},
                     {kGuitarInterface, QStringLiteral("Guitar Link Mono")}};
        s.ports = {QStringLiteral("14:0 Midi Through Port-0"), kMidiGuitar};
    }

    CKivra01View& StartForm()
    {
        // At 120 beats a minute one beat lasts 60000 / 120 = 500 ms, the step by which the tests
        // move the clock.
        m_doc.m_nBPM = 120;
        CKivra01View& v = Start();
        // The view gets a pointer to m_prefs, not an object of its own.
        v.SetPreferences(&m_prefs);
        return v;
    }

    std::vector<int> Expected(CKivra01View& v) const
    {
        std::vector<int> expected;
        for (const PatternNote& e : v.Play().Player().PlayList())
            expected.push_back(SoundingMidi(v.State(), e.nString, NeckFret(v.State(), e)));
        return expected;
    }

    CFakeListenModule m_module;
    Preferences m_prefs;
};

TEST_F(CheckInputForm, TheChosenMidiPortIsTheOneListenedToAndItsNotesAreJudgedOnTheNeck)
{
    m_prefs.midiInputPort = kMidiGuitar;
    m_prefs.captureDevice = QString::fromUtf8(kGuitarInterface);
    CKivra01View& view = StartForm();
    const std::vector<int> expected = Expected(view);
    ASSERT_GE(expected.size(), 2u);
    EXPECT_EQ(CFakeListenModule::State().nPortsMade, 0) << "no port before the check";

    view.OnCheckMyPlaying();
    ASSERT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    ASSERT_TRUE(view.Check().IsChecking());
    const FakeListenState& s = CFakeListenModule::State();
    EXPECT_EQ(s.connected, QStringList{kMidiGuitar});
    EXPECT_TRUE(s.captureStarts.empty()) << "the capture device stays closed";
    ASSERT_NE(s.pMidi, nullptr);

    // The guitar plays the list on the tempo's grid, each string on its own
    // channel, the last note a semitone high; the bytes go through the
    // parser as a raw MIDI stream would.
    CMidiByteParser parser;
    const int n = int(expected.size());
    for (int i = 0; i < n; ++i) {
        m_clock.Advance(i == 0 ? 2000 : 500);
        const std::uint8_t note = std::uint8_t(expected[std::size_t(i)] + (i == n - 1 ? 1 : 0));
        const std::uint8_t on[] = {std::uint8_t(0x90 | (i % 6)), note, 100};
        for (const MidiNoteEvent& e : parser.Feed(on))
            (*s.pMidi)(e);
    }
    CPassReportDialog* report = view.findChild<CPassReportDialog*>(QStringLiteral("passReport"));
    ASSERT_TRUE(report && report->isVisible());
    EXPECT_TRUE(report->Text().startsWith(
        QStringLiteral("Pass 1: %1 notes: %2 right, 1 wrong, 0 late, 0 early, 0 missed").arg(n).arg(n - 1)))
        << report->Text().toStdString();
    const PatternNote& last = view.Play().Player().PlayList()[std::size_t(n - 1)];
    int nWrong = 0;
    for (const VerdictMark& m : view.Check().Marks()) {
        if (m.nString == last.nString && m.nFret == NeckFret(view.State(), last)) {
            EXPECT_EQ(m.verdict, NeckVerdict::Wrong);
            EXPECT_EQ(m.heard, QString::fromStdString(MidiNoteName(expected.back() + 1)));
            ++nWrong;
        } else {
            EXPECT_EQ(m.verdict, NeckVerdict::Right) << m.nString << ":" << m.nFret;
        }
    }
    EXPECT_EQ(nWrong, 1);

    // Stop closes the port.
    view.OnStop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.nPortsLive, 0);
}

TEST_F(CheckInputForm, AStepNobodyPlaysOnTheMidiPortIsMissedAsTimePasses)
{
    m_prefs.midiInputPort = kMidiGuitar;
    CKivra01View& view = StartForm();
    const std::vector<int> expected = Expected(view);
    ASSERT_GE(expected.size(), 2u);
    view.OnCheckMyPlaying();
    ASSERT_TRUE(view.Check().IsChecking());
    const FakeListenState& s = CFakeListenModule::State();
    ASSERT_NE(s.pMidi, nullptr);
    m_clock.Advance(2000);
    (*s.pMidi)({expected[0], 90, 0});
    // Nothing more: once step 2's window has passed, it is missed.
    m_clock.Advance(500 + 400);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const VerdictMark& m : view.Check().Marks())
                if (m.verdict == NeckVerdict::Missed)
                    return true;
            return false;
        },
        2000));
    view.OnStop();
}

TEST_F(CheckInputForm, AMidiPortThatHasGoneIsSaidAndNothingIsOpened)
{
    m_prefs.midiInputPort = QStringLiteral("28:0 Unplugged Keyboard");
    CKivra01View& view = StartForm();
    view.OnCheckMyPlaying();
    EXPECT_FALSE(view.Check().IsChecking());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("28:0 Unplugged Keyboard"))) << m_messages[0].toStdString();
    EXPECT_TRUE(CFakeListenModule::State().captureStarts.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CFakeListenModule::State().nPortsLive, 0);
}

TEST_F(CheckInputForm, TheChosenCaptureDeviceIsOpenedAndOneThatHasGoneGivesWayToTheDefault)
{
    struct Row {
        QString chosen;
        QByteArray opened;
        bool bSaid;
    };
    const Row rows[] = {
        {QString::fromUtf8(kGuitarInterface), kGuitarInterface, false},
        {QString(), QByteArray(), false},
        {QStringLiteral("alsa_input.usb-Unplugged-00.analog-stereo"), QByteArray(), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.chosen.toStdString());
        m_prefs.captureDevice = r.chosen;
        CKivra01View& view = StartForm();
        QSignalSpy status(&view, &CKivra01View::statusLine);
        view.OnCheckMyPlaying();
        ASSERT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
        EXPECT_TRUE(view.Check().IsChecking());
        ASSERT_FALSE(CFakeListenModule::State().captureStarts.empty());
        EXPECT_EQ(CFakeListenModule::State().captureStarts.back(), r.opened);
        EXPECT_EQ(CFakeListenModule::State().nPortsMade, 0);
        ASSERT_EQ(status.size(), r.bSaid ? 1 : 0);
        if (r.bSaid)
            EXPECT_TRUE(status[0][0].toString().contains(r.chosen)) << status[0][0].toString().toStdString();
        view.OnStop();
    }
}

// The microphone goes away mid-check (unplugged, or its source removed from
// the sound server, which then records another): the check and the playing
// stop with a message naming it, and nothing heard after it is judged or
// goes into the log.
TEST_F(CheckInputForm, ACaptureDeviceGoneMidCheckStopsTheCheckAndNothingAfterItCounts)
{
    m_prefs.captureDevice = QString::fromUtf8(kGuitarInterface);
    CKivra01View& view = StartForm();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CPracticeRecorder log(dir.filePath(QStringLiteral("practice.sqlite")));
    view.Practice().SetLog([&log] { return &log; });
    struct Unset {
        CKivra01View& v;
        ~Unset() { v.Practice().SetLog({}); }
    } unset{view};
    view.OnCheckMyPlaying();
    ASSERT_TRUE(view.Check().IsChecking());
    const FakeListenState& s = CFakeListenModule::State();
    ASSERT_NE(s.pCapture, nullptr);
    ASSERT_TRUE(s.pCapture->lost);
    const CaptureSinks sinks = *s.pCapture;

    sinks.lost(QStringLiteral("Guitar Link Mono"));
    EXPECT_FALSE(view.Check().IsChecking());
    EXPECT_FALSE(view.Play().Player().IsPlaying());
    EXPECT_FALSE(s.bCaptureRunning);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("Guitar Link Mono")) &&
                m_messages[0].contains(QStringLiteral("went away")))
        << m_messages[0].toStdString();

    // Whatever still comes in (here: the list played on, loud) is not heard.
    const std::vector<int> expected = Expected(view);
    for (std::size_t i = 0; i < 3 * expected.size(); ++i) {
        std::vector<float> block(22050);
        for (std::size_t k = 0; k < block.size(); ++k)
            block[k] = 0.5f * float(std::sin(6.2831853 * 440.0 * double(k) / 44100.0));
        sinks.samples(block);
        m_clock.Advance(500);
        view.Play().Player().OnTimer();
    }
    EXPECT_TRUE(view.Check().Marks().empty());
    // The log is written on its own thread: read back once it has all.
    ASSERT_TRUE(log.WaitWritten(60000));
    CPracticeLog written;
    ASSERT_TRUE(written.Open(dir.filePath(QStringLiteral("practice.sqlite")), nullptr));
    for (const RunRecord& run : written.Runs())
        for (const PassRecord& pass : run.passes)
            EXPECT_FALSE(pass.verdicts.has_value());
    EXPECT_EQ(m_messages.size(), 1);
}

// The Input page keeps the ids as the desktop gives them, so that the
// check opens exactly the device and the port chosen there.
TEST_F(CheckInputForm, TheInputPageStoresTheDeviceIdAndThePortAsTheModuleNamesThem)
{
    CInputPage page;
    Preferences prefs;
    page.Load(prefs);
    const int device = page.findChild<QComboBox*>("captureDevice")->findText(QStringLiteral("Guitar Link Mono"));
    const int port = page.findChild<QComboBox*>("midiInputPort")->findText(kMidiGuitar);
    ASSERT_GE(device, 0);
    ASSERT_GE(port, 0);
    page.findChild<QComboBox*>("captureDevice")->setCurrentIndex(device);
    page.findChild<QComboBox*>("midiInputPort")->setCurrentIndex(port);
    QString error;
    ASSERT_TRUE(page.Store(prefs, error));
    EXPECT_EQ(prefs.captureDevice.toUtf8(), kGuitarInterface);
    EXPECT_EQ(prefs.midiInputPort, kMidiGuitar);
}
}  // namespace

// Check My Playing counts in as Play does: the clicks chosen under Count-In
// on the drum channel before the first note, and none when None is chosen.
TEST_F(CheckInputForm, TheCountInIsTheOneChosenAndNoneWhenNoneIs)
{
    for (const int nCountIn : {0, 2, 4}) {
        SCOPED_TRACE(nCountIn);
        m_prefs.practice.nCountIn = nCountIn;
        CKivra01View& view = StartForm();
        view.OnCheckMyPlaying();
        ASSERT_TRUE(view.Check().IsChecking()) << m_messages.join('\n').toStdString();
        // Steps of 500 ms at 120 BPM until the first guitar note (channel 1).
        int nClicks = 0;
        bool bNote = false;
        for (int step = 0; step < 12 && !bNote; ++step) {
            m_clock.Advance(500);
            view.Play().Player().OnTimer();
            for (const std::uint32_t word : *m_pMidi) {
                const std::uint32_t status = word & 0xFF, velocity = (word >> 16) & 0xFF;
                nClicks += status == 0x99 && velocity > 0;
                bNote = bNote || (status == 0x90 && velocity > 0);
            }
            m_pMidi->clear();
        }
        EXPECT_TRUE(bNote);
        EXPECT_EQ(nClicks, nCountIn);
        view.OnStop();
    }
}
