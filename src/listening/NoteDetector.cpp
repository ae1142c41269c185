#include "listening/NoteDetector.h"

#include <algorithm>
#include <cmath>

CNoteDetector::CNoteDetector(int nSampleRate, double nMinGapMs) : m_nRate(nSampleRate), m_nMinGapMs(nMinGapMs)
{
    if (const ListenModuleEntries* pModule = ListenModule())
        m_p.reset(pModule->createOnsetPitch(nSampleRate, kWindow, kHop, nMinGapMs));
}

CNoteDetector::~CNoteDetector() = default;

int CNoteDetector::OnsetDelay() const
{
    return m_p ? m_p->OnsetDelay() : 0;
}

void CNoteDetector::Feed(std::span<const float> samples)
{
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    std::size_t nUsed = 0;
    while (m_pending.size() - nUsed >= std::size_t(kHop)) {
        const float* pHop = m_pending.data() + nUsed;
        m_kept.insert(m_kept.end(), pHop, pHop + kHop);
        nUsed += kHop;
        m_nSeen += kHop;
        if (!m_p)
            continue;
        float fMidi = 0.f;
        float fConfidence = 0.f;
        std::int64_t nAt = -1;
        m_p->Hop(pHop, &fMidi, &fConfidence, &nAt);
        m_pitches.push_back({m_nSeen, fMidi, fConfidence});
        NotePitchChange();
        // aubio takes the first loud hop for an onset, the start of a
        // room's noise as well as of a note: what it finds before it has
        // heard a whole window is no attack.
        if (nAt >= 0 && m_nSeen > kWindow)
            AddOnset(nAt, true);
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(nUsed));
}

// A new note slurred onto the last one may not raise the level enough for
// an onset: the pitch moving to a new steady note marks it too. yin sees
// the new note once it fills half its window, so the note began about half
// a window before the first hop that shows it.
void CNoteDetector::NotePitchChange()
{
    const std::size_t n = m_pitches.size();
    if (n < 4)
        return;
    auto steady = [&](std::size_t i) { return m_pitches[i].fMidi > 0.f && m_pitches[i].fConfidence > 0.8f; };
    const PitchFrame& a = m_pitches[n - 2];
    const PitchFrame& b = m_pitches[n - 1];
    const PitchFrame& before = m_pitches[n - 3];
    const PitchFrame& before2 = m_pitches[n - 4];
    if (!steady(n - 1) || !steady(n - 2) || !steady(n - 3) || !steady(n - 4))
        return;
    if (std::abs(a.fMidi - b.fMidi) < 0.5f || std::abs(before.fMidi - before2.fMidi) >= 0.5f)
        return;
    (void)a;
    if (std::abs(a.fMidi - before.fMidi) >= 0.7f && std::abs(b.fMidi - a.fMidi) < 0.5f)
        AddOnset(a.nEnd - kWindow / 2 - kHop, false);
}

// Onsets in order; two closer than the shortest gap are one, and an
// onset of the level is placed better than one of the pitch.
void CNoteDetector::AddOnset(std::int64_t nAt, bool bLevel)
{
    const std::int64_t nGap = std::int64_t(m_nMinGapMs * m_nRate / 1000.0);
    for (std::size_t i = 0; i < m_onsets.size(); ++i)
        if (std::abs(m_onsets[i] - nAt) < nGap) {
            if (bLevel && !m_levelOnset[i]) {
                m_onsets[i] = nAt;
                m_levelOnset[i] = true;
            }
            return;
        }
    const auto at = std::upper_bound(m_onsets.begin(), m_onsets.end(), nAt);
    m_levelOnset.insert(m_levelOnset.begin() + (at - m_onsets.begin()), bLevel);
    m_onsets.insert(at, nAt);
}

std::vector<float> CNoteDetector::Samples(std::int64_t nFrom, std::int64_t nTo) const
{
    nFrom = std::max(nFrom, m_nKeptFrom);
    nTo = std::min(nTo, m_nKeptFrom + std::int64_t(m_kept.size()));
    if (nTo <= nFrom)
        return {};
    return {m_kept.begin() + (nFrom - m_nKeptFrom), m_kept.begin() + (nTo - m_nKeptFrom)};
}

void CNoteDetector::Forget(double nSeconds)
{
    const std::int64_t nKeep = std::int64_t(nSeconds * m_nRate);
    if (std::int64_t(m_kept.size()) <= nKeep)
        return;
    const std::int64_t nDrop = std::int64_t(m_kept.size()) - nKeep;
    m_kept.erase(m_kept.begin(), m_kept.begin() + nDrop);
    m_nKeptFrom += nDrop;
    std::erase_if(m_pitches, [&](const PitchFrame& f) { return f.nEnd < m_nKeptFrom; });
    while (!m_onsets.empty() && m_onsets.front() < m_nKeptFrom) {
        m_onsets.erase(m_onsets.begin());
        m_levelOnset.erase(m_levelOnset.begin());
    }
}
