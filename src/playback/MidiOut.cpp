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
