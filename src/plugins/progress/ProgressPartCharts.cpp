// The Progress window's three plots, with Qt Charts: in the progress module
// (modora-progress.so), so that the program starts without Qt Charts and
// the Qt OpenGL it brings. Their texts are the window's own.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QCoreApplication>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "practice/ProgressParts.h"

namespace {
QChartView* NewChartView(const QString& name, const QString& whatsThis, QWidget* pParent)
{
    auto* view = new QChartView(new QChart, pParent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(420, 260);
    view->setWhatsThis(whatsThis);
    view->chart()->setAnimationOptions(QChart::NoAnimation);
    return view;
}

// A day's point on a time axis: its noon, so that the day's label sits under it.
qreal DayX(const QDate& day)
{
    return qreal(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
}

// The time axis from one day's noon to another's, its ticks a whole number
// of days apart: each label names a day of its own (ticks half a day apart
// would name each day twice). The end moves on to the next whole step.
void SetDayRange(QDateTimeAxis* pAxis, const QDate& from, const QDate& to)
{
    constexpr int kMostTicks = 8;
    const int nDays = std::max(1, int(from.daysTo(to)));
    const int nStep = (nDays + kMostTicks - 2) / (kMostTicks - 1);
    const int nSteps = (nDays + nStep - 1) / nStep;
    pAxis->setTickCount(nSteps + 1);
    pAxis->setRange(QDateTime(from, QTime(12, 0)), QDateTime(from.addDays(qint64(nSteps) * nStep), QTime(12, 0)));
}

// The format of the bars' days. The axis takes each name once, so a name
// must not come back: the day of the month alone (short, for many bars)
// only within one month, the month and day within one year.
QString DayFormat(const QDate& first, const QDate& last, bool bMany)
{
    if (first.year() != last.year())
        return QStringLiteral("MMM d, yyyy");
    return bMany && first.month() == last.month() ? QStringLiteral("d") : QStringLiteral("MMM d");
}

// Rounds up to a tidy axis end.
int AxisTop(double value, int nStep)
{
    return std::max(nStep, int((value + nStep - 1) / nStep) * nStep);
}

class CProgressCharts final : public IProgressCharts {
public:
    explicit CProgressCharts(QWidget* pWindow);
    QChartView* Tempo() const override { return m_pTempo; }
    QChartView* Minutes() const override { return m_pMinutes; }
    QChartView* Idle() const override { return m_pIdle; }
    void AddTo(QGridLayout* pGrid) const override
    {
        pGrid->addWidget(m_pTempo, 0, 0, 1, 2);
        pGrid->addWidget(m_pMinutes, 1, 0);
        pGrid->addWidget(m_pIdle, 1, 1);
    }
    void Show(const ProgressPlots& plots, const QDate& today) override;

private:
    QChartView* m_pTempo;
    QChartView* m_pMinutes;
    QChartView* m_pIdle;
};
}  // namespace

CProgressCharts::CProgressCharts(QWidget* pWindow)
{
    m_pTempo = NewChartView(
        QStringLiteral("tempoChart"),
        QCoreApplication::translate("CProgressWindow",
                                    "The highest tempo of each pattern played clean, day by day. With the listening "
                                    "check a pass is clean when every note was heard right; without it, every pass "
                                    "played to its end counts."),
        pWindow);
    m_pMinutes = NewChartView(
        QStringLiteral("minutesChart"),
        QCoreApplication::translate("CProgressWindow", "Minutes practised per day, from Play to Stop."), pWindow);
    m_pIdle = NewChartView(
        QStringLiteral("idleChart"),
        QCoreApplication::translate("CProgressWindow",
                                    "The patterns practised longest ago, with the days since their last practice."),
        pWindow);
}

void CProgressCharts::Show(const ProgressPlots& plots, const QDate& today)
{
    // Tempo per pattern over the days.
    auto* tempo = new QChart;
    tempo->setTitle(QCoreApplication::translate("CProgressWindow", "Highest clean tempo (bpm)"));
    tempo->setAnimationOptions(QChart::NoAnimation);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("MMM d"));
    auto* bpm = new QValueAxis;
    bpm->setLabelFormat(QStringLiteral("%d"));
    tempo->addAxis(days, Qt::AlignBottom);
    tempo->addAxis(bpm, Qt::AlignLeft);
    QDate first = today, last = today;
    int nTop = 0;
    for (const auto& [pattern, byDay] : plots.tempos) {
        auto* series = new QLineSeries;
        series->setName(pattern);
        series->setPointsVisible(true);
        for (const auto& [day, nBpm] : byDay) {
            series->append(DayX(day), nBpm);
            first = std::min(first, day);
            last = std::max(last, day);
            nTop = std::max(nTop, nBpm);
        }
        tempo->addSeries(series);
        series->attachAxis(days);
        series->attachAxis(bpm);
    }
    SetDayRange(days, first.addDays(-1), last.addDays(1));
    bpm->setRange(0, AxisTop(nTop, 20));
    bpm->applyNiceNumbers();
    QChart* old = m_pTempo->chart();
    m_pTempo->setChart(tempo);
    delete old;

    // Minutes per day, the days that have any.
    auto* minutesChart = new QChart;
    minutesChart->setTitle(QCoreApplication::translate("CProgressWindow", "Minutes practised per day"));
    minutesChart->setAnimationOptions(QChart::NoAnimation);
    minutesChart->legend()->hide();
    auto* set = new QBarSet(QCoreApplication::translate("CProgressWindow", "Minutes"));
    QStringList dayNames;
    double maxMinutes = 0;
    const std::map<QDate, double>& perDay = plots.minutes;
    // Many days leave room for the day of the month alone; the axis says
    // which days they are.
    const bool bShort = perDay.size() > 6;
    const QString format = perDay.empty() ? QString()
                                          : DayFormat(perDay.begin()->first, perDay.rbegin()->first, bShort);
    for (const auto& [day, minutes] : perDay) {
        *set << minutes;
        dayNames << QLocale().toString(day, format);
        maxMinutes = std::max(maxMinutes, minutes);
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    minutesChart->addSeries(bars);
    auto* dayAxis = new QBarCategoryAxis;
    dayAxis->append(dayNames);
    auto* minuteAxis = new QValueAxis;
    minuteAxis->setLabelFormat(QStringLiteral("%d"));
    minuteAxis->setRange(0, AxisTop(maxMinutes, 10));
    minuteAxis->applyNiceNumbers();
    if (bShort)
        dayAxis->setTitleText(QStringLiteral("%1 \u2013 %2")
                                  .arg(QLocale().toString(perDay.begin()->first, QStringLiteral("MMM d")),
                                       QLocale().toString(perDay.rbegin()->first, QStringLiteral("MMM d"))));
    minutesChart->addAxis(dayAxis, Qt::AlignBottom);
    minutesChart->addAxis(minuteAxis, Qt::AlignLeft);
    bars->attachAxis(dayAxis);
    bars->attachAxis(minuteAxis);
    old = m_pMinutes->chart();
    m_pMinutes->setChart(minutesChart);
    delete old;

    // The patterns left longest, the longest at the top.
    auto* idle = new QChart;
    idle->setTitle(QCoreApplication::translate("CProgressWindow", "Days since last practised"));
    idle->setAnimationOptions(QChart::NoAnimation);
    idle->legend()->hide();
    auto* idleSet = new QBarSet(QCoreApplication::translate("CProgressWindow", "Days"));
    QStringList patterns;
    std::vector<Unpractised> list = plots.idle;
    std::reverse(list.begin(), list.end());
    int nMaxDays = 0;
    for (const Unpractised& u : list) {
        *idleSet << u.nDays;
        patterns << u.pattern;
        nMaxDays = std::max(nMaxDays, u.nDays);
    }
    auto* idleBars = new QHorizontalBarSeries;
    idleBars->append(idleSet);
    idle->addSeries(idleBars);
    auto* patternAxis = new QBarCategoryAxis;
    patternAxis->append(patterns);
    auto* dayCount = new QValueAxis;
    dayCount->setLabelFormat(QStringLiteral("%d"));
    dayCount->setRange(0, AxisTop(nMaxDays, 5));
    dayCount->applyNiceNumbers();
    idle->addAxis(patternAxis, Qt::AlignLeft);
    idle->addAxis(dayCount, Qt::AlignBottom);
    idleBars->attachAxis(patternAxis);
    idleBars->attachAxis(dayCount);
    old = m_pIdle->chart();
    m_pIdle->setChart(idle);
    delete old;
}

IProgressCharts* ProgressPartCreateCharts(QWidget* pWindow)
{
    return new CProgressCharts(pWindow);
}
