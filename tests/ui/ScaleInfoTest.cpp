// The Scale Info window opened, updated and closed through the view.
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"
#include "ui/ScaleInfoDialog.h"

namespace {

const QString kCMajorNotes = QStringLiteral("C\tD\tE\tF\tG\tA\tB\tC");
const QString kMajorIntervals = QStringLiteral("1\t2\t3\t4\t5\t6\t7\t1");
const QString kMajorSteps = QStringLiteral("W\tW\tH\tW\tW\tW\tH");
const QString kEBluesNotes = QStringLiteral("E\tG\tA\tBb\tB\tD\tE");
const QString kBluesIntervals = QStringLiteral("1\tb3\t4\tb5\t5\tb7\t1");
const QString kBluesSteps = QStringLiteral("W+H\tW\tH\tH\tW+H\tW");

class ScaleInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageHandler([](const QString&, bool) { return MessageAnswer::Ok; });
        m_view.SetDocument(&m_doc);
        m_view.OnInitialUpdate();
    }

    void TearDown() override
    {
        SetMessageHandler({});
    }

    void ChooseKey(int nKey)
    {
        m_view.m_cbKey->setCurrentIndex(nKey);
        m_view.OnSelendokKey();
    }

    void ChooseScaleType(int nScaleType)
    {
        m_view.m_cbScaleType->setCurrentIndex(nScaleType);
        m_view.OnSelendokScaleType();
    }

    void ChooseMode(int nMode)
    {
        m_view.m_cbMode->setCurrentIndex(nMode);
        m_view.OnSelendokMode();
    }

    void ExpectLines(const QString& notes, const QString& intervals, const QString& steps)
    {
        CScaleInfoDialog* pDlg = m_view.ScaleInfoDialog();
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->m_strKeyNotes, notes);
        EXPECT_EQ(pDlg->m_strIntervals, intervals);
        EXPECT_EQ(pDlg->m_strSteps, steps);
    }

    CKivra01Doc m_doc;
    CKivra01View m_view;
};

struct ScaleCase {
    int nKey;
    int nScaleType;
    QString notes;
    QString intervals;
    QString steps;
};

TEST_F(ScaleInfoTest, ShowsTheScaleOfTheChosenKeyAndScaleType)
{
    const ScaleCase cases[] = {
        {0, 0, kCMajorNotes, kMajorIntervals, kMajorSteps},
        {4, 6, kEBluesNotes, kBluesIntervals, kBluesSteps},
    };
    m_view.OnViewScaleInfo();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.notes.toStdString());
        ChooseKey(c.nKey);
        ChooseScaleType(c.nScaleType);
        ExpectLines(c.notes, c.intervals, c.steps);
    }
}

TEST_F(ScaleInfoTest, TheLinesFollowTheKeyNotTheMode)
{
    m_view.OnViewScaleInfo();
    ChooseMode(1);
    ExpectLines(kCMajorNotes, kMajorIntervals, kMajorSteps);
}

TEST_F(ScaleInfoTest, ASecondCommandOnlyFocusesTheOpenWindow)
{
    m_view.OnViewScaleInfo();
    CScaleInfoDialog* pFirst = m_view.ScaleInfoDialog();
    pFirst->m_strKeyNotes = QStringLiteral("kept");
    m_view.OnViewScaleInfo();
    EXPECT_EQ(m_view.ScaleInfoDialog(), pFirst);
    EXPECT_EQ(pFirst->m_strKeyNotes, QStringLiteral("kept"));
    EXPECT_EQ(m_view.findChildren<CScaleInfoDialog*>().size(), 1);
}

TEST_F(ScaleInfoTest, ClosingForgetsTheWindowAndTheNextCommandOpensANewOne)
{
    const std::pair<const char*, std::function<void(CScaleInfoDialog*)>> closings[] = {
        {"close box", [](CScaleInfoDialog* pDlg) { pDlg->close(); }},
        {"Escape", [](CScaleInfoDialog* pDlg) { QTest::keyClick(pDlg, Qt::Key_Escape); }},
    };
    m_view.move(40, 30);
    for (const auto& [szHow, close] : closings) {
        SCOPED_TRACE(szHow);
        ChooseKey(0);
        ChooseScaleType(0);
        m_view.OnViewScaleInfo();
        QPointer<CScaleInfoDialog> pOld = m_view.ScaleInfoDialog();
        ASSERT_TRUE(pOld);
        close(pOld);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_view.ScaleInfoDialog(), nullptr);
        EXPECT_TRUE(pOld.isNull());

        // Closed, the window follows nothing; reopened, it shows what is chosen.
        ChooseKey(4);
        ChooseScaleType(6);
        m_view.OnViewScaleInfo();
        ExpectLines(kEBluesNotes, kBluesIntervals, kBluesSteps);
        CScaleInfoDialog* pNew = m_view.ScaleInfoDialog();
        EXPECT_TRUE(pNew->isVisible());
        EXPECT_EQ(pNew->pos(), m_view.mapToGlobal(QPoint(0, 0)) + QPoint(DluX(350), DluY(10)));
        EXPECT_EQ(pNew->size(), QSize(DluX(372), DluY(113)));
        pNew->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScaleInfoTest, LoadingSettingsLeavesTheLinesUntilTheNextChange)
{
    m_view.OnViewScaleInfo();
    m_doc.m_nKey = 4;
    m_doc.m_nScaleType = 6;
    m_doc.m_nPatternSel = 0;
    m_view.OnInitialUpdate();
    ExpectLines(kCMajorNotes, kMajorIntervals, kMajorSteps);
    m_view.OnSelendokKey();
    ExpectLines(kEBluesNotes, kBluesIntervals, kBluesSteps);
}

TEST_F(ScaleInfoTest, BelongsToTheMainWindowAtItsPlaceInTheClientArea)
{
    CMainFrame frame;
    frame.move(100, 80);
    frame.show();
    frame.m_actScaleInfo->trigger();
    CScaleInfoDialog* pDlg = frame.GetActiveView()->ScaleInfoDialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(pDlg->parentWidget(), &frame);
    EXPECT_FALSE(pDlg->isModal());
    const QPoint client = frame.mapToGlobal(QPoint(0, frame.menuBar()->geometry().bottom() + 1));
    EXPECT_EQ(pDlg->pos(), client + QPoint(DluX(350), DluY(10)));
}

// Whether any pixel of the band is dark, as text is.
bool HasInk(const QImage& image, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(image.pixel(x, y)) < 140)
                return true;
    return false;
}

TEST_F(ScaleInfoTest, EachEntryBeginsAtItsTabColumn)
{
    const ScaleCase cases[] = {
        {0, 0, kCMajorNotes, kMajorIntervals, kMajorSteps},
        {4, 6, kEBluesNotes, kBluesIntervals, kBluesSteps},
    };
    // Key notes and intervals start at x 100, the steps 25 pixels further
    // right; the font is 10-point Arial.
    const QPoint origins[] = {QPoint(100, 23), QPoint(100, 70), QPoint(125, 115)};
    const CFontSpec font{QStringLiteral("Arial"), 100};
    const QFontMetrics fm(MakeQFont(font));
    // The average character width as the drawing surface measures it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    CDrawSurface dc(&painter);
    dc.SelectFont(font);
    const int nAvg = dc.AverageCharWidth();
    const int nTab = 8 * nAvg;
    for (const ScaleCase& c : cases) {
        ChooseKey(c.nKey);
        ChooseScaleType(c.nScaleType);
        m_view.OnViewScaleInfo();
        const QImage image = m_view.ScaleInfoDialog()->grab().toImage();
        const QString lines[] = {c.notes, c.intervals, c.steps};
        for (size_t nLine = 0; nLine < 3; ++nLine) {
            const QPoint origin = origins[nLine];
            const int nEntries = int(lines[nLine].count(QLatin1Char('\t'))) + 1;
            const int y0 = origin.y();
            const int y1 = origin.y() + fm.height();
            for (int k = 0; k < nEntries; ++k) {
                SCOPED_TRACE(lines[nLine].section(QLatin1Char('\t'), k, k).toStdString());
                const int x = origin.x() + k * nTab;
                EXPECT_FALSE(HasInk(image, x - 4, x, y0, y1));
                EXPECT_TRUE(HasInk(image, x, x + nAvg, y0, y1));
            }
        }
        m_view.ScaleInfoDialog()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
