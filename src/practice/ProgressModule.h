#pragma once
// The practice log's database (Qt SQL) and the Progress window's plots (Qt
// Charts, which brings Qt OpenGL) are not linked into the program: they live
// in a module of their own (modora-progress.so, a Qt plugin built from
// plugins/progress/), opened the first time the log is opened or the
// Progress window shown, never at start-up. The module is looked for in the
// same places next to the program's own executable as the synthesiser's
// (late_module::ModulePaths).
#include <QDate>
#include <QObject>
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

// What the module provides: the program holds it through this interface
// only, whether the module was opened as a plugin or linked in.
class IProgressModule {
public:
    virtual ~IProgressModule() = default;
    // A new store of the log, not yet open; null if none can be made.
    virtual IPracticeLogStore* CreateLogStore() = 0;
    // The plots, as children of pWindow; null if none can be made.
    virtual IProgressCharts* CreateCharts(QWidget* pWindow) = 0;
};
#define MODORA_PROGRESS_MODULE_IID "io.github.quellmark.Modora.IProgressModule/1"
Q_DECLARE_INTERFACE(IProgressModule, MODORA_PROGRESS_MODULE_IID)

// The places the module is looked for, most likely first.
QStringList ProgressModulePaths(const QString& strProgramDir);

// Opens the first of the modules that exists; null with the reason, in one
// line, in *pWhy if there is none or it cannot be used.
IProgressModule* OpenProgressModule(const QStringList& modulePaths, QString* pWhy);

// The module, opened beside the program the first time it is asked for;
// null with the reason in *pWhy when there is none.
IProgressModule* ProgressModule(QString* pWhy = nullptr);

// Programs that link the module's code themselves (the tests and the
// benchmarks) hand it over instead; it must outlive its use.
void UseLinkedProgressModule(IProgressModule* pModule);
