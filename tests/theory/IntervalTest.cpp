// Interval labels and the lines of a mode: every label reaches its note from
// the mode's key note, counted in semitones from the pitches themselves.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

namespace {
// Semitones above the root each interval name stands for.
const std::map<std::string, int> kIntervalSemitones = {
    {"1", 0}, {"b2", 1}, {"2", 2},  {"b3", 3}, {"3", 4},  {"4", 5},   {"#4", 6},
    {"b5", 6}, {"5", 7}, {"b6", 8}, {"6", 9},  {"b7", 10}, {"7", 11}};
// Semitones of the major scale's degrees: where each mode's key note lies.
constexpr int kModeOffsets[7] = {0, 2, 4, 5, 7, 9, 11};

// Cuts at every single tab and keeps empty tokens, so "A\t\tB" gives "A", "" and "B". A doubled or
// trailing tab in a line under test therefore shows up as an extra token.
std::vector<std::string> Tabbed(const std::string& line)
{
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        tokens.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // The rest after the last tab; a line without tabs comes back whole as one token.
    tokens.push_back(line.substr(start));
    return tokens;
}
}  // namespace

TEST(IntervalLabels, EveryLabelReachesItsSemitoneFromTheModesKeyNote)
{
    for (int k = 0; k < kNumKeys; ++k) {
        for (int t = 0; t < kNumScaleTypes; ++t) {
            // Modes exist only for scale type 0; the other types run once, with mode 0.
            for (int m = 0; m < (t == 0 ? kNumModes : 1); ++m) {
                // Pitches count from A = 0. Key 0 has tonic 3 (C), and mode 3 adds 5, which gives
                // 8, the F that F Lydian starts on.
                const int nRoot = (g_nKeyTonic[k] + (t == 0 ? kModeOffsets[m] : 0)) % 12;
                std::set<char> degrees;
                for (int n = 0; n < kNumSemitones; ++n) {
                    const std::string label = GetIntervalLabel(k, t, m, n);
                    const auto it = kIntervalSemitones.find(label);
                    // Stops here on a label missing from the map, since the next line reads
                    // through the iterator.
                    ASSERT_NE(it, kIntervalSemitones.end()) << k << " " << t << " " << m << ": " << label;
                    // Adding 12 keeps the remainder from going negative: B (2) above F (8) is 2 -
                    // 8 + 12 = 6.
                    EXPECT_EQ(it->second, (n - nRoot + 12) % 12) << k << " " << t << " " << m << " " << n;
                    // The last character is the degree's digit, so "b3" and "3" count as the same
                    // degree.
                    if (IsScaleNote(GetSpelledNoteName(k, t, n), k, t))
                        degrees.insert(label.back());
                }
                // Spelled as the scale's own degrees: a seven-note scale
                // names each degree once.
                if (ScaleNoteCount(t) == 7)
                    EXPECT_EQ(degrees.size(), 7u) << k << " " << t << " " << m;
            }
        }
    }
}

// Six semitones can read "#4" or "b5". The rows fix which one, by the letter the scale gives the
// note.
TEST(IntervalLabels, FollowTheScalesOwnSpelling)
{
    struct Case {
        int nKey, nScaleType, nMode;
        const char* note;  // the spelled name of the note
        const char* interval;
    };
    // Semitone of a note by its name, A = 0.
    const std::map<std::string, int> semitones = {{"B", 2}, {"F", 8}, {"Gb", 9}, {"A", 0}, {"Eb", 6}, {"F#", 9}};
    // B is the fourth letter counted from F, so mode 3 says "#4"; F is the fifth letter from B, so
    // mode 6 says "b5", though both lie six semitones up.
    for (const Case& c : {Case{0, 0, 3, "B", "#4"},  // F Lydian
                          Case{0, 0, 6, "F", "b5"},  // B Locrian
                          Case{0, 6, 0, "Gb", "b5"},
                          Case{0, 2, 0, "B", "7"},
                          Case{0, 3, 0, "A", "6"},
                          Case{0, 3, 0, "B", "7"},
                          Case{0, 1, 0, "Eb", "b3"},
                          Case{1, 0, 3, "F#", "#4"}}) {  // C Lydian in G
        // A new row needs its note name in the semitones map too, because at() throws on a missing
        // one.
        EXPECT_EQ(GetIntervalLabel(c.nKey, c.nScaleType, c.nMode, semitones.at(c.note)), c.interval)
            << c.nKey << " " << c.nScaleType << " " << c.nMode << " " << c.note;
    }
}

TEST(ModeLines, NameTheModeFromItsOwnKeyNote)
{
    struct Case {
        int nKey, nMode;
        const char *title, *notes, *intervals, *steps;
    };
    // The steps depend on the mode alone: the major scale's W W H W W W H begun one step later
    // gives Dorian's W H W W W H W.
    for (const Case& c : {
             Case{0, 1, "D Dorian", "D E F G A B C", "1 2 b3 4 5 6 b7", "W H W W W H W"},
             Case{1, 3, "C Lydian", "C D E F# G A B", "1 2 3 #4 5 6 7", "W W W H W W H"},
             Case{8, 6, "E Locrian", "E F G A Bb C D", "1 b2 b3 4 b5 b6 b7", "H W W H W W W"},
             Case{10, 5, "C Aeolian", "C D Eb F G Ab Bb", "1 2 b3 4 5 b6 b7", "W H W W H W W"},
             Case{7, 4, "G# Mixolydian", "G# A# B# C# D# E# F#", "1 2 3 4 5 6 b7", "W W H W W H W"},
             Case{14, 2, "Eb Phrygian", "Eb Fb Gb Ab Bb Cb Db", "1 b2 b3 4 5 b6 b7", "H W W W H W W"},
         }) {
        // Swaps tabs for spaces to match the readable rows above. An empty token would leave two
        // spaces in a row and fail the comparison.
        auto spaced = [](const std::string& line) {
            std::string s;
            for (const std::string& token : Tabbed(line))
                s += (s.empty() ? "" : " ") + token;
            return s;
        };
        EXPECT_EQ(GetModeTitle(c.nKey, c.nMode), c.title);
        EXPECT_EQ(spaced(GetModeNotesLine(c.nKey, c.nMode)), c.notes) << c.title;
        EXPECT_EQ(spaced(GetModeIntervalsLine(c.nKey, c.nMode)), c.intervals) << c.title;
        EXPECT_EQ(spaced(GetModeStepsLine(c.nMode)), c.steps) << c.title;
        // The spaced text would look the same if the line were joined with blanks; seven tokens
        // show that tabs separate the notes.
        EXPECT_EQ(Tabbed(GetModeNotesLine(c.nKey, c.nMode)).size(), 7u);
    }
}
