// The tuner through a real capture device: a PulseAudio server of the
// test's own, with a pipe source as the default microphone, takes a string
// rendered 17 cents sharp; the tuner window hears it through Qt Multimedia
// and shows its reading within two cents of the pitch measured here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "support/MicrophoneServer.h"
#include "listening/TunerTakes.h"
#include "theory/Tuning.h"
#include "ui/TunerDialog.h"

namespace {
class TunerCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (const std::string missing = CMicrophoneServer::MissingTools(); !missing.empty())
            GTEST_SKIP() << missing;
        if (!CanRenderTakes(&why))
            GTEST_SKIP() << why.toStdString();
        std::string error;
        ASSERT_TRUE(m_mic.Start(&error)) << error;
    }

    void TearDown() override
    {
        m_mic.Stop();
    }

    CMicrophoneServer m_mic{QStringLiteral("modora-tuner")};
};

TEST_F(TunerCaptureTest, ADetunedStringIntoTheMicrophoneIsReadOnTheWindowWithinTwoCents)
{
    QTemporaryDir renders;
    // A2 on a steel-string guitar, 17 cents sharp, ringing two seconds.
    const std::vector<float> note = RenderNotes(renders, {45}, 25, 17, 2000, 200);
    ASSERT_FALSE(note.empty());
    const double nominal = 440.0 * std::pow(2.0, (45 - 69) / 12.0);
    // The note begins 100 ms into the render; its pitch a second in.
    const double ref = 1200.0 * std::log2(ReferencePitchHz(note, 44100, std::size_t(0.7 * 44100),
                                                           std::size_t(0.4 * 44100), nominal) / nominal);
    ASSERT_NEAR(ref, 17.0, 6.0);  // the render carries the bend
    CTunerDialog dlg;
    dlg.SetGuitar(Tuning(), 0);
    dlg.SetReference(440);
    dlg.show();
    ASSERT_TRUE(dlg.Listen(QByteArray())) << dlg.ReadingText().toStdString();
    // Silence first, as a room is before the pluck, then the string.
    std::vector<float> take(22050, 0.0f);
    take.insert(take.end(), note.begin(), note.end());
    m_mic.PlayIntoMicrophone(S16Mono(take));
    const QLabel* cents = dlg.findChildren<QLabel*>().at(1);
    // Read about a second after the pluck, while it rings steadily.
    QTRY_VERIFY_WITH_TIMEOUT(dlg.ReadingText().startsWith(QLatin1String("A2 ")), 20000);
    QTest::qWait(700);
    const double shown = cents->text().section(QLatin1Char(' '), 0, 0).toDouble();
    EXPECT_NEAR(shown, ref, 2.0) << cents->text().toStdString() << " / " << dlg.ReadingText().toStdString();
    EXPECT_TRUE(dlg.ReadingText().contains(QLatin1String("sharp"))) << dlg.ReadingText().toStdString();
}
}  // namespace
