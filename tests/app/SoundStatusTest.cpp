// The status bar's word on the sound: why there is none stays in view while
// the neck says each note it plays (to a screen reader, not on the status
// bar) and while other messages pass.
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/AppFixture.h"
#include "playback/Clock.h"
#include "playback/MidiOut.h"
#include "ui/Kivra01View.h"
#include "ui/NeckPanel.h"

namespace {
// An output that could not open its sound.
class CSilentOut : public IMidiOut {
public:
    void ShortMsg(std::uint32_t) override {}
    std::string SilenceReason() override { return "the sound server went away"; }
};

QLabel* SoundLabel(CMainFrame& frame, const QString& text)
{
    for (QLabel* pLabel : frame.statusBar()->findChildren<QLabel*>())
        if (pLabel->text() == text)
            return pLabel;
    return nullptr;
}
}  // namespace

TEST_F(App, SoundStatusWhyThereIsNoSoundStaysInViewWhileTheNeckPlaysAndMessagesPass)
{
    SetMidiOutFactory([] { return std::make_unique<CSilentOut>(); });
    Run();
    CMainFrame& frame = *m_pApp->GetMainFrame();
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QString kWhy = QStringLiteral("No sound: the sound server went away");
    // Play says why it is silent; the player then shows its first notes, and
    // the neck says each one.
    CKivra01View* pView = frame.GetActiveView();
    ASSERT_NE(pView, nullptr);
    CManualClock clock;
    pView->Play().SetClock(&clock);
    pView->OnPlay();
    QLabel* pLabel = SoundLabel(frame, kWhy);
    ASSERT_NE(pLabel, nullptr);
    ASSERT_TRUE(pLabel->isVisible());
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1000);
        pView->Play().Player().OnTimer();
    }
    ASSERT_FALSE(pView->NeckView().PanelWidget()->Spoken().isEmpty()) << "the neck said nothing";
    EXPECT_TRUE(pLabel->isVisible()) << "covered by: " << frame.statusBar()->currentMessage().toStdString();
    EXPECT_EQ(frame.statusBar()->currentMessage(), QString());
    EXPECT_EQ(pLabel->text(), kWhy);

    // A message of the moment goes beside it, not over it.
    frame.statusBar()->showMessage(QStringLiteral("Pass 1: 6 notes: 6 right, 0 wrong, 0 late, 0 early, 0 missed"));
    EXPECT_TRUE(pLabel->isVisible());
    pView->OnStop();
    pView->Play().SetClock(nullptr);

}
