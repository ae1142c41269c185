// The open position on the form: the player starts on the open low E,
// sounds it and rings it before the nut.
#include <gtest/gtest.h>

#include "document/Preferences.h"
#include "support/FormControls.h"
#include "support/ViewFixture.h"

class OpenPositionPlay : public ViewFixture {};

TEST_F(OpenPositionPlay, TheOpenLowStringIsPlayedAndRungFirst)
{
    // The view is put together by hand so that it has the preferences before OnInitialUpdate fills
    // the form.
    Preferences prefs;
    prefs.bLowestPosition = true;
    // A step lasts 60000 / 600 = 100 ms, so the one Advance(100) below reaches the first note.
    m_doc.m_nBPM = 600;
    m_pView = std::make_unique<CKivra01View>();
    m_pView->SetDocument(&m_doc);
    m_pView->SetPreferences(&prefs);
    m_pView->Play().SetClock(&m_clock);
    m_pView->OnInitialUpdate();
    CKivra01View& view = *m_pView;
    view.resize(view.FormSize());
    Choose(FormList(view, "key"), 4);  // E
    QComboBox* pattern = FormList(view, "pattern");
    ASSERT_EQ(pattern->count(), 15);
    Choose(pattern, 14);
    EXPECT_TRUE(view.NeckView().Neck().Cell(5, 0).m_bShown);
    const QImage before = view.grab().toImage();
    const CRect rc = view.NeckView().ScreenCell(5, 0);
    ASSERT_GT(rc.Width(), 0);
    // Drops whatever the setup sent, so the search below sees only words sent from Play on.
    m_pMidi->clear();
    view.OnPlay();
    m_clock.Advance(100);
    view.Play().Player().OnTimer();
    EXPECT_TRUE(view.NeckView().Neck().Cell(5, 0).m_bSounding);
    // Grabbed before OnStop, while the cell is still marked as sounding.
    const QImage during = view.grab().toImage();
    view.OnStop();
    // The first note on: E2, MIDI 40.
    int nFirstOn = -1;
    // The status is in the low byte, then note and velocity: 0x7F2890 is note 0x28 = 40 at
    // velocity 127. A note-on with velocity 0 means note-off, and channel nibble 9 is percussion,
    // so both are passed over.
    for (std::uint32_t word : *m_pMidi)
        if ((word & 0xF0) == 0x90 && ((word >> 16) & 0xFF) > 0 && ((word & 0x0F) != 9)) {
            nFirstOn = int((word >> 8) & 0xFF);
            break;
        }
    EXPECT_EQ(nFirstOn, 40);
    // Four pixels more on each side take in a ring drawn just outside the cell. QRect's bottom()
    // and right() are the last row and column inside, hence <= in the loops.
    const QRect around = QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-4, -4, 4, 4);
    int nChanged = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            nChanged += before.pixel(x, y) != during.pixel(x, y);
    EXPECT_GT(nChanged, 20);
}
