#pragma once
// The tuner's ear: the pitch of one ringing string to a fraction of a cent,
// and a reading that follows a string from its pluck as it rings. Fed blocks
// of samples in order; knows nothing of widgets or devices, so a WAV file,
// the capture device and the tests feed it alike.
//
// A pitch is found in two steps. The period comes from the samples
// themselves (the lag where they best repeat, as a cumulative mean
// normalised difference), which finds a low string even where its
// fundamental is weak, as a microphone hears a bass. The cents come from
// the spectrum: each partial's peak near its multiple of that period,
// interpolated, divided by its number and averaged by its power, so that
// the partials that make the sound make the reading.
#include <optional>
#include <span>
#include <vector>

struct PitchEstimate {
    double fHz = 0.0;
    double fClarity = 0.0;  // 1 a clean period, 0 none
};

// The pitch of the samples between fLowestHz and fHighestHz; none where
// they do not repeat clearly. Wants at least two periods of the lowest.
std::optional<PitchEstimate> EstimatePitch(std::span<const float> samples, int nRate, double fLowestHz = 25.0,
                                           double fHighestHz = 1400.0);

// A note against the reference pitch: its MIDI number (fractional) and back.
double MidiAtReference(double fHz, double fA4);
double HzAtReference(double fMidi, double fA4);

// The reference pitch's range (Hz), and its default.
inline constexpr double kMinReferenceA4 = 415.0;
inline constexpr double kMaxReferenceA4 = 466.0;
inline constexpr double kDefaultReferenceA4 = 440.0;

struct TunerReading {
    double tMs = 0.0;    // the end of the window read, from the first sample fed
    double onsetMs = 0.0; // the pluck of the note read
    double fHz = 0.0;
    int nMidi = 0;       // the note the cents are against
    int nString = 0;     // the string of the tuning it is (1 the highest), 0 none
    double fCents = 0.0; // above (+) or below (-) nMidi at the reference
    bool bSteady = false; // several windows of the ringing note agree
};

class CTuner {
public:
    // The strings' target notes, string 1 (the highest) first, as they
    // sound (a capo included); the rate of the samples.
    CTuner(int nRate, std::vector<int> stringMidi, double fA4 = kDefaultReferenceA4);

    void SetReference(double fA4) { m_fA4 = fA4; }
    // 0: the string is the one whose note is heard; 1..n: that string.
    void ChooseString(int nString) { m_nChosen = nString; }
    int StringCount() const { return int(m_stringMidi.size()); }

    // The samples in order; the readings they gave (about one per 23 ms
    // while a string rings, none in silence).
    std::vector<TunerReading> Feed(std::span<const float> samples);
    // True from a pluck until the string has died away.
    bool Ringing() const { return m_bRinging; }
    // The level under which nothing is read: the quietest the input has
    // been of late (the room), as an RMS.
    double NoiseFloor() const { return m_fFloor; }

private:
    void Hop(std::span<const float> hop);
    std::optional<TunerReading> Read();
    TunerReading Name(double fHz) const;

    int m_nRate;
    std::vector<int> m_stringMidi;
    double m_fA4;
    int m_nChosen = 0;
    std::vector<float> m_history;   // the last kWindow samples
    std::vector<float> m_pending;   // samples short of a hop
    long long m_nFed = 0;           // samples through Hop
    double m_fFloor = 1e-4;
    std::vector<double> m_levels;   // the level at the last three hops
    double m_fPeakRms = 0.0;
    bool m_bRinging = false;
    long long m_nOnset = 0;         // the sample the note began at
    std::vector<double> m_cents;    // this note's estimates, as MIDI numbers
    std::optional<double> m_fNote;  // the note as its first window found it
    std::vector<TunerReading> m_out;
};
