/*
 * Holds the listening module's entries for the whole process. The first request for them goes
 * through the fixed paths to a library and its four symbols, and programs that link the code put
 * their own table in the same store.
 */
#include "listening/ListenModule.h"

#include "playback/LateModule.h"
#include "playback/SynthModule.h"

namespace {
const char* const kModuleName = "modora-listen.so";

late_module::CKept<ListenModuleEntries>& TheModule()
{
    // Being local to the function, the store is built on the first call, so code running during
    // static initialisation can use it too.
    static late_module::CKept<ListenModuleEntries> kept;
    return kept;
}
}  // namespace

QStringList ListenModulePaths(const QString& strProgramDir)
{
    return ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

bool OpenListenModule(const QStringList& modulePaths, ListenModuleEntries& entries, QString* pWhy)
{
    return late_module::Open(
        modulePaths, kModuleName, entries, pWhy,
        [](QLibrary& module, ListenModuleEntries& found) {
            using late_module::Resolve;
            // The chain stops at the first symbol that does not resolve, so one absent entry makes
            // the whole module count as unusable.
            return Resolve(module, MODORA_LISTEN_ONSET_PITCH, found.createOnsetPitch) &&
                   Resolve(module, MODORA_LISTEN_CAPTURE, found.createCapture) &&
                   Resolve(module, MODORA_LISTEN_CAPTURE_DEVICES, found.captureDevices) &&
                   Resolve(module, MODORA_LISTEN_MIDI_PORT, found.createMidiPort);
        },
        QCoreApplication::translate("ListenModule", "Cannot use the listening module %1 (%2)."),
        QCoreApplication::translate("ListenModule", "The listening module is not installed (no %1)."));
}

const ListenModuleEntries* ListenModule(QString* pWhy)
{
    return TheModule().Get(OpenListenModule, ListenModulePaths, pWhy);
}

void UseLinkedListenModule(const ListenModuleEntries& entries)
{
    TheModule().UseLinked(entries);
}
