#pragma once
// The note-finding quiz on the guitar's neck: "find every C on the G
// string", "name this note", "play this note". Questions come from a scope
// (strings, a fret range, the notes of the shown scale) through a seeded
// random source, never about the same note twice in a row, and more often
// about the notes answered wrong or slowly.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "practice/PracticeLog.h"

struct QuizScope {
    std::vector<int> aOpenMidi{64, 59, 55, 50, 45, 40};  // string 1 (the highest) first
    std::uint32_t nStringMask = 0xFF;  // bit s-1 asks about string s
    int nFirstFret = 0;
    int nLastFret = 12;
    // Bit n: pitch class n (0 = C) is asked about; all twelve by default.
    std::uint16_t nPitchClasses = 0x0FFF;
    std::vector<QuizKind> kinds{QuizKind::FindAll, QuizKind::NameNote};
};

struct QuizQuestion {
    QuizKind kind = QuizKind::NameNote;
    int nString = 1;
    int nFret = 0;         // the position asked about; -1 for FindAll
    int nPitchClass = 0;
    int nMidi = 0;         // the note sounding there (NameNote, PlayNote)
    std::vector<int> aFrets;  // FindAll: every fret in range with the note
};

class CQuiz {
public:
    // An answer slower than this counts as slow.
    static constexpr int kSlowMs = 6000;

    CQuiz(QuizScope scope, std::uint32_t nSeed);

    // False when the scope holds no note to ask about.
    bool HasQuestions() const { return !m_aCandidates.empty(); }
    const QuizScope& Scope() const { return m_scope; }

    // The next question; the one before it is dropped unanswered.
    const QuizQuestion& Next();
    const std::optional<QuizQuestion>& Current() const { return m_current; }

    // The answers, each scored and timed; the question is then answered and
    // the weights follow. False for a wrong answer or when no question waits.
    bool AnswerName(int nPitchClass, int nMs);
    bool AnswerPlayed(int nMidi, int nMs);
    bool AnswerFrets(std::vector<int> aFrets, int nMs);

    // How much more often a note is asked: 1 to start; a wrong answer adds
    // 2, a slow right one 1, a quick right one takes 1 off (never below 1).
    int Weight(int nPitchClass) const { return m_aWeight[std::size_t(nPitchClass)]; }
    int Asked() const { return m_nAnswered; }
    int Right() const { return m_nRight; }
    // The last answer, for the log.
    const std::optional<QuizAnswerRecord>& LastAnswer() const { return m_lastAnswer; }

private:
    bool Score(bool bRight, int nMs);
    std::uint32_t Draw(std::uint32_t nBelow);

    QuizScope m_scope;
    std::mt19937 m_rng;
    std::vector<int> m_aCandidates;  // pitch classes with a position in scope
    std::array<int, 12> m_aWeight;
    std::optional<QuizQuestion> m_current;
    std::optional<int> m_nLastPitchClass;
    std::optional<QuizAnswerRecord> m_lastAnswer;
    int m_nAnswered = 0;
    int m_nRight = 0;
};
