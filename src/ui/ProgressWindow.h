#pragma once
// The Progress window (View > Progress...): from the practice log, the
// highest clean tempo of each pattern day by day, the minutes practised per
// day and the patterns left longest without practice, each as a plot; and
// the log written out as CSV.
//
// The plots themselves come from the progress module, made when the window
// is; without the module the window says why in their place.
#include <QDate>
#include <QWidget>
#include <memory>
#include <vector>

#include "practice/PracticeLog.h"

class IProgressCharts;
class QChartView;
class QLabel;
class QPushButton;

class CProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit CProgressWindow(QWidget* pParent = nullptr);
    ~CProgressWindow() override;

    // Draws the plots anew from the log's runs, as of the day given.
    void ShowRuns(const std::vector<RunRecord>& runs, const QDate& today);
    // Says that the log is being read (off the window's thread), or why it
    // could not be.
    void ShowReading();
    void ShowNotRead(const QString& why);

    // Null without the progress module.
    QChartView* TempoChart() const;
    QChartView* MinutesChart() const;
    QChartView* IdleChart() const;

    // The most patterns the plot of patterns left longest shows.
    static constexpr int kIdlePatterns = 8;

signals:
    // "Export CSV..." pressed.
    void exportCsvRequested();

private:
    std::unique_ptr<IProgressCharts> m_pCharts;
    QLabel* m_pEmpty;
    QPushButton* m_pExport;
};
