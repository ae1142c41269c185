/*
 * Works out the search paths and the wrong-interface message used when opening a module, without
 * touching the disk.
 */
#include "platform/LateModule.h"

#include <QDir>

namespace late_module {
QStringList ModulePaths(const QString& strProgramDir, const QString& strModuleName)
{
    const QDir program(strProgramDir);
    // filePath returns an absolute name unchanged, so an absolute MODORA_LATE_MODULE_DIR bypasses
    // strProgramDir; cleanPath folds any ".." textually.
    return {QDir::cleanPath(program.filePath(QStringLiteral(MODORA_LATE_MODULE_DIR "/") + strModuleName)),
            program.filePath(strModuleName)};
}

QString NotThatModule(const char* pIid)
{
    return QCoreApplication::translate("LateModule", "it is not a module of the kind %1").arg(QString::fromLatin1(pIid));
}
}  // namespace late_module
