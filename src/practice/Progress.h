#pragma once
// What the Progress window plots, read from the log's runs: the highest
// clean tempo of each pattern day by day, the time practised per day, and
// the patterns left longest without practice. Days are the user's local
// calendar days.
#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "practice/PracticeLog.h"

// A pattern as the log names it: the scale type and the pattern, whatever
// the key (the same shape moved along the neck); a chord's arpeggio played
// alone inside it is named apart, by the chord's degree.
QString PatternLabel(const RunSubject& subject);

// Per pattern, per day: the highest tempo of a clean pass that day. Days
// without a clean pass have no entry.
std::map<QString, std::map<QDate, int>> HighestCleanTempos(const std::vector<RunRecord>& runs);

// Minutes practised per day, a run counted on the day it started.
std::map<QDate, double> MinutesPerDay(const std::vector<RunRecord>& runs);

struct Unpractised {
    QString pattern;
    QDate lastDay;
    int nDays = 0;  // from lastDay to today
};
// Every pattern in the log, the one practised longest ago first (ties by
// name); at most nMax of them.
std::vector<Unpractised> LongestUnpractised(const std::vector<RunRecord>& runs, const QDate& today, int nMax);
