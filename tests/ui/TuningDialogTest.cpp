// View > Tuning's dialog: a preset fills the lines, the string count
// decides how many are read, and a line that is not a note keeps the
// dialog open with the reason.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "ui/DlgTuning.h"

namespace {
// Takes whatever ParseTuning reads, so a caller can pass notes from low to high or a preset's name
// such as "7-String". A text that fails to parse marks the test failed but still returns t,
// because ASSERT_TRUE cannot be used in a function that returns a value.
Tuning Parsed(const char* text)
{
    Tuning t;
    std::string why;
    EXPECT_TRUE(ParseTuning(text, t, why)) << why;
    return t;
}
}  // namespace

TEST(TuningDialog, APresetFillsTheLinesAndOkHandsItBack)
{
    CDlgTuning dlg(Tuning{});
    EXPECT_EQ(dlg.findChild<QSpinBox*>("strings")->value(), 6);
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(0) + 1))->text(), QStringLiteral("E2"));
    const int i = dlg.findChild<QComboBox*>("preset")->findText(QStringLiteral("5-String Bass"));
    // findText gives -1 for a missing entry, so a renamed preset stops the test here instead of
    // clearing the selection below.
    ASSERT_GT(i, 0);
    dlg.findChild<QComboBox*>("preset")->setCurrentIndex(i);
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // test emits it by hand to stand in for the pick.
    emit dlg.findChild<QComboBox*>("preset")->activated(i);
    EXPECT_EQ(dlg.findChild<QSpinBox*>("strings")->value(), 5);
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(0) + 1))->text(), QStringLiteral("B0"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(4) + 1))->text(), QStringLiteral("G2"));
    // With five strings, string1 to string5 are in use and string6 is the first line past the
    // count.
    EXPECT_FALSE(dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(5) + 1))->isEnabled());
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result(), Parsed("B0 E1 A1 D2 G2"));
}

TEST(TuningDialog, StringsWrittenByHandAndABadLineKeepsTheDialogOpen)
{
    CDlgTuning dlg(Tuning{});
    dlg.findChild<QSpinBox*>("strings")->setValue(7);
    const char* const notes[] = {"B1", "E2", "A2", "D3", "G3", "B3", "E4"};
    for (int i = 0; i < 7; ++i)
        dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(size_t(i)) + 1))->setText(QString::fromLatin1(notes[i]));
    Tuning t;
    std::string why;
    ASSERT_TRUE(dlg.ReadTuning(t, why)) << why;
    EXPECT_EQ(t, Parsed("7-String"));

    // Only the third line, A2 until now, goes bad; the other six still hold valid notes, so the
    // refusal comes from this one.
    dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(2) + 1))->setText(QStringLiteral("H2"));
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.findChild<QLabel*>("error")->text().isEmpty());
    EXPECT_TRUE(dlg.Result().IsStandard()) << "the tuning it was given stays";
}

TEST(TuningDialog, ATuningThatLeavesTheMidiNotesOnTheLongestNeckKeepsTheDialogOpen)
{
    struct Case {
        const char* notes;  // low to high, four strings
        int capo;
        bool accepted;      // the highest string at fret 24 within 127 (G7 = 103)
    };
    // G7 is 103 and 103 + 24 = 127, which just fits; G#7 gives 128 and G9, itself 127, gives 151.
    // The last case shows that the capo is not added on top: 103 + 12 + 24 = 139 would be refused.
    const Case cases[] = {
        {"G9 G9 G9 G9", 0, false}, {"E2 A2 D3 G#7", 0, false}, {"E2 A2 D3 G7", 0, true}, {"E2 A2 D3 G7", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        // A new dialog for each case, so that neither result() nor the error text carries over
        // from the one before.
        CDlgTuning dlg(Tuning{}, nullptr, c.capo);
        dlg.findChild<QSpinBox*>("strings")->setValue(4);
        const QStringList notes = QString::fromLatin1(c.notes).split(' ');
        for (int i = 0; i < 4; ++i)
            dlg.findChild<QLineEdit*>(QStringLiteral("string%1").arg(int(size_t(i)) + 1))->setText(notes[i]);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(dlg.Result(), Parsed(c.notes));
            continue;
        }
        EXPECT_TRUE(dlg.Result().IsStandard()) << "the tuning it was given stays";
        // The message names the tuning and what would fit.
        EXPECT_TRUE(dlg.findChild<QLabel*>("error")->text().startsWith(QString::fromLatin1(c.notes) + " goes above G9"))
            << dlg.findChild<QLabel*>("error")->text().toStdString();
        EXPECT_TRUE(dlg.findChild<QLabel*>("error")->text().endsWith("at most G7.")) << dlg.findChild<QLabel*>("error")->text().toStdString();
    }
}
