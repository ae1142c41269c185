/*
 * Opens the progress module at run time through the late_module helpers and keeps it in one
 * holder, which ProgressModule() and UseLinkedProgressModule() share.
 */
#include "practice/ProgressModule.h"

#include "platform/LateModule.h"

namespace {
const char* const kModuleName = "modora-progress.so";

// The function-local static is built on the first call, so the holder does not depend on the order
// in which other globals are set up.
late_module::CKept<IProgressModule>& TheModule()
{
    static late_module::CKept<IProgressModule> kept;
    return kept;
}
}  // namespace

QStringList ProgressModulePaths(const QString& strProgramDir)
{
    return late_module::ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

IProgressModule* OpenProgressModule(const QStringList& modulePaths, QString* pWhy)
{
    return late_module::Open<IProgressModule>(
        modulePaths, kModuleName, pWhy,
        QCoreApplication::translate("ProgressModule", "Cannot use the progress module %1 (%2)."),
        QCoreApplication::translate("ProgressModule", "The progress module is not installed (no %1)."));
}

IProgressModule* ProgressModule(QString* pWhy)
{
    return TheModule().Get(OpenProgressModule, ProgressModulePaths, pWhy);
}

void UseLinkedProgressModule(IProgressModule* pModule)
{
    TheModule().UseLinked(pModule);
}
