/*
 * Turns the stored scale strings into token lists, and answers questions about a scale from those
 * tokens. Every query picks a string by key or scale type and splits it afresh, so nothing is
 * cached or shared between calls. Key and scale type index the tables unchecked.
 */
#include "theory/ScaleCatalogue.h"

#include "theory/NoteNames.h"

namespace {
bool IsSeparator(char c)
{
    return c == ' ' || c == '\t';
}

std::string JoinWithTabs(const ScaleTokens& tokens)
{
    std::string line;
    for (int i = 0; i < tokens.nCount; ++i) {
        if (i > 0)
            line += '\t';
        line += tokens.aTokens[i];
    }
    return line;
}

ScaleTokens KeyNoteTokens(int nKey, int nScaleType)
{
    return SplitScaleList(g_strKeyNotes[nKey * 7 + nScaleType]);
}
}  // namespace

ScaleTokens SplitScaleList(const std::string& strList)
{
    ScaleTokens result;
    std::string work = strList;
    // Each pass cuts one token off the front of the working copy. An empty list gives one empty
    // token, as does a separator at the very start or end; text beyond the tenth token is dropped.
    while (result.nCount < kMaxScaleTokens) {
        size_t sep = 0;
        while (sep < work.size() && !IsSeparator(work[sep]))
            ++sep;
        if (sep == work.size()) {
            result.aTokens[result.nCount++] = work;
            break;
        }
        result.aTokens[result.nCount++] = work.substr(0, sep);
        size_t next = sep + 1;
        while (next < work.size() && IsSeparator(work[next]))
            ++next;
        work.erase(0, next);
    }
    return result;
}

std::string GetKeyNotesLine(int nKey, int nScaleType)
{
    return JoinWithTabs(KeyNoteTokens(nKey, nScaleType));
}

std::string GetIntervalsLine(int nScaleType)
{
    return JoinWithTabs(SplitScaleList(g_strIntervals[nScaleType]));
}

std::string GetStepsLine(int nScaleType)
{
    return JoinWithTabs(SplitScaleList(g_strSteps[nScaleType]));
}

std::string GetKeyNote(int nKey, int nScaleType, int n)
{
    const ScaleTokens tokens = KeyNoteTokens(nKey, nScaleType);
    // Shorter scales make this reachable: position 6 exists in a major scale but not in a
    // pentatonic one.
    if (n < 0 || n >= tokens.nCount)
        return {};
    return tokens.aTokens[n];
}

bool IsScaleNote(const std::string& strNote, int nKey, int nScaleType)
{
    const ScaleTokens tokens = KeyNoteTokens(nKey, nScaleType);
    for (int i = 0; i < tokens.nCount; ++i)
        if (tokens.aTokens[i] == strNote)
            return true;
    return false;
}

bool IsNthScaleNote(const std::string& strNote, int nKey, int nScaleType, int n)
{
    const ScaleTokens tokens = KeyNoteTokens(nKey, nScaleType);
    // The position counts from 0 at the tonic; one outside the list matches nothing.
    for (int i = 0; i < tokens.nCount; ++i)
        if (tokens.aTokens[i] == strNote && i == n)
            return true;
    return false;
}
