// The module's code behind its interface, for the plugin and for the
// programs that link it in (a test program, a benchmark).
#include <exception>

#include "practice/ProgressParts.h"

IPracticeLogStore* CProgressParts::CreateLogStore()
{
    try {
        return ProgressPartCreateLogStore();
    } catch (const std::exception&) {
        return nullptr;
    }
}

IProgressCharts* CProgressParts::CreateCharts(QWidget* pWindow)
{
    try {
        return pWindow ? ProgressPartCreateCharts(pWindow) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

IProgressModule* LinkedProgressModule()
{
    static CProgressParts linked;
    return &linked;
}
