// The one main of all benchmarks: fonts need a GUI application and the
// form's benchmarks need widgets; no display is needed.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "listening/ListenParts.h"
#include "practice/ProgressParts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The listening and progress modules' code is linked in.
    UseLinkedListenModule(LinkedListenModule());
    UseLinkedProgressModule(LinkedProgressModule());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
