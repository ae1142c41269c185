/*
 * Picks questions by weighted chance and adjusts the weights from the answers. The constructor
 * works out which pitch classes can be asked at all; Next() draws a note, a kind and a place, and
 * stores the question in m_current. Each Answer method compares its input with that question and
 * hands the verdict to Score(), which updates weight, counts and last answer and then clears the
 * question. Next() must therefore run before each answer.
 */
#include "practice/Quiz.h"
#include "theory/Pitch.h"

#include <QDateTime>
#include <algorithm>

namespace {
// The range test comes first so that the shift stays within 0 to 31 for the 32-bit mask.
bool StringInScope(const QuizScope& s, int nString)
{
    return nString >= 1 && nString <= 32 && (s.nStringMask >> (nString - 1) & 1u) != 0;
}

// The frets of a string within the range that sound pitch class nPc.
std::vector<int> FretsWith(const QuizScope& s, int nString, int nPc)
{
    std::vector<int> frets;
    for (int f = std::max(0, s.nFirstFret); f <= s.nLastFret; ++f)
        if (PitchClass(s.aOpenMidi[std::size_t(nString - 1)] + f) == nPc)
            frets.push_back(f);
    return frets;
}
}  // namespace

CQuiz::CQuiz(QuizScope scope, std::uint32_t nSeed) : m_scope(std::move(scope)), m_rng(nSeed)
{
    m_aWeight.fill(1);
    // Next() indexes kinds with a draw, so the list must hold at least one entry.
    if (m_scope.kinds.empty())
        m_scope.kinds = {QuizKind::NameNote};
    for (int pc = 0; pc < 12; ++pc) {
        if ((m_scope.nPitchClasses >> pc & 1u) == 0)
            continue;
        for (int s = 1; s <= int(m_scope.aOpenMidi.size()); ++s)
            if (StringInScope(m_scope, s) && !FretsWith(m_scope, s, pc).empty()) {
                // One position is enough, and leaving the loop here enters each pitch class once;
                // Next() relies on that when it leaves out the last note.
                m_aCandidates.push_back(pc);
                break;
            }
    }
}

// With one choice or none it returns 0 without advancing m_rng, so the sequence for a seed also
// depends on the scope.
std::uint32_t CQuiz::Draw(std::uint32_t nBelow)
{
    // Plain modulo: the bias over a few hundred values is below one in ten
    // million, and the sequence is the same with every standard library.
    return nBelow <= 1 ? 0 : std::uint32_t(m_rng() % nBelow);
}

// The returned reference points into m_current, so copy what is needed from it before answering.
const QuizQuestion& CQuiz::Next()
{
    QuizQuestion q;
    if (m_aCandidates.empty()) {
        m_current = q;
        return *m_current;
    }
    // The note: by weight, never the one asked last while another is there.
    std::vector<int> notes;
    for (int pc : m_aCandidates)
        if (m_aCandidates.size() == 1 || pc != m_nLastPitchClass)
            notes.push_back(pc);
    std::uint32_t nTotal = 0;
    for (int pc : notes)
        nTotal += std::uint32_t(m_aWeight[std::size_t(pc)]);
    // With weights 1, 3, 1 the pick is 0 to 4. A pick of 2 is not below 1, becomes 1 after the
    // subtraction, and is below 3, so the second note is taken.
    std::uint32_t nPick = Draw(nTotal);
    q.nPitchClass = notes.back();
    for (int pc : notes) {
        const auto w = std::uint32_t(m_aWeight[std::size_t(pc)]);
        if (nPick < w) {
            q.nPitchClass = pc;
            break;
        }
        nPick -= w;
    }
    q.kind = m_scope.kinds[Draw(std::uint32_t(m_scope.kinds.size()))];
    // The place: a string, for FindAll, or one position, each equally likely.
    struct Place {
        int nString, nFret;
    };
    // Neither list ends up empty, since a candidate has at least one position in the scope.
    std::vector<Place> places;
    std::vector<int> strings;
    for (int s = 1; s <= int(m_scope.aOpenMidi.size()); ++s) {
        if (!StringInScope(m_scope, s))
            continue;
        const std::vector<int> frets = FretsWith(m_scope, s, q.nPitchClass);
        if (!frets.empty())
            strings.push_back(s);
        for (int f : frets)
            places.push_back({s, f});
    }
    if (q.kind == QuizKind::FindAll) {
        q.nString = strings[Draw(std::uint32_t(strings.size()))];
        q.nFret = -1;
        // The frets come out in ascending order, which AnswerFrets() needs for its comparison.
        q.aFrets = FretsWith(m_scope, q.nString, q.nPitchClass);
    } else {
        const Place p = places[Draw(std::uint32_t(places.size()))];
        q.nString = p.nString;
        q.nFret = p.nFret;
        q.nMidi = m_scope.aOpenMidi[std::size_t(p.nString - 1)] + p.nFret;
    }
    m_nLastPitchClass = q.nPitchClass;
    m_current = q;
    return *m_current;
}

// Needs a waiting question, which its callers check. A wrong answer takes a weight of 1 to 3, and
// two quick right ones bring it back to 1; exactly kSlowMs still counts as quick.
bool CQuiz::Score(bool bRight, int nMs)
{
    const QuizQuestion& q = *m_current;
    int& w = m_aWeight[std::size_t(q.nPitchClass)];
    if (!bRight)
        w += 2;
    else if (nMs > kSlowMs)
        w += 1;
    else
        w = std::max(1, w - 1);
    ++m_nAnswered;
    m_nRight += bRight ? 1 : 0;
    m_lastAnswer = QuizAnswerRecord{QDateTime::currentDateTimeUtc(), q.kind, q.nString, q.nFret, q.nPitchClass,
                                    bRight, nMs};
    // Done last because q refers into m_current. A second answer to the same question then finds
    // none and is not counted.
    m_current.reset();
    return bRight;
}

bool CQuiz::AnswerName(int nPitchClass, int nMs)
{
    if (!m_current || m_aCandidates.empty())
        return false;
    return Score(PitchClass(nPitchClass) == m_current->nPitchClass, nMs);
}

bool CQuiz::AnswerPlayed(int nMidi, int nMs)
{
    if (!m_current || m_aCandidates.empty())
        return false;
    // Played, the note must sound as the position does: the same octave.
    return Score(nMidi == m_current->nMidi, nMs);
}

bool CQuiz::AnswerFrets(std::vector<int> aFrets, int nMs)
{
    if (!m_current || m_aCandidates.empty())
        return false;
    // Order and repeats do not matter: 12, 0, 12 becomes 0, 12, which is right for E on an open E
    // string with frets 0 to 12.
    std::sort(aFrets.begin(), aFrets.end());
    aFrets.erase(std::unique(aFrets.begin(), aFrets.end()), aFrets.end());
    return Score(aFrets == m_current->aFrets, nMs);
}
