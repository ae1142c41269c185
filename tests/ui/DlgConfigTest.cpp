// The "Configuration" dialog driven through the view's Guitar Neck command:
// the fret-count list, the colour buttons, OK, Cancel and "Defaults".
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ViewFixture.h"

#include <algorithm>
#include <functional>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "ui/ColorStatic.h"
#include "ui/DlgConfig.h"
#include "ui/Kivra01View.h"

namespace {

// Gives the texts in list order, so a test can compare the whole list with Range() at once.
QStringList Entries(const QComboBox* pBox)
{
    QStringList entries;
    for (int i = 0; i < pBox->count(); ++i)
        entries << pBox->itemText(i);
    return entries;
}

// Picks entry nIndex from the opened list, as a user does with the mouse.
void ChooseEntry(QComboBox* pBox, int nIndex)
{
    // The popup has to be open first, so that the list is laid out and visualRect gives a real
    // place to click. That rectangle is in viewport coordinates, which is why the click goes to
    // the viewport and not to the list itself. A click also counts as a user's choice in Qt, which
    // setCurrentIndex does not: it emits no activated signal.
    pBox->showPopup();
    QAbstractItemView* pList = pBox->view();
    const QRect rc = pList->visualRect(pList->model()->index(nIndex, 0));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, rc.center());
}

// Both ends are included: Range(17, 24) gives eight entries. A last number below the first gives
// an empty list.
QStringList Range(int nFirst, int nLast)
{
    QStringList numbers;
    for (int n = nFirst; n <= nLast; ++n)
        numbers << QString::number(n);
    return numbers;
}

// Runs each test against a started view and replaces the dialog's modal loop and colour chooser
// with functions of the test. The helpers put the document into a state with a known play list,
// because the dialog's fret list depends on how far that list reaches.
class DlgConfigTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        Start();
    }

    void TearDown() override
    {
        // Both hooks are static, so they outlive the test unless cleared. The functions installed
        // here capture locals by reference and must not be called once those are gone.
        CDlgConfig::SetModalRunner({});
        CDlgConfig::SetColorChooser({});
        ViewFixture::TearDown();
    }

    // Runs the Guitar Neck command; act works the open dialog as a user
    // would, and the dialog ends as act left it.
    void Configure(const std::function<void(CDlgConfig&)>& act)
    {
        // Stands in for the modal loop: act runs to its end inside the command, and the dialog's
        // result then tells the command whether OK or Cancel was clicked. An act that clicks
        // neither does not count as OK. The function refers to act, so it is good only during this
        // call; each Configure installs its own.
        CDlgConfig::SetModalRunner([&](CDlgConfig& dlg) {
            // Shown before act runs, because focus, key presses and the list's popup need a
            // visible dialog.
            dlg.show();
            act(dlg);
            return dlg.result();
        });
        m_pView->Dialogs().OnConfigureGuitarNeck(*m_pView->GetDocument());
    }

    // The highest neck fret the play list reaches.
    int Reach() const
    {
        // The notes hold frets relative to the view's fret offset, so the offset is added once to
        // the highest of them. With an empty play list the result is the offset alone.
        int nHighest = 0;
        for (int i = 0; i < m_pView->Selection().PlayCount(); ++i)
            nHighest = std::max(nHighest, m_pView->Selection().PlayNotes()[i].nFret);
        return m_pView->State().nFretOffset + nHighest;
    }

    // Opens a document whose key and pattern place a play list reaching nFret.
    void PatternReaches(int nFret)
    {
        // Opens up the note range and the neck first, then tries the keys in turn with five
        // patterns each until one reaches exactly nFret. The document keeps that key and pattern,
        // but also the longest neck, so a test that needs another fret count must set it after
        // this call.
        m_doc.m_nFromNote = 0;
        m_doc.m_nToNote = kMaxPatternNotes;
        m_doc.m_nNumFrets = kMaxNeckFrets;
        for (int k = 0; k < kNumKeys; ++k)
            for (int p = 0; p < 5; ++p) {
                m_doc.m_nKey = k;
                m_doc.m_nPatternSel = p;
                // Rebuilds the view from the document; without it Reach() would still measure the
                // previous key and pattern.
                m_pView->OnInitialUpdate();
                ASSERT_GT(m_pView->Selection().PlayCount(), 0);
                if (Reach() == nFret)
                    return;
            }
        // A fatal failure in a helper ends only the helper, so the calling test goes on with the
        // last pattern tried.
        FAIL() << "no key and pattern reach fret " << nFret;
    }

    // An empty play list: a stored range whose To lies before its From.
    void EmptyPlayList()
    {
        m_doc.m_nFromNote = 1;
        m_doc.m_nToNote = 0;
        m_pView->OnInitialUpdate();
        ASSERT_EQ(m_pView->Selection().PlayCount(), 0);
    }

};

// The list starts at the larger of 12 and the fret reached, and ends at 24. The selected index is
// the document's count minus that start: 24 - 17 = 7 and 15 - 12 = 3. A count of 15 with a start
// of 17 has no entry, so nothing is selected (-1).
TEST_F(DlgConfigTest, FretListRunsFromWhatThePatternReachesTo24)
{
    struct Case {
        const char* szWhat;
        bool bEmptyPlayList;
        int nReach;
        int nDocFrets;
        int nFirst;
        int nSelected;
    };
    const Case cases[] = {
        {"empty play list", true, 0, 24, 12, 12},
        {"pattern reaching fret 17", false, 17, 24, 17, 7},
        {"pattern below fret 12", false, 10, 15, 12, 3},
        {"document below the minimum", false, 17, 15, 17, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        SetUp();
        if (c.bEmptyPlayList)
            EmptyPlayList();
        else
            PatternReaches(c.nReach);
        // Set after the helpers, since PatternReaches overwrites the fret count.
        m_doc.m_nNumFrets = c.nDocFrets;
        Configure([&](CDlgConfig& dlg) {
            EXPECT_EQ(dlg.MinFrets(), c.nFirst);
            EXPECT_EQ(Entries(dlg.findChild<QComboBox*>("numFrets")), Range(c.nFirst, 24));
            EXPECT_EQ(dlg.findChild<QComboBox*>("numFrets")->currentIndex(), c.nSelected);
            dlg.findChild<QPushButton*>("ok")->click();
        });
        // OK without a choice must leave the count as it was, even the 15 that the list does not
        // offer.
        EXPECT_EQ(m_doc.m_nNumFrets, c.nDocFrets);
    }
}

// The pattern reaches fret 17, so the list is 17 to 24 and a document count of 15 opens with no
// selection.
TEST_F(DlgConfigTest, OnlyChoosingAnEntryChangesTheNumberOfFrets)
{
    PatternReaches(17);
    m_doc.m_nNumFrets = 15;
    Configure([](CDlgConfig& dlg) {
        QLineEdit* pEdit = dlg.findChild<QComboBox*>("numFrets")->lineEdit();
        pEdit->setFocus();
        // Types a number that is in the list and tries both Tab and Return to commit it. The count
        // must stay 15 and the field empty, since text in the edit is not a choice.
        QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pEdit, QStringLiteral("20"));
        QTest::keyClick(pEdit, Qt::Key_Tab);
        QTest::keyClick(pEdit, Qt::Key_Return);
        EXPECT_EQ(dlg.Looks().nNumFrets, 15);
        EXPECT_EQ(dlg.findChild<QComboBox*>("numFrets")->currentIndex(), -1);
        EXPECT_EQ(dlg.findChild<QComboBox*>("numFrets")->currentText(), QString());
        dlg.findChild<QPushButton*>("ok")->click();
    });
    EXPECT_EQ(m_doc.m_nNumFrets, 15);

    Configure([](CDlgConfig& dlg) {
        // The document still holds 15 and the pattern has not changed, so the list again starts at
        // 17 and index 2 is 17 + 2 = 19.
        ChooseEntry(dlg.findChild<QComboBox*>("numFrets"), 2);
        dlg.findChild<QPushButton*>("ok")->click();
    });
    EXPECT_EQ(m_doc.m_nNumFrets, 19);
    EXPECT_EQ(m_pView->NeckView().Neck().NumFrets(), 19);
}

// Each colour button with the document field and the neck field it ends in
// (the highlight colours stay in the document).
struct ColorCase {
    const char* szWhat;
    const char* button;  // its object name; its swatch's adds "Swatch"
    COLORREF CKivra01Doc::*pDocField;
    // Null for the two highlight colours, which have no getter to compare; the test checks for
    // this before calling through the pointer.
    COLORREF (CGuitarNeck::*pNeckField)() const;
};
const ColorCase kColorCases[] = {
    {"Fret Color", "fret", &CKivra01Doc::m_crFret, &CGuitarNeck::FretColor},
    {"Border Color", "border", &CKivra01Doc::m_crBorder,
     &CGuitarNeck::BorderColor},
    {"String Color", "string", &CKivra01Doc::m_crString,
     &CGuitarNeck::StringColor},
    {"Back Color", "neckBack", &CKivra01Doc::m_crNeckBack,
     &CGuitarNeck::NeckBackColor},
    {"key Back Color", "keyBack", &CKivra01Doc::m_crKeyBack,
     &CGuitarNeck::KeyBackColor},
    {"key Text Color", "keyText", &CKivra01Doc::m_crKeyText,
     &CGuitarNeck::KeyTextColor},
    {"non-key Back Color", "nonKeyBack",
     &CKivra01Doc::m_crNonKeyBack, &CGuitarNeck::NonKeyBackColor},
    {"non-key Text Color", "nonKeyText",
     &CKivra01Doc::m_crNonKeyText, &CGuitarNeck::NonKeyTextColor},
    {"Hilite Back", "hiliteBack", &CKivra01Doc::m_crHiliteBack,
     nullptr},
    {"Hilite Text ", "hiliteText", &CKivra01Doc::m_crHiliteText,
     nullptr},
};

TEST_F(DlgConfigTest, OkWritesEveryChoiceIntoDocumentAndNeck)
{
    // The chooser reads this through a reference, and the loop raises it after each click. The ten
    // buttons thus get ten different colours, 0x102030 to 0x192939, so a colour that lands in the
    // wrong field is noticed. The three bytes also differ from one another, which shows up a swap
    // of red and blue.
    COLORREF crNext = 0x102030;
    CDlgConfig::SetColorChooser([&](QColor& color) {
        color = ToQColor(crNext);
        return true;
    });
    // With no play list to reach further, the fret list starts at 12, so entry 3 chosen below
    // means 15 frets.
    EmptyPlayList();
    // Cleared after the setup, so that the flag checked at the end can only come from the dialog.
    m_doc.SetModifiedFlag(false);
    std::vector<COLORREF> aChosen;
    Configure([&](CDlgConfig& dlg) {
        for (const ColorCase& c : kColorCases) {
            QTest::mouseClick(dlg.findChild<QPushButton*>(c.button), Qt::LeftButton);
            EXPECT_EQ(dlg.findChild<CColorStatic*>(c.button + QStringLiteral("Swatch"))->GetBackColor(), crNext) << c.szWhat;
            aChosen.push_back(crNext);
            crNext += 0x010101;
        }
        dlg.findChild<QAbstractButton*>(QStringLiteral("keyShape%1").arg(1))->click();
        dlg.findChild<QAbstractButton*>(QStringLiteral("nonKeyShape%1").arg(0))->click();
        dlg.findChild<QAbstractButton*>(QStringLiteral("noteDisplay%1").arg(2))->click();
        // A click toggles the box; the markers start switched on, so one click has to store 0.
        dlg.findChild<QCheckBox*>("fretMarkers")->click();
        ChooseEntry(dlg.findChild<QComboBox*>("numFrets"), 3);
        QTest::mouseClick(dlg.findChild<QPushButton*>("ok"), Qt::LeftButton);
    });

    EXPECT_TRUE(m_doc.IsModified());
    for (size_t i = 0; i < std::size(kColorCases); ++i) {
        const ColorCase& c = kColorCases[i];
        // The buttons were clicked in table order, so the same index gives the colour chosen for
        // this field.
        EXPECT_EQ(m_doc.*c.pDocField, aChosen[i]) << c.szWhat;
        if (c.pNeckField)
            EXPECT_EQ((m_pView->NeckView().Neck().*c.pNeckField)(), aChosen[i]) << c.szWhat;
    }
    EXPECT_EQ(m_doc.m_nKeyShape, 1);
    EXPECT_EQ(m_doc.m_nNonKeyShape, 0);
    EXPECT_EQ(m_doc.m_nNoteDisplay, 2);
    EXPECT_EQ(m_doc.m_bFretMarkers, 0);
    EXPECT_EQ(m_doc.m_nNumFrets, 15);
    EXPECT_EQ(m_pView->NeckView().Neck().KeyShape(), 1);
    EXPECT_EQ(m_pView->NeckView().Neck().NonKeyShape(), 0);
    EXPECT_EQ(m_pView->NeckView().Neck().NoteDisplay(), 2);
    EXPECT_EQ(m_pView->NeckView().Neck().FretMarkers(), 0);
    EXPECT_EQ(m_pView->NeckView().Neck().NumFrets(), 15);
}

// OK counts as a change whatever was chosen: the flag is set although the copy shows that the
// contents are the same.
TEST_F(DlgConfigTest, OkWithoutChangesStillMarksTheDocumentModified)
{
    const CKivra01Doc before = m_doc;
    m_doc.SetModifiedFlag(false);
    Configure([](CDlgConfig& dlg) { dlg.findChild<QPushButton*>("ok")->click(); });
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_doc == before);
}

TEST_F(DlgConfigTest, NoteDisplayChoiceGivesTheNeckItsLabelMode)
{
    // A document value no button stands for opens with none selected; OK
    // then stores -1, which the neck takes as fingerings.
    struct Case {
        int nDocBefore;
        int nButton;  // -1: none clicked
        int nDocAfter;
        int nNeckDisplay;
    };
    // The first three rows start from a value other than the button's, so the click has to change
    // something. The last clicks no button: the document gets -1 while the neck shows 1, the same
    // mode as button 1 gives.
    const Case cases[] = {{2, 0, 0, 0}, {0, 1, 1, 1}, {0, 2, 2, 2}, {5, -1, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nButton);
        m_doc.m_nNoteDisplay = c.nDocBefore;
        Configure([&](CDlgConfig& dlg) {
            if (c.nButton >= 0)
                dlg.findChild<QAbstractButton*>(QStringLiteral("noteDisplay%1").arg(c.nButton))->click();
            dlg.findChild<QPushButton*>("ok")->click();
        });
        EXPECT_EQ(m_doc.m_nNoteDisplay, c.nDocAfter);
        EXPECT_EQ(m_pView->NeckView().Neck().NoteDisplay(), c.nNeckDisplay);
    }
}

// Changes a colour, a shape, the note display and the fret list first, so that Cancel has
// something of each kind to throw away.
TEST_F(DlgConfigTest, CancelLeavesDocumentAndNeckUntouched)
{
    CDlgConfig::SetColorChooser([](QColor& color) {
        color = Qt::red;
        return true;
    });
    m_doc.SetModifiedFlag(false);
    const CKivra01Doc before = m_doc;
    // The neck keeps its own colours and cells beside the document's, so both are copied and
    // compared separately. A preview drawn on the neck but not undone would pass the document
    // checks alone.
    const CGuitarNeck::Cells cellsBefore = m_pView->NeckView().Neck().AllCells();
    const COLORREF crNeckBefore = m_pView->NeckView().Neck().NonKeyBackColor();
    Configure([](CDlgConfig& dlg) {
        dlg.findChild<QPushButton*>("nonKeyBack")->click();
        dlg.findChild<QAbstractButton*>(QStringLiteral("nonKeyShape%1").arg(0))->click();
        dlg.findChild<QAbstractButton*>(QStringLiteral("noteDisplay%1").arg(2))->click();
        ChooseEntry(dlg.findChild<QComboBox*>("numFrets"), 0);
        QTest::mouseClick(dlg.findChild<QPushButton*>("cancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_doc == before);
    EXPECT_EQ(m_pView->NeckView().Neck().NonKeyBackColor(), crNeckBefore);
    EXPECT_EQ(m_pView->NeckView().Neck().NumFrets(), before.m_nNumFrets);
    EXPECT_TRUE(m_pView->NeckView().Neck().AllCells() == cellsBefore);
}

// The chooser changes the colour it was handed and still reports a cancel. The dialog must go by
// the return value, or red would reach the setting and the swatch.
TEST_F(DlgConfigTest, CancelInTheColourChooserKeepsMemberAndSwatch)
{
    CDlgConfig::SetColorChooser([](QColor& color) {
        color = Qt::red;
        return false;
    });
    Configure([](CDlgConfig& dlg) {
        const COLORREF crBefore = dlg.Looks().crKeyBack;
        dlg.findChild<QPushButton*>("keyBack")->click();
        EXPECT_EQ(dlg.Looks().crKeyBack, crBefore);
        EXPECT_EQ(dlg.findChild<CColorStatic*>("keyBackSwatch")->GetBackColor(), crBefore);
        // Ends with OK rather than Cancel, so a colour wrongly kept would be written to the
        // document and caught by the last check.
        dlg.findChild<QPushButton*>("ok")->click();
    });
    EXPECT_EQ(m_doc.m_crKeyBack, CKivra01Doc().m_crKeyBack);
}

TEST_F(DlgConfigTest, DefaultsThenOkWritesTheDefaultsAndTheFretsTheListShows)
{
    const CKivra01Doc defaults;
    EmptyPlayList();
    // One odd colour in all ten fields, so a field that Defaults forgets still holds it at the
    // end.
    m_doc.m_crBorder = m_doc.m_crNeckBack = m_doc.m_crFret = m_doc.m_crString = 0x123456;
    m_doc.m_crNonKeyText = m_doc.m_crNonKeyBack = m_doc.m_crKeyText = m_doc.m_crKeyBack = 0x123456;
    m_doc.m_crHiliteBack = m_doc.m_crHiliteText = 0x123456;
    m_doc.m_nKeyShape = 1;
    m_doc.m_nNonKeyShape = 0;
    m_doc.m_nNoteDisplay = 2;
    m_doc.m_bFretMarkers = 0;
    m_doc.m_nNumFrets = 20;
    Configure([](CDlgConfig& dlg) {
        // The empty play list makes the list start at 12, so entry 10 is 22 frets. Defaults must
        // drop that choice and show 20 again, the count the document was given above, and OK then
        // writes what the list shows.
        ChooseEntry(dlg.findChild<QComboBox*>("numFrets"), 10);
        dlg.findChild<QPushButton*>("defaults")->click();
        EXPECT_EQ(dlg.findChild<QComboBox*>("numFrets")->currentText(), QStringLiteral("20"));
        EXPECT_EQ(dlg.findChild<CColorStatic*>("borderSwatch")->GetBackColor(), CKivra01Doc().m_crBorder);
        dlg.findChild<QPushButton*>("ok")->click();
    });
    EXPECT_EQ(m_doc.m_nNumFrets, 20);
    for (auto pField : {&CKivra01Doc::m_crBorder, &CKivra01Doc::m_crNeckBack, &CKivra01Doc::m_crFret,
                        &CKivra01Doc::m_crString, &CKivra01Doc::m_crNonKeyText, &CKivra01Doc::m_crNonKeyBack,
                        &CKivra01Doc::m_crKeyText, &CKivra01Doc::m_crKeyBack, &CKivra01Doc::m_crHiliteBack,
                        &CKivra01Doc::m_crHiliteText})
        EXPECT_EQ(m_doc.*pField, defaults.*pField);
    // A second loop because these members have another type, and a braced list in a range-for must
    // have a single one. The fret count is left out here, as it was checked above against 20.
    for (auto pField : {&CKivra01Doc::m_nKeyShape, &CKivra01Doc::m_nNonKeyShape, &CKivra01Doc::m_nNoteDisplay,
                        &CKivra01Doc::m_bFretMarkers})
        EXPECT_EQ(m_doc.*pField, defaults.*pField);
}

// OK applies the settings to the neck while notes are sounding. Both the player's state and its
// timer are checked, since a player that believes it is playing with a stopped timer would never
// reach the next note.
TEST_F(DlgConfigTest, APlayingPatternGoesOnPlaying)
{
    m_pView->OnPlay();
    ASSERT_TRUE(m_pView->Play().Player().IsPlaying());
    Configure([](CDlgConfig& dlg) { dlg.findChild<QPushButton*>("ok")->click(); });
    EXPECT_TRUE(m_pView->Play().Player().IsPlaying());
    EXPECT_TRUE(m_pView->Play().PlayTimer()->isActive());
    // Stops the player before the fixture is torn down.
    m_pView->OnStop();
}

// The dialog tests read only the colour a swatch stores; this one looks at what is painted. Red is
// FF, green 80 and blue 00, so swapped channels would show, and the pixel is the middle of the 30
// by 20 widget, away from its edges.
TEST_F(DlgConfigTest, SwatchPaintsItsColour)
{
    CColorStatic swatch;
    swatch.resize(30, 20);
    swatch.SetBackColor(0x0080FF);
    const QImage image = swatch.grab().toImage();
    EXPECT_EQ(image.pixelColor(15, 10), ToQColor(0x0080FF));
}

}  // namespace
