// Pattern sheets in the shown key and headings over the necks: with both
// off, every page is the page drawn before they existed.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <set>

#include "document/Preferences.h"
#include "patterns/Placement.h"
#include "print/PageSupport.h"
#include "support/ViewFixture.h"
#include "ui/PrintLayout.h"

namespace {
// Prints sheets from a started view and checks them against stored page images, against placements
// read from the form, and against texts read back from an SVG copy of the page. StartWith fills
// the fixture's document, starts the view and sets the print mode; the tests then hand the view a
// Preferences object and print. Neck contents are checked in the callback of PreparePrintNecks,
// pixels on the rendered image. Pages and the layouts they are compared with must use the same H
// and V, or the positions no longer agree.
constexpr int H = 760;
constexpr int V = 980;

// One setting of the form to print. The key numbers go by fifths from C: 0 is C, 1 G, 3 A, 4 E, 6
// F#. nPatternSel is a position in the form's pattern list, which runs through the kinds one after
// another. Cases without a stored page leave file empty.
struct SheetCase {
    const char* file;  // the page drawn before the additions, in tests/print/golden
    int nKey;
    int nScaleType;
    int nPatternSel;
    int nPrintMode;
};
// Modes 4 and 5 print every pattern of the kind nPatternSel falls in; mode 0 prints the chosen
// pattern alone. What a position means depends on the scale type: 7 is horizontal for Blues, but 3
// per string for Major, whose seven such patterns take positions 5 to 11.
const SheetCase kSheets[] = {
    {"caged-major-bw-in-E.png", 4, 0, 0, 4},
    {"3ps-natural-minor-colour-in-A.png", 3, 1, 5, 5},
    {"horizontal-blues-colour-in-Bb.png", 9, 6, 7, 5},
    {"active-screen-major-in-Fsharp.png", 6, 0, 2, 0},
};

// MODORA_SOURCE_DIR must be defined by the build as a string literal, because it is joined to the
// rest of the path at compile time.
QString GoldenPath(const char* file)
{
    return QStringLiteral(MODORA_SOURCE_DIR "/tests/print/golden/") + QLatin1String(file);
}

// The pattern comes from the view's current state, so it must be chosen in the form before this is
// called.
std::string Placed(const CKivra01View& v, int nStartFret)
{
    return pagetest::PlacedCells(v.State().nScaleType, v.State().nPatternKind, v.State().nPatternIndex, nStartFret);
}

// The texts a page writes, in the order it writes them.
QStringList PageTexts(CKivra01View& v)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    // SVG keeps drawn text as text elements, which an image of the page would turn into pixels.
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(H, V));
    QPainter painter(&generator);
    v.Printing().OnPrint(painter, H, V);
    // The generator completes the document when painting ends, so svg must not be parsed before
    // this.
    painter.end();
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return texts;
}
}  // namespace

class HandoutPrint : public ViewFixture {
protected:
    // The document has to be filled before Start(), while the print mode can only be set on the
    // view that Start() returns.
    CKivra01View& StartWith(const SheetCase& c)
    {
        m_doc.m_nKey = c.nKey;
        m_doc.m_nScaleType = c.nScaleType;
        m_doc.m_nMode = c.nScaleType == 0 ? 0 : DefaultModeMark(c.nScaleType);
        m_doc.m_nPatternSel = c.nPatternSel;
        // Only the kind goes into the document, beside the list position. Position 13 of Major,
        // for example, gives kKindHorizontal with index 1.
        int kind = 0;
        int index = 0;
        PatternFromListPos(c.nScaleType, c.nPatternSel, kind, index);
        m_doc.m_nPatternKind = kind;
        CKivra01View& v = Start();
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
        v.Printing().SetPrintMode(c.nPrintMode);
        return v;
    }

    static QImage Page(CKivra01View& v) { return pagetest::RenderPage(v, H, V); }
};

// The pages above were drawn before pattern sheets in the shown key and
// headings existed; with both off (or no preferences at all) nothing moves.
TEST_F(HandoutPrint, WithTheAdditionsOffEveryPageIsThePageDrawnBefore)
{
    // Declared outside the loop, so the object handed over by address outlives each render.
    const Preferences off;
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.file);
        // A missing file gives a null image, which stays null through the conversion and stops the
        // test at the next line. RGB32 is the format RenderPage draws in; images of different
        // formats would compare unequal.
        const QImage golden = QImage(GoldenPath(c.file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(golden.isNull());
        CKivra01View& v = StartWith(c);
        EXPECT_TRUE(Page(v) == golden);
        v.SetPreferences(&off);
        EXPECT_TRUE(Page(v) == golden);
    }
}

// Pattern 1 of E Major is placed as the form places it when chosen there;
// the tonic E alone carries the key-note looks, and every name is E major's.
TEST_F(HandoutPrint, TheCurrentKeySheetIsPlacedSpelledAndMarkedInTheKey)
{
    // Two distinct backgrounds tell the tonic from the other notes, and note display 0 puts names
    // in the cells, by which the checks below recognise the tonic.
    m_doc.m_crKeyBack = 0x0000FF;
    m_doc.m_crNonKeyBack = 0xFF0000;
    m_doc.m_nNoteDisplay = 0;
    const std::set<std::string> eMajor = {"E", "F#", "G#", "A", "B", "C#", "D#"};
    struct Case {
        int nPatternSel;
        int nFrets;  // the sheet's; the form is given as many
        int nPrintMode;
    };
    const Case cases[] = {{0, 17, 5}, {5, 24, 4}};
    Preferences prefs;
    prefs.bGroupSheetInCurrentKey = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPatternSel);
        m_doc.m_nNumFrets = c.nFrets;
        CKivra01View& v = StartWith({"", 4, 0, c.nPatternSel, c.nPrintMode});
        // Where the form puts each pattern of the kind in E.
        std::vector<std::string> expected;
        const int nCount = c.nPatternSel == 0 ? 5 : 7;
        for (int i = 0; i < nCount; ++i) {
            // Choosing a pattern in the list makes the form work out its fret offset, which is
            // then the expected start. The second case walks positions 5 to 11.
            Choose(FormList(v, "pattern"), c.nPatternSel + i);
            ASSERT_TRUE(m_messages.isEmpty());
            expected.push_back(Placed(v, v.State().nFretOffset));
        }
        Choose(FormList(v, "pattern"), c.nPatternSel);
        v.Printing().SetPrintMode(c.nPrintMode);
        v.SetPreferences(&prefs);
        int i = 0;
        int nTonics = 0;
        v.Printing().PreparePrintNecks(H, V, [&](CGuitarNeck& neck) {
            ASSERT_LT(i, nCount);
            // The expected cells were placed on a neck of kMaxNeckFrets, so a pattern cut off at
            // the end of the 17-fret sheet would not match.
            EXPECT_EQ(pagetest::ShownCells(neck), expected[i]) << "neck " << i;
            for (int row = 0; row < 6; ++row)
                for (int f = 1; f <= neck.NumFrets(); ++f) {
                    const NeckCell& cell = neck.Cell(row, f);
                    if (!cell.m_bShown)
                        continue;
                    EXPECT_TRUE(eMajor.count(cell.m_strLabel)) << cell.m_strLabel;
                    const bool tonic = cell.m_strLabel == "E";
                    nTonics += tonic;
                    if (c.nPrintMode == 5)
                        EXPECT_EQ(cell.m_crBack, tonic ? 0x0000FFu : 0xFF0000u) << row + 1 << ":" << f;
                }
            ++i;
        });
        EXPECT_EQ(i, nCount);
        // A total over the whole sheet: at least 10 tonics on the five CAGED necks and 14 on the
        // seven others. Without it the colour check could pass with no tonic found.
        EXPECT_GE(nTonics, 2 * nCount);
    }
}

// Horizontal 1 of E Major does not fit 24 frets; Horizontal 2 keeps the
// second slot, and the page draws one neck there.
TEST_F(HandoutPrint, APatternThatCannotBePlacedIsLeftOutAndTheOthersKeepTheirSlots)
{
    Preferences prefs;
    prefs.bGroupSheetInCurrentKey = true;
    // Position 13 is Horizontal 2, which fits, so the form itself starts without a message.
    CKivra01View& v = StartWith({"", 4, 0, 13, 5});
    v.SetPreferences(&prefs);
    const PrintLayout layout = ComputePrintLayout(H, V, 5, kKindHorizontal, 0);
    ASSERT_EQ(layout.nCount, 2);
    std::vector<CRect> necks;
    v.Printing().PreparePrintNecks(H, V, [&](CGuitarNeck& neck) { necks.push_back(neck.NeckRect()); });
    ASSERT_EQ(necks.size(), 1u);
    // The slots begin at rows 98 and 539 and a neck is 144 high, so the one neck must span 539 to
    // 683. Closing the gap would put it at 98.
    EXPECT_EQ(necks[0], (CRect{layout.nLeft, layout.aTops[1], layout.nRight, layout.aTops[1] + layout.nNeckHeight}));
    EXPECT_EQ(pagetest::CountNecks(Page(v)), 1);
}

// Indexes count from 0 and headings from 1, so index 2 reads CAGED 3. The mode is named for scale
// type 0 alone: mode 5 reads Aeolian there, while mode 8 leaves no trace in the Natural Minor and
// Blues headings.
TEST(PrintHeading, NamesKeyScaleTypeModeAndPattern)
{
    struct Case {
        int nKey, nScaleType, nMode, nKind, nIndex;
        const char* heading;
    };
    const Case cases[] = {
        {4, 0, 0, kKindCaged, 2, "E Major (Ionian), CAGED 3"},
        {9, 0, 1, kKindHorizontal, 1, "Bb Major (Dorian), Horizontal 2"},
        {0, 0, 5, kKindThreePerString, 6, "C Major (Aeolian), 3 per string 7"},
        {3, 1, 8, kKindThreePerString, 1, "A Natural Minor, 3 per string 2"},
        {6, 6, 8, kKindCaged, 0, "F# Blues, CAGED 1"},
        {14, 4, 0, kKindHorizontal, 0, "Cb Pentatonic, Horizontal 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternHeading(c.nKey, c.nScaleType, c.nMode, c.nKind, c.nIndex).toStdString(), c.heading);
}

// The headings go where nothing else is drawn: the page with them differs
// from the page without only inside the heading strips, which were blank,
// and each strip now holds its line.
TEST_F(HandoutPrint, HeadingsNameEachNeckAboveItsFretNumbersAndMoveNothing)
{
    Preferences prefs;
    prefs.bPrintHeadings = true;
    struct Case {
        SheetCase sheet;
        std::vector<const char*> headings;
    };
    // The active screen is headed in the view's own key, E. The group sheets say G although the
    // view is in E or A, because bGroupSheetInCurrentKey stays off here.
    const Case cases[] = {
        {{"", 4, 0, 2, 0}, {"E Major (Ionian), CAGED 3"}},
        {{"", 4, 0, 0, 4},
         {"G Major (Ionian), CAGED 1", "G Major (Ionian), CAGED 2", "G Major (Ionian), CAGED 3",
          "G Major (Ionian), CAGED 4", "G Major (Ionian), CAGED 5"}},
        {{"", 3, 1, 5, 5},
         {"G Natural Minor, 3 per string 1", "G Natural Minor, 3 per string 2", "G Natural Minor, 3 per string 3",
          "G Natural Minor, 3 per string 4", "G Natural Minor, 3 per string 5", "G Natural Minor, 3 per string 6",
          "G Natural Minor, 3 per string 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headings.front());
        CKivra01View& v = StartWith(c.sheet);
        const QImage plain = Page(v);
        v.SetPreferences(&prefs);
        const QImage headed = Page(v);
        const PrintLayout layout = ComputePrintLayout(H, V, c.sheet.nPrintMode, v.State().nPatternKind, c.sheet.nScaleType);
        ASSERT_EQ(layout.nCount, int(c.headings.size()));
        QRegion bands;
        for (int i = 0; i < layout.nCount; ++i) {
            const QRect band = HeadingBand(layout, i);
            EXPECT_GE(band.height(), 5) << i;
            bands += band;
            int nInk = 0;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x) {
                    ASSERT_FALSE(pagetest::IsInk(plain.pixel(x, y))) << x << "," << y;
                    nInk += pagetest::IsInk(headed.pixel(x, y));
                }
            EXPECT_GT(nInk, 20) << "band " << i;
        }
        // Compares exact pixel values and not IsInk, so even a slight change of shade outside the
        // bands fails.
        for (int y = 0; y < V; ++y)
            for (int x = 0; x < H; ++x)
                if (plain.pixel(x, y) != headed.pixel(x, y))
                    ASSERT_TRUE(bands.contains(QPoint(x, y))) << x << "," << y;

        QStringList headings;
        // The comma before the pattern's name tells headings from the other texts on the page.
        // Their order is kept, so they must also be written in neck order.
        for (const QString& text : PageTexts(v))
            if (text.contains(QLatin1Char(',')))
                headings << text;
        QStringList expected;
        for (const char* h : c.headings)
            expected << QString::fromLatin1(h);
        EXPECT_EQ(headings, expected);
    }
}
