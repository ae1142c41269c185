// The quiz dialog driven through its controls: names chosen, the neck
// clicked, notes heard.
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "document/Kivra01Doc.h"
#include "document/Preferences.h"
#include "patterns/FormState.h"
#include "ui/QuizDialog.h"

namespace {
// Standard tuning, string 1 first.
const int kOpen[6] = {64, 59, 55, 50, 45, 40};

class QuizForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog.SetNeck(m_doc, m_state, m_prefs);
        m_dialog.SetSeed(5);
        m_dialog.show();
    }
    QPushButton* Button(const QString& name) { return m_dialog.findChild<QPushButton*>(name); }
    QString Score() { return m_dialog.findChild<QLabel*>(QStringLiteral("score"))->text(); }
    // Asks until a question of that kind comes up.
    const QuizQuestion& Until(QuizKind kind)
    {
        m_dialog.Start();
        while (m_dialog.Quiz()->Current()->kind != kind)
            QTest::mouseClick(Button(QStringLiteral("skip")), Qt::LeftButton);
        return *m_dialog.Quiz()->Current();
    }

    CKivra01Doc m_doc;
    FormState m_state;
    Preferences m_prefs;
    CQuizDialog m_dialog;
};
}  // namespace

TEST_F(QuizForm, ANameChosenIsScoredAndHandedOn)
{
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    const QuizQuestion q = Until(QuizKind::NameNote);
    const int nRight = (kOpen[q.nString - 1] + q.nFret) % 12;
    QTest::mouseClick(Button(QStringLiteral("note%1").arg(nRight)), Qt::LeftButton);
    ASSERT_EQ(answered.size(), 1);
    const auto record = answered[0][0].value<QuizAnswerRecord>();
    EXPECT_TRUE(record.bRight);
    EXPECT_EQ(record.nString, q.nString);
    EXPECT_EQ(record.nFret, q.nFret);
    EXPECT_EQ(Score(), QStringLiteral("1 of 1 right"));
}

TEST_F(QuizForm, EveryPlaceClickedOnTheNeckAnswersAFindAll)
{
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    const QuizQuestion q = Until(QuizKind::FindAll);
    auto* neck = m_dialog.findChild<CQuizNeck*>();
    // Painted, the neck knows where its notes are.
    neck->grab();
    // The frets from 1 to 12 of the string that sound the note, found here
    // by counting up from the open string.
    for (int f = 1; f <= 12; ++f)
        if ((kOpen[q.nString - 1] + f) % 12 == q.nPitchClass)
            QTest::mouseClick(neck, Qt::LeftButton, {}, neck->CellCentre(q.nString, f));
    QTest::mouseClick(Button(QStringLiteral("done")), Qt::LeftButton);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_TRUE(answered[0][0].value<QuizAnswerRecord>().bRight);
    // A place missing is wrong.
    const QuizQuestion next = Until(QuizKind::FindAll);
    QTest::mouseClick(Button(QStringLiteral("done")), Qt::LeftButton);
    ASSERT_EQ(answered.size(), 2);
    EXPECT_FALSE(answered[1][0].value<QuizAnswerRecord>().bRight);
    EXPECT_FALSE(next.aFrets.empty());
}

TEST_F(QuizForm, PlayThisNoteWaitsForTheListeningCheck)
{
    auto* play = m_dialog.findChild<QCheckBox*>(QStringLiteral("askPlay"));
    EXPECT_FALSE(play->isEnabled());
    m_dialog.SetListening(true);
    play->setChecked(true);
    m_dialog.findChild<QCheckBox*>(QStringLiteral("askFind"))->setChecked(false);
    m_dialog.findChild<QCheckBox*>(QStringLiteral("askName"))->setChecked(false);
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    const QuizQuestion q = Until(QuizKind::PlayNote);
    m_dialog.OnHeardNote(kOpen[q.nString - 1] + q.nFret + 12);  // an octave high
    ASSERT_EQ(answered.size(), 1);
    EXPECT_FALSE(answered[0][0].value<QuizAnswerRecord>().bRight);
    const QuizQuestion r = *m_dialog.Quiz()->Current();
    m_dialog.OnHeardNote(kOpen[r.nString - 1] + r.nFret);
    ASSERT_EQ(answered.size(), 2);
    EXPECT_TRUE(answered[1][0].value<QuizAnswerRecord>().bRight);
}

TEST_F(QuizForm, TheScopeFollowsTheControls)
{
    for (int s = 1; s <= 6; ++s)
        m_dialog.findChild<QCheckBox*>(QStringLiteral("string%1").arg(s))->setChecked(s == 3);
    m_dialog.findChild<QSpinBox*>(QStringLiteral("firstFret"))->setValue(9);
    m_dialog.findChild<QSpinBox*>(QStringLiteral("lastFret"))->setValue(5);
    m_dialog.findChild<QCheckBox*>(QStringLiteral("scaleOnly"))->setChecked(true);
    const QuizScope scope = m_dialog.ScopeFromControls();
    EXPECT_EQ(scope.nStringMask, 0x04u);
    EXPECT_EQ(scope.nFirstFret, 5);
    EXPECT_EQ(scope.nLastFret, 9);
    // The form shows C major: C D E F G A B.
    EXPECT_EQ(scope.nPitchClasses, 1 << 0 | 1 << 2 | 1 << 4 | 1 << 5 | 1 << 7 | 1 << 9 | 1 << 11);
    // No string: no question, and a message instead of a crash.
    m_dialog.findChild<QCheckBox*>(QStringLiteral("string3"))->setChecked(false);
    m_dialog.Start();
    EXPECT_FALSE(m_dialog.Quiz()->HasQuestions());
    EXPECT_FALSE(m_dialog.findChild<QLabel*>(QStringLiteral("question"))->text().isEmpty());
}
