// The synthesiser module's plugin (modora-synth.so), which the program opens
// through QPluginLoader once its window is up: everything else in the module
// stays hidden.
#include <QObject>
#include <exception>

#include "playback/FluidSynthOut.h"
#include "playback/SynthModule.h"

class CSynthPlugin : public QObject, public ISynthModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MODORA_SYNTH_MODULE_IID)
    Q_INTERFACES(ISynthModule)

public:
    IMidiOut* CreateSynthOut(const MidiOutOptions& options) override
    {
        try {
            return new CFluidSynthOut(options);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
};

#include "SynthModuleEntry.moc"
