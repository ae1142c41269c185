#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "support/ViewFixture.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"
#include "support/FormControls.h"

namespace {
// The form in which Marked() lists the neck: string, colon, fret, from the sixth string to the
// first. Neck cells count their rows from 0, so 6:8 is Cell(5, 8).
const char* const kCMajorCaged1 = "6:8 6:10 5:7 5:8 5:10 4:7 4:9 4:10 3:7 3:9 3:10 2:8 2:10 1:7 1:8";
}

using Form = ViewFixture;

TEST_F(Form, DefaultsShowCMajorCaged1AtFretSeven)
{
    CKivra01View& v = Start();
    EXPECT_EQ(FormList(v, "key")->currentText(), "C   - no sharps or flats");
    EXPECT_EQ(FormList(v, "scaleType")->currentText(), "Major");
    EXPECT_EQ(FormList(v, "mode")->currentText(), "Major (Ionian)");
    EXPECT_TRUE(FormList(v, "mode")->isEnabled());
    EXPECT_EQ(FormList(v, "pattern")->count(), 14);
    EXPECT_EQ(FormList(v, "pattern")->currentText(), "CAGED 1");
    EXPECT_EQ(v.State().nFretOffset, 7);
    EXPECT_EQ(FormList(v, "from")->currentText(), "1");
    EXPECT_EQ(FormList(v, "to")->currentText(), "15");
    EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), 72);
    EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), "72");
    EXPECT_EQ(FormList(v, "sound")->currentText(), "Acoustic (nylon)");
    EXPECT_EQ(v.Selection().PlayCount(), 30);
    EXPECT_EQ(Marked(), kCMajorCaged1);
    // Key notes: the tonics on 6:8, 4:10 and 1:8 in the key-note fill.
    for (const auto& [row, fret] : {std::pair{5, 8}, {3, 10}, {0, 8}}) {
        EXPECT_EQ(v.NeckView().Neck().Cell(row, fret).m_nShape, m_doc.m_nKeyShape);
        EXPECT_EQ(v.NeckView().Neck().Cell(row, fret).m_strLabel, "C");
    }
    EXPECT_EQ(v.NeckView().Neck().Cell(4, 7).m_nShape, m_doc.m_nNonKeyShape);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(Form, TheHiddenControlsStayHidden)
{
    CKivra01View& v = Start();
    // A child of a window that is not shown is never visible, so without this the checks for
    // hidden buttons would prove nothing. The play button at the end confirms that the window is
    // up.
    v.show();
    for (QWidget* w : {static_cast<QWidget*>(FormControl<QPushButton>(v, "nonActive")), static_cast<QWidget*>(FormControl<QPushButton>(v, "allNotesOff")),
                       static_cast<QWidget*>(FormControl<QPushButton>(v, "allNotesOn"))})
        EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(FormControl<QPushButton>(v, "play")->isVisible());
}

TEST_F(Form, PatternsAreRefusedOrPlacedAnOctaveLower)
{
    CKivra01View& v = Start();
    Choose(FormList(v, "key"), 8);  // F
    Choose(FormList(v, "pattern"), 11);  // 3 per string 7: anchor 24 does not fit, so 12
    EXPECT_EQ(v.State().nFretOffset, 12);
    // The fret of the last mark. The pattern reaches five frets above its offset, as C on 7 to 12
    // shows, so offset 12 ends at 17, while 24 would have ended at 29.
    EXPECT_EQ(Marked().substr(Marked().rfind(':') + 1), "17");

    m_doc.m_nNumFrets = 12;
    m_doc.m_nKey = 4;  // E
    m_doc.m_nFretOffset = 12;
    m_doc.m_nPatternSel = 0;
    CKivra01View& e = Start();
    ASSERT_TRUE(m_messages.isEmpty());
    const std::string before = Marked();
    // An octave lower does not help either: offset 0 puts the top note on 28 - 12 = 16, still past
    // the twelfth fret.
    Choose(FormList(e, "pattern"), 12);  // Horizontal 1: anchor 12, top fret 28
    EXPECT_EQ(m_messages, QStringList{"Not enough frets to display scale."});
    EXPECT_EQ(FormList(e, "pattern")->currentIndex(), 0);
    EXPECT_EQ(Marked(), before);

    m_doc.m_nKey = 0;
    m_doc.m_nPatternSel = 0;
    CKivra01View& c = Start();
    Choose(FormList(c, "pattern"), 11);  // C 3 per string 7 fits exactly on frets 7..12
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(c.State().nFretOffset, 7);
}

// Opening a file whose pattern does not fit its neck: every list shows the
// new file when the message comes, not the file shown before.
TEST_F(Form, TheFirstUpdateSetsEveryListBeforeItSaysNotEnoughFrets)
{
    CKivra01View& v = Start();
    QStringList shown;
    SetMessageHandler([&](const QString& text, bool) {
        m_messages << text;
        for (const char* name : {"key", "scaleType", "mode", "pattern", "from", "to", "sound"})
            shown << QStringLiteral("%1=%2").arg(QLatin1String(name), FormList(v, name)->currentText());
        shown << QStringLiteral("tempo=%1").arg(FormControl<QSlider>(v, "tempo")->value());
        shown << QStringLiteral("bpm=") + FormControl<QLineEdit>(v, "bpm")->text();
        return MessageAnswer::Ok;
    });
    // E major, Dorian, Horizontal 1 on 12 frets: its anchor 12 ends on 28,
    // and an octave lower starts on fret 0.
    m_doc.m_nNumFrets = 12;
    m_doc.m_nKey = 4;
    m_doc.m_nMode = 1;
    m_doc.m_nPatternSel = 12;
    m_doc.m_nPatternKind = kKindHorizontal;
    m_doc.m_nFretOffset = 12;
    m_doc.m_nFromNote = 2;
    m_doc.m_nToNote = 9;
    m_doc.m_nBPM = 150;
    m_doc.m_nSound = 3;
    v.OnInitialUpdate();
    EXPECT_EQ(m_messages, QStringList{"Not enough frets to display scale."});
    EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(),
              "key=E   - 4 sharps | scaleType=Major | mode=Dorian | pattern=Horizontal   1 | from=3 | to=10 | "
              "sound=Electric  (clean) | tempo=150 | bpm=150");
}

TEST_F(Form, ARefusedKeyChangeChangesNothing)
{
    m_doc.m_nNumFrets = 12;
    m_doc.m_nKey = 1;  // G: CAGED 1 at fret 2
    CKivra01View& v = Start();
    ASSERT_EQ(v.State().nFretOffset, 2);
    const std::string before = Marked();
    m_doc.SetModifiedFlag(false);
    // E is nine semitones above G, which moves the offset from 2 to 11 and the top notes past the
    // twelfth fret; an octave lower the offset would be -1.
    Choose(FormList(v, "key"), 4);  // E: frets 11 to 15, and 0 is below the neck
    EXPECT_EQ(m_messages, QStringList{"Not enough frets to display scale."});
    EXPECT_EQ(FormList(v, "key")->currentIndex(), 1);
    EXPECT_EQ(m_doc.m_nKey, 1);
    EXPECT_EQ(Marked(), before);
    // The flag was cleared just before the choice, so even a refused choice marks the document as
    // modified.
    EXPECT_TRUE(m_doc.IsModified());
}

// A refused choice is said while its list still shows what the user chose;
// the list goes back after. A new pattern stops the player before anything
// is said; a new key lets it play on until the message is answered.
TEST_F(Form, ARefusedChoiceIsSaidOverTheListsAsTheUserLeftThem)
{
    struct Case {
        const char* szWhat;
        int nKey, nPatternSel;
        const char* list;
        int nChosen, nBack;
        bool bPlayingWhenSaid;
    };
    // On 12 frets: key G places CAGED 1 at fret 2, E would need 11..15 and
    // below fret 1 an octave down; E's Horizontal 1 ends on 28, or starts on 0.
    const Case cases[] = {
        {"a key", 1, 0, "key", 4, 1, true},
        {"a pattern", 4, 1, "pattern", 12, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        m_doc.m_nNumFrets = 12;
        m_doc.m_nKey = c.nKey;
        m_doc.m_nPatternSel = c.nPatternSel;
        m_doc.m_nPatternKind = kKindCaged;
        CKivra01View& v = Start();
        v.OnPlay();
        int nShownWhenSaid = -1;
        bool bPlayingWhenSaid = false;
        SetMessageHandler([&](const QString& text, bool) {
            m_messages << text;
            nShownWhenSaid = FormList(v, c.list)->currentIndex();
            bPlayingWhenSaid = v.Play().PlayTimer()->isActive();
            return MessageAnswer::Ok;
        });
        Choose(FormList(v, c.list), c.nChosen);
        EXPECT_EQ(m_messages, QStringList{"Not enough frets to display scale."});
        EXPECT_EQ(nShownWhenSaid, c.nChosen);
        EXPECT_EQ(bPlayingWhenSaid, c.bPlayingWhenSaid);
        EXPECT_EQ(FormList(v, c.list)->currentIndex(), c.nBack);
        v.OnStop();
    }
}

TEST_F(Form, ScaleTypeChangesMapThePatternListAndTheMode)
{
    CKivra01View& v = Start();
    Choose(FormList(v, "pattern"), 12);  // Horizontal 1
    Choose(FormList(v, "scaleType"), 6);  // Blues
    EXPECT_EQ(FormList(v, "pattern")->count(), 9);
    EXPECT_EQ(FormList(v, "pattern")->currentIndex(), 7);
    EXPECT_EQ(FormList(v, "pattern")->currentText(), "Horizontal   1");
    EXPECT_EQ(v.State().nFretOffset, 6);  // E2 of C
    Choose(FormList(v, "scaleType"), 0);
    EXPECT_EQ(FormList(v, "pattern")->currentIndex(), 12);
    EXPECT_EQ(v.State().nFretOffset, 8);

    Choose(FormList(v, "pattern"), 9);  // 3 per string 5
    Choose(FormList(v, "scaleType"), 4);  // Pentatonic: no such pattern
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith("Pattern does not exist for selected scale type."));
    EXPECT_EQ(FormList(v, "scaleType")->currentIndex(), 0);
    EXPECT_EQ(v.State().nScaleType, 0);

    Choose(FormList(v, "pattern"), 0);
    Choose(FormList(v, "mode"), 1);  // Dorian
    Choose(FormList(v, "scaleType"), 1);  // Natural Minor
    EXPECT_FALSE(FormList(v, "mode")->isEnabled());
    EXPECT_EQ(v.State().nMode, 8);
    EXPECT_EQ(m_doc.m_nMode, 8);
    // The tonics carry mark 8 and are drawn as key notes: C on 6:8.
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 8).m_crBack, m_doc.m_crKeyBack);
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 8).m_nShape, m_doc.m_nKeyShape);
    Choose(FormList(v, "scaleType"), 0);
    EXPECT_TRUE(FormList(v, "mode")->isEnabled());
    EXPECT_EQ(FormList(v, "mode")->currentIndex(), 1);
    EXPECT_EQ(v.State().nMode, 1);
}

TEST_F(Form, FromAndToKeepTheirOrder)
{
    CKivra01View& v = Start();
    Choose(FormList(v, "to"), 4);
    EXPECT_EQ(v.State().nToNote, 4);
    EXPECT_EQ(v.Selection().PlayCount(), 10);
    Choose(FormList(v, "from"), 6);  // at or after To: From moves to To
    EXPECT_EQ(FormList(v, "from")->currentIndex(), 4);
    EXPECT_EQ(v.State().nFromNote, 4);
    EXPECT_EQ(v.Selection().PlayCount(), 2);  // one note, twice
    Choose(FormList(v, "from"), 2);
    Choose(FormList(v, "to"), 1);  // at or before From: To moves to From
    EXPECT_EQ(FormList(v, "to")->currentIndex(), 2);
    EXPECT_EQ(v.State().nToNote, 2);
    EXPECT_EQ(v.Play().Player().PlayIndex(), v.Selection().PlayCount() - 1);
}

TEST_F(Form, EveryHandlerMarksTheDocumentModified)
{
    CKivra01View& v = Start();
    const std::vector<std::pair<QComboBox*, int>> choices = {
        {FormList(v, "key"), 0}, {FormList(v, "mode"), 0}, {FormList(v, "scaleType"), 0}, {FormList(v, "pattern"), 0},
        {FormList(v, "from"), 0}, {FormList(v, "to"), 14}, {FormList(v, "sound"), 0}};
    for (const auto& [list, index] : choices) {
        m_doc.SetModifiedFlag(false);
        Choose(list, index);  // the same choice as before
        EXPECT_TRUE(m_doc.IsModified()) << list->objectName().toStdString();
    }
    // The indexes above must be the defaults: the handlers set the flag although no value changed,
    // and the document still stores the same as a new one.
    EXPECT_TRUE(CKivra01Doc().Serialize() == m_doc.Serialize());
}

TEST_F(Form, AllScaleNotesShowsTheScaleUnderThePattern)
{
    CKivra01View& v = Start();
    v.OnViewAllScaleNotes();
    EXPECT_EQ(FormControl<QPushButton>(v, "nonActive")->text(), "Hide non active scale notes");
    // A scale note outside the pattern: white with black text; the mode's
    // tonic in the key-note shape.
    const NeckCell& a = v.NeckView().Neck().Cell(4, 12);  // A string, fret 12: A
    EXPECT_TRUE(a.m_bShown);
    EXPECT_EQ(a.m_crBack, 0xFFFFFFu);
    EXPECT_EQ(v.NeckView().Neck().Cell(4, 15).m_nShape, m_doc.m_nKeyShape);  // C
    EXPECT_FALSE(v.NeckView().Neck().Cell(4, 13).m_bShown);  // A#
    EXPECT_EQ(v.NeckView().Neck().Cell(5, 8).m_crBack, m_doc.m_crKeyBack);  // the pattern's own mark on top
    v.OnViewAllScaleNotes();
    EXPECT_EQ(FormControl<QPushButton>(v, "nonActive")->text(), "View non active scale notes");
    EXPECT_EQ(Marked(), kCMajorCaged1);
}

TEST_F(Form, AStoredSelectionIsRestored)
{
    m_doc.m_nScaleType = 6;
    m_doc.m_nMode = 8;
    m_doc.m_nPatternSel = 7;
    // Position and kind are stored separately and have to agree: position 7 for Blues is a
    // horizontal pattern, whose kind is 1.
    m_doc.m_nPatternKind = 1;
    CKivra01View& v = Start();
    EXPECT_EQ(FormList(v, "pattern")->count(), 9);
    EXPECT_EQ(FormList(v, "pattern")->currentText(), "Horizontal   1");
    EXPECT_FALSE(FormList(v, "mode")->isEnabled());
    // A second first update (another file opened) does not repeat the names.
    v.OnInitialUpdate();
    EXPECT_EQ(FormList(v, "pattern")->count(), 9);
    // Back to Major: the blues mark leaves the mode list at Ionian.
    Choose(FormList(v, "scaleType"), 0);
    EXPECT_EQ(FormList(v, "mode")->currentIndex(), 0);
    EXPECT_EQ(v.State().nMode, 0);
    EXPECT_EQ(FormList(v, "pattern")->currentText(), "Horizontal   1");
}

TEST_F(Form, RangesAndTemposFromAFileAreBroughtIntoRange)
{
    struct Case {
        int from, to, bpm;
        int wantFrom, wantTo, wantCount, wantBpm;
    };
    // Each end is cut to 0..14 by itself: 40 and 50 both become 14, one note played twice. Ends
    // that are in range but reversed, as 9 and 3, stay as stored and give an empty play list,
    // whereas a choice in the lists would move one end to the other. Tempos are cut to 40..600.
    const Case cases[] = {{0, 99, 1000, 0, 14, 30, 600},  {40, 50, 10, 14, 14, 2, 40},
                          {-5, -1, 72, 0, 0, 2, 72},      {9, 3, 72, 9, 3, 0, 72}};
    for (const Case& c : cases) {
        m_doc.m_nFromNote = c.from;
        m_doc.m_nToNote = c.to;
        m_doc.m_nBPM = c.bpm;
        CKivra01View& v = Start();
        EXPECT_EQ(v.State().nFromNote, c.wantFrom);
        EXPECT_EQ(v.State().nToNote, c.wantTo);
        EXPECT_EQ(v.Selection().PlayCount(), c.wantCount);
        EXPECT_EQ(FormControl<QSlider>(v, "tempo")->value(), c.wantBpm);
        EXPECT_EQ(FormControl<QLineEdit>(v, "bpm")->text(), QString::number(c.wantBpm));
    }
}

TEST_F(Form, AStoredPatternThatDoesNotFitIsShownWhereItWas)
{
    m_doc.m_nNumFrets = 12;
    m_doc.m_nKey = 4;
    m_doc.m_nPatternSel = 12;
    m_doc.m_nPatternKind = 1;
    m_doc.m_nFretOffset = 12;
    m_pView = std::make_unique<CKivra01View>();
    m_pView->SetDocument(&m_doc);
    // Cleared right before the update, so the one message expected below can only come from it.
    m_messages.clear();
    m_pView->OnInitialUpdate();
    EXPECT_EQ(m_messages, QStringList{"Not enough frets to display scale."});
    // The first update reports the misfit but keeps the stored pattern and offset, where a choice
    // in the list would have been put back.
    EXPECT_EQ(m_pView->State().nFretOffset, 12);
    // The notes past fret 24 are simply not there.
    EXPECT_EQ(Marked().rfind("6:12", 0), 0u);
}

TEST(PlacedCatalogue, LabelsSpellEveryPlacedPatternAsItsKey)
{
    CGuitarNeck neck;
    neck.SetNumFrets(24);
    for (int key = 0; key < kNumKeys; ++key)
        for (int type = 0; type < kNumScaleTypes; ++type) {
            // The spelling depends on key and scale type only, so one labelling serves all
            // patterns of the pair.
            neck.LabelCells(key, type);
            for (int pos = 0; pos < PatternListLength(type); ++pos) {
                int kind = 0, index = 0;
                PatternFromListPos(type, pos, kind, index);
                const int offset = PlacePattern(type, kind, index, key, 24);
                if (offset < 0)
                    continue;  // refused on 24 frets
                PatternNote notes[24];
                const int n = CModoraPatterns().GetPattern(type, kind, index, notes);
                for (int i = 0; i < n; ++i) {
                    // Strings count from 1 and rows from 0, and a pattern's frets are relative to
                    // its offset: with offset 7, string 6 and fret 1 give Cell(5, 8).
                    const std::string& label = neck.Cell(notes[i].nString - 1, notes[i].nFret + offset).m_strLabel;
                    EXPECT_TRUE(IsScaleNote(label, key, type)) << key << "/" << type << "/" << pos << " " << label;
                    // Outside Major the default mark sits on the tonics, so their label must be
                    // the key's own name. Major needs no such check, since there every note is
                    // compared with the scale note of its degree.
                    if (notes[i].nDegree == DefaultModeMark(type) && type != 0)
                        EXPECT_EQ(label, g_strKeyNames[key]);
                    if (type == 0)
                        EXPECT_TRUE(IsNthScaleNote(label, key, 0, notes[i].nDegree));
                }
            }
        }
}
