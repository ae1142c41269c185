#pragma once
// Hearing notes: onsets and pitch from blocks of mono samples, with aubio
// (pitch by "yinfast", window 2048, hop 256; onsets by the energy), and
// onsets of its own: when the pitch moves to a new note, or the level rises
// steeply, the attack is sought in the samples already heard, which places
// it more closely than aubio's onset and long before aubio reports it. No
// widgets and no devices: a file, a capture device or a test feeds it, and
// it keeps the recent samples and pitch readings (the last kKeptSeconds at
// most, so that hearing a take of any length needs the same memory) so that
// the judge can look at the spectrum around a note. aubio itself is in the listening module; without it the
// detector keeps the samples and hears nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "listening/ListenModule.h"

class CNoteDetector {
public:
    static constexpr int kWindow = 2048;
    static constexpr int kHop = 256;
    static constexpr int kDefaultRate = 44100;

    // One pitch reading: the hop ending at nEnd (samples from the start).
    struct PitchFrame {
        std::int64_t nEnd;
        float fMidi;        // 0: no pitch
        float fConfidence;  // 1 - the yin dip: near 1 for a clear pitch
    };

    // nMinGapMs: onsets closer than this to the one before are one attack.
    explicit CNoteDetector(int nSampleRate = kDefaultRate, double nMinGapMs = 50.0);
    ~CNoteDetector();
    CNoteDetector(const CNoteDetector&) = delete;
    CNoteDetector& operator=(const CNoteDetector&) = delete;

    // Any number of samples; they are taken a hop at a time.
    void Feed(std::span<const float> samples);

    int SampleRate() const { return m_nRate; }
    // Samples taken so far (whole hops analysed; the rest waits).
    std::int64_t SamplesSeen() const { return m_nSeen; }
    // Onsets found, as sample positions with aubio's own delay taken out.
    const std::vector<std::int64_t>& Onsets() const { return m_onsets; }
    // Every onset aubio's energy function reported, its delay taken out,
    // including those that came after the note was already found by its
    // pitch (and so are not among Onsets()).
    const std::vector<std::int64_t>& LevelOnsets() const { return m_levelOnsets; }
    // Every onset found by looking back over an attack already heard (once
    // the pitch has moved to a new note, or the level has risen steeply),
    // the same way, including those that came after the level's onset of
    // their note. An onset of the level within the shortest gap of one found
    // so is the same note: it is not added to Onsets() again.
    const std::vector<std::int64_t>& LookedBackOnsets() const { return m_lookedBackOnsets; }
    // The pitch readings kept, oldest first.
    std::span<const PitchFrame> Pitches() const;
    // Those of the hops ending in [nFrom, nTo].
    std::span<const PitchFrame> PitchesEndingIn(std::int64_t nFrom, std::int64_t nTo) const;
    // The samples [nFrom, nTo) still kept, clipped to what is kept.
    std::vector<float> Samples(std::int64_t nFrom, std::int64_t nTo) const;
    // What is looked back over is a few seconds at most; this much is kept
    // unless Forget keeps less.
    static constexpr double kKeptSeconds = 30.0;
    // Whether it hears at all (false without the listening module).
    bool Hears() const { return m_p != nullptr; }
    // How far behind the input aubio's onsets are found, in samples.
    int OnsetDelay() const;
    // Where the note of an onset began. aubio's onsets, its own delay taken
    // out, still lie about kOnsetLagMs after the start of a plucked note (the
    // attack takes that long to raise the energy clearly; the median over
    // guitar notes of three sounds, low E to high E, rendered by FluidSynth).
    static constexpr double kOnsetLagMs = 17.5;
    std::int64_t NoteStart(std::int64_t nOnset) const
    {
        return nOnset - std::int64_t(kOnsetLagMs * m_nRate / 1000.0 + 0.5);
    }
    // How far after a note's start the attack found by looking back lies
    // (the loudness of a plucked string takes a few milliseconds to rise
    // clearly; measured like kOnsetLagMs). Onsets found that way are kept
    // as start + kOnsetLagMs, so that NoteStart gives the start for all.
    static constexpr double kAttackLagMs = 7.0;
    // Where a note began that rises in the samples [nFrom, nTo): the first
    // short frame that has clearly left the quiet before the steepest rise of
    // the level there; none without a rise of at least fRise times the
    // quiet's level, or one that only comes back to the level rung at before.
    std::optional<std::int64_t> AttackIn(std::int64_t nFrom, std::int64_t nTo, double fRise) const;
    static constexpr double kPitchedRise = 2.5;  // where the pitch has moved to a new note
    static constexpr double kSteepRise = 6.0;    // where the level alone tells
    // Keeps the last nSeconds of samples and pitch frames, drops the rest.
    void Forget(double nSeconds);

    // The room, learnt from the input's first kRoomMs (from its first sound
    // on): the level of its noise, in dBFS, when it held steady then (a room,
    // hum, a pickup's noise); none before that, or when the input began with
    // a note. Once known it gates the onsets and the pitch (nothing within
    // kOverFloorDb of it is heard).
    static constexpr double kRoomMs = 250.0;
    static constexpr double kOverFloorDb = 8.0;
    std::optional<double> NoiseFloorDb() const { return m_floorDb; }
    // The first kRoomMs have been heard: the floor is known, or known to be
    // none.
    bool RoomLearnt() const { return m_bRoomLearnt; }
    // Whether the room's noise was mostly mains hum (50 or 60 Hz and their
    // first harmonics); then the input is filtered below the lowest note
    // the player is asked for (SetLowestNote), where no note of theirs lies.
    bool HearsHum() const { return m_bHum; }
    void SetLowestNote(int nMidi) { m_nLowestNote = nMidi; }

private:
    void NotePitchChange();
    void NoteNewPitchClass();
    void NoteSteepRise();
    void AddAttack(std::int64_t nStart);
    enum class Found : char { Pitch, Level, LookedBack, Spectral };
    void AddOnset(std::int64_t nAt, Found found);
    void DropBefore(std::int64_t nFrom);
    void LearnRoom(const float* pHop);
    void TakeOutHum(float* pHop);

    std::unique_ptr<IOnsetPitch> m_p;  // null without the listening module
    int m_nRate;
    double m_nMinGapMs;
    std::vector<float> m_pending;        // less than a hop, waiting
    // The samples from m_nBufferFrom on; those from m_nKeptFrom on are
    // kept, the older ones wait to be dropped in one piece.
    std::vector<float> m_kept;
    std::int64_t m_nBufferFrom = 0;
    std::int64_t m_nKeptFrom = 0;
    std::int64_t m_nSeen = 0;
    std::vector<std::int64_t> m_onsets;
    std::vector<Found> m_found;  // how each onset was found
    std::vector<std::int64_t> m_levelOnsets;
    std::vector<std::int64_t> m_lookedBackOnsets;
    int m_nSoundingClass = -1;  // the pitch class last named, -1 for none
    std::vector<PitchFrame> m_pitches;  // in order; those ending before m_nKeptFrom are dropped
    // The room: hop powers from the first sound on, until it is learnt.
    std::vector<double> m_roomPowers;
    std::int64_t m_nRoomFrom = -1;
    int m_nRoomPitched = 0;  // hops of the room naming a playable pitch
    bool m_bRoomLearnt = false;
    std::optional<double> m_floorDb;
    bool m_bHum = false;
    int m_nLowestNote = 0;
    // The high-pass under the lowest note: two biquads, once hum is heard.
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
        float Run(float x);
    };
    std::vector<Biquad> m_highPass;
};
