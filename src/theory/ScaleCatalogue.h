#pragma once
// Notes, intervals and steps of every scale, and the tests the neck applies
// when it shows all notes of a scale.
#include <array>
#include <string>

constexpr int kMaxScaleTokens = 10;

struct ScaleTokens {
    std::array<std::string, kMaxScaleTokens> aTokens;
    int nCount = 0;
};

// Splits a stored list at blanks and TABs; a run of separators counts as one.
ScaleTokens SplitScaleList(const std::string& strList);

std::string GetKeyNotesLine(int nKey, int nScaleType);
std::string GetIntervalsLine(int nScaleType);
std::string GetStepsLine(int nScaleType);
std::string GetKeyNote(int nKey, int nScaleType, int n);
bool IsScaleNote(const std::string& strNote, int nKey, int nScaleType);
bool IsNthScaleNote(const std::string& strNote, int nKey, int nScaleType, int n);
