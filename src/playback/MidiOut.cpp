/*
 * Holds one default factory for the whole program and lets each owner open its output on demand,
 * from its own factory if it has one.
 */
#include "playback/MidiOut.h"
#include "playback/MidiMessage.h"

namespace {
constexpr std::uint32_t kMidiNotes = 128;

MidiOutFactory& Factory()
{
    // Built on the first call, so it is ready even if used during static initialisation.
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
    // Calling an empty std::function would throw.
    return Factory() ? Factory()() : nullptr;
}

IMidiOut* CMidiOutOwner::Get()
{
    if (!m_pOut)
        m_pOut = m_factory ? m_factory() : OpenDefaultMidiOut();
    return m_pOut.get();
}

void CMidiOutOwner::Retry()
{
    if (m_pOut)
        m_pOut->Retry();
}

void CMidiOutOwner::SetInstrument(int nProgram)
{
    if (IMidiOut* pOut = Get())
        pOut->ShortMsg(MidiProgramChange(0, nProgram));
}

void CMidiOutOwner::AllNotesOff()
{
    IMidiOut* pOut = Get();
    if (!pOut)
        return;
    for (std::uint32_t note = 0; note < kMidiNotes; ++note)
        pOut->ShortMsg(MidiNoteOff(0, int(note)));
}
