// The summaries the Progress window plots, from a log prepared by hand.
#include <gtest/gtest.h>

#include "practice/Progress.h"

namespace {
// Local time, not UTC: the summaries group by calendar day, and these dates must hold in any time
// zone.
QDateTime Local(int nDay, int nHour, int nMinute = 0)
{
    return QDateTime(QDate(2026, 3, nDay), QTime(nHour, nMinute));
}

RunRecord Run(int nDay, const char* pattern, double seconds, std::vector<PassRecord> passes)
{
    RunRecord r;
    r.started = Local(nDay, 18);
    r.seconds = seconds;
    r.subject = {QStringLiteral("G"), QStringLiteral("Major"), QStringLiteral("Ionian"), QString::fromLatin1(pattern),
                 QString()};
    r.passes = std::move(passes);
    return r;
}

// Each pass is numbered 1 and ends at 18:05, since the summaries tested here do not depend on
// either.
PassRecord Pass(int nDay, int nBpm, std::optional<VerdictCounts> v = std::nullopt)
{
    return {1, Local(nDay, 18, 5), nBpm, v};
}

std::vector<RunRecord> Prepared()
{
    return {
        // Day 1: 90 had a wrong note; 85 all right; 80 without the check.
        Run(1, "CAGED 1", 600, {Pass(1, 80), Pass(1, 90, VerdictCounts{9, 1, 0, 0, 0}), Pass(1, 85, VerdictCounts{10, 0, 0, 0, 0})}),
        Run(1, "CAGED 1", 300, {Pass(1, 88), Pass(1, 120, VerdictCounts{4, 0, 0, 0, 6})}),
        Run(2, "CAGED 2", 120, {Pass(2, 100)}),
        Run(3, "CAGED 1", 60, {}),
    };
}
}  // namespace

TEST(Progress, HighestCleanTempoPerPatternAndDay)
{
    const auto tempos = HighestCleanTempos(Prepared());
    ASSERT_EQ(tempos.size(), 2u);
    const QString one = QStringLiteral("Major \u00b7 CAGED 1");
    const QString two = QStringLiteral("Major \u00b7 CAGED 2");
    // On day 1 the 90 had a wrong note and the 120 six missed, so both drop out. The 88, without
    // verdicts, counts as clean and beats the checked 85. Day 3 had no pass and gets no entry.
    EXPECT_EQ(tempos.at(one), (std::map<QDate, int>{{QDate(2026, 3, 1), 88}}));
    EXPECT_EQ(tempos.at(two), (std::map<QDate, int>{{QDate(2026, 3, 2), 100}}));
}

TEST(Progress, MinutesPerDay)
{
    // Day 1 adds both its runs: 600 + 300 seconds make 15 minutes. Day 3 counts its minute
    // although no pass was finished.
    EXPECT_EQ(MinutesPerDay(Prepared()), (std::map<QDate, double>{
                                             {QDate(2026, 3, 1), 15.0}, {QDate(2026, 3, 2), 2.0}, {QDate(2026, 3, 3), 1.0}}));
    EXPECT_TRUE(MinutesPerDay({}).empty());
}

TEST(Progress, PatternsLeftLongestComeFirst)
{
    // Counted back from 10 March: CAGED 2 was last played on the 2nd, 8 days ago, and CAGED 1 on
    // the 3rd, 7 days ago, where a run without passes is enough.
    const std::vector<Unpractised> all = LongestUnpractised(Prepared(), QDate(2026, 3, 10), 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].pattern, QStringLiteral("Major \u00b7 CAGED 2"));
    EXPECT_EQ(all[0].nDays, 8);
    EXPECT_EQ(all[1].pattern, QStringLiteral("Major \u00b7 CAGED 1"));
    EXPECT_EQ(all[1].nDays, 7);
    // The last argument caps the length of the list.
    EXPECT_EQ(LongestUnpractised(Prepared(), QDate(2026, 3, 10), 1).size(), 1u);
}
