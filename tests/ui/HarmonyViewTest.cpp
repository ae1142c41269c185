// The form with a chord of the key: its tones marked inside the pattern,
// Arpeggio Only hiding the passing notes and shortening the play list, the
// chord strummed on the guitar's channel. C major CAGED 1 at the seventh
// fret, ii7 = Dm7 (D F A C), worked out by hand.
#include <gtest/gtest.h>

#include "support/ViewFixture.h"
#include "ui/Kivra01View.h"

namespace {
class HarmonyView : public ViewFixture {};
const std::string kCaged1 = "6:8 6:10 5:7 5:8 5:10 4:7 4:9 4:10 3:7 3:9 3:10 2:8 2:10 1:7 1:8";
}  // namespace

TEST_F(HarmonyView, ChordMarksArpeggioHidesAndTheChordStrums)
{
    CKivra01View& v = Start();
    ASSERT_EQ(Marked(), kCaged1);
    const int nWhole = v.Selection().PlayCount();
    v.Dialogs().ChooseChord(1, true);
    EXPECT_EQ(Marked(), kCaged1);
    EXPECT_EQ(v.Selection().PlayCount(), nWhole);
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 10).m_strLabel, "R");
    v.Dialogs().SetArpeggioOnly(true);
    EXPECT_EQ(Marked(), "6:8 6:10 5:8 4:7 4:10 3:7 3:10 2:10 1:8");
    EXPECT_EQ(v.Selection().PlayCount(), 18);
    m_pMidi->clear();
    v.Play().PlayChord();
    std::vector<int> strum;
    for (std::uint32_t w : *m_pMidi)
        if ((w & 0xFF) == 0x90)
            strum.push_back(int(w >> 8 & 0x7F));
    EXPECT_EQ(strum, (std::vector<int>{48, 53, 57, 62, 69, 72}));
    v.Dialogs().ChooseChord(-1, false);
    EXPECT_EQ(Marked(), kCaged1);
    EXPECT_EQ(v.Selection().PlayCount(), nWhole);
    // Without a chord nothing is strummed.
    m_pMidi->clear();
    v.Play().PlayChord();
    EXPECT_TRUE(m_pMidi->empty());
}
