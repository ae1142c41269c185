// View > Lowest Position: every pattern at its lowest octave on the neck,
// and the open position at the end of the pattern list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/Kivra01Doc.h"
#include "patterns/FormState.h"
#include "patterns/Placement.h"
#include "patterns/Selection.h"
#include "patterns/TuningPlacement.h"
#include "theory/NoteNames.h"
#include "theory/Tuning.h"

namespace {
// Keys C, G, D, A, E, B, F#, C#, F, Bb, Eb, Ab, Db, Gb, Cb: the tonic's pitch
// class (C = 0), and each scale type's semitones above it.
const int kTonic[15] = {0, 7, 2, 9, 4, 11, 6, 1, 5, 10, 3, 8, 1, 6, 11};
const std::vector<int> kIntervals[7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11}, {0, 2, 3, 5, 7, 9, 11},
    {0, 2, 4, 7, 9},        {0, 3, 5, 7, 10},       {0, 3, 5, 6, 7, 10},
};
constexpr int kKeyE = 4;
constexpr int kMajorType = 0;
constexpr int kMinorPentatonicType = 5;

bool InScale(int nKey, int nType, int nMidi)
{
    const int interval = ((nMidi - kTonic[nKey]) % 12 + 12) % 12;
    return std::count(kIntervals[nType].begin(), kIntervals[nType].end(), interval) == 1;
}

Tuning Preset(const char* name)
{
    Tuning t;
    EXPECT_TRUE(FindTuningPreset(name, t)) << name;
    return t;
}

FormState Shown(int nKey, int nType, int nListPos, bool bLowest, int nFrets = 24)
{
    FormState s;
    s.nKey = nKey;
    s.nScaleType = nType;
    s.nNeckFrets = nFrets;
    s.bLowestPosition = bLowest;
    s.bOpenPosition = bLowest && nListPos == OpenPositionListPos(nType);
    int kind = 0;
    int index = 0;
    if (PatternFromListPos(nType, nListPos, kind, index)) {
        s.nPatternKind = kind;
        s.nPatternIndex = std::int16_t(index);
    }
    s.nPatternSel = nListPos;
    s.nFretOffset = FitFretOffset(s, nKey, nFrets);
    return s;
}

// The neck frets of what the state shows, lowest and highest.
std::pair<int, int> FretSpan(const FormState& s)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    int low = 99;
    int high = -99;
    for (int i = 0; i < n; ++i) {
        low = std::min(low, NeckFret(s, notes[i]));
        high = std::max(high, NeckFret(s, notes[i]));
    }
    return {low, high};
}

// "6:0/0/0 6:2/1/2 ...": string, neck fret, degree mark, finger.
std::string Text(const FormState& s)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    std::ostringstream out;
    for (int i = 0; i < n; ++i)
        out << (i ? " " : "") << notes[i].nString << ":" << NeckFret(s, notes[i]) << "/" << notes[i].nDegree << "/"
            << notes[i].nFinger;
    return out.str();
}
}  // namespace

// The guitarist's first scale: E major's CAGED 4 and 2 twelve frets lower
// than the usual place. "Horizontal 1", refused at fret 12 (17 frets
// wide, to fret 28), fits an octave lower from the open strings. E minor
// pentatonic "3 per string 1" runs 18 frets from fret 10 (to 27); an
// octave lower it would begin two frets below the nut, so it fits nowhere
// on 24 frets and stays refused.
TEST(LowestPosition, EMajorAndEMinorPentatonicByHand)
{
    struct Row {
        int type;
        int listPos;
        int usualLow, usualHigh;  // -1: refused
        int low, high;
    };
    const Row rows[] = {
        {kMajorType, 3, 18, 22, 6, 10},   // CAGED 4
        {kMajorType, 1, 13, 17, 1, 5},    // CAGED 2
        {kMajorType, 12, -1, -1, 0, 16},  // Horizontal 1
        {kMinorPentatonicType, 5, -1, -1, -1, -1},  // 3 per string 1
    };
    for (const Row& r : rows) {
        const FormState usual = Shown(kKeyE, r.type, r.listPos, false);
        const FormState low = Shown(kKeyE, r.type, r.listPos, true);
        if (r.usualLow < 0)
            EXPECT_EQ(usual.nFretOffset, -1) << r.listPos;
        else
            EXPECT_EQ(FretSpan(usual), std::make_pair(r.usualLow, r.usualHigh)) << r.listPos;
        if (r.low < 0) {
            EXPECT_EQ(low.nFretOffset, -1) << r.listPos;
            continue;
        }
        EXPECT_EQ(FretSpan(low), std::make_pair(r.low, r.high)) << r.listPos;
    }
}

// Over every key, scale type, pattern and neck length: the lowest place is
// the anchor moved by whole octaves, at fret 1 or above, an octave lower no
// longer at fret 1 or above; where the usual place fits, so does this,
// at or below it. Where no octave at fret 1 or above fits, the one at the
// nut (offset 0) does if it can; else nothing fits.
TEST(LowestPosition, EveryPatternAtItsLowestOctave)
{
    int nPlaced = 0;
    for (int frets : {12, 17, 24})
        for (int key = 0; key < 15; ++key)
            for (int type = 0; type < 7; ++type)
                for (int pos = 0; pos < PatternListLength(type); ++pos) {
                    const FormState usual = Shown(key, type, pos, false, frets);
                    const FormState low = Shown(key, type, pos, true, frets);
                    PatternNote notes[kMaxPatternNotes];
                    const int width = PatternWidth(notes, CurrentPattern(low, notes));
                    const int anchor = PatternAnchor(type, low.nPatternKind, low.nPatternIndex, key);
                    const std::string where = std::to_string(frets) + " frets, key " + std::to_string(key) +
                                              ", type " + std::to_string(type) + ", pos " + std::to_string(pos);
                    bool bOctaveFits = false;
                    for (int m = -3; m <= 3; ++m)
                        bOctaveFits = bOctaveFits || (anchor + 12 * m >= 1 && anchor + 12 * m + width - 1 <= frets);
                    const bool bNutFits = anchor % 12 == 0 && width - 1 <= frets;
                    if (low.nFretOffset < 0) {
                        EXPECT_LT(usual.nFretOffset, 0) << where;
                        EXPECT_FALSE(bOctaveFits || bNutFits) << where;
                        continue;
                    }
                    ++nPlaced;
                    EXPECT_EQ(((low.nFretOffset - anchor) % 12 + 12) % 12, 0) << where;
                    EXPECT_EQ(FretSpan(low).first, low.nFretOffset) << where;
                    if (low.nFretOffset == 0) {
                        EXPECT_FALSE(bOctaveFits) << where;
                        EXPECT_LT(usual.nFretOffset, 0) << where;
                        continue;
                    }
                    EXPECT_GE(low.nFretOffset, 1) << where;
                    EXPECT_LT(low.nFretOffset - 12, 1) << where;
                    EXPECT_LE(low.nFretOffset + width - 1, frets) << where;
                    if (usual.nFretOffset > 0) {
                        EXPECT_LE(low.nFretOffset, usual.nFretOffset) << where;
                        EXPECT_EQ((usual.nFretOffset - low.nFretOffset) % 12, 0) << where;
                    }
                }
    EXPECT_GT(nPlaced, 3 * 15 * 7 * 9);
}

// On every tuning and with a capo: the same notes as the usual layout,
// all moved by one whole number of octaves, every one at or above the capo
// (fret 1 without) and none an octave lower would be; without a capo, a
// layout that fits so nowhere may reach the open strings.
TEST(LowestPosition, EveryTuningAndCapoMovesTheWholeLayoutByOctaves)
{
    for (const TuningPreset& preset : g_aTuningPresets)
        for (int capo : {0, 5, 12}) {
            const Tuning t = Preset(preset.strName);
            for (int key = 0; key < 15; ++key)
                for (int type = 0; type < 7; ++type)
                    for (int pos = 0; pos < PatternListLength(type); ++pos) {
                        int kind = 0;
                        int index = 0;
                        PatternFromListPos(type, pos, kind, index);
                        const PlacedPattern layout = LayOutOnTuning(t, type, kind, index, key);
                        const PlacedPattern usual = PlaceOnTuning(t, capo, type, kind, index, key, 24);
                        const PlacedPattern low = PlaceOnTuning(t, capo, type, kind, index, key, 24, true);
                        const std::string where = std::string(preset.strName) + ", capo " + std::to_string(capo) +
                                                  ", key " + std::to_string(key) + ", type " + std::to_string(type) +
                                                  ", pos " + std::to_string(pos);
                        if (usual.bFits)
                            EXPECT_TRUE(low.bFits) << where;
                        if (!low.bFits)
                            continue;
                        ASSERT_EQ(low.aNotes.size(), layout.aNotes.size()) << where;
                        const int move = low.aNotes[0].nFret - layout.aNotes[0].nFret;
                        EXPECT_EQ(((move % 12) + 12) % 12, 0) << where;
                        int lowest = 99;
                        for (size_t i = 0; i < low.aNotes.size(); ++i) {
                            EXPECT_EQ(low.aNotes[i].nString, layout.aNotes[i].nString) << where;
                            EXPECT_EQ(low.aNotes[i].nFret, layout.aNotes[i].nFret + move) << where;
                            lowest = std::min(lowest, low.aNotes[i].nFret);
                        }
                        int highest = 0;
                        for (const PatternNote& e : low.aNotes)
                            highest = std::max(highest, e.nFret);
                        if (lowest == 0) {
                            EXPECT_EQ(capo, 0) << where;
                            EXPECT_FALSE(usual.bFits) << where;
                            EXPECT_GT(highest + 12, 24) << where;
                            continue;
                        }
                        EXPECT_GE(lowest, std::max(capo, 1)) << where;
                        EXPECT_LT(lowest - 12, std::max(capo, 1)) << where;
                    }
        }
}

// E major's open position worked by hand: the first position of every
// method book. G's fourth fret is B, which the open B string keeps; the
// low E's A (fret 5) is past fret 4, on the open A string.
TEST(OpenPosition, EMajorByHand)
{
    const FormState s = Shown(kKeyE, kMajorType, OpenPositionListPos(kMajorType), true);
    ASSERT_EQ(s.nFretOffset, 0);
    EXPECT_EQ(Text(s),
              "6:0/0/0 6:2/1/2 6:4/2/4 5:0/3/0 5:2/4/2 5:4/5/4 4:1/6/1 4:2/0/2 4:4/1/4 3:1/2/1 3:2/3/2 "
              "2:0/4/0 2:2/5/2 2:4/6/4 1:0/0/0 1:2/1/2 1:4/2/4");
    // A capo on 2 makes fret 2 the nut: F# major's shape a whole tone up
    // is E's, the open strings at the capo.
    FormState capo = s;
    capo.nKey = 6;  // F#
    capo.nCapo = 2;
    capo.nFretOffset = FitFretOffset(capo, capo.nKey, 24);
    ASSERT_EQ(capo.nFretOffset, 2);
    EXPECT_EQ(Text(capo),
              "6:2/0/0 6:4/1/2 6:6/2/4 5:2/3/0 5:4/4/2 5:6/5/4 4:3/6/1 4:4/0/2 4:6/1/4 3:3/2/1 3:4/3/2 "
              "2:2/4/0 2:4/5/2 2:6/6/4 1:2/0/0 1:4/1/2 1:6/2/4");
}

// For every tuning, capo, key and scale type: every note between the nut
// and four frets above it, the open strings at the nut with finger 0, the
// others fingered by their fret; every pitch of the scale those frets reach
// once and only once; rising.
TEST(OpenPosition, EveryKeyAndScaleTypeOnEveryTuning)
{
    for (const TuningPreset& preset : g_aTuningPresets)
        for (int capo : {0, 3}) {
            const Tuning t = Preset(preset.strName);
            for (int key = 0; key < 15; ++key)
                for (int type = 0; type < 7; ++type) {
                    const std::string where = std::string(preset.strName) + ", capo " + std::to_string(capo) +
                                              ", key " + std::to_string(key) + ", type " + std::to_string(type);
                    const PlacedPattern open = PlaceOpenPosition(t, capo, type, key, 24);
                    ASSERT_TRUE(open.bFits) << where;
                    std::multiset<int> heard;
                    int last = -1;
                    for (const PatternNote& e : open.aNotes) {
                        const int midi = t.OpenMidi(e.nString) + e.nFret;
                        EXPECT_GE(e.nFret, capo) << where;
                        EXPECT_LE(e.nFret, capo + 4) << where;
                        EXPECT_EQ(e.nFinger, e.nFret - capo) << where;
                        EXPECT_TRUE(InScale(key, type, midi)) << where;
                        EXPECT_GT(midi, last) << where;
                        last = midi;
                        heard.insert(midi);
                    }
                    std::multiset<int> expected;
                    std::set<int> reach;
                    for (int j = 1; j <= t.StringCount(); ++j)
                        for (int f = capo; f <= capo + 4; ++f)
                            if (InScale(key, type, t.OpenMidi(j) + f))
                                reach.insert(t.OpenMidi(j) + f);
                    expected.insert(reach.begin(), reach.end());
                    EXPECT_EQ(heard, expected) << where;
                    // An open string in the scale is always played open.
                    for (int j = 1; j <= t.StringCount(); ++j)
                        if (InScale(key, type, t.OpenMidi(j) + capo))
                            EXPECT_TRUE(std::any_of(open.aNotes.begin(), open.aNotes.end(), [&](const PatternNote& e) {
                                return e.nString == j && e.nFret == capo;
                            })) << where << ", string " << j;
                }
        }
}

// The pattern list ends with "Open Position" while the option is on; the
// settings file keeps the pattern chosen before it; off, that pattern is
// shown again.
TEST(OpenPosition, ListEntryAndSettingsFile)
{
    EXPECT_EQ(PatternListLength(kMajorType, true), 15);
    EXPECT_EQ(PatternListLength(kMinorPentatonicType, true), 10);
    EXPECT_EQ(PatternListLength(kMajorType, false), 14);
    EXPECT_STREQ(PatternListText(kMajorType, 14), "Open Position");
    EXPECT_STREQ(PatternListText(kMinorPentatonicType, 9), "Open Position");

    CKivra01Doc doc;
    CSelection selection;
    selection.SetDocument(&doc);
    selection.PlaceAsFirstUpdate(doc);
    selection.ChooseKey(kKeyE);
    selection.ChoosePattern(3);
    const FormState before = selection.State();
    SelectionChange on = selection.ChooseGuitar(Tuning(), 0, true);
    EXPECT_TRUE(on.bPatternsRelisted);
    EXPECT_EQ(selection.State().nFretOffset, 6);  // CAGED 4 at its lowest
    selection.ChoosePattern(14);
    EXPECT_TRUE(ShowsOpenPosition(selection.State()));
    EXPECT_EQ(selection.State().nFretOffset, 0);
    EXPECT_EQ(selection.State().nToNote, 16);
    EXPECT_EQ(selection.PlayCount(), 34);
    EXPECT_EQ(ShownListPos(selection.State()), 14);

    CKivra01Doc stored;
    StoreSelection(before, stored);
    StoreSelection(selection.State(), stored);
    EXPECT_EQ(stored.m_nPatternSel, 3);
    EXPECT_EQ(stored.m_nPatternKind, kKindCaged);

    // A new scale type keeps the open position, at its list's end.
    selection.ChooseScaleType(kMinorPentatonicType, 14, 0);
    EXPECT_TRUE(ShowsOpenPosition(selection.State()));
    EXPECT_EQ(selection.State().nPatternSel, 9);
    selection.ChooseScaleType(kMajorType, 9, 0);
    EXPECT_EQ(selection.State().nPatternSel, 14);

    SelectionChange off = selection.ChooseGuitar(Tuning(), 0, false);
    EXPECT_TRUE(off.bPatternsRelisted);
    EXPECT_FALSE(selection.State().bOpenPosition);
    EXPECT_EQ(selection.State().nPatternSel, before.nPatternSel);
    EXPECT_EQ(selection.State().nFretOffset, before.nFretOffset);  // 18 again
}
