// Stamped words and calls on FluidSynth's sequencer, which the synthesiser's
// sample clock drives, so that they sound where they are due in the rendered
// audio, however the audio device paces the rendering.
#include <cmath>

#include "playback/FluidSynthParts.h"
#include "playback/MidiMessage.h"

namespace {
// The short word as a sequencer event; false for a word that is never sent.
bool MakeEvent(fluid_event_t* pEvent, std::uint32_t word)
{
    const int nStatus = MidiStatus(word);
    const short nData1 = short(MidiData1(word));
    const short nData2 = short(MidiData2(word));
    const int nChannel = nStatus & 0x0F;
    switch (MidiKind(word)) {
    case kMidiNoteOff:
        fluid_event_noteoff(pEvent, nChannel, nData1);
        return true;
    case kMidiNoteOn:
        if (nData2 == 0)
            fluid_event_noteoff(pEvent, nChannel, nData1);
        else
            fluid_event_noteon(pEvent, nChannel, nData1, nData2);
        return true;
    case kMidiControlChange:
        fluid_event_control_change(pEvent, nChannel, nData1, nData2);
        return true;
    case kMidiProgramChange:
        fluid_event_program_change(pEvent, nChannel, nData1);
        return true;
    default:
        return false;
    }
}
}  // namespace

void CFluidScheduler::Attach(SynthHandles& h)
{
    h.pSequencer.reset(new_fluid_sequencer2(0));
    m_pEvent.reset(new_fluid_event());
    if (!h.pSequencer || !m_pEvent) {
        h.pSequencer.reset();
        return;
    }
    fluid_sequencer_t* pSeq = h.pSequencer.get();
    m_nSynthDest = fluid_sequencer_register_fluidsynth(pSeq, h.pSynth.get());
    m_nCallDest = fluid_sequencer_register_client(pSeq, "modora", &OnSequencerEvent, this);
    if (m_nSynthDest == FLUID_FAILED || m_nCallDest == FLUID_FAILED) {
        h.pSequencer.reset();
        return;
    }
    // A note-on that the sequencer plays at the start of one block
    // sounds from the start of the next: words are stamped that much
    // early, in whole milliseconds of the sequencer's clock.
    double dRate = 44100;
    fluid_settings_getnum(h.pSettings.get(), "synth.sample-rate", &dRate);
    m_nEarlyMs = int(std::ceil(kSynthBlockFrames * 1000.0 / dRate));
}

unsigned int CFluidScheduler::TickFor(std::uint64_t ftDue) const
{
    const std::uint64_t nMs = (ftDue + 5000) / 10000;
    return unsigned(nMs > std::uint64_t(m_nEarlyMs) ? nMs - m_nEarlyMs : 0);
}

std::uint64_t CFluidScheduler::Now(fluid_sequencer_t* pSeq)
{
    return std::uint64_t(fluid_sequencer_get_tick(pSeq)) * 10000;
}

void CFluidScheduler::SendAt(fluid_sequencer_t* pSeq, std::uint32_t word, std::uint64_t ftDue)
{
    if (!MakeEvent(m_pEvent.get(), word))
        return;
    fluid_event_set_source(m_pEvent.get(), -1);
    fluid_event_set_dest(m_pEvent.get(), m_nSynthDest);
    fluid_sequencer_send_at(pSeq, m_pEvent.get(), TickFor(ftDue), 1);
}

void CFluidScheduler::CallAt(fluid_sequencer_t* pSeq, std::uint64_t ftDue, std::function<void()> fn)
{
    const std::uintptr_t nCall = ++m_nLastCall;
    {
        std::lock_guard callLock(m_callMutex);
        m_calls.emplace(nCall, std::move(fn));
    }
    fluid_event_timer(m_pEvent.get(), reinterpret_cast<void*>(nCall));
    fluid_event_set_source(m_pEvent.get(), -1);
    fluid_event_set_dest(m_pEvent.get(), m_nCallDest);
    fluid_sequencer_send_at(pSeq, m_pEvent.get(), TickFor(ftDue) + unsigned(m_nCallDelayMs), 1);
}

void CFluidScheduler::Cancel(fluid_sequencer_t* pSeq)
{
    if (pSeq) {
        // The sequencer plays under its own lock: once these return, nothing
        // that was stamped is played or called any more.
        fluid_sequencer_remove_events(pSeq, -1, m_nSynthDest, -1);
        fluid_sequencer_remove_events(pSeq, -1, m_nCallDest, -1);
    }
    std::lock_guard callLock(m_callMutex);
    m_calls.clear();
}

void CFluidScheduler::OnSequencerEvent(unsigned int, fluid_event_t* pEvt, fluid_sequencer_t*, void* pData)
{
    if (fluid_event_get_type(pEvt) != FLUID_SEQ_TIMER)
        return;
    auto* pScheduler = static_cast<CFluidScheduler*>(pData);
    const auto nCall = reinterpret_cast<std::uintptr_t>(fluid_event_get_data(pEvt));
    std::function<void()> fn;
    {
        std::lock_guard lock(pScheduler->m_callMutex);
        const auto it = pScheduler->m_calls.find(nCall);
        if (it == pScheduler->m_calls.end())
            return;
        fn = std::move(it->second);
        pScheduler->m_calls.erase(it);
    }
    fn();
}
