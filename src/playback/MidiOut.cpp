#include "playback/MidiOut.h"

namespace {
MidiOutFactory& Factory()
{
    static MidiOutFactory factory;
    return factory;
}
}  // namespace

void SetMidiOutFactory(MidiOutFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<IMidiOut> OpenDefaultMidiOut()
{
    return Factory() ? Factory()() : nullptr;
}
