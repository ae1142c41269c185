/*
 * Gives the program its single listening module, opened on demand or handed over already linked.
 * Both ways go through one kept holder, so callers of ListenModule() need not know which was used.
 */
#include "listening/ListenModule.h"

#include "platform/LateModule.h"

namespace {
const char* const kModuleName = "modora-listen.so";

// A local static is built on the first call, so nothing happens at program start.
late_module::CKept<IListenModule>& TheModule()
{
    static late_module::CKept<IListenModule> kept;
    return kept;
}
}  // namespace

QStringList ListenModulePaths(const QString& strProgramDir)
{
    return late_module::ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

IListenModule* OpenListenModule(const QStringList& modulePaths, QString* pWhy)
{
    return late_module::Open<IListenModule>(
        modulePaths, kModuleName, pWhy,
        QCoreApplication::translate("ListenModule", "Cannot use the listening module %1 (%2)."),
        QCoreApplication::translate("ListenModule", "The listening module is not installed (no %1)."));
}

IListenModule* ListenModule(QString* pWhy)
{
    return TheModule().Get(OpenListenModule, ListenModulePaths, pWhy);
}

void UseLinkedListenModule(IListenModule* pModule)
{
    TheModule().UseLinked(pModule);
}
