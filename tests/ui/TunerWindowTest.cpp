// The tuner's and Check My Chord's windows: a recording fed through their
// controllers (as the capture device feeds them) reaches the reading on the
// window, every control has a name for a screen reader, and what they keep
// goes into the preferences.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "document/Preferences.h"
#include "listening/ChordTakes.h"
#include "listening/TunerTakes.h"
#include "ui/ChordCheckDialog.h"
#include "ui/ChordListener.h"
#include "ui/TunerController.h"
#include "ui/TunerDialog.h"

namespace {
// Fed in blocks of 512, as a capture device delivers them.
template <typename Feed>
void FeedInBlocks(const std::vector<float>& samples, Feed feed)
{
    for (std::size_t i = 0; i < samples.size(); i += 512)
        feed(std::vector<float>(samples.begin() + std::ptrdiff_t(i),
                                samples.begin() + std::ptrdiff_t(std::min(samples.size(), i + 512))));
}

void ExpectEveryControlNamed(const QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QSpinBox*>(w) && !qobject_cast<QListWidget*>(w) &&
            !qobject_cast<QAbstractButton*>(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
}

TEST(TunerWindow, ARealStringFedThroughItsControllerIsReadOnItsString)
{
    const std::vector<float> a2 = RealAcousticNote(45);
    if (a2.empty())
        GTEST_SKIP() << "no real recordings";
    CTunerDialog dlg;
    dlg.SetGuitar(Tuning(), 0);
    dlg.SetReference(440);
    dlg.show();
    std::vector<float> take(22050, 0.0f);
    take.insert(take.end(), a2.begin(), a2.end());
    // The window shows each reading as it comes; what is compared is the
    // steady one, however far the tuner's thread has got when the first
    // reading reaches the window.
    bool bSteady = false;
    int nReadings = 0;
    QObject::connect(dlg.Controller(), &CTunerController::readingChanged, &dlg, [&](const TunerReading& r) {
        bSteady = bSteady || (r.bSteady && r.nMidi == 45);
        ++nReadings;
    });
    FeedInBlocks(take, [&](const std::vector<float>& b) { dlg.Controller()->Feed(b); });
    QTRY_VERIFY_WITH_TIMEOUT(bSteady && dlg.ReadingText().startsWith(QLatin1String("A2 ")), 20000);
    // ... and once the thread has read the whole take: no reading for a while.
    for (int nBefore = -1; nBefore != nReadings;) {
        nBefore = nReadings;
        QTest::qWait(400);
    }
    // The cents as shown, against the reference over the note's steady part.
    const QLabel* cents = dlg.findChildren<QLabel*>().at(1);
    const double shown = cents->text().section(QLatin1Char(' '), 0, 0).toDouble();
    const double nominal = 440.0 * std::pow(2.0, (45 - 69) / 12.0);
    const double ref = 1200.0 * std::log2(ReferencePitchHz(a2, 44100, 44100, 44100, nominal) / nominal);
    EXPECT_NEAR(shown, ref, 3.0) << cents->text().toStdString();
    EXPECT_TRUE(dlg.findChildren<QLabel*>().at(0)->text().contains(QLatin1String("String 5")));
    ExpectEveryControlNamed(dlg);
}

TEST(TunerWindow, TheReferencePitchIsKeptWithinItsRange)
{
    CTunerDialog dlg;
    QSignalSpy changed(&dlg, &CTunerDialog::referenceChanged);
    QSpinBox* spin = dlg.findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    spin->setValue(442);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 442);
    dlg.SetReference(500);
    EXPECT_EQ(dlg.Reference(), 466);
    dlg.SetReference(100);
    EXPECT_EQ(dlg.Reference(), 415);
}

TEST(ChordCheckWindow, AStrumFedThroughItsListenerGivesEachStringsVerdict)
{
    const std::vector<ChordString> am{{5, 0, 45}, {4, 2, 52}, {3, 2, 57}, {2, 1, 60}, {1, 0, 64}};
    bool bComplete = false;
    Strum strum;
    strum.fault = StrumFault::FretOff;
    strum.nFaultString = 1;  // string 4 a fret up
    const std::vector<float> take = StrumChord(am, strum, RealAcousticNote, &bComplete);
    if (!bComplete)
        GTEST_SKIP() << "no real recordings";
    CChordCheckDialog dlg;
    dlg.SetChord(QStringLiteral("Am"), am);
    dlg.SetLenient(true);
    dlg.show();
    QListWidget* list = dlg.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("String 5, fret 0: A2"));
    dlg.Listener()->Expect(am, dlg.Lenient());
    FeedInBlocks(take, [&](const std::vector<float>& b) { dlg.Listener()->Feed(b); });
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.VerdictText().isEmpty(), 20000);
    // Four of five is 80 %: passed under the lenient rule.
    EXPECT_EQ(dlg.VerdictText(), QStringLiteral("Passed: 4 of 5 strings rang right"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("String 4, fret 2: E3 wrong, heard F3"));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("String 5, fret 0: A2 rang right"));
    ExpectEveryControlNamed(dlg);
}

TEST(ChordCheckWindow, WithoutAChordThereIsNothingToListenFor)
{
    CChordCheckDialog dlg;
    dlg.SetChord(QString(), {});
    QPushButton* listen = dlg.findChild<QPushButton*>();
    ASSERT_NE(listen, nullptr);
    EXPECT_FALSE(listen->isEnabled());
}

TEST(TunerPreferences, TheReferenceAndTheLeniencyAreKeptAndOutOfRangeValuesRefused)
{
    QTemporaryDir dir;
    QSettings profile(dir.filePath("profile.ini"), QSettings::IniFormat);
    Preferences prefs;
    EXPECT_EQ(prefs.nReferenceA4, 440);
    EXPECT_FALSE(prefs.bChordLenient);
    prefs.nReferenceA4 = 432;
    prefs.bChordLenient = true;
    prefs.Write(profile);
    Preferences read;
    read.Read(profile);
    EXPECT_EQ(read.nReferenceA4, 432);
    EXPECT_TRUE(read.bChordLenient);
    for (const char* bad : {"414", "467", "x"}) {
        profile.setValue("Preferences/TunerReferenceA4", bad);
        Preferences p;
        p.Read(profile);
        EXPECT_EQ(p.nReferenceA4, 440) << bad;
    }
}
}  // namespace
