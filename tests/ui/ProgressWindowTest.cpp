// The Progress window under the offscreen platform, from a log prepared in a
// scratch folder.
#include <QBarSeries>
#include <QBarSet>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "practice/PracticeLog.h"
#include "ui/ProgressWindow.h"

namespace {
QDateTime Local(int nDay, int nHour, int nMinute = 0)
{
    return QDateTime(QDate(2026, 3, nDay), QTime(nHour, nMinute));
}

// Day 1: CAGED 1 for 10 minutes, clean at 80 and 85, 90 with a wrong note;
// day 2: CAGED 2 for 2 minutes at 100; day 4: CAGED 1 for 5 minutes at 92.
void Prepare(CPracticeLog& log)
{
    const auto run = [&log](int nDay, const char* pattern, int nMinutes,
                            std::vector<std::pair<int, std::optional<VerdictCounts>>> passes) {
        ASSERT_TRUE(log.StartRun({"G", "Major", "Ionian", QString::fromLatin1(pattern), ""}, Local(nDay, 18)));
        int n = 0;
        for (const auto& [nBpm, verdicts] : passes)
            ASSERT_TRUE(log.AddPass(nBpm, Local(nDay, 18, ++n), verdicts));
        ASSERT_TRUE(log.EndRun(Local(nDay, 18, nMinutes)));
    };
    run(1, "CAGED 1", 10, {{80, std::nullopt}, {90, VerdictCounts{9, 1, 0, 0, 0}}, {85, VerdictCounts{10, 0, 0, 0, 0}}});
    run(2, "CAGED 2", 2, {{100, std::nullopt}});
    run(4, "CAGED 1", 5, {{92, std::nullopt}});
}

// Distinct colours in the picture: a blank window has one or two.
int Colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}
}  // namespace

TEST(ProgressWindow, RendersThePlotsOfAPreparedLog)
{
    QTemporaryDir dir;
    CPracticeLog log;
    ASSERT_TRUE(log.Open(dir.filePath(QStringLiteral("practice.sqlite")), nullptr));
    Prepare(log);
    CProgressWindow window;
    window.ShowRuns(log.Runs(), QDate(2026, 3, 10));
    window.show();
    const QImage picture = window.grab().toImage();
    EXPECT_GT(Colours(picture), 20);

    // Tempo: one line per pattern, a point per day with a clean pass.
    const QList<QAbstractSeries*> lines = window.TempoChart()->chart()->series();
    ASSERT_EQ(lines.size(), 2);
    const auto* one = qobject_cast<QLineSeries*>(lines[0]);
    const auto* two = qobject_cast<QLineSeries*>(lines[1]);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->name(), QStringLiteral("Major \u00b7 CAGED 1"));
    ASSERT_EQ(one->count(), 2);
    EXPECT_EQ(one->at(0).y(), 85);
    EXPECT_EQ(one->at(1).y(), 92);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(one->at(1).x())).date(), QDate(2026, 3, 4));
    ASSERT_EQ(two->count(), 1);
    EXPECT_EQ(two->at(0).y(), 100);

    // Minutes per day: 10, 2 and 5.
    const auto* minutes = qobject_cast<QBarSeries*>(window.MinutesChart()->chart()->series().value(0));
    ASSERT_TRUE(minutes);
    ASSERT_EQ(minutes->barSets().size(), 1);
    const QBarSet* set = minutes->barSets()[0];
    ASSERT_EQ(set->count(), 3);
    EXPECT_DOUBLE_EQ(set->at(0), 10.0);
    EXPECT_DOUBLE_EQ(set->at(1), 2.0);
    EXPECT_DOUBLE_EQ(set->at(2), 5.0);

    // Left longest: CAGED 2 (8 days) at the top, drawn last; CAGED 1 (6 days).
    const auto* idle = qobject_cast<QHorizontalBarSeries*>(window.IdleChart()->chart()->series().value(0));
    ASSERT_TRUE(idle);
    const QBarSet* days = idle->barSets()[0];
    ASSERT_EQ(days->count(), 2);
    EXPECT_DOUBLE_EQ(days->at(0), 6.0);
    EXPECT_DOUBLE_EQ(days->at(1), 8.0);
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("emptyLog"))->isVisible());
}

TEST(ProgressWindow, AnEmptyLogSaysSo)
{
    CProgressWindow window;
    window.ShowRuns({}, QDate(2026, 3, 10));
    window.show();
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("emptyLog"))->isVisible());
    EXPECT_TRUE(window.TempoChart()->chart()->series().isEmpty());
    EXPECT_FALSE(window.grab().isNull());
}

// The tempo plot's day axis names each day once: its ticks fall a whole
// number of days apart, each on a day of its own, every day practised
// within the axis, never more than a readable eight ticks.
TEST(ProgressWindow, TheDayAxisNamesEachDayOnce)
{
    for (const int nDays : {1, 2, 3, 5, 9, 13, 40}) {
        SCOPED_TRACE(nDays);
        const QDate first(2026, 1, 3);
        const QDate last = first.addDays(nDays - 1);
        std::vector<RunRecord> runs;
        for (const QDate& day : {first, last}) {
            RunRecord r;
            r.started = QDateTime(day, QTime(18, 0));
            r.seconds = 60;
            r.subject = {"G", "Major", "Ionian", "CAGED 1", ""};
            r.passes = {{1, QDateTime(day, QTime(18, 1)), 90, std::nullopt}};
            runs.push_back(r);
        }
        CProgressWindow window;
        window.ShowRuns(runs, last);
        const QList<QAbstractAxis*> axes = window.TempoChart()->chart()->axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        const auto* axis = qobject_cast<QDateTimeAxis*>(axes[0]);
        ASSERT_TRUE(axis);
        const int nTicks = axis->tickCount();
        ASSERT_GE(nTicks, 2);
        EXPECT_LE(nTicks, 8);
        const qint64 from = axis->min().toMSecsSinceEpoch();
        const qint64 to = axis->max().toMSecsSinceEpoch();
        QSet<QDate> named;
        for (int i = 0; i < nTicks; ++i) {
            const QDateTime tick = QDateTime::fromMSecsSinceEpoch(from + (to - from) * i / (nTicks - 1));
            EXPECT_FALSE(named.contains(tick.date())) << tick.toString(Qt::ISODate).toStdString();
            named.insert(tick.date());
        }
        EXPECT_LT(axis->min().date(), first);
        EXPECT_GT(axis->max().date(), last);
    }
}

// The minutes plot names each of its days once, within a month, over
// months and over a new year (the bar axis keeps one bar per name).
TEST(ProgressWindow, TheMinutesPlotNamesEachDayOnce)
{
    const auto days = [](int nYear, std::vector<std::pair<int, int>> monthDays) {
        std::vector<QDate> list;
        for (const auto& [nMonth, nDay] : monthDays)
            list.push_back(QDate(nYear + (nMonth > 12 ? 1 : 0), (nMonth - 1) % 12 + 1, nDay));
        return list;
    };
    const std::vector<QDate> cases[] = {
        days(2026, {{1, 3}, {1, 4}, {1, 5}, {1, 8}, {1, 9}, {1, 12}, {1, 20}, {1, 31}}),
        days(2026, {{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 4}}),
        days(2025, {{1, 3}, {1, 4}, {12, 3}, {12, 20}, {13, 1}, {13, 3}, {13, 4}, {14, 3}}),
    };
    for (const std::vector<QDate>& list : cases) {
        SCOPED_TRACE(list.front().toString(Qt::ISODate).toStdString());
        std::vector<RunRecord> runs;
        for (const QDate& day : list) {
            RunRecord r;
            r.started = QDateTime(day, QTime(18, 0));
            r.seconds = 60.0 * double(runs.size() + 1);
            r.subject = {"G", "Major", "Ionian", "CAGED 1", ""};
            runs.push_back(r);
        }
        CProgressWindow window;
        window.ShowRuns(runs, list.back());
        const auto* bars = qobject_cast<QBarSeries*>(window.MinutesChart()->chart()->series().value(0));
        ASSERT_TRUE(bars);
        auto* axis = qobject_cast<QBarCategoryAxis*>(window.MinutesChart()->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_TRUE(axis);
        const QStringList names = axis->categories();
        EXPECT_EQ(names.size(), int(runs.size())) << names.join(", ").toStdString();
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(", ").toStdString();
        ASSERT_EQ(bars->barSets().value(0)->count(), int(runs.size()));
        EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(7), 8.0);
    }
}
