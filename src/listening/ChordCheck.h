#pragma once
// Check My Chord's ear: a strummed chord against the voicing asked for,
// string by string. The voicing is known, so nothing has to name an unknown
// chord: each string's expected note is looked for in the spectrum after
// the strum with its partials, and so are the notes a fret either side,
// where a wrong fret would put it. A partial that another string's
// note also has proves nothing about this string and is left out; a string
// whose every partial another has (an octave above a lower string) is
// heard by its fundamental against the lower string's own partials. Fed
// the samples; knows nothing of widgets or devices.
#include <optional>
#include <span>
#include <vector>

struct ChordString {
    int nString = 0;  // 1 the highest
    int nFret = 0;    // on the neck, as the voicing has it
    int nMidi = 0;    // the note it should sound
    bool operator==(const ChordString&) const = default;
};

enum class StringVerdict { Right, Missing, Wrong };

struct StringCheck {
    ChordString expected;
    StringVerdict verdict = StringVerdict::Missing;
    std::optional<int> heard;  // the note heard there, when it can tell
};

struct ChordVerdict {
    std::vector<StringCheck> strings;  // as the voicing lists them
    int nRang = 0;                     // strings that rang right
    int nOf = 0;
    bool bPassed = false;
};

// How many strings must ring right: all, or at least 60 % of them.
enum class ChordLeniency { AllStrings, SixtyPercent };

// Whether nRang strings of nOf pass under that leniency.
bool ChordPasses(int nRang, int nOf, ChordLeniency leniency);

// The first strum of the samples: where its first string sounds (the first
// 5 ms whose level is 20 dB over the quietest before it, and over -60
// dBFS), in samples; none in silence.
std::optional<std::size_t> StrumOnset(std::span<const float> samples, int nRate);

// The chord strummed at nOnset, the strings 10 to 40 ms apart in either
// direction: each string judged from the spectrum once every string has
// sounded.
ChordVerdict CheckChord(std::span<const float> samples, int nRate, std::size_t nOnset,
                        const std::vector<ChordString>& voicing, ChordLeniency leniency);

// The samples after the strum that the chord is judged from: from the
// onset, how long the whole strum may take and the time a string's attack
// needs to settle, then about 370 ms.
std::size_t ChordWindowStart(std::size_t nOnset, std::size_t nStrings, int nRate);
inline constexpr std::size_t kChordWindow = 16384;
