// In a position a guitarist plays each pitch once. Where an open tuning lets
// two strings reach the same pitch inside the pattern's frets, the neck marks
// it once and the way up rises without a repeat. Checked over the whole
// table the form offers: every tuning preset, with and without a capo, every
// key, scale type, mode and pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "patterns/FormState.h"
#include "patterns/Patterns.h"
#include "patterns/Placement.h"
#include "patterns/TuningPlacement.h"
#include "theory/Tuning.h"

namespace {
// Tonic pitch class (C = 0) of keys C, G, D, A, E, B, F#, C#, F, Bb, Eb,
// Ab, Db, Gb, Cb.
const int kTonic[15] = {0, 7, 2, 9, 4, 11, 6, 1, 5, 10, 3, 8, 1, 6, 11};
// Semitones above the tonic: Major, the three minors, Pentatonic, Minor
// Pentatonic, Blues.
const std::vector<int> kIntervals[7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11}, {0, 2, 3, 5, 7, 9, 11},
    {0, 2, 4, 7, 9},        {0, 3, 5, 7, 10},       {0, 3, 5, 6, 7, 10},
};

int Mod12(int x)
{
    return ((x % 12) + 12) % 12;
}

// The open note of string n (1 = the highest), read off the tuning's strings
// as written, low to high.
int OpenNote(const Tuning& t, int nString)
{
    return t.LowToHigh()[t.LowToHigh().size() - size_t(nString)].nMidi;
}

std::string Way(const std::vector<int>& pitches)
{
    std::ostringstream out;
    for (int p : pitches)
        out << p << " ";
    return out.str();
}

struct Tally {
    int placed = 0;
    int refused = 0;
};

// One selection: its notes as the neck marks them and the play list's way up.
void CheckSelection(const FormState& s, Tally& tally)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    if (n == 0 || s.nFretOffset < 0) {
        ++tally.refused;
        return;
    }
    ++tally.placed;
    std::set<int> pitches;
    std::vector<int> marked;
    for (int i = 0; i < n; ++i) {
        const int fret = NeckFret(s, notes[i]);
        const int pitch = OpenNote(s.tuning, notes[i].nString) + fret;
        EXPECT_EQ(SoundingMidi(s, notes[i].nString, fret), pitch) << "string " << notes[i].nString;
        EXPECT_GE(fret, std::max(s.nCapo, 1));
        EXPECT_LE(fret, s.nNeckFrets);
        const std::vector<int>& iv = kIntervals[s.nScaleType];
        EXPECT_NE(std::find(iv.begin(), iv.end(), Mod12(pitch - kTonic[s.nKey])), iv.end())
            << "string " << notes[i].nString << " fret " << fret;
        EXPECT_TRUE(pitches.insert(pitch).second) << "pitch " << pitch << " marked twice";
        marked.push_back(pitch);
    }
    PatternNote play[kMaxPlayNotes];
    const int nPlay = PlayListOf(s, play);
    ASSERT_EQ(nPlay, 2 * n);
    std::vector<int> up;
    for (int i = 0; i < n; ++i)
        up.push_back(OpenNote(s.tuning, play[i].nString) + NeckFret(s, play[i]));
    EXPECT_TRUE(std::adjacent_find(up.begin(), up.end(), [](int a, int b) { return b <= a; }) == up.end())
        << "the way up: " << Way(up);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(play[2 * n - 1 - i].nFret, play[i].nFret);
}
}  // namespace

TEST(EachPitchOnce, OverEveryTuningCapoKeyScaleModeAndPattern)
{
    std::ostringstream figures;
    for (const TuningPreset& preset : g_aTuningPresets) {
        SCOPED_TRACE(preset.strName);
        Tuning tuning;
        ASSERT_TRUE(FindTuningPreset(preset.strName, tuning));
        Tally tally;
        for (int capo : {0, 1, 5})
            for (int key = 0; key < 15; ++key)
                for (int type = 0; type < 7; ++type)
                    for (int mode = 0; mode < (type == kScaleMajor ? 7 : 1); ++mode)
                        for (int pos = 0; pos < PatternListLength(type); ++pos) {
                            FormState s;
                            s.tuning = tuning;
                            s.nCapo = capo;
                            s.nKey = key;
                            s.nScaleType = type;
                            s.nMode = mode;
                            s.nPatternSel = pos;
                            int kind = 0;
                            int index = 0;
                            ASSERT_TRUE(PatternFromListPos(type, pos, kind, index));
                            s.nPatternKind = kind;
                            s.nPatternIndex = std::int16_t(index);
                            s.nNeckFrets = kMaxPatternFrets;
                            s.nFromNote = 0;
                            s.nToNote = kMaxPatternNotes - 1;
                            s.nFretOffset = FitFretOffset(s, key, s.nNeckFrets);
                            SCOPED_TRACE(testing::Message() << "capo " << capo << " key " << key << " type "
                                                            << type << " mode " << mode << " pattern " << pos);
                            CheckSelection(s, tally);
                        }
        EXPECT_GT(tally.placed, 0);
        figures << preset.strName << ": " << tally.placed << " placed, " << tally.refused << " refused\n";
    }
    std::cout << figures.str();
}

// The rule by hand: DADGAD (D2 A2 D3 G3 A3 D4), C major, CAGED 1 on frets
// 7..10. Its A2 D3 G3 strings are tuned as in standard and keep the pattern's
// notes; the G3 string's are D4 (7) E4 (9) F4 (10). The A3 string reaches
// E4 (7) F4 (8) G4 (10) inside those frets: E4 and F4 are the G string's,
// so it keeps G4 alone. The D4 string reaches A4 (7) B4 (9) C5 (10), the low
// D2 string A2 (7) B2 (9) C3 (10), none of them reached twice.
TEST(EachPitchOnce, DadgadCMajorCaged1KeepsThePatternsOwnNotes)
{
    Tuning dadgad;
    ASSERT_TRUE(FindTuningPreset("DADGAD", dadgad));
    const PlacedPattern r = PlaceOnTuning(dadgad, 0, kScaleMajor, kKindCaged, 0, 0, 24);
    ASSERT_TRUE(r.bFits);
    std::ostringstream notes;
    for (const PatternNote& e : r.aNotes)
        notes << e.nString << ":" << e.nFret << " ";
    EXPECT_EQ(notes.str(), "6:7 6:9 6:10 5:7 5:8 5:10 4:7 4:9 4:10 3:7 3:9 3:10 2:10 1:7 1:9 1:10 ");
    const std::vector<PatternNote> play = TuningPlayList(r, 0, int(r.aNotes.size()) - 1);
    std::vector<int> up;
    for (size_t i = 0; i < r.aNotes.size(); ++i)
        up.push_back(SoundingMidi(dadgad, play[i]));
    EXPECT_EQ(Way(up), "45 47 48 52 53 55 57 59 60 62 64 65 67 69 71 72 ");
}

// Open D (D2 A2 D3 F#3 A3 D4) lines up with standard a whole step down on its
// D2, A3 and D4 strings, so C major CAGED 2 sits where D major's does in
// standard: frets 11..15. The D3 string reaches D4 (12) E4 (14) F4 (15), the
// F#3 string F4 (11) G4 (13) A4 (15), the A3 string keeps the pattern's A4
// (12) B4 (14) C5 (15). F4 falls on two strings neither of which the pattern
// fingers: the lower one (the D3 string) keeps it. A4 is the A3 string's.
TEST(EachPitchOnce, OpenDCMajorCaged2KeepsTheLowerStringsNote)
{
    Tuning openD;
    ASSERT_TRUE(FindTuningPreset("Open D", openD));
    const PlacedPattern r = PlaceOnTuning(openD, 0, kScaleMajor, kKindCaged, 1, 0, 24);
    ASSERT_TRUE(r.bFits);
    std::ostringstream notes;
    std::vector<int> up;
    for (const PatternNote& e : r.aNotes) {
        notes << e.nString << ":" << e.nFret << " ";
        up.push_back(OpenNote(openD, e.nString) + e.nFret);
    }
    EXPECT_EQ(notes.str(), "6:12 6:14 6:15 5:12 5:14 5:15 4:12 4:14 4:15 3:13 2:12 2:14 2:15 1:12 1:14 1:15 ");
    EXPECT_EQ(Way(up), "50 52 53 57 59 60 62 64 65 67 69 71 72 74 76 77 ");
}
