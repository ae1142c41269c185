/*
 * Finds the progress module and hands out its two entry functions. ProgressModule goes through one
 * kept object, which calls OpenProgressModule with the paths from ProgressModulePaths;
 * UseLinkedProgressModule gives that same object its entries directly.
 */
#include "practice/ProgressModule.h"

#include "playback/LateModule.h"
#include "playback/SynthModule.h"

namespace {
const char* const kModuleName = "modora-progress.so";

late_module::CKept<ProgressModuleEntries>& TheModule()
{
    // Made at the first call, so it does not depend on the order in which other files' statics are
    // initialised.
    static late_module::CKept<ProgressModuleEntries> kept;
    return kept;
}
}  // namespace

QStringList ProgressModulePaths(const QString& strProgramDir)
{
    return ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

bool OpenProgressModule(const QStringList& modulePaths, ProgressModuleEntries& entries, QString* pWhy)
{
    return late_module::Open(
        modulePaths, kModuleName, entries, pWhy,
        [](QLibrary& module, ProgressModuleEntries& found) {
            using late_module::Resolve;
            // Both entries must resolve: a module with the log store but no charts is refused as a
            // whole.
            return Resolve(module, MODORA_PROGRESS_LOG_STORE, found.createLogStore) &&
                   Resolve(module, MODORA_PROGRESS_CHARTS, found.createCharts);
        },
        QCoreApplication::translate("ProgressModule", "Cannot use the progress module %1 (%2)."),
        QCoreApplication::translate("ProgressModule", "The progress module is not installed (no %1)."));
}

const ProgressModuleEntries* ProgressModule(QString* pWhy)
{
    return TheModule().Get(OpenProgressModule, ProgressModulePaths, pWhy);
}

void UseLinkedProgressModule(const ProgressModuleEntries& entries)
{
    TheModule().UseLinked(entries);
}
