// The entry of the synthesiser module (modora-synth.so), which the program
// opens at run time: everything else in the module stays hidden.
#include <new>

#include "playback/FluidSynthOut.h"
#include "playback/SynthModule.h"

extern "C" __attribute__((visibility("default"))) IMidiOut* ModoraCreateSynthOut(const MidiOutOptions* pOptions)
{
    // The function's type is the one the program calls it through.
    static_assert(std::is_same_v<decltype(&ModoraCreateSynthOut), ModoraCreateSynthOutFn>);
    if (!pOptions)
        return nullptr;
    try {
        return new CFluidSynthOut(*pOptions);
    } catch (const std::exception&) {
        return nullptr;
    }
}
