#pragma once
// The practice log's database (Qt SQL) and the Progress window's plots (Qt
// Charts, which brings Qt OpenGL) are not linked into the program: they live
// in a module of their own (modora-progress.so, built from the
// ProgressPart*.cpp files), opened the first time the log is opened or the
// Progress window shown, never at start-up. The module is looked for in the
// same places next to the program's own executable as the synthesiser's
// (ModulePaths).
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "practice/PracticeLog.h"
#include "practice/Progress.h"

class QChartView;
class QGridLayout;
class QWidget;

// What the Progress window plots, worked out from the log by the program.
struct ProgressPlots {
    std::map<QString, std::map<QDate, int>> tempos;  // HighestCleanTempos
    std::map<QDate, double> minutes;                 // MinutesPerDay
    std::vector<Unpractised> idle;                   // LongestUnpractised, the longest first
};

// The three plots of the Progress window, children of the window they were
// made for.
class IProgressCharts {
public:
    virtual ~IProgressCharts() = default;
    virtual QChartView* Tempo() const = 0;
    virtual QChartView* Minutes() const = 0;
    virtual QChartView* Idle() const = 0;
    // Puts the plots in the top two rows of the window's grid.
    virtual void AddTo(QGridLayout* pGrid) const = 0;
    virtual void Show(const ProgressPlots& plots, const QDate& today) = 0;
};

// The functions the module exports; the types they are called through.
#define MODORA_PROGRESS_LOG_STORE "ModoraProgressCreateLogStore"
#define MODORA_PROGRESS_CHARTS "ModoraProgressCreateCharts"
extern "C" {
using ModoraProgressCreateLogStoreFn = IPracticeLogStore* (*)();
using ModoraProgressCreateChartsFn = IProgressCharts* (*)(QWidget* pWindow);
}

struct ProgressModuleEntries {
    ModoraProgressCreateLogStoreFn createLogStore = nullptr;
    ModoraProgressCreateChartsFn createCharts = nullptr;
};

// The places the module is looked for, most likely first.
QStringList ProgressModulePaths(const QString& strProgramDir);

// Opens the first of the modules that exists and finds its entries; false
// with the reason, in one line, in *pWhy if there is none or it cannot be used.
bool OpenProgressModule(const QStringList& modulePaths, ProgressModuleEntries& entries, QString* pWhy);

// The module's entries, the module opened beside the program the first time
// they are asked for; null with the reason in *pWhy when there is none.
const ProgressModuleEntries* ProgressModule(QString* pWhy = nullptr);

// Programs that link the module's code themselves (the tests and the
// benchmarks) hand its entries over instead.
void UseLinkedProgressModule(const ProgressModuleEntries& entries);
