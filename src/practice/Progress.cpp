/*
 * Boils a list of runs down to per-pattern and per-day figures, keeping no state between calls.
 * PatternLabel gives the text that serves as the map key, so runs are grouped together exactly
 * when their labels are equal. Times are turned into local time before the date is taken, which
 * decides the day near midnight.
 */
#include "practice/Progress.h"

#include <QCoreApplication>
#include <algorithm>

QString PatternLabel(const RunSubject& subject)
{
    QString label = subject.scaleType + QStringLiteral(" \u00b7 ") + subject.pattern;
    // A chord's arpeggio is a shape of its own inside the pattern; its
    // degree names it whatever the key ("ii7", not "Dm7").
    if (subject.bArpeggio && !subject.chord.isEmpty())
        label += QStringLiteral(" \u00b7 ") + QCoreApplication::translate("Progress", "%1 arpeggio")
                                                   .arg(subject.chord.section(QLatin1Char(' '), 0, 0));
    return label;
}

std::map<QString, std::map<QDate, int>> HighestCleanTempos(const std::vector<RunRecord>& runs)
{
    std::map<QString, std::map<QDate, int>> tempos;
    for (const RunRecord& run : runs)
        for (const PassRecord& pass : run.passes) {
            // Tested before the lookup below, because operator[] would otherwise enter a day with
            // tempo 0.
            if (!pass.IsClean())
                continue;
            // A pass counts on the day it ended, while MinutesPerDay goes by the run's start, so a
            // run across midnight can show on two days.
            int& best = tempos[PatternLabel(run.subject)][pass.ended.toLocalTime().date()];
            best = std::max(best, pass.nBpm);
        }
    return tempos;
}

std::map<QDate, double> MinutesPerDay(const std::vector<RunRecord>& runs)
{
    std::map<QDate, double> minutes;
    for (const RunRecord& run : runs)
        minutes[run.started.toLocalTime().date()] += run.seconds / 60.0;
    return minutes;
}

std::vector<Unpractised> LongestUnpractised(const std::vector<RunRecord>& runs, const QDate& today, int nMax)
{
    std::map<QString, QDate> last;
    for (const RunRecord& run : runs) {
        QDate& day = last[PatternLabel(run.subject)];
        // A new entry holds a null QDate, which sorts before every valid date, so the first run's
        // day replaces it.
        day = std::max(day, run.started.toLocalTime().date());
    }
    std::vector<Unpractised> list;
    for (const auto& [pattern, day] : last)
        list.push_back({pattern, day, int(day.daysTo(today))});
    // The list arrives in label order from the map, and the stable sort keeps that order among
    // equal days.
    std::stable_sort(list.begin(), list.end(),
                     [](const Unpractised& a, const Unpractised& b) { return a.lastDay < b.lastDay; });
    // A negative nMax means no limit.
    if (nMax >= 0 && int(list.size()) > nMax)
        list.resize(std::size_t(nMax));
    return list;
}
