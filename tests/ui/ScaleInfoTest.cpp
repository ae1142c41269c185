// The Scale Info window opened, updated and closed through the view.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ViewFixture.h"

#include "app/MainFrame.h"
#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"
#include "ui/ScaleInfoDialog.h"

namespace {

// Entries are separated by tabs, as the dialog's text holds them, and the first note returns at
// the end as the octave. A step lies between two neighbouring notes, so the steps are one entry
// fewer: eight notes, seven steps.
const QString kCMajorNotes = QStringLiteral("C\tD\tE\tF\tG\tA\tB\tC");
const QString kMajorIntervals = QStringLiteral("1\t2\t3\t4\t5\t6\t7\t1");
const QString kMajorSteps = QStringLiteral("W\tW\tH\tW\tW\tW\tH");
// Six notes and the octave, so six steps. E to G is three semitones, written W+H; G to A is W, A
// to Bb and Bb to B are H, B to D is W+H and D to E is W: 3 + 2 + 1 + 1 + 3 + 2 = 12, a full
// octave.
const QString kEBluesNotes = QStringLiteral("E\tG\tA\tBb\tB\tD\tE");
const QString kBluesIntervals = QStringLiteral("1\tb3\t4\tb5\t5\tb7\t1");
const QString kBluesSteps = QStringLiteral("W+H\tW\tH\tH\tW+H\tW");

class ScaleInfoTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        Start();
    }

    // nKey is a row of the key list, not a count of semitones: row 0 is C and row 4 is E, while
    // row 1 is G, the major key whose fourth mode is the C Lydian expected below.
    void ChooseKey(int nKey)
    {
        Choose(FormList(*m_pView, "key"), nKey);
    }

    // Rows count from 0; the cases here use 0 for major and 6 for blues.
    void ChooseScaleType(int nScaleType)
    {
        Choose(FormList(*m_pView, "scaleType"), nScaleType);
    }

    // Rows count from 0, so the row is one less than the degree the mode starts on: 1 is Dorian, 3
    // Lydian, 6 Locrian.
    void ChooseMode(int nMode)
    {
        Choose(FormList(*m_pView, "mode"), nMode);
    }

    // Checks the text the open window holds, not its pixels. The ASSERT leaves only this helper
    // when no window is open; the calling test runs on, so a test that uses the dialog itself
    // needs its own check.
    void ExpectLines(const QString& notes, const QString& intervals, const QString& steps)
    {
        CScaleInfoDialog* pDlg = m_pView->ScaleInfo().Dialog();
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->Text().strKeyNotes, notes);
        EXPECT_EQ(pDlg->Text().strIntervals, intervals);
        EXPECT_EQ(pDlg->Text().strSteps, steps);
    }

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
    // Opened once, before the loop, so the blues case has to reach a window that is already
    // showing C major.
    m_pView->ScaleInfo().Open();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.notes.toStdString());
        ChooseKey(c.nKey);
        ChooseScaleType(c.nScaleType);
        ExpectLines(c.notes, c.intervals, c.steps);
    }
}

TEST_F(ScaleInfoTest, TheLinesFollowTheKeyNotTheMode)
{
    m_pView->ScaleInfo().Open();
    // The second mode of C starts on D, yet the three lines must still start on C.
    ChooseMode(1);
    ExpectLines(kCMajorNotes, kMajorIntervals, kMajorSteps);
}

TEST_F(ScaleInfoTest, ASecondCommandOnlyFocusesTheOpenWindow)
{
    m_pView->ScaleInfo().Open();
    CScaleInfoDialog* pFirst = m_pView->ScaleInfo().Dialog();
    ScaleInfoText kept = pFirst->Text();
    // A marker that no key or scale would produce: if the second Open refreshed or replaced the
    // window, the word would be gone.
    kept.strKeyNotes = QStringLiteral("kept");
    pFirst->OnScaleInfoUpdate(kept);
    m_pView->ScaleInfo().Open();
    EXPECT_EQ(m_pView->ScaleInfo().Dialog(), pFirst);
    EXPECT_EQ(pFirst->Text().strKeyNotes, QStringLiteral("kept"));
    // Counting the children also catches a second window that was created without becoming the one
    // Dialog() returns.
    EXPECT_EQ(m_pView->findChildren<CScaleInfoDialog*>().size(), 1);
}

TEST_F(ScaleInfoTest, ClosingForgetsTheWindowAndTheNextCommandOpensANewOne)
{
    const std::pair<const char*, std::function<void(CScaleInfoDialog*)>> closings[] = {
        {"close box", [](CScaleInfoDialog* pDlg) { pDlg->close(); }},
        {"Escape", [](CScaleInfoDialog* pDlg) { QTest::keyClick(pDlg, Qt::Key_Escape); }},
    };
    // Away from the screen's origin, so that a window placed without regard to the view's own
    // position would fail the position check below.
    m_pView->move(40, 30);
    for (const auto& [szHow, close] : closings) {
        SCOPED_TRACE(szHow);
        // The round before left E blues chosen. Back to C major, the old window and the reopened
        // one have different lines to show.
        ChooseKey(0);
        ChooseScaleType(0);
        m_pView->ScaleInfo().Open();
        // A QPointer turns null when its object is destroyed, which is what the check after
        // closing relies on; a plain pointer would dangle.
        QPointer<CScaleInfoDialog> pOld = m_pView->ScaleInfo().Dialog();
        ASSERT_TRUE(pOld);
        close(pOld);
        // No event loop runs here to carry out a deleteLater, so the pending deletions are
        // delivered by hand; the null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_pView->ScaleInfo().Dialog(), nullptr);
        EXPECT_TRUE(pOld.isNull());

        // Closed, the window follows nothing; reopened, it shows what is chosen.
        ChooseKey(4);
        ChooseScaleType(6);
        m_pView->ScaleInfo().Open();
        ExpectLines(kEBluesNotes, kBluesIntervals, kBluesSteps);
        CScaleInfoDialog* pNew = m_pView->ScaleInfo().Dialog();
        EXPECT_TRUE(pNew->isVisible());
        EXPECT_EQ(pNew->pos(), m_pView->mapToGlobal(QPoint(0, 0)) + QPoint(DluX(350), DluY(10)));
        // The template's size, or more where a label needs it.
        EXPECT_GE(pNew->width(), DluX(372));
        EXPECT_GE(pNew->height(), DluY(113));
        pNew->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScaleInfoTest, LoadingSettingsLeavesTheLinesUntilTheNextChange)
{
    m_pView->ScaleInfo().Open();
    // Written straight into the document, past the form's lists, so no selection handler runs on
    // the way.
    m_doc.m_nKey = 4;
    m_doc.m_nScaleType = 6;
    m_doc.m_nPatternSel = 0;
    m_pView->OnInitialUpdate();
    ExpectLines(kCMajorNotes, kMajorIntervals, kMajorSteps);
    // One key change brings both lines of settings up to date: the notes turn to E and the scale
    // to blues, though only the key's handler is called.
    m_pView->OnSelendokKey();
    ExpectLines(kEBluesNotes, kBluesIntervals, kBluesSteps);
}

TEST_F(ScaleInfoTest, BelongsToTheMainWindowAtItsPlaceInTheClientArea)
{
    CMainFrame frame;
    frame.move(100, 80);
    frame.show();
    frame.Action("scaleInfo")->trigger();
    CScaleInfoDialog* pDlg = frame.GetActiveView()->ScaleInfo().Dialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(pDlg->parentWidget(), &frame);
    EXPECT_FALSE(pDlg->isModal());
    // bottom() is the last row inside the menu bar, so the client area starts one pixel below it.
    const QPoint client = frame.mapToGlobal(QPoint(0, frame.menuBar()->geometry().bottom() + 1));
    EXPECT_EQ(pDlg->pos(), client + QPoint(DluX(350), DluY(10)));
}

bool HasInk(const QImage& image, int x0, int x1, int y0, int y1);

// split keeps empty parts, so even an empty line gives one entry, and first() and last() have
// something to return.
QStringList Entries(const QString& line)
{
    return line.split(QLatin1Char('\t'));
}

// The mode's notes and intervals end on its octave, as the scale's own lines
// do, and its steps are as many as the scale's, the last one up to that
// octave.
TEST_F(ScaleInfoTest, TheModesLinesEndOnItsOctaveAsTheScalesLinesDo)
{
    struct ModeCase {
        int nKey, nMode;
        QString title, notes, intervals, steps;
    };
    // The title names the mode's own root, not the key: row 1 is G major, whose fourth note is C,
    // so its notes from C give C Lydian with F# as the #4. The lists use spaces for reading; the
    // dialog's tabs are turned into spaces before comparing.
    const ModeCase cases[] = {
        {0, 1, "D Dorian", "D E F G A B C D", "1 2 b3 4 5 6 b7 1", "W H W W W H W"},
        {1, 3, "C Lydian", "C D E F# G A B C", "1 2 3 #4 5 6 7 1", "W W W H W W H"},
        {8, 6, "E Locrian", "E F G A Bb C D E", "1 b2 b3 4 b5 b6 b7 1", "H W W H W W W"},
    };
    m_pView->ScaleInfo().Open();
    CScaleInfoDialog* pDlg = m_pView->ScaleInfo().Dialog();
    ASSERT_NE(pDlg, nullptr);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        ChooseKey(c.nKey);
        ChooseMode(c.nMode);
        EXPECT_EQ(pDlg->Text().strModeTitle, c.title);
        EXPECT_EQ(Entries(pDlg->Text().strModeNotes).join(' '), c.notes);
        EXPECT_EQ(Entries(pDlg->Text().strModeIntervals).join(' '), c.intervals);
        EXPECT_EQ(Entries(pDlg->Text().strModeSteps).join(' '), c.steps);
        // Written as the lines above them: as many entries, the octave last.
        const QStringList notes = Entries(pDlg->Text().strModeNotes);
        EXPECT_EQ(notes.size(), Entries(pDlg->Text().strKeyNotes).size());
        EXPECT_EQ(notes.first(), notes.last());
        EXPECT_EQ(Entries(pDlg->Text().strModeIntervals).size(), Entries(pDlg->Text().strIntervals).size());
        EXPECT_EQ(Entries(pDlg->Text().strModeIntervals).last(), QStringLiteral("1"));
        EXPECT_EQ(Entries(pDlg->Text().strModeSteps).size(), Entries(pDlg->Text().strSteps).size());
    }
}

// The check box below the three lines: on at first; off, the window is the
// specified one, the three lines alone at the template's size, whatever the
// mode; on again, the mode's lines are back.
TEST_F(ScaleInfoTest, TheModesLinesCanBeSwitchedOff)
{
    m_pView->ScaleInfo().Open();
    CScaleInfoDialog* pDlg = m_pView->ScaleInfo().Dialog();
    ASSERT_NE(pDlg, nullptr);
    // Taken before a mode is chosen, as the height of the window with the three lines alone; the
    // later heights are measured against it.
    const int nThreeLines = pDlg->height();
    auto* pBox = pDlg->findChild<QCheckBox*>(QStringLiteral("modeLines"));
    ASSERT_NE(pBox, nullptr);
    EXPECT_TRUE(pBox->isChecked());
    EXPECT_TRUE(pBox->isVisible());
    EXPECT_FALSE(pBox->whatsThis().isEmpty());
    EXPECT_LE(pBox->geometry().bottom(), DluY(113));
    std::vector<bool> toggles;
    // Records each toggle in order. The final comparison with off, on also shows that the mode and
    // key changes in between sent none.
    QObject::connect(m_pView.get(), &CKivra01View::scaleInfoModeLinesToggled,
                     [&toggles](bool bOn) { toggles.push_back(bOn); });

    ChooseMode(1);  // Dorian
    EXPECT_FALSE(pDlg->Text().strModeTitle.isEmpty());
    EXPECT_GT(pDlg->height(), nThreeLines);

    // Near the left edge, on the box itself: a check box may be wider than its label, and a click
    // in the empty part would not toggle it.
    QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(4, pBox->height() / 2));
    EXPECT_FALSE(pBox->isChecked());
    ExpectLines(kCMajorNotes, kMajorIntervals, kMajorSteps);
    for (const QString* p : {&pDlg->Text().strModeTitle, &pDlg->Text().strModeNotes, &pDlg->Text().strModeIntervals,
                             &pDlg->Text().strModeSteps})
        EXPECT_TRUE(p->isEmpty());
    EXPECT_EQ(pDlg->height(), nThreeLines);
    // Nothing is drawn below the check box.
    const QImage image = pDlg->grab().toImage();
    EXPECT_FALSE(HasInk(image, 0, image.width(), pBox->geometry().bottom() + 2, image.height()));
    // Off stays off through later changes.
    ChooseMode(3);
    // Changed while the lines are off, so switching them on must build C Lydian from the present
    // choice and not bring back the Dorian shown before.
    ChooseKey(1);
    EXPECT_TRUE(pDlg->Text().strModeTitle.isEmpty());

    QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(4, pBox->height() / 2));
    EXPECT_EQ(pDlg->Text().strModeTitle, QStringLiteral("C Lydian"));
    EXPECT_GT(pDlg->height(), nThreeLines);
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
}

// Whether any pixel of the band is dark, as text is.
bool HasInk(const QImage& image, int x0, int x1, int y0, int y1)
{
    // x1 and y1 are exclusive, so bands that meet at an x share no column, and an empty band has
    // no ink.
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
    // right, in the dialog font of 6 x 13 base units; in another font the
    // places move with the labels. The font is 10-point Arial.
    const QPoint designed[] = {QPoint(100, 23), QPoint(100, 70), QPoint(125, 115)};
    // Fixed 6 x 13 units make the designed places checkable whatever font the application runs
    // with; the picture below is searched at the places for the real font.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(CScaleInfoDialog::LineOrigin(CDialogUnits(6, 13), i), designed[i]);
    const CDialogUnits units(QApplication::font());
    const QPoint origins[] = {CScaleInfoDialog::LineOrigin(units, 0), CScaleInfoDialog::LineOrigin(units, 1),
                              CScaleInfoDialog::LineOrigin(units, 2)};
    // The size is in tenths of a point, so 100 is 10 points.
    const CFontSpec font{QStringLiteral("Arial"), 100};
    const QFontMetrics fm(MakeQFont(font));
    // The average character width as the drawing surface measures it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    // The one-pixel image is only there to give the surface something to measure text on; nothing
    // is drawn.
    QPainter painter(&scratch);
    CDrawSurface dc(&painter);
    dc.SelectFont(font);
    const int nAvg = dc.AverageCharWidth();
    // Tab stops are eight average characters apart, counted from the line's start. With an average
    // of 6 pixels, entry k = 2 of a line at x 100 would begin at 100 + 2 * 48 = 196, however wide
    // the entries before it are.
    const int nTab = 8 * nAvg;
    for (const ScaleCase& c : cases) {
        ChooseKey(c.nKey);
        ChooseScaleType(c.nScaleType);
        m_pView->ScaleInfo().Open();
        const QImage image = m_pView->ScaleInfo().Dialog()->grab().toImage();
        const QString lines[] = {c.notes, c.intervals, c.steps};
        for (size_t nLine = 0; nLine < 3; ++nLine) {
            const QPoint origin = origins[nLine];
            const int nEntries = int(lines[nLine].count(QLatin1Char('\t'))) + 1;
            const int y0 = origin.y();
            const int y1 = origin.y() + fm.height();
            for (int k = 0; k < nEntries; ++k) {
                SCOPED_TRACE(lines[nLine].section(QLatin1Char('\t'), k, k).toStdString());
                const int x = origin.x() + k * nTab;
                // The two checks pin the column together: four clear pixels before it rule out
                // text that starts early or runs over, and ink within one average character rules
                // out a late or missing entry.
                EXPECT_FALSE(HasInk(image, x - 4, x, y0, y1));
                EXPECT_TRUE(HasInk(image, x, x + nAvg, y0, y1));
            }
        }
        // Closed and deleted, so that the next case draws its lines in a newly opened window.
        m_pView->ScaleInfo().Dialog()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
