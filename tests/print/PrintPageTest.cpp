// What the printout puts on the page: the necks of each print mode, their
// notes, labels and ink, on an image of the page and in a PDF file.
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "patterns/Placement.h"
#include "print/PageSupport.h"
#include "support/ViewFixture.h"
#include "theory/NoteNames.h"
#include "ui/PrintLayout.h"

namespace {
// Checks the printout at three levels: the necks PreparePrintNecks passes to its callback, the
// pixels of a page image, and a PDF file written through QPrinter. StartWith fills the fixture's
// document and starts the view; the print mode is then set, directly or through Page, before necks
// or pages are asked for. Tests that need their own colours, key or note display put them in m_doc
// before StartWith, which leaves those fields alone. Expected cells come from PatternAnchor and
// PlacedCells, expected positions from ComputePrintLayout with the same H and V.
constexpr int H = 760;
constexpr int V = 980;

using pagetest::ShownCells;
}  // namespace

class PrintPage : public ViewFixture {
protected:
    // The form with a scale type and pattern-list position chosen.
    CKivra01View& StartWith(int nScaleType, int nPatternSel)
    {
        m_doc.m_nScaleType = nScaleType;
        // Major takes mode 0; each other scale type takes the mark DefaultModeMark gives for it.
        m_doc.m_nMode = nScaleType == 0 ? 0 : DefaultModeMark(nScaleType);
        m_doc.m_nPatternSel = nPatternSel;
        int kind = 0;
        int index = 0;
        PatternFromListPos(nScaleType, nPatternSel, kind, index);
        m_doc.m_nPatternKind = kind;
        CKivra01View& v = Start();
        // Any message raised while the view starts fails the case and is shown with its text.
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
        return v;
    }

    QImage Page(CKivra01View& v, int nPrintMode)
    {
        // The mode stays set on the view after the page is drawn, so a later PreparePrintNecks on
        // the same view uses it too.
        v.Printing().SetPrintMode(nPrintMode);
        return pagetest::RenderPage(v, H, V);
    }
};

TEST_F(PrintPage, GroupsPrintEveryPatternOfTheKindAtItsStartFret)
{
    struct Case {
        int nScaleType;
        int nPatternSel;
        int nPrintMode;
        int nFrets;
        int nNecks;
    };
    // The list position only picks the kind here, and the neck count is the number of patterns of
    // that kind: seven for 3 per string in Natural Minor, but two in Minor Pentatonic. CAGED in
    // Major is the case with the shorter neck of 17 frets.
    const Case cases[] = {
        {0, 0, 4, 17, 5},  // CAGED, Major, black and white
        {1, 5, 5, 24, 7},  // 3 per string, Natural Minor, colour
        {5, 5, 3, 24, 2},  // 3 per string, Minor Pentatonic
        {6, 7, 2, 24, 2},  // Horizontal, Blues
    };
    constexpr int kKeyG = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale type " << c.nScaleType << " list position " << c.nPatternSel);
        CKivra01View& v = StartWith(c.nScaleType, c.nPatternSel);
        v.Printing().SetPrintMode(c.nPrintMode);
        int i = 0;
        v.Printing().PreparePrintNecks(H, V, [&](CGuitarNeck& neck) {
            // An ASSERT inside the lambda leaves only this call, not the test. It keeps an extra
            // neck from being compared with a pattern that does not exist.
            ASSERT_LT(i, c.nNecks);
            EXPECT_EQ(neck.NumFrets(), c.nFrets);
            // The callback's running number is taken as the pattern index, so the necks must
            // arrive in pattern order. The start is the one for G whatever the document's key.
            const int start = PatternAnchor(c.nScaleType, v.State().nPatternKind, i, kKeyG);
            EXPECT_EQ(ShownCells(neck), pagetest::PlacedCells(c.nScaleType, v.State().nPatternKind, i, start));
            ++i;
        });
        // Catches a sheet with too few necks, which the checks inside the callback would let
        // through.
        EXPECT_EQ(i, c.nNecks);
    }
}

// On a colour sheet the key notes (G's tonics, the sheet being in G) carry
// the key-note looks and every other note the non-key looks.
TEST_F(PrintPage, ColourGroupsMarkTheTonicsAsKeyNotes)
{
    // Each look gets a value of its own, so a cell drawn with the wrong one cannot match by
    // chance. Note display 0 writes note names, which lets the label G stand for the tonic below.
    m_doc.m_crKeyBack = 0x0000FF;
    m_doc.m_crKeyText = 0x00FF00;
    m_doc.m_nKeyShape = 1;
    m_doc.m_crNonKeyBack = 0xFF0000;
    m_doc.m_crNonKeyText = 0x00FFFF;
    m_doc.m_nNonKeyShape = 0;
    m_doc.m_nNoteDisplay = 0;
    // The first positions of the three kinds in Major: CAGED, 3 per string and horizontal.
    for (int sel : {0, 5, 12}) {
        SCOPED_TRACE(sel);
        CKivra01View& v = StartWith(0, sel);
        v.Printing().SetPrintMode(5);
        int keys = 0, others = 0;
        v.Printing().PreparePrintNecks(H, V, [&](CGuitarNeck& neck) {
            for (int row = 0; row < 6; ++row)
                for (int f = 1; f <= neck.NumFrets(); ++f) {
                    const NeckCell& cell = neck.Cell(row, f);
                    if (!cell.m_bShown)
                        continue;
                    const bool tonic = cell.m_strLabel == "G";
                    (tonic ? keys : others)++;
                    EXPECT_EQ(cell.m_crBack, tonic ? 0x0000FFu : 0xFF0000u) << row + 1 << ":" << f;
                    EXPECT_EQ(cell.m_crText, tonic ? 0x00FF00u : 0x00FFFFu) << row + 1 << ":" << f;
                    EXPECT_EQ(cell.m_nShape, tonic ? 1 : 0) << row + 1 << ":" << f;
                }
        });
        EXPECT_GT(keys, 0);
        // G is one of the seven notes of the scale, so the other six together must outnumber it.
        // Both counts run over the whole sheet.
        EXPECT_GT(others, keys);
    }
}

TEST_F(PrintPage, BlackAndWhiteIsBlackNotesWithWhiteTextOnAWhiteBoardSpelledInG)
{
    m_doc.m_nKey = 12;  // Db: the sheet is still spelled in G
    CKivra01View& v = StartWith(0, 0);
    v.Printing().SetPrintMode(4);
    int nNecks = 0;
    v.Printing().PreparePrintNecks(H, V, [&](CGuitarNeck& neck) {
        ++nNecks;
        EXPECT_EQ(neck.NeckBackColor(), 0xFFFFFFu);
        EXPECT_EQ(neck.BorderColor(), 0u);
        EXPECT_EQ(neck.StringColor(), 0u);
        EXPECT_EQ(neck.FretColor(), 0u);
        EXPECT_EQ(neck.MarkerFillColor(), 0u);
        for (int row = 0; row < 6; ++row)
            for (int f = 1; f <= 17; ++f) {
                const NeckCell& cell = neck.Cell(row, f);
                if (!cell.m_bShown)
                    continue;
                EXPECT_EQ(cell.m_crBack, 0u);
                EXPECT_EQ(cell.m_crText, 0xFFFFFFu);
                // The cell's own note is spelled again in key 1, G. A sheet that followed the
                // document's Db would have flats where G major has naturals and F#.
                EXPECT_EQ(cell.m_strLabel, GetSpelledNoteName(1, 0, cell.m_nNote));
            }
    });
    EXPECT_EQ(nNecks, 5);

    // On the page: nothing but black, white and the greys between them.
    const QImage page = Page(v, 4);
    // Equal red, green and blue admit the greys of smoothed edges but no tint, so coloured text or
    // a coloured marker fails at its first pixel.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
        }
}

// On paper the neck follows the screen: the same notes, looks and labels,
// the other scale notes too, named only where the screen names them.
TEST_F(PrintPage, ActiveScreenPrintsWhatTheScreenShows)
{
    for (int display : {0, 1, 2}) {
        SCOPED_TRACE(display);
        m_doc.m_nNoteDisplay = display;
        m_doc.m_nKey = 6;  // F#
        CKivra01View& v = StartWith(0, 2);
        // Adds the other notes of the scale to the screen's neck, so that the comparison covers
        // them as well as the pattern's notes.
        v.OnViewAllScaleNotes();
        v.Printing().SetPrintMode(0);
        int nNecks = 0;
        v.Printing().PreparePrintNecks(H, V, [&](CGuitarNeck& neck) {
            ++nNecks;
            // The same rectangle the layout gives for one neck on a page of 760 by 980: 722 wide
            // and 147 high.
            EXPECT_EQ(neck.NeckRect(), (CRect{19, 416, 741, 563}));
            EXPECT_EQ(neck.NumFrets(), 24);
            EXPECT_EQ(neck.NeckBackColor(), m_doc.m_crNeckBack);
            for (int row = 0; row < 6; ++row)
                for (int f = 1; f <= 24; ++f) {
                    const NeckCell& paper = neck.Cell(row, f);
                    const NeckCell& screen = v.NeckView().Neck().Cell(row, f);
                    // Whether a cell is shown must agree first; the looks of cells hidden on both
                    // necks are not compared.
                    ASSERT_EQ(paper.m_bShown, screen.m_bShown) << row + 1 << ":" << f;
                    if (!screen.m_bShown)
                        continue;
                    EXPECT_EQ(paper.m_nDisplay, screen.m_nDisplay) << row + 1 << ":" << f;
                    EXPECT_EQ(paper.m_nShape, screen.m_nShape);
                    EXPECT_EQ(paper.m_crBack, screen.m_crBack);
                    EXPECT_EQ(paper.m_crText, screen.m_crText);
                    // Label texts are compared only where the display value is not 2; for the
                    // rest, the equal display value checked above has to do.
                    if (screen.m_nDisplay != 2)
                        EXPECT_EQ(paper.m_strLabel, screen.m_strLabel) << row + 1 << ":" << f;
                }
        });
        EXPECT_EQ(nNecks, 1);
    }
}

TEST_F(PrintPage, ThePageShowsItsNecksAndNoHeading)
{
    struct Case {
        int nScaleType;
        int nPatternSel;
        int nPrintMode;
        int nNecks;
    };
    const Case cases[] = {{0, 0, 0, 1}, {0, 0, 4, 5}, {0, 0, 5, 5}, {0, 12, 5, 2}, {1, 5, 5, 7}, {4, 5, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nScaleType << "/" << c.nPatternSel << " mode " << c.nPrintMode);
        CKivra01View& v = StartWith(c.nScaleType, c.nPatternSel);
        // A copy, not a reference: it must keep the cells as they were before printing for the
        // comparison at the end of the case.
        const CGuitarNeck::Cells before = v.NeckView().Neck().AllCells();
        const QImage page = Page(v, c.nPrintMode);
        EXPECT_EQ(pagetest::CountNecks(page), c.nNecks);
        const PrintLayout layout = ComputePrintLayout(H, V, c.nPrintMode, v.State().nPatternKind, c.nScaleType);
        // Above the first neck only its fret numbers, nothing else.
        const int nFirstInk = pagetest::FirstInkRow(page);
        // Leaves room for the fret numbers and a tenth of the neck height. For CAGED in colour
        // that is 98 - 19 - 12, so nothing may be inked above row 67. A blank page gives -1 and
        // fails as well.
        EXPECT_GE(nFirstInk, layout.aTops[0] - layout.style.nNumberRaise - layout.nNeckHeight / 10);
        // The screen's neck is left as it was.
        EXPECT_TRUE(v.NeckView().Neck().AllCells() == before);
    }
}

TEST_F(PrintPage, PrintingToAPdfFileGivesOnePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CKivra01View& v = StartWith(0, 0);
    v.Printing().SetPrintMode(4);
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        // The printer has its own resolution, so the page is laid out on far more pixels than H by
        // V. The inner scope ends the printer's life before the file is read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setDocName(QStringLiteral("Modora"));
        v.Printing().PrintPage(printer);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagetest::CountPdfPages(file.readAll()), 1);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The page count above has been checked by now; only the look at the drawn page is skipped.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed; the page was not rasterised";
    QProcess raster;
    // With -singlefile the output is named page.png, without a page number added, and that is the
    // name loaded below. The program adds the extension itself, so the argument is just the stem.
    raster.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                            QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage image(dir.filePath(QStringLiteral("page.png")));
    // The exit code is not looked at; a run that produced no readable picture shows up here as a
    // null image.
    ASSERT_FALSE(image.isNull());
    // Five CAGED patterns of Major, counted on the rasterised PDF in the same way as on the page
    // images.
    EXPECT_EQ(pagetest::CountNecks(image), 5);
}
