// The entries of the progress module (modora-progress.so), which the
// program opens on first use: everything else in the module stays hidden.
#include <exception>
#include <type_traits>

#include "practice/ProgressParts.h"

#define MODORA_PROGRESS_EXPORT extern "C" __attribute__((visibility("default")))

MODORA_PROGRESS_EXPORT IPracticeLogStore* ModoraProgressCreateLogStore()
{
    static_assert(std::is_same_v<decltype(&ModoraProgressCreateLogStore), ModoraProgressCreateLogStoreFn>);
    try {
        return ProgressPartCreateLogStore();
    } catch (const std::exception&) {
        return nullptr;
    }
}

MODORA_PROGRESS_EXPORT IProgressCharts* ModoraProgressCreateCharts(QWidget* pWindow)
{
    static_assert(std::is_same_v<decltype(&ModoraProgressCreateCharts), ModoraProgressCreateChartsFn>);
    try {
        return pWindow ? ProgressPartCreateCharts(pWindow) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}
