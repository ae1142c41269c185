// The module's code linked into a test program or a benchmark: its entries
// without opening the module.
#include "practice/ProgressParts.h"

namespace {
IPracticeLogStore* CreateLogStore()
{
    return ProgressPartCreateLogStore();
}

IProgressCharts* CreateCharts(QWidget* pWindow)
{
    return ProgressPartCreateCharts(pWindow);
}
}  // namespace

ProgressModuleEntries LinkedProgressModuleEntries()
{
    return {CreateLogStore, CreateCharts};
}
