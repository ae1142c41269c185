// The quiz dialog driven through its controls: names chosen, the neck
// clicked, notes heard.
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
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
// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them, for a COLORREF (0x00BBGGRR).
double Channel(unsigned v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Contrast(COLORREF a, COLORREF b)
{
    auto luminance = [](COLORREF c) {
        return 0.2126 * Channel(c & 0xFF) + 0.7152 * Channel((c >> 8) & 0xFF) + 0.0722 * Channel((c >> 16) & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The places of string nString the neck marks, as frets.
std::vector<int> MarkedFrets(CQuizDialog& dialog, int nString)
{
    const CGuitarNeck& neck = dialog.findChild<CQuizNeck*>()->Neck();
    std::vector<int> frets;
    for (int f = 0; f <= 24; ++f)
        if (neck.Cell(nString - 1, f).m_bShown)
            frets.push_back(f);
    return frets;
}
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
    // The right place is shown until Next.
    QTest::mouseClick(Button(QStringLiteral("skip")), Qt::LeftButton);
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

// The place asked about stands out from the board by at least 3:1, on the
// default black board and on boards the user may choose, whatever the
// note colours: the model's fill and the pixel drawn at the cell's centre.
TEST_F(QuizForm, ThePlaceAskedStandsOutFromTheBoard)
{
    const struct {
        COLORREF board, keyBack, hiliteBack;
    } looks[] = {
        {0x000000, 0x80FFFF, 0x000000},  // the defaults
        {0x000000, 0x101010, 0x000000},  // dark notes on a black board
        {0xFFFFFF, 0xF0F0F0, 0xFFFFFF},  // light notes on a white board
        {0x336699, 0x336699, 0x3366AA},  // notes in the board's own colour
        {0x777777, 0x808080, 0x707070},  // mid grey on mid grey
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(testing::Message() << std::hex << "board " << look.board << " key " << look.keyBack);
        m_doc.m_crNeckBack = look.board;
        m_doc.m_crKeyBack = look.keyBack;
        m_doc.m_crHiliteBack = look.hiliteBack;
        m_dialog.SetNeck(m_doc, m_state, m_prefs);
        const QuizQuestion q = Until(QuizKind::NameNote);
        auto* pNeck = m_dialog.findChild<CQuizNeck*>();
        const NeckCell& cell = pNeck->Neck().Cell(q.nString - 1, q.nFret);
        ASSERT_TRUE(cell.m_bShown);
        EXPECT_GE(Contrast(cell.m_crBack, look.board), 3.0);
        const QImage picture = pNeck->grab().toImage();
        const QColor drawn = picture.pixelColor(pNeck->CellCentre(q.nString, q.nFret));
        const COLORREF drawnRef = COLORREF(drawn.red() | drawn.green() << 8 | drawn.blue() << 16);
        EXPECT_GE(Contrast(drawnRef, look.board), 3.0) << drawn.name().toStdString();
    }
}

// A wrong answer shows the right places, with their names, before the next
// question: the place asked for a name or a note played, every place of the
// note on the string for a find-all. Next asks the next question.
TEST_F(QuizForm, AWrongAnswerShowsTheRightPlacesUntilNext)
{
    QSignalSpy answered(&m_dialog, &CQuizDialog::answered);
    const QuizQuestion name = Until(QuizKind::NameNote);
    const int nRight = (kOpen[name.nString - 1] + name.nFret) % 12;
    QTest::mouseClick(Button(QStringLiteral("note%1").arg((nRight + 1) % 12)), Qt::LeftButton);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_FALSE(m_dialog.Quiz()->Current()) << "the next question waits";
    EXPECT_EQ(MarkedFrets(m_dialog, name.nString), std::vector<int>{name.nFret});
    const CGuitarNeck& neck = m_dialog.findChild<CQuizNeck*>()->Neck();
    EXPECT_FALSE(neck.Cell(name.nString - 1, name.nFret).m_strLabel.empty()) << "the right place says its name";
    for (int pc = 0; pc < 12; ++pc)
        EXPECT_FALSE(Button(QStringLiteral("note%1").arg(pc))->isEnabled());
    // Nothing more answers it.
    QTest::mouseClick(Button(QStringLiteral("note%1").arg(nRight)), Qt::LeftButton);
    EXPECT_EQ(answered.size(), 1);
    EXPECT_EQ(Button(QStringLiteral("skip"))->text(), QStringLiteral("Next"));
    QTest::mouseClick(Button(QStringLiteral("skip")), Qt::LeftButton);
    ASSERT_TRUE(m_dialog.Quiz()->Current());
    EXPECT_EQ(Button(QStringLiteral("skip"))->text(), QStringLiteral("Skip"));

    // A find-all answered with nothing clicked: every place of the note on
    // its string, frets 1 to 12, counted up from the open string.
    const QuizQuestion find = Until(QuizKind::FindAll);
    QTest::mouseClick(Button(QStringLiteral("done")), Qt::LeftButton);
    ASSERT_EQ(answered.size(), 2);
    std::vector<int> places;
    for (int f = 1; f <= 12; ++f)
        if ((kOpen[find.nString - 1] + f) % 12 == find.nPitchClass)
            places.push_back(f);
    EXPECT_EQ(MarkedFrets(m_dialog, find.nString), places);
    EXPECT_FALSE(Button(QStringLiteral("done"))->isEnabled());

    // A right answer goes on at once.
    QTest::mouseClick(Button(QStringLiteral("skip")), Qt::LeftButton);
    const QuizQuestion next = Until(QuizKind::NameNote);
    QTest::mouseClick(Button(QStringLiteral("note%1").arg((kOpen[next.nString - 1] + next.nFret) % 12)),
                      Qt::LeftButton);
    ASSERT_EQ(answered.size(), 3);
    EXPECT_TRUE(m_dialog.Quiz()->Current());
}
