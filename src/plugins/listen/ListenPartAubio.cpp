// aubio's part of the note detector: pitch by "yinfast", onsets by the
// energy function and by the high-frequency content.
#include <aubio/aubio.h>

#include <algorithm>

#include "listening/ListenParts.h"

namespace {
class CAubioOnsetPitch final : public IOnsetPitch {
public:
    CAubioOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs)
    {
        m_pPitch = new_aubio_pitch("yinfast", uint_t(nWindow), uint_t(nHop), uint_t(nRate));
        // Of aubio's onset functions the energy one keeps finding the attacks
        // of a guitar in room noise down to 10 dB under the playing, where the
        // spectral ones drown.
        m_pOnset = new_aubio_onset("energy", uint_t(nWindow / 2), uint_t(nHop), uint_t(nRate));
        // A distorted or compressed sound keeps its energy nearly flat from
        // note to note; its attacks still raise the high partials.
        m_pSpectral = new_aubio_onset("hfc", uint_t(nWindow / 2), uint_t(nHop), uint_t(nRate));
        m_pIn = new_fvec(uint_t(nHop));
        m_pPitchOut = new_fvec(1);
        m_pOnsetOut = new_fvec(1);
        aubio_pitch_set_unit(m_pPitch, "midi");
        aubio_pitch_set_tolerance(m_pPitch, 0.15f);
        aubio_pitch_set_silence(m_pPitch, -60.f);
        aubio_onset_set_minioi_ms(m_pOnset, smpl_t(nMinGapMs));
        aubio_onset_set_silence(m_pOnset, -60.f);
        aubio_onset_set_minioi_ms(m_pSpectral, smpl_t(nMinGapMs));
        aubio_onset_set_silence(m_pSpectral, -60.f);
    }
    ~CAubioOnsetPitch() override
    {
        del_aubio_pitch(m_pPitch);
        del_aubio_onset(m_pOnset);
        del_aubio_onset(m_pSpectral);
        for (fvec_t* v : {m_pIn, m_pPitchOut, m_pOnsetOut})
            del_fvec(v);
    }
    CAubioOnsetPitch(const CAubioOnsetPitch&) = delete;
    CAubioOnsetPitch& operator=(const CAubioOnsetPitch&) = delete;

    void Hop(const float* pHop, float* pfMidi, float* pfConfidence, std::int64_t* pnOnset) override
    {
        std::copy_n(pHop, m_pIn->length, m_pIn->data);
        aubio_pitch_do(m_pPitch, m_pIn, m_pPitchOut);
        *pfMidi = m_pPitchOut->data[0];
        *pfConfidence = aubio_pitch_get_confidence(m_pPitch);
        aubio_onset_do(m_pOnset, m_pIn, m_pOnsetOut);
        *pnOnset = m_pOnsetOut->data[0] > 0.f ? std::int64_t(aubio_onset_get_last(m_pOnset)) : -1;
        aubio_onset_do(m_pSpectral, m_pIn, m_pOnsetOut);
        m_nSpectral = m_pOnsetOut->data[0] > 0.f ? std::int64_t(aubio_onset_get_last(m_pSpectral)) : -1;
    }

    int OnsetDelay() const override { return int(aubio_onset_get_delay(m_pOnset)); }
    std::int64_t SpectralOnset() const override { return m_nSpectral; }
    void SetSilence(float fDb) override
    {
        aubio_pitch_set_silence(m_pPitch, fDb);
        aubio_onset_set_silence(m_pOnset, fDb);
        aubio_onset_set_silence(m_pSpectral, fDb);
    }

private:
    aubio_pitch_t* m_pPitch = nullptr;
    aubio_onset_t* m_pOnset = nullptr;
    aubio_onset_t* m_pSpectral = nullptr;
    std::int64_t m_nSpectral = -1;
    fvec_t* m_pIn = nullptr;
    fvec_t* m_pPitchOut = nullptr;
    fvec_t* m_pOnsetOut = nullptr;
};
}  // namespace

IOnsetPitch* ListenPartCreateOnsetPitch(int nRate, int nWindow, int nHop, double nMinGapMs)
{
    auto* p = new CAubioOnsetPitch(nRate, nWindow, nHop, nMinGapMs);
    return p;
}
