#include "listening/ListenModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>
#include <optional>

#include "playback/SynthModule.h"

namespace {
const char* const kModuleName = "modora-listen.so";

struct Loaded {
    std::mutex mutex;
    std::optional<ListenModuleEntries> entries;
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

QStringList ListenModulePaths(const QString& strProgramDir)
{
    return ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

bool OpenListenModule(const QStringList& modulePaths, ListenModuleEntries& entries, QString* pWhy)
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
        ListenModuleEntries found;
        if (!Resolve(module, MODORA_LISTEN_ONSET_PITCH, found.createOnsetPitch) ||
            !Resolve(module, MODORA_LISTEN_CAPTURE, found.createCapture) ||
            !Resolve(module, MODORA_LISTEN_CAPTURE_DEVICES, found.captureDevices) ||
            !Resolve(module, MODORA_LISTEN_MIDI_PORT, found.createMidiPort))
            return fail(QCoreApplication::translate("ListenModule", "Cannot use the listening module %1 (%2).")
                            .arg(strPath, module.errorString()));
        entries = found;
        return true;
    }
    return fail(QCoreApplication::translate("ListenModule", "The listening module is not installed (no %1).")
                    .arg(modulePaths.isEmpty() ? QString::fromLatin1(kModuleName) : modulePaths.first()));
}

const ListenModuleEntries* ListenModule(QString* pWhy)
{
    Loaded& loaded = TheModule();
    std::lock_guard lock(loaded.mutex);
    if (!loaded.bTried) {
        loaded.bTried = true;
        ListenModuleEntries entries;
        if (OpenListenModule(ListenModulePaths(QCoreApplication::applicationDirPath()), entries, &loaded.strWhy))
            loaded.entries = entries;
    }
    if (!loaded.entries && pWhy)
        *pWhy = loaded.strWhy;
    return loaded.entries ? &*loaded.entries : nullptr;
}

void UseLinkedListenModule(const ListenModuleEntries& entries)
{
    Loaded& loaded = TheModule();
    std::lock_guard lock(loaded.mutex);
    loaded.bTried = true;
    loaded.entries = entries;
}
