// The progress module's plugin (modora-progress.so), which the program
// opens on first use through QPluginLoader: everything else in the module
// stays hidden.
#include <QObject>

#include "practice/ProgressParts.h"

class CProgressPlugin : public QObject, public CProgressParts {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MODORA_PROGRESS_MODULE_IID)
    Q_INTERFACES(IProgressModule)
};

#include "ProgressPartEntry.moc"
