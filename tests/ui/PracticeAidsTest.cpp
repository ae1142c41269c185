// The practice aids through the form: the mode's lines in Scale Info,
// interval labels in place of the file's label choice, the left-handed neck
// on paper, and a settings file that never hears of them.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/ViewFixture.h"

#include "document/Kivra01Doc.h"
#include "ui/Kivra01View.h"
#include "ui/ScaleInfoDialog.h"

namespace {
// Semitones above the root for each label the neck may show. #4 and b5 share 6, so either spelling
// of that note passes.
const std::map<std::string, int> kIntervalSemitones = {
    {"1", 0}, {"b2", 1}, {"2", 2},  {"b3", 3}, {"3", 4},  {"4", 5},   {"#4", 6},
    {"b5", 6}, {"5", 7}, {"b6", 8}, {"6", 9},  {"b7", 10}, {"7", 11}};

class PracticeAidsTest : public ViewFixture {};
}  // namespace

TEST_F(PracticeAidsTest, ScaleInfoAddsTheModesLinesBelowTheThree)
{
    Start();
    m_pView->ScaleInfo().Open();
    CScaleInfoDialog* pDlg = m_pView->ScaleInfo().Dialog();
    ASSERT_NE(pDlg, nullptr);
    // Taken while the mode is Ionian, as the height the window must return to.
    const int nHeight = pDlg->height();
    EXPECT_TRUE(pDlg->Text().strModeTitle.isEmpty());
    // The first three lines stay those of C major. The mode's lines start one degree later: moving
    // the first W of W W H W W W H to the end gives W H W W W H W.
    Choose(FormList(*m_pView, "mode"), 1);  // Dorian
    EXPECT_EQ(pDlg->Text().strKeyNotes, QStringLiteral("C\tD\tE\tF\tG\tA\tB\tC"));
    EXPECT_EQ(pDlg->Text().strIntervals, QStringLiteral("1\t2\t3\t4\t5\t6\t7\t1"));
    EXPECT_EQ(pDlg->Text().strSteps, QStringLiteral("W\tW\tH\tW\tW\tW\tH"));
    EXPECT_EQ(pDlg->Text().strModeTitle, QStringLiteral("D Dorian"));
    EXPECT_EQ(pDlg->Text().strModeNotes, QStringLiteral("D\tE\tF\tG\tA\tB\tC\tD"));
    EXPECT_EQ(pDlg->Text().strModeIntervals, QStringLiteral("1\t2\tb3\t4\t5\t6\tb7\t1"));
    EXPECT_EQ(pDlg->Text().strModeSteps, QStringLiteral("W\tH\tW\tW\tW\tH\tW"));
    EXPECT_GT(pDlg->height(), nHeight);
    // Back to Ionian, and with any other scale type, the window is as it was.
    Choose(FormList(*m_pView, "mode"), 0);
    EXPECT_TRUE(pDlg->Text().strModeTitle.isEmpty());
    EXPECT_EQ(pDlg->height(), nHeight);
    pDlg->close();
}

TEST_F(PracticeAidsTest, IntervalLabelsOverrideTheFilesChoiceAndLeaveTheFileAlone)
{
    // Set before Start, so the view comes up with this key, mode and label choice, and the bytes
    // taken below already hold them.
    m_doc.m_nNoteDisplay = 1;  // fingerings
    m_doc.m_nKey = 0;
    m_doc.m_nScaleType = 0;
    m_doc.m_nMode = 1;  // D Dorian
    Start();
    const QByteArray before = m_doc.Serialize();
    const bool bModified = m_doc.IsModified();
    m_pView->SetPracticeAids(true, true);
    EXPECT_EQ(m_doc.Serialize(), before);
    EXPECT_EQ(m_doc.IsModified(), bModified);
    EXPECT_EQ(m_doc.m_nNoteDisplay, 1);
    int nMarked = 0;
    for (int s = 0; s < kNeckStrings; ++s) {
        // Starts at fret 1, so open strings are not checked here.
        for (int f = 1; f <= 24; ++f) {
            const NeckCell& cell = m_pView->NeckView().Neck().Cell(s, f);
            if (!cell.m_bShown)
                continue;
            ++nMarked;
            EXPECT_NE(cell.m_nDisplay, 2);
            const auto it = kIntervalSemitones.find(cell.m_strLabel);
            // Must be an ASSERT: the next check dereferences it, which is not allowed for end().
            ASSERT_NE(it, kIntervalSemitones.end()) << cell.m_strLabel;
            // D is semitone 5 counted from A.
            EXPECT_EQ(it->second, (cell.m_nNote - 5 + 12) % 12) << s << ":" << f;
        }
    }
    // Without a shown cell the loop would have checked nothing and still passed.
    EXPECT_GT(nMarked, 0);
    // Off again: the file's fingerings are back.
    m_pView->SetPracticeAids(false, false);
    EXPECT_EQ(m_doc.Serialize(), before);
}

TEST_F(PracticeAidsTest, EveryPrintedNeckFollows)
{
    Start();
    m_pView->SetPracticeAids(true, true);
    for (int nMode : {0, 4, 5}) {
        m_pView->Printing().SetPrintMode(nMode);
        int nNecks = 0;
        // The lambda runs once for each neck handed to it; the count shows afterwards that its
        // checks ran at all in this print mode.
        m_pView->Printing().PreparePrintNecks(2000, 2800, [&](CGuitarNeck& neck) {
            ++nNecks;
            EXPECT_TRUE(neck.LeftHanded());
            EXPECT_TRUE(neck.IntervalLabels());
            // Only a surface to draw on; its pixels are not looked at. It is declared before the
            // painter because a QPainter has to be destroyed before the image it paints on.
            QImage page(8, 8, QImage::Format_RGB32);
            QPainter painter(&page);
            CDrawSurface dc(&painter);
            neck.DrawNeck(dc);
            // With the nut on the right, fret 1 lies to the right of fret 2, so its left edge is
            // the larger one.
            EXPECT_GT(neck.Cell(0, 1).m_rcCell.left, neck.Cell(0, 2).m_rcCell.left) << "nut on the right";
        });
        EXPECT_GT(nNecks, 0) << nMode;
    }
}
