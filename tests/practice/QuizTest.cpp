// The quiz with a seeded random source.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "practice/Quiz.h"

namespace {
// Standard tuning, string 1 first: E4 B3 G3 D3 A2 E2.
const std::vector<int> kStandard{64, 59, 55, 50, 45, 40};
}  // namespace

TEST(Quiz, QuestionsStayInsideTheScope)
{
    struct Case {
        const char* name;
        std::uint32_t nStrings;
        int nFirst, nLast;
        std::uint16_t nPitchClasses;
    };
    // C major's notes: C D E F G A B.
    const std::uint16_t kCMajor = 1u << 0 | 1u << 2 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 9 | 1u << 11;
    const Case cases[] = {
        {"whole neck", 0x3F, 0, 24, 0x0FFF},
        {"G string only", 0x04, 0, 12, 0x0FFF},
        {"strings 5 and 6, frets 5 to 8", 0x30, 5, 8, 0x0FFF},
        {"C major, frets 0 to 4", 0x3F, 0, 4, kCMajor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizScope scope;
        scope.aOpenMidi = kStandard;
        scope.nStringMask = c.nStrings;
        scope.nFirstFret = c.nFirst;
        scope.nLastFret = c.nLast;
        scope.nPitchClasses = c.nPitchClasses;
        scope.kinds = {QuizKind::FindAll, QuizKind::NameNote, QuizKind::PlayNote};
        CQuiz quiz(scope, 7);
        ASSERT_TRUE(quiz.HasQuestions());
        std::optional<int> last;
        for (int i = 0; i < 3000; ++i) {
            const QuizQuestion& q = quiz.Next();
            EXPECT_TRUE(c.nStrings >> (q.nString - 1) & 1u) << q.nString;
            EXPECT_TRUE(c.nPitchClasses >> q.nPitchClass & 1u) << q.nPitchClass;
            EXPECT_NE(last, q.nPitchClass) << "question " << i;
            last = q.nPitchClass;
            const int nOpen = kStandard[std::size_t(q.nString - 1)];
            if (q.kind == QuizKind::FindAll) {
                // Every fret in range with the note, each once, and no other.
                std::vector<int> frets;
                for (int f = c.nFirst; f <= c.nLast; ++f)
                    if ((nOpen + f) % 12 == q.nPitchClass)
                        frets.push_back(f);
                EXPECT_EQ(q.aFrets, frets);
            } else {
                EXPECT_GE(q.nFret, c.nFirst);
                EXPECT_LE(q.nFret, c.nLast);
                EXPECT_EQ(q.nMidi, nOpen + q.nFret);
                EXPECT_EQ(q.nMidi % 12, q.nPitchClass);
            }
        }
    }
}

TEST(Quiz, FindEveryCOnTheGString)
{
    QuizScope scope;
    scope.aOpenMidi = kStandard;
    scope.nStringMask = 0x04;  // string 3, G3
    scope.nLastFret = 24;
    scope.nPitchClasses = 1u << 0;  // C alone
    scope.kinds = {QuizKind::FindAll};
    CQuiz quiz(scope, 1);
    // G to C is five semitones: frets 5 and 17. With one note in scope, it
    // is asked again and again; there is no other to ask.
    for (int i = 0; i < 3; ++i) {
        const QuizQuestion& q = quiz.Next();
        EXPECT_EQ(q.nString, 3);
        EXPECT_EQ(q.aFrets, (std::vector<int>{5, 17}));
    }
}

TEST(Quiz, AScopeWithoutNotesHasNoQuestions)
{
    QuizScope scope;
    scope.nStringMask = 0;
    EXPECT_FALSE(CQuiz(scope, 1).HasQuestions());
    scope.nStringMask = 0x3F;
    scope.nPitchClasses = 0;
    EXPECT_FALSE(CQuiz(scope, 1).HasQuestions());
    scope.nPitchClasses = 0x0FFF;
    scope.nFirstFret = 5;
    scope.nLastFret = 4;
    CQuiz quiz(scope, 1);
    EXPECT_FALSE(quiz.HasQuestions());
    quiz.Next();
    EXPECT_FALSE(quiz.AnswerName(0, 100));
}

TEST(Quiz, AnswersAreScored)
{
    QuizScope scope;
    scope.aOpenMidi = kStandard;
    scope.nStringMask = 0x01;  // E4
    scope.nFirstFret = 0;
    scope.nLastFret = 11;
    // Name and play answer one position: string 1 fret f is E4 + f. Find-all
    // answers frets on string 1.
    struct Answer {
        QuizKind kind;
        const char* name;
        std::function<bool(CQuiz&, const QuizQuestion&)> answer;
        bool bRight;
    };
    const Answer answers[] = {
        {QuizKind::NameNote, "the right name", [](CQuiz& z, const QuizQuestion& q) { return z.AnswerName((64 + q.nFret) % 12, 100); }, true},
        {QuizKind::NameNote, "a semitone off", [](CQuiz& z, const QuizQuestion& q) { return z.AnswerName((65 + q.nFret) % 12, 100); }, false},
        {QuizKind::PlayNote, "the note played", [](CQuiz& z, const QuizQuestion& q) { return z.AnswerPlayed(64 + q.nFret, 100); }, true},
        {QuizKind::PlayNote, "an octave low", [](CQuiz& z, const QuizQuestion& q) { return z.AnswerPlayed(52 + q.nFret, 100); }, false},
        {QuizKind::FindAll, "the one fret, twice", [](CQuiz& z, const QuizQuestion& q) { return z.AnswerFrets({q.aFrets[0], q.aFrets[0]}, 100); }, true},
        {QuizKind::FindAll, "one fret too many", [](CQuiz& z, const QuizQuestion& q) { return z.AnswerFrets({q.aFrets[0], (q.aFrets[0] + 1) % 12}, 100); }, false},
        {QuizKind::FindAll, "none", [](CQuiz& z, const QuizQuestion&) { return z.AnswerFrets({}, 100); }, false},
    };
    int nRight = 0;
    int nAsked = 0;
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        scope.kinds = {a.kind};
        CQuiz quiz(scope, 3);
        for (int i = 0; i < 12; ++i) {
            const QuizQuestion q = quiz.Next();
            EXPECT_EQ(a.answer(quiz, q), a.bRight);
            ASSERT_TRUE(quiz.LastAnswer());
            EXPECT_EQ(quiz.LastAnswer()->bRight, a.bRight);
            EXPECT_EQ(quiz.LastAnswer()->nPitchClass, q.nPitchClass);
            EXPECT_FALSE(quiz.AnswerName(q.nPitchClass, 1)) << "answered once only";
        }
        EXPECT_EQ(quiz.Asked(), 12);
        EXPECT_EQ(quiz.Right(), a.bRight ? 12 : 0);
        nRight += quiz.Right();
        nAsked += quiz.Asked();
    }
    EXPECT_EQ(nAsked, 84);
    EXPECT_EQ(nRight, 36);
}

// After C was answered wrong twice and F# right but slowly, the quiz asks
// them more often. By the rule, C weighs 1 + 2 + 2 = 5, F# 1 + 1 = 2 and the
// ten other notes 1 (their quick right answers keep them at the floor):
// 17 in all. A note is drawn by weight among the notes other than the one
// just asked, so note i follows j with w_i / (17 - w_j); that chain
// satisfies w_i w_j on both sides of detailed balance, so in the long run
// note i is asked with a share proportional to w_i (17 - w_i): C 5 x 12 =
// 60, F# 2 x 15 = 30, each other 1 x 16 = 16, out of 250. Unweighted, each
// would get 1/12.
TEST(Quiz, WeakNotesAreAskedMoreOften)
{
    for (std::uint32_t nSeed : {11u, 12u, 13u}) {
        SCOPED_TRACE(nSeed);
        QuizScope scope;
        scope.aOpenMidi = kStandard;
        scope.nStringMask = 0x01;  // E4 frets 0 to 11: each note once
        scope.nLastFret = 11;
        scope.kinds = {QuizKind::NameNote};
        CQuiz quiz(scope, nSeed);
        int nWrongC = 0;
        bool bSlowFs = false;
        for (int i = 0; i < 500 && (nWrongC < 2 || !bSlowFs); ++i) {
            const QuizQuestion q = quiz.Next();
            if (q.nPitchClass == 0 && nWrongC < 2) {
                quiz.AnswerName(1, 1500);
                ++nWrongC;
            } else if (q.nPitchClass == 6 && !bSlowFs) {
                quiz.AnswerName(6, 9000);
                bSlowFs = true;
            } else if (q.nPitchClass != 0 && q.nPitchClass != 6) {
                quiz.AnswerName(q.nPitchClass, 1200);
            }
        }
        ASSERT_EQ(nWrongC, 2);
        ASSERT_TRUE(bSlowFs);
        EXPECT_EQ(quiz.Weight(0), 5);
        EXPECT_EQ(quiz.Weight(6), 2);
        EXPECT_EQ(quiz.Weight(9), 1);

        constexpr int kDraws = 25000;
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i)
            ++counts[quiz.Next().nPitchClass];
        for (int pc = 0; pc < 12; ++pc) {
            const double share = pc == 0 ? 60.0 / 250 : pc == 6 ? 30.0 / 250 : 16.0 / 250;
            const double expected = kDraws * share;
            // Four binomial standard deviations.
            const double slack = 4 * std::sqrt(kDraws * share * (1 - share));
            EXPECT_NEAR(counts[pc], expected, slack) << "note " << pc;
        }
        EXPECT_GT(counts[0], 2 * kDraws / 12) << "C at least twice its unweighted share";
    }
}
