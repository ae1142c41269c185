// The form's state as a plain value: the first update placed without a form
// matches the form's own, and the neck the exports build from the state is
// the neck on screen, pixel for pixel.
#include <QImage>

#include "app/Export.h"
#include "neck/NeckMarking.h"
#include "neck/NeckPicture.h"
#include "support/ViewFixture.h"

namespace {
// Rows fill these fields by position, so their order matters. nPatternSel is a place in the
// pattern list, from which the test derives the stored kind.
struct StoredSelection {
    int nKey, nScaleType, nMode, nPatternSel, nNumFrets, nFrom, nTo, nFretOffset;
};
}  // namespace

// The trailing underscore keeps the fixture apart from the FormState type: inside a test body a
// fixture called FormState would hide it.
class FormState_ : public ViewFixture {};

TEST_F(FormState_, TheFirstUpdateWithoutAFormPlacesAsTheFormDoes)
{
    // Stored selections that fit, that do not fit the frets, with a play
    // range past the pattern, and a pattern past a short list.
    const StoredSelection cases[] = {
        {0, 0, 0, 0, 24, 0, 14, 7},  {6, 0, 3, 11, 24, 2, 9, 1},   {8, 0, 1, 11, 12, 0, 14, 5},
        {13, 1, 8, 5, 24, 20, 40, 3}, {4, 4, 0, 12, 24, 3, 2, 9},   {9, 6, 8, 8, 15, 1, 11, 2},
        {14, 2, 8, 13, 12, 0, 99, 24}, {2, 5, 8, 10, 24, -5, 6, 12}, {11, 3, 8, 6, 13, 15, 15, 4},
    };
    // m_doc is carried from row to row, so each field that varies between rows is written again
    // here.
    for (const StoredSelection& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.nKey << " type " << c.nScaleType << " pattern "
                                        << c.nPatternSel << " frets " << c.nNumFrets);
        m_doc.m_nKey = c.nKey;
        m_doc.m_nScaleType = c.nScaleType;
        m_doc.m_nMode = c.nMode;
        m_doc.m_nPatternSel = c.nPatternSel;
        int kind = 0;
        int index = 0;
        // The kind is read from the list of type 0 whatever the row's scale type, so it need not
        // agree with that type's own list. The index is dropped.
        PatternFromListPos(0, c.nPatternSel, kind, index);
        m_doc.m_nPatternKind = kind;
        m_doc.m_nNumFrets = c.nNumFrets;
        m_doc.m_nFromNote = c.nFrom;
        m_doc.m_nToNote = c.nTo;
        m_doc.m_nFretOffset = c.nFretOffset;
        // 900 lies above the tempo range, so both routes also have to bring it down to the same
        // value.
        m_doc.m_nBPM = 900;

        m_pView = std::make_unique<CKivra01View>();
        m_pView->SetDocument(&m_doc);
        m_pView->OnInitialUpdate();
        FormState placed;
        QStringList said;
        // Runs on the document as OnInitialUpdate left it, and collects its messages separately so
        // that wording and order can be compared too.
        PlaceAsFirstUpdate(m_doc, placed, [&said](const QString& text) { said << text; });
        EXPECT_EQ(placed, m_pView->State());
        EXPECT_EQ(said, m_messages);
        // said starts empty for each row, so messages kept from an earlier row would break the
        // next comparison.
        m_messages.clear();
    }
}

TEST_F(FormState_, TheNeckTheExportsBuildIsTheNeckOnScreen)
{
    struct Steps {
        int nKey, nScaleType, nPattern, nMode, nNoteDisplay;
        bool bAllNotes, bLeftHanded, bIntervals;
    };
    const Steps cases[] = {
        {2, 0, 3, 0, 0, false, false, false}, {6, 0, 0, 3, 1, true, false, false},
        {9, 1, 7, 0, 2, true, true, false},   {13, 6, 2, 0, 0, false, false, true},
        {1, 0, 12, 6, 1, true, true, true},   {11, 4, 8, 0, 0, true, false, false},
    };
    for (const Steps& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.nKey << " type " << c.nScaleType << " pattern "
                                        << c.nPattern << " labels " << c.nNoteDisplay);
        m_doc = CKivra01Doc();
        m_doc.m_nNoteDisplay = c.nNoteDisplay;
        CKivra01View& v = Start();
        v.SetPracticeAids(c.bLeftHanded, c.bIntervals);
        // The scale type goes first because it decides the length of the pattern list and whether
        // the mode list is enabled. Position 12 exists among Major's 14 patterns but not among the
        // 9 of Blues.
        Choose(FormList(v, "scaleType"), c.nScaleType);
        Choose(FormList(v, "key"), c.nKey);
        Choose(FormList(v, "pattern"), c.nPattern);
        if (c.nScaleType == 0)
            Choose(FormList(v, "mode"), c.nMode);
        // This call is a toggle; the view is new for each row, so one call turns the notes on.
        if (c.bAllNotes)
            v.OnViewAllScaleNotes();
        // A refused choice puts its list back, and the necks could then match on a selection the
        // row never asked for.
        ASSERT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();

        const FormSource source = v.Source();
        CGuitarNeck built;
        BuildScreenNeck(built, source.doc, source.state, source.prefs);
        EXPECT_EQ(RenderNeckPicture(built), RenderNeckPicture(v.NeckView().Neck()));
    }
}

TEST(ExportFormats, EachFormatIsAskedForByItsExtensionsAndFileExportAddsOnlyListedOnes)
{
    for (const ExportFormatInfo& f : ExportFormats()) {
        SCOPED_TRACE(f.extension);
        EXPECT_EQ(ExportFormatFor(QStringLiteral("a.") + QString::fromLatin1(f.extension).toUpper()), f.format);
        if (f.otherExtension)
            EXPECT_EQ(ExportFormatFor(QStringLiteral("a.") + QLatin1String(f.otherExtension)), f.format);
        EXPECT_TRUE(ExportExtensions().split(' ').contains(QLatin1Char('.') + QLatin1String(f.extension)));
        if (f.filter) {
            EXPECT_TRUE(ExportDialogFilters().split(QStringLiteral(";;")).contains(QLatin1String(f.filter)));
            // A name without a format gets the chosen one's extension; one
            // that names a listed format keeps its name.
            EXPECT_EQ(ExtensionToAdd(QStringLiteral("neck"), QLatin1String(f.filter)), QLatin1String(f.extension));
            EXPECT_EQ(ExtensionToAdd(QStringLiteral("neck.") + QLatin1String(f.extension), QString()), QString());
        } else {
            // A format without a dialog filter does not count as listed, so its extension is
            // treated as part of the name and png is still added.
            EXPECT_EQ(ExtensionToAdd(QStringLiteral("neck.") + QLatin1String(f.extension),
                                     QStringLiteral("PNG Image (*.png)")),
                      QStringLiteral("png"));
        }
    }
    EXPECT_EQ(ExportFormatFor(QStringLiteral("neck.docx")), ExportFormat::Unknown);
}
