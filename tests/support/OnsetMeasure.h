#pragma once
// Where each note of a rendered run starts, found in the samples.
//
// The synthesiser's sound is the sum of its voices, and a voice sounds the
// same whenever it starts (with reverb and chorus off, whose modulated delays
// would break both). So each note can be taken out of the run exactly: the
// voices of the notes before it, rendered alone, are subtracted, and the note
// starts at the block boundary where what remains matches its voice alone.
// The match is near exact at the right place and far off anywhere else, so a
// note that is missing, or another note in its place, shows as a poor match.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "playback/FluidSynthOut.h"

struct PlayedNote {
    int nNote;          // the note started
    double dDueFrame;   // the frame it is due at
};

struct OnsetResult {
    std::vector<std::int64_t> onsets;  // first frame of each note
    double dWorstMismatch = 0;         // the worst match, as a share of the signal's energy
};

class COnsetFinder {
public:
    // nProgram: the program byte the run plays with. With effects the match
    // is only close, not exact: the reverb and chorus of notes played alone
    // differ a little from those of the run.
    COnsetFinder(const QString& soundFont, int nSampleRate, int nProgram, bool bEffects = false)
        : m_synth(soundFont, nSampleRate, bEffects), m_nProgram(nProgram)
    {
    }
    // How far from its due frame a note is looked for, in blocks.
    int m_nSearchBlocks = 8;
    // Look for each note at the previous note's onset plus the distance of
    // their due frames, rather than at its own due frame.
    bool m_bFollow = false;
    bool IsValid() const { return m_synth.IsValid(); }

    // Each note replaces the one before it (note-off and note-on at the same
    // moment); the first follows silence.
    OnsetResult Find(const std::vector<float>& signal, const std::vector<PlayedNote>& notes)
    {
        constexpr int kBlock = COfflineSynth::kBlockFrames;
        OnsetResult result;
        std::vector<double> others(signal.size(), 0.0);  // the voices before the previous note
        for (std::size_t k = 0; k < notes.size(); ++k) {
            double dDue = notes[k].dDueFrame;
            if (m_bFollow && k > 0)
                dDue = double(result.onsets[k - 1]) + notes[k].dDueFrame - notes[k - 1].dDueFrame;
            const auto nDueBlock = std::int64_t(std::floor(dDue / kBlock));
            double dBest = 1e300;
            std::int64_t nBest = -1;
            for (std::int64_t b = std::max<std::int64_t>(0, nDueBlock - m_nSearchBlocks);
                 b <= nDueBlock + m_nSearchBlocks; ++b) {
                const double dMismatch = Mismatch(signal, others, notes, k, b * kBlock, result.onsets);
                if (dMismatch < dBest) {
                    dBest = dMismatch;
                    nBest = b * kBlock;
                }
            }
            result.dWorstMismatch = std::max(result.dWorstMismatch, dBest);
            if (k > 0)
                Add(others, Voice(notes[k - 1].nNote, int((nBest - result.onsets[k - 1]) / kBlock)),
                    result.onsets[k - 1]);
            result.onsets.push_back(nBest);
        }
        return result;
    }

private:
    static constexpr int kBefore = 4 * COfflineSynth::kBlockFrames;
    static constexpr int kAfter = 8 * COfflineSynth::kBlockFrames;
    static constexpr int kHeld = 1 << 20;  // blocks: a note not yet ended

    // How far the signal around frame nAt is from the note starting there.
    double Mismatch(const std::vector<float>& signal, const std::vector<double>& others,
                    const std::vector<PlayedNote>& notes, std::size_t k, std::int64_t nAt,
                    const std::vector<std::int64_t>& onsets)
    {
        const std::vector<float>* pPrevious = nullptr;
        std::int64_t nPrevious = 0;
        if (k > 0) {
            nPrevious = onsets[k - 1];
            if (nAt <= nPrevious)
                return 1e300;
            pPrevious = &Voice(notes[k - 1].nNote, int((nAt - nPrevious) / COfflineSynth::kBlockFrames));
        }
        const std::vector<float>& current = Voice(notes[k].nNote, kHeld);
        double dDiff = 0;
        double dEnergy = 1e-30;
        for (std::int64_t i = std::max<std::int64_t>(0, nAt - kBefore);
             i < nAt + kAfter && i < std::int64_t(signal.size()); ++i) {
            double dPredicted = others[i];
            if (pPrevious && i >= nPrevious && i - nPrevious < std::int64_t(pPrevious->size()))
                dPredicted += (*pPrevious)[i - nPrevious];
            if (i >= nAt && i - nAt < std::int64_t(current.size()))
                dPredicted += current[i - nAt];
            dDiff += (signal[i] - dPredicted) * (signal[i] - dPredicted);
            dEnergy += double(signal[i]) * signal[i];
        }
        return dDiff / dEnergy;
    }

    static void Add(std::vector<double>& sum, const std::vector<float>& voice, std::int64_t nAt)
    {
        for (std::size_t i = 0; i < voice.size() && nAt + std::int64_t(i) < std::int64_t(sum.size()); ++i)
            sum[nAt + i] += voice[i];
    }

    // One note alone from a block boundary, ended after nHeldBlocks.
    const std::vector<float>& Voice(int nNote, int nHeldBlocks)
    {
        constexpr int kBlock = COfflineSynth::kBlockFrames;
        const auto key = std::make_pair(nNote, nHeldBlocks);
        if (const auto it = m_voices.find(key); it != m_voices.end())
            return it->second;
        m_synth.Silence();
        m_synth.Render(kBlock);
        m_synth.ShortMsg(0xC0 | std::uint32_t(m_nProgram) << 8);
        m_synth.ShortMsg(0x90 | std::uint32_t(nNote) << 8 | 127u << 16);
        const int nHeld = std::min(nHeldBlocks, kVoiceBlocks);
        std::vector<float> voice = m_synth.Render(nHeld * kBlock);
        m_synth.ShortMsg(0x80 | std::uint32_t(nNote) << 8);
        const std::vector<float> tail = m_synth.Render((kVoiceBlocks - nHeld) * kBlock);
        voice.insert(voice.end(), tail.begin(), tail.end());
        return m_voices.emplace(key, std::move(voice)).first->second;
    }

    static constexpr int kVoiceBlocks = 3 * 44100 / COfflineSynth::kBlockFrames;  // about 3 s
    COfflineSynth m_synth;
    int m_nProgram;
    std::map<std::pair<int, int>, std::vector<float>> m_voices;
};

// Passes everything on to the synthesiser and notes each note-on stamped,
// with the frame it is due at.
class CNoteTap : public IMidiOut {
public:
    CNoteTap(IMidiOut& out, int nSampleRate) : m_out(out), m_nSampleRate(nSampleRate) {}
    void ShortMsg(std::uint32_t word) override { m_out.ShortMsg(word); }
    std::optional<std::uint64_t> Now() override { return m_out.Now(); }
    void ShortMsgAt(std::uint32_t word, std::uint64_t ftDue) override
    {
        if ((word & 0xF0) == 0x90)
            notes.push_back({int(word >> 8) & 0x7F, double(ftDue) / 10'000'000.0 * m_nSampleRate});
        m_out.ShortMsgAt(word, ftDue);
    }
    void CallAt(std::uint64_t ftDue, std::function<void()> fn) override { m_out.CallAt(ftDue, std::move(fn)); }
    void CancelScheduled() override { m_out.CancelScheduled(); }

    std::vector<PlayedNote> notes;

private:
    IMidiOut& m_out;
    int m_nSampleRate;
};
