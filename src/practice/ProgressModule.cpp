#include "practice/ProgressModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>
#include <optional>

#include "playback/SynthModule.h"

namespace {
const char* const kModuleName = "modora-progress.so";

struct Loaded {
    std::mutex mutex;
    std::optional<ProgressModuleEntries> entries;
    bool bTried = false;
    QString strWhy;
};

Loaded& TheModule()
{
    static Loaded loaded;
    return loaded;
}

template <typename Fn>
bool Resolve(QLibrary& module, const char* pName, Fn& fn)
{
    fn = reinterpret_cast<Fn>(module.resolve(pName));
    return fn != nullptr;
}
}  // namespace

QStringList ProgressModulePaths(const QString& strProgramDir)
{
    return ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

bool OpenProgressModule(const QStringList& modulePaths, ProgressModuleEntries& entries, QString* pWhy)
{
    auto fail = [pWhy](const QString& why) {
        if (pWhy)
            *pWhy = why;
        return false;
    };
    for (const QString& strPath : modulePaths) {
        if (!QFileInfo(strPath).isFile())
            continue;
        // Never unloaded: what it made may live until the program ends.
        QLibrary module(strPath);
        ProgressModuleEntries found;
        if (!Resolve(module, MODORA_PROGRESS_LOG_STORE, found.createLogStore) ||
            !Resolve(module, MODORA_PROGRESS_CHARTS, found.createCharts))
            return fail(QCoreApplication::translate("ProgressModule", "Cannot use the progress module %1 (%2).")
                            .arg(strPath, module.errorString()));
        entries = found;
        return true;
    }
    return fail(QCoreApplication::translate("ProgressModule", "The progress module is not installed (no %1).")
                    .arg(modulePaths.isEmpty() ? QString::fromLatin1(kModuleName) : modulePaths.first()));
}

const ProgressModuleEntries* ProgressModule(QString* pWhy)
{
    Loaded& loaded = TheModule();
    std::lock_guard lock(loaded.mutex);
    if (!loaded.bTried) {
        loaded.bTried = true;
        ProgressModuleEntries entries;
        if (OpenProgressModule(ProgressModulePaths(QCoreApplication::applicationDirPath()), entries, &loaded.strWhy))
            loaded.entries = entries;
    }
    if (!loaded.entries && pWhy)
        *pWhy = loaded.strWhy;
    return loaded.entries ? &*loaded.entries : nullptr;
}

void UseLinkedProgressModule(const ProgressModuleEntries& entries)
{
    Loaded& loaded = TheModule();
    std::lock_guard lock(loaded.mutex);
    loaded.bTried = true;
    loaded.entries = entries;
}
