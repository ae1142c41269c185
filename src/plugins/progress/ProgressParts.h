#pragma once
// The code of the progress module (modora-progress.so): the practice log's
// SQLite database and the Progress window's plots behind the interfaces of
// ProgressModule.h. The module's plugin is this, made a QObject; test
// programs and benchmarks that link the code hand LinkedProgressModule() to
// UseLinkedProgressModule().
#include "practice/ProgressModule.h"

class CProgressParts : public IProgressModule {
public:
    IPracticeLogStore* CreateLogStore() override;
    IProgressCharts* CreateCharts(QWidget* pWindow) override;
};

// The module's code as linked into this program, made once.
IProgressModule* LinkedProgressModule();

IPracticeLogStore* ProgressPartCreateLogStore();
IProgressCharts* ProgressPartCreateCharts(QWidget* pWindow);
