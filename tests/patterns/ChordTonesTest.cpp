// Chord tones inside the position: over every key, scale type, mode,
// pattern and chord, the notes marked as chord tones are the pattern's
// notes whose pitch is in the chord, and the Arpeggio Only play list is
// exactly those notes, rising then falling. Pitches are counted here from
// the standard tuning's open strings, not through the program's own
// sounding-note routine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/Kivra01Doc.h"
#include "patterns/FormState.h"
#include "patterns/Selection.h"
#include "theory/Chords.h"

namespace {
// MIDI notes of the open strings, string 1 (high E) first.
constexpr int kOpenMidi[7] = {0, 64, 59, 55, 50, 45, 40};

int PitchClassOfName(const std::string& name)
{
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    int n = letters.at(name[0]);
    for (size_t i = 1; i < name.size(); ++i)
        n += name[i] == '#' ? 1 : -1;
    return (n % 12 + 12) % 12;
}

int Midi(const FormState& s, const PatternNote& e)
{
    return kOpenMidi[e.nString] + e.nFret + s.nFretOffset;
}

bool InChord(const DiatonicChord& c, int nMidi)
{
    for (int i = 0; i < c.nCount; ++i)
        if (PitchClassOfName(c.aNotes[size_t(i)]) == nMidi % 12)
            return true;
    return false;
}

// Every placeable selection of the catalogue on a 24-fret standard neck.
template <typename Fn>
void ForEverySelection(Fn fn)
{
    for (int k = 0; k < kNumKeys; ++k)
        for (int t = 0; t < kNumScaleTypes; ++t)
            for (int m = 0; m < (t == kScaleMajor ? kNumModes : 1); ++m)
                for (int pos = 0; pos < PatternListLength(t); ++pos) {
                    FormState s;
                    s.nKey = k;
                    s.nScaleType = t;
                    s.nMode = t == kScaleMajor ? m : DefaultModeMark(t);
                    int kind = 0;
                    int index = 0;
                    if (!PatternFromListPos(t, pos, kind, index) || !PatternExists(k, t, kind, index))
                        continue;
                    s.nPatternKind = kind;
                    s.nPatternIndex = std::int16_t(index);
                    s.nFromNote = 0;
                    s.nToNote = kMaxPatternNotes;
                    s.nFretOffset = FitFretOffset(s, k, kMaxPatternFrets);
                    if (s.nFretOffset < 0)
                        continue;
                    fn(s);
                }
}
}  // namespace

TEST(ChordTones, MarkedExactlyWhereThePatternSoundsAChordNote)
{
    int nChecked = 0;
    ForEverySelection([&](FormState s) {
        PatternNote notes[kMaxPatternNotes];
        const int n = CurrentPattern(s, notes);
        for (int d = 0; d < kChordDegrees; ++d)
            for (bool seventh : {false, true}) {
                s.nChordDegree = d;
                s.bChordSeventh = seventh;
                const DiatonicChord chord = ChosenChord(s);
                int nMarked = 0;
                for (int i = 0; i < n; ++i) {
                    const std::string tone = ChordToneOf(s, notes[i]);
                    ASSERT_EQ(!tone.empty(), InChord(chord, Midi(s, notes[i])))
                        << s.nKey << " " << s.nScaleType << " " << d << " " << notes[i].nString << ":" << notes[i].nFret;
                    if (tone == "R")
                        EXPECT_EQ(Midi(s, notes[i]) % 12, PitchClassOfName(chord.aNotes[0]));
                    nMarked += !tone.empty();
                }
                // A seven-note scale's position holds every chord's root.
                if (s.nScaleType <= kScaleMelodicMinor)
                    EXPECT_GT(nMarked, 0);
                ++nChecked;
            }
    });
    EXPECT_GT(nChecked, 5000);
}

TEST(ChordTones, ArpeggioOnlyPlaysTheChordTonesRisingThenFalling)
{
    ForEverySelection([&](FormState s) {
        s.bArpeggioOnly = true;
        PatternNote notes[kMaxPatternNotes];
        const int n = CurrentPattern(s, notes);
        for (int d = 0; d < kChordDegrees; d += 2)
            for (bool seventh : {false, true}) {
                s.nChordDegree = d;
                s.bChordSeventh = seventh;
                const DiatonicChord chord = ChosenChord(s);
                std::vector<int> up;
                for (int i = 0; i < n; ++i)
                    if (InChord(chord, Midi(s, notes[i])))
                        up.push_back(Midi(s, notes[i]));
                std::vector<int> expected = up;
                expected.insert(expected.end(), up.rbegin(), up.rend());
                PatternNote list[kMaxPlayNotes];
                const int nPlay = PlayListOf(s, list);
                std::vector<int> played;
                for (int i = 0; i < nPlay; ++i)
                    played.push_back(Midi(s, list[i]));
                ASSERT_EQ(played, expected) << s.nKey << " " << s.nScaleType << " " << s.nMode << " " << d;
                for (size_t i = 1; i < up.size(); ++i)
                    EXPECT_LT(up[i - 1], up[i]);
            }
    });
}

// Without a chord, Arpeggio Only changes nothing: there is nothing to isolate.
TEST(ChordTones, ArpeggioOnlyWithoutAChordPlaysThePattern)
{
    ForEverySelection([&](FormState s) {
        PatternNote plain[kMaxPlayNotes];
        const int n = PlayListOf(s, plain);
        s.bArpeggioOnly = true;
        PatternNote arp[kMaxPlayNotes];
        ASSERT_EQ(PlayListOf(s, arp), n);
        EXPECT_FALSE(HasChord(s));
    });
}

// The selection hands the new list to the player when the chord, Arpeggio
// Only, or (with it on) the key changes.
TEST(ChordTones, SelectionRebuildsThePlayList)
{
    CKivra01Doc doc;
    CSelection sel;
    sel.PlaceAsFirstUpdate(doc);
    const int nWhole = sel.PlayCount();
    ASSERT_GT(nWhole, 0);
    SelectionChange o = sel.ChooseChord(1, true);
    EXPECT_TRUE(o.bPlayListBuilt);
    EXPECT_TRUE(o.bRedraw);
    EXPECT_EQ(sel.PlayCount(), nWhole);  // marked, not isolated
    o = sel.ChooseArpeggioOnly(true);
    EXPECT_TRUE(o.bPlayListBuilt);
    const int nArpeggio = sel.PlayCount();
    EXPECT_LT(nArpeggio, nWhole);
    std::vector<int> before;
    for (int i = 0; i < nArpeggio; ++i)
        before.push_back(Midi(sel.State(), sel.PlayNotes()[i]));
    // In a new key the list holds the new key's chord tones.
    o = sel.ChooseKey(1);
    EXPECT_TRUE(o.bPlayListBuilt);
    for (int i = 0; i < sel.PlayCount(); ++i)
        EXPECT_TRUE(InChord(ChosenChord(sel.State()), Midi(sel.State(), sel.PlayNotes()[i])));
    o = sel.ChooseChord(-1, false);
    EXPECT_EQ(sel.PlayCount(), nWhole);
    EXPECT_FALSE(HasChord(sel.State()));
}

// Dm7 strummed in C major CAGED 1, the lowest chord tone on each string:
// 6:8 C3, 5:8 F3, 4:7 A3, 3:7 D4, 2:10 A4, 1:8 C5.
TEST(ChordTones, StrumTakesTheLowestToneOnEachString)
{
    FormState s;
    s.nFretOffset = FitFretOffset(s, 0, kMaxPatternFrets);
    ASSERT_EQ(s.nFretOffset, 7);
    EXPECT_TRUE(StrumNotes(s).empty());
    s.nChordDegree = 1;
    s.bChordSeventh = true;
    EXPECT_EQ(StrumNotes(s), (std::vector<int>{48, 53, 57, 62, 69, 72}));
}
