#include "ui/ProgressWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>

#include "practice/Progress.h"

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

// Rounds up to a tidy axis end.
int AxisTop(double value, int nStep)
{
    return std::max(nStep, int((value + nStep - 1) / nStep) * nStep);
}
}  // namespace

CProgressWindow::CProgressWindow(QWidget* pParent) : QWidget(pParent, Qt::Window)
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Progress"));
    m_pTempo = NewChartView(QStringLiteral("tempoChart"),
                            tr("The highest tempo of each pattern played clean, day by day. With the listening "
                               "check a pass is clean when every note was heard right; without it, every pass "
                               "played to its end counts."),
                            this);
    m_pMinutes = NewChartView(QStringLiteral("minutesChart"),
                              tr("Minutes practised per day, from Play to Stop."), this);
    m_pIdle = NewChartView(QStringLiteral("idleChart"),
                           tr("The patterns practised longest ago, with the days since their last practice."), this);
    m_pEmpty = new QLabel(tr("No practice has been logged yet: press Play to start."), this);
    m_pEmpty->setObjectName(QStringLiteral("emptyLog"));
    m_pExport = new QPushButton(tr("Export CSV\u2026"), this);
    m_pExport->setObjectName(QStringLiteral("exportCsv"));
    m_pExport->setWhatsThis(tr("Writes the whole practice log as a CSV file, one line per pass and per quiz "
                               "answer, for a spreadsheet."));
    connect(m_pExport, &QPushButton::clicked, this, &CProgressWindow::exportCsvRequested);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pTempo, 0, 0, 1, 2);
    grid->addWidget(m_pMinutes, 1, 0);
    grid->addWidget(m_pIdle, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pEmpty);
    bottom->addStretch(1);
    bottom->addWidget(m_pExport);
    grid->addLayout(bottom, 2, 0, 1, 2);
    resize(960, 680);
}

void CProgressWindow::ShowRuns(const std::vector<RunRecord>& runs, const QDate& today)
{
    m_pEmpty->setVisible(runs.empty());

    // Tempo per pattern over the days.
    auto* tempo = new QChart;
    tempo->setTitle(tr("Highest clean tempo (bpm)"));
    tempo->setAnimationOptions(QChart::NoAnimation);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("MMM d"));
    auto* bpm = new QValueAxis;
    bpm->setLabelFormat(QStringLiteral("%d"));
    tempo->addAxis(days, Qt::AlignBottom);
    tempo->addAxis(bpm, Qt::AlignLeft);
    QDate first = today, last = today;
    int nTop = 0;
    for (const auto& [pattern, byDay] : HighestCleanTempos(runs)) {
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
    days->setRange(QDateTime(first.addDays(-1), QTime(12, 0)), QDateTime(last.addDays(1), QTime(12, 0)));
    bpm->setRange(0, AxisTop(nTop, 20));
    bpm->applyNiceNumbers();
    QChart* old = m_pTempo->chart();
    m_pTempo->setChart(tempo);
    delete old;

    // Minutes per day, the days that have any.
    auto* minutesChart = new QChart;
    minutesChart->setTitle(tr("Minutes practised per day"));
    minutesChart->setAnimationOptions(QChart::NoAnimation);
    minutesChart->legend()->hide();
    auto* set = new QBarSet(tr("Minutes"));
    QStringList dayNames;
    double maxMinutes = 0;
    const std::map<QDate, double> perDay = MinutesPerDay(runs);
    // Many days leave room for the day of the month alone; the axis says
    // which days they are.
    const bool bShort = perDay.size() > 6;
    for (const auto& [day, minutes] : perDay) {
        *set << minutes;
        dayNames << QLocale().toString(day, bShort ? QStringLiteral("d") : QStringLiteral("MMM d"));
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
    idle->setTitle(tr("Days since last practised"));
    idle->setAnimationOptions(QChart::NoAnimation);
    idle->legend()->hide();
    auto* idleSet = new QBarSet(tr("Days"));
    QStringList patterns;
    std::vector<Unpractised> list = LongestUnpractised(runs, today, kIdlePatterns);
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
