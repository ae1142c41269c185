// The quiz's "play this note" hears the player: through the MIDI input port
// chosen in the preferences, or through the capture device and the
// detector. The input is opened when a quiz with that question starts and
// closed with the quiz window. The module's device and port are the test's.
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "document/Kivra01Doc.h"
#include "document/Preferences.h"
#include "listening/MidiInput.h"
#include "patterns/FormState.h"
#include "support/FakeListenModule.h"
#include "ui/QuizDialog.h"

namespace {
// Serves both as the port the fake module lists and as the one set in the preferences, so the two
// texts match.
const QString kMidiGuitar = QStringLiteral("24:0 Quellmark MIDI Guitar");

class QuizListening : public ::testing::Test {
protected:
    // The fake's state is static and shared, so the tests reach it through State() without holding
    // the module.
    void SetUp() override
    {
        FakeListenState& s = CFakeListenModule::State();
        s.devices = {{"alsa_input.usb-Quellmark_Guitar_Link-00.mono-fallback", QStringLiteral("Guitar Link Mono")}};
        s.ports = {kMidiGuitar};
    }
    // The tests fill in m_prefs before calling this, as SetNeck hands the preferences to the
    // dialog. The fixed seed makes the questions the same on every run.
    void Open()
    {
        m_dialog.SetNeck(m_doc, m_state, m_prefs);
        m_dialog.SetSeed(11);
        m_dialog.SetListening(true);
        m_dialog.show();
    }
    // Finds the boxes by object name. A name changed in the dialog makes findChild return null,
    // and the test crashes here. Both tests call Start afterwards to begin a quiz with the new
    // choice.
    void AskOnly(bool bFind, bool bName, bool bPlay)
    {
        m_dialog.findChild<QCheckBox*>(QStringLiteral("askFind"))->setChecked(bFind);
        m_dialog.findChild<QCheckBox*>(QStringLiteral("askName"))->setChecked(bName);
        m_dialog.findChild<QCheckBox*>(QStringLiteral("askPlay"))->setChecked(bPlay);
    }
    QString Score() { return m_dialog.findChild<QLabel*>(QStringLiteral("score"))->text(); }
    // Objects passed to deleteLater go only when their deferred delete is handled. No event loop
    // runs at the end of these tests, so the event is pushed through by hand before the counts are
    // checked.
    static void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CFakeListenModule m_module;
    CKivra01Doc m_doc;
    FormState m_state;
    Preferences m_prefs;
    // Declared last and so destroyed first, while the document, state, preferences and module
    // still exist.
    CQuizDialog m_dialog;
};

// A plucked string: the partials of the note dying away, after a stretch
// of silence.
std::vector<float> Pluck(int nMidi, double nSilenceS = 0.3, double nNoteS = 0.6)
{
    constexpr int kRate = 44100;
    // Equal temperament from note 69 at 440 Hz: note 57 gives 220 Hz.
    const double f = 440.0 * std::pow(2.0, (nMidi - 69) / 12.0);
    std::vector<float> x(std::size_t((nSilenceS + nNoteS) * kRate), 0.f);
    const std::size_t n0 = std::size_t(nSilenceS * kRate);
    for (std::size_t i = n0; i < x.size(); ++i) {
        const double t = double(i - n0) / kRate;
        double v = 0.0;
        // Partial k starts at 1/k of the first and fades at rate 2 + k, so the upper ones die
        // sooner, as on a string.
        for (int k = 1; k <= 6; ++k)
            v += std::sin(2.0 * std::numbers::pi * f * k * t) / k * std::exp(-t * (2.0 + k));
        // Rises over the first 2 ms to avoid a click at the onset. The six partials sum to at most
        // 2.45, so the factor 0.3 keeps the samples below 0.74.
        x[i] = float(0.3 * v * std::min(1.0, t / 0.002));
    }
    return x;
}

TEST_F(QuizListening, TheMidiPortIsOpenedForPlayThisNoteAndTheNotePlayedIsScored)
{
    m_prefs.midiInputPort = kMidiGuitar;
    Open();
    const FakeListenState& s = CFakeListenModule::State();
    // A quiz without the question opens nothing.
    AskOnly(false, true, false);
    m_dialog.Start();
    EXPECT_EQ(s.nPortsMade, 0);
    EXPECT_FALSE(m_dialog.IsHearing());

    AskOnly(false, false, true);
    // Made before the second Start, so it counts every answer of the quiz that listens.
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    m_dialog.Start();
    ASSERT_TRUE(m_dialog.IsHearing());
    EXPECT_EQ(s.connected, QStringList{kMidiGuitar});
    EXPECT_TRUE(s.captureStarts.empty());
    ASSERT_NE(s.pMidi, nullptr);
    // Shared by all calls of play, because the release below relies on the running status left by
    // the 0x92 message.
    CMidiByteParser parser;
    auto play = [&](std::initializer_list<std::uint8_t> bytes) {
        const std::vector<std::uint8_t> b(bytes);
        for (const MidiNoteEvent& e : parser.Feed(b))
            (*s.pMidi)(e);
    };

    // Copied, not referred to: Current() is asked again after the answer for the next question.
    const QuizQuestion q1 = *m_dialog.Quiz()->Current();
    ASSERT_EQ(q1.kind, QuizKind::PlayNote);
    play({0x92, std::uint8_t(q1.nMidi), 100});
    ASSERT_EQ(answered.size(), 1);
    EXPECT_TRUE(answered[0][0].value<QuizAnswerRecord>().bRight);
    EXPECT_EQ(Score(), QStringLiteral("1 of 1 right"));
    // Its note-off (a note-on of velocity 0) answers nothing.
    play({std::uint8_t(q1.nMidi), 0});
    EXPECT_EQ(answered.size(), 1);

    const QuizQuestion q2 = *m_dialog.Quiz()->Current();
    // A semitone too high, on another channel than the first note. It is wrong for its pitch; the
    // right answer before it came on channel 2.
    play({0x90, std::uint8_t(q2.nMidi + 1), 100});
    ASSERT_EQ(answered.size(), 2);
    EXPECT_FALSE(answered[1][0].value<QuizAnswerRecord>().bRight);
    EXPECT_EQ(Score(), QStringLiteral("1 of 2 right"));

    // Closing the quiz closes the port.
    m_dialog.close();
    // Has to come before the check of nPortsLive, which may still count a port waiting for its
    // deferred delete.
    DeleteLater();
    EXPECT_EQ(s.nPortsLive, 0);
    EXPECT_FALSE(m_dialog.IsHearing());
}

TEST_F(QuizListening, ThroughTheCaptureDeviceEachOnsetsPitchAnswers)
{
    m_prefs.captureDevice = QStringLiteral("alsa_input.usb-Quellmark_Guitar_Link-00.mono-fallback");
    Open();
    AskOnly(false, false, true);
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    m_dialog.Start();
    const FakeListenState& s = CFakeListenModule::State();
    ASSERT_TRUE(m_dialog.IsHearing());
    ASSERT_EQ(s.captureStarts, std::vector<QByteArray>{m_prefs.captureDevice.toUtf8()});
    EXPECT_EQ(s.nPortsMade, 0);
    ASSERT_NE(s.pCapture, nullptr);
    // The device hands its samples on in blocks of 10 ms.
    auto play = [&](const std::vector<float>& x) {
        for (std::size_t at = 0; at < x.size(); at += 441)
            s.pCapture->samples(std::vector<float>(x.begin() + std::ptrdiff_t(at),
                                                   x.begin() + std::ptrdiff_t(std::min(x.size(), at + 441))));
    };

    const QuizQuestion q1 = *m_dialog.Quiz()->Current();
    play(Pluck(q1.nMidi));
    ASSERT_EQ(answered.size(), 1);
    EXPECT_TRUE(answered[0][0].value<QuizAnswerRecord>().bRight) << "asked " << q1.nMidi;

    const QuizQuestion q2 = *m_dialog.Quiz()->Current();
    play(Pluck(q2.nMidi - 1));
    ASSERT_EQ(answered.size(), 2);
    EXPECT_FALSE(answered[1][0].value<QuizAnswerRecord>().bRight) << "asked " << q2.nMidi;

    m_dialog.close();
    DeleteLater();
    EXPECT_FALSE(s.bCaptureRunning);
}

// The mark is a place on the neck: the same note an octave below or above
// is another place, and is wrong (the detector reads the note itself, and
// its partials hold the octave above's).
TEST_F(QuizListening, ThroughTheCaptureDeviceTheNoteAnOctaveOffIsWrong)
{
    m_prefs.captureDevice = QStringLiteral("alsa_input.usb-Quellmark_Guitar_Link-00.mono-fallback");
    Open();
    AskOnly(false, false, true);
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    m_dialog.Start();
    const FakeListenState& s = CFakeListenModule::State();
    ASSERT_NE(s.pCapture, nullptr);
    auto play = [&](const std::vector<float>& x) {
        for (std::size_t at = 0; at < x.size(); at += 441)
            s.pCapture->samples(std::vector<float>(x.begin() + std::ptrdiff_t(at),
                                                   x.begin() + std::ptrdiff_t(std::min(x.size(), at + 441))));
    };
    // Each question in turn: an octave down, the note, an octave up, the
    // note, ... An octave below B1 (62 Hz), which no guitar of six or seven
    // strings plays, is too low to tell from a slip of the detector in the
    // time a note is listened to: there the octave up is played.
    const int kOff[] = {-12, 0, 12, 0, -12, 12, -12, 0};
    for (std::size_t i = 0; i < std::size(kOff); ++i) {
        const QuizQuestion q = *m_dialog.Quiz()->Current();
        const int played = kOff[i] < 0 && q.nMidi - 12 < 35 ? q.nMidi + 12 : q.nMidi + kOff[i];
        play(Pluck(played));
        ASSERT_EQ(answered.size(), qsizetype(i + 1)) << "asked " << q.nMidi << ", played " << played;
        EXPECT_EQ(answered[qsizetype(i)][0].value<QuizAnswerRecord>().bRight, played == q.nMidi)
            << "asked " << q.nMidi << ", played " << played;
        // After a wrong answer the right place shows until Next.
        if (!m_dialog.Quiz()->Current())
            m_dialog.Skip();
    }
    m_dialog.close();
    DeleteLater();
}
}  // namespace
