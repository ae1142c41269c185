// The listening module's plugin (modora-listen.so), which the program opens
// on first use through QPluginLoader: everything else in the module stays
// hidden.
#include <QObject>

#include "listening/ListenParts.h"

class CListenPlugin : public QObject, public CListenParts {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MODORA_LISTEN_MODULE_IID)
    Q_INTERFACES(IListenModule)
};

#include "ListenPartEntry.moc"
