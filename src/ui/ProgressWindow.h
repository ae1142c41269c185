#pragma once
// The Progress window (View > Progress...): from the practice log, the
// highest clean tempo of each pattern day by day, the minutes practised per
// day and the patterns left longest without practice, each as a plot; and
// the log written out as CSV.
#include <QDate>
#include <QWidget>
#include <vector>

#include "practice/PracticeLog.h"

class QChartView;
class QLabel;
class QPushButton;

class CProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit CProgressWindow(QWidget* pParent = nullptr);

    // Draws the plots anew from the log's runs, as of the day given.
    void ShowRuns(const std::vector<RunRecord>& runs, const QDate& today);

    QChartView* TempoChart() const { return m_pTempo; }
    QChartView* MinutesChart() const { return m_pMinutes; }
    QChartView* IdleChart() const { return m_pIdle; }

    // The most patterns the plot of patterns left longest shows.
    static constexpr int kIdlePatterns = 8;

signals:
    // "Export CSV..." pressed.
    void exportCsvRequested();

private:
    QChartView* m_pTempo;
    QChartView* m_pMinutes;
    QChartView* m_pIdle;
    QLabel* m_pEmpty;
    QPushButton* m_pExport;
};
