// The summaries the Progress window plots, from a log prepared by hand.
#include <gtest/gtest.h>

#include "practice/Progress.h"

namespace {
// No time zone is given, so Qt reads these as local time, and nDay is the calendar day the
// expected maps use as their key.
QDateTime Local(int nDay, int nHour, int nMinute = 0)
{
    return QDateTime(QDate(2026, 3, nDay), QTime(nHour, nMinute));
}

// The length is given by hand and not worked out from the passes, so a run can last 60 seconds and
// hold no pass. Key and scale are fixed, so runs differ in pattern only.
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

// Every pass has number 1 and the same clock time, so only tempo, verdicts and place in the list
// tell passes of one day apart. Without v the pass counts as not checked.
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

// On day 1 the passes at 90 and 120 drop out for their verdicts, which leaves 80, 85 and 88. The
// 88 comes from the second run and was never checked, yet it counts. Day 3 has a run without
// passes and so gets no point.
TEST(Progress, HighestCleanTempoPerPatternAndDay)
{
    const auto tempos = HighestCleanTempos(Prepared());
    ASSERT_EQ(tempos.size(), 2u);
    const QString one = QStringLiteral("Major \u00b7 CAGED 1");
    const QString two = QStringLiteral("Major \u00b7 CAGED 2");
    EXPECT_EQ(tempos.at(one), (std::map<QDate, int>{{QDate(2026, 3, 1), 88}}));
    EXPECT_EQ(tempos.at(two), (std::map<QDate, int>{{QDate(2026, 3, 2), 100}}));
}

// Day 1 adds its two runs, 600 + 300 = 900 seconds, or 15 minutes. Day 3 shows that a run without
// passes still counts its time.
TEST(Progress, MinutesPerDay)
{
    EXPECT_EQ(MinutesPerDay(Prepared()), (std::map<QDate, double>{
                                             {QDate(2026, 3, 1), 15.0}, {QDate(2026, 3, 2), 2.0}, {QDate(2026, 3, 3), 1.0}}));
    EXPECT_TRUE(MinutesPerDay({}).empty());
}

TEST(Progress, PatternsLeftLongestComeFirst)
{
    // CAGED 1 was last played on day 3, in the run without passes, so 10 - 3 = 7 days; CAGED 2
    // gives 10 - 2 = 8 and leads.
    const std::vector<Unpractised> all = LongestUnpractised(Prepared(), QDate(2026, 3, 10), 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].pattern, QStringLiteral("Major \u00b7 CAGED 2"));
    EXPECT_EQ(all[0].nDays, 8);
    EXPECT_EQ(all[1].pattern, QStringLiteral("Major \u00b7 CAGED 1"));
    EXPECT_EQ(all[1].nDays, 7);
    // The last argument caps the list: two patterns qualify, one is returned.
    EXPECT_EQ(LongestUnpractised(Prepared(), QDate(2026, 3, 10), 1).size(), 1u);
}

// A day's point is its highest clean tempo, wherever in the day it came:
// before lower clean passes, in an earlier run, before a faster pass with
// mistakes.
TEST(Progress, EachDaysPointIsItsHighestCleanTempoNotItsLast)
{
    const VerdictCounts clean{10, 0, 0, 0, 0};
    const VerdictCounts wrong{8, 2, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<RunRecord> runs;
        int nExpected;
    };
    // The :: is needed because inside a TEST body plain Run would find the member of testing::Test
    // first. In the first case the best tempo stands in the middle, so taking either the first or
    // the last pass would fail.
    const Case cases[] = {
        {"lower clean passes after it", {::Run(5, "CAGED 1", 60, {Pass(5, 95), Pass(5, 100), Pass(5, 90)})}, 100},
        {"an earlier run of the day",
         {::Run(5, "CAGED 1", 60, {Pass(5, 104, clean)}), ::Run(5, "CAGED 1", 60, {Pass(5, 96, clean), Pass(5, 92, clean)})},
         104},
        {"a faster pass with mistakes last", {::Run(5, "CAGED 1", 60, {Pass(5, 98, clean), Pass(5, 120, wrong)})}, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HighestCleanTempos(c.runs),
                  (std::map<QString, std::map<QDate, int>>{{QStringLiteral("Major \u00b7 CAGED 1"),
                                                            {{QDate(2026, 3, 5), c.nExpected}}}}));
    }
}

// An arpeggio played alone is a shape of its own, named by the chord's
// degree; a chord only marked leaves the pattern's name as it is.
TEST(Progress, AnArpeggioIsPlottedApartFromItsPattern)
{
    // Both runs share day and pattern, so if they were merged the 90 would hide the 70.
    RunRecord arpeggio = ::Run(5, "CAGED 1", 60, {Pass(5, 70)});
    arpeggio.subject.chord = QStringLiteral("ii7 Dm7");
    arpeggio.subject.bArpeggio = true;
    RunRecord marked = ::Run(5, "CAGED 1", 60, {Pass(5, 90)});
    marked.subject.chord = QStringLiteral("V7 G7");
    // Only the first word of the chord, ii7, enters the label; the chord name Dm7 is dropped.
    EXPECT_EQ(PatternLabel(arpeggio.subject), QStringLiteral("Major \u00b7 CAGED 1 \u00b7 ii7 arpeggio"));
    EXPECT_EQ(HighestCleanTempos({arpeggio, marked}),
              (std::map<QString, std::map<QDate, int>>{
                  {QStringLiteral("Major \u00b7 CAGED 1"), {{QDate(2026, 3, 5), 90}}},
                  {QStringLiteral("Major \u00b7 CAGED 1 \u00b7 ii7 arpeggio"), {{QDate(2026, 3, 5), 70}}}}));
}
