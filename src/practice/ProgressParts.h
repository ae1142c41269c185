#pragma once
// The code of the progress module (modora-progress.so): the practice log's
// SQLite database and the Progress window's plots behind the interfaces of
// ProgressModule.h. Test programs and benchmarks that link it hand its
// entries to UseLinkedProgressModule().
#include "practice/ProgressModule.h"

// The module's entries as linked into this program.
ProgressModuleEntries LinkedProgressModuleEntries();

IPracticeLogStore* ProgressPartCreateLogStore();
IProgressCharts* ProgressPartCreateCharts(QWidget* pWindow);
