#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "patterns/Patterns.h"
#include "patterns/Placement.h"
#include "patterns/TuningPlacement.h"
#include "theory/Tuning.h"

namespace {
// Every preset with its open notes (low to high, C4 = 60) and how it lines
// up with the standard tuning, worked out by hand: the pitch shift, the
// string shift (tuning string n stands for standard string n - shift) and
// the strings tuned as in standard (1 = the highest).
struct PresetRow {
    const char* name;
    std::vector<int> midi;
    int pitchShift;
    int stringShift;
    std::set<int> matched;
};
const PresetRow kPresets[] = {
    {"Standard", {40, 45, 50, 55, 59, 64}, 0, 0, {1, 2, 3, 4, 5, 6}},
    {"Drop D", {38, 45, 50, 55, 59, 64}, 0, 0, {1, 2, 3, 4, 5}},
    {"Drop C", {36, 43, 48, 53, 57, 62}, -2, 0, {1, 2, 3, 4, 5}},
    // A2 D3 G3 as in standard; D2 A3 D4 would match a whole step down:
    // as many strings, a larger shift.
    {"DADGAD", {38, 45, 50, 55, 57, 62}, 0, 0, {3, 4, 5}},
    {"Open G", {38, 43, 50, 55, 59, 62}, 0, 0, {2, 3, 4}},
    // D2 A3 D4 a whole step down beat A2 D3 as in standard.
    {"Open D", {38, 45, 50, 54, 57, 62}, -2, 0, {1, 2, 6}},
    {"Open E", {40, 47, 52, 56, 59, 64}, 0, 0, {1, 2, 6}},
    {"Half Step Down", {39, 44, 49, 54, 58, 63}, -1, 0, {1, 2, 3, 4, 5, 6}},
    {"Whole Step Down", {38, 43, 48, 53, 57, 62}, -2, 0, {1, 2, 3, 4, 5, 6}},
    {"7-String", {35, 40, 45, 50, 55, 59, 64}, 0, 0, {1, 2, 3, 4, 5, 6}},
    {"8-String", {30, 35, 40, 45, 50, 55, 59, 64}, 0, 0, {1, 2, 3, 4, 5, 6}},
    {"Bass", {28, 33, 38, 43}, -12, -2, {1, 2, 3, 4}},
    {"5-String Bass", {23, 28, 33, 38, 43}, -12, -2, {1, 2, 3, 4}},
    {"Baritone", {35, 40, 45, 50, 54, 59}, -5, 0, {1, 2, 3, 4, 5, 6}},
};

// Tonic pitch class (C = 0) of keys C, G, D, A, E, B, F#, C#, F, Bb, Eb,
// Ab, Db, Gb, Cb.
const int kTonic[15] = {0, 7, 2, 9, 4, 11, 6, 1, 5, 10, 3, 8, 1, 6, 11};
// Semitones above the tonic: Major, the three minors, Pentatonic, Minor
// Pentatonic, Blues.
const std::vector<int> kIntervals[7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11}, {0, 2, 3, 5, 7, 9, 11},
    {0, 2, 4, 7, 9},        {0, 3, 5, 7, 10},       {0, 3, 5, 6, 7, 10},
};
// The standard strings' open notes, string 1 first.
const int kStandard[7] = {0, 64, 59, 55, 50, 45, 40};

int Mod12(int x)
{
    return ((x % 12) + 12) % 12;
}

int OpenOf(const PresetRow& row, int nString)
{
    return row.midi[row.midi.size() - size_t(nString)];
}

int KeyWithTonic(int pc)
{
    for (int k = 0; k < 15; ++k)
        if (kTonic[k] == Mod12(pc))
            return k;
    return -1;
}

Tuning Preset(const char* name)
{
    Tuning t;
    EXPECT_TRUE(FindTuningPreset(name, t)) << name;
    return t;
}

std::vector<PatternNote> Catalogue(int type, int kind, int index)
{
    PatternNote buf[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(type, kind, index, buf);
    return std::vector<PatternNote>(buf, buf + n);
}

std::string Text(const std::vector<PatternNote>& notes)
{
    std::ostringstream out;
    for (const PatternNote& e : notes)
        out << e.nString << ":" << e.nFret << "/" << e.nDegree << "/" << e.nFinger << " ";
    return out.str();
}

std::vector<PatternNote> OnString(const std::vector<PatternNote>& notes, int nString)
{
    std::vector<PatternNote> out;
    for (const PatternNote& e : notes)
        if (e.nString == nString)
            out.push_back(e);
    std::sort(out.begin(), out.end(), [](const PatternNote& a, const PatternNote& b) { return a.nFret < b.nFret; });
    return out;
}

bool Fits(const std::vector<PatternNote>& notes, int move, int lowest, int frets)
{
    return std::all_of(notes.begin(), notes.end(), [&](const PatternNote& e) {
        return e.nFret + move >= lowest && e.nFret + move <= frets;
    });
}

// The place a standard pattern takes today with a capo: today's place when
// it lies at or above the capo, else an octave up if that fits.
int StandardOffsetWithCapo(int type, int kind, int index, int key, int capo, int frets)
{
    const int today = PlacePattern(type, kind, index, key, frets);
    const int width = PatternWidth(Catalogue(type, kind, index).data(), int(Catalogue(type, kind, index).size()));
    if (today < 0 || today >= std::max(capo, 1))
        return today;
    return today + 12 + width - 1 <= frets ? today + 12 : -1;
}
}  // namespace

TEST(TuningPlacement, AlignmentOfEveryPreset)
{
    for (const PresetRow& row : kPresets) {
        SCOPED_TRACE(row.name);
        const TuningAlignment a = AlignToStandard(Preset(row.name));
        EXPECT_EQ(a.nPitchShift, row.pitchShift);
        EXPECT_EQ(a.nStringShift, row.stringShift);
        std::set<int> matched;
        for (int j = 1; j <= int(row.midi.size()); ++j)
            if (a.IsMatched(j))
                matched.insert(j);
        EXPECT_EQ(matched, row.matched);
    }
}

// The rule relies on it: each 3-per-string pattern is one unbroken run of
// its scale's notes, three on each string it uses.
TEST(TuningPlacement, ThreePerStringPatternsAreUnbrokenRuns)
{
    for (int type = 0; type < 7; ++type)
        for (int index = 0; index < PatternCount(type, kKindThreePerString); ++index) {
            SCOPED_TRACE(testing::Message() << type << "/" << index);
            const std::vector<PatternNote> notes = Catalogue(type, kKindThreePerString, index);
            std::map<int, int> perString;
            for (const PatternNote& e : notes)
                ++perString[e.nString];
            for (const auto& [s, n] : perString)
                EXPECT_EQ(n, 3) << "string " << s;
            // Consecutive notes are neighbours in the scale: no scale note
            // lies strictly between them.
            const int tonic = NotePitch(notes[0].nString, notes[0].nFret);  // any scale note will do
            std::set<int> scale;
            for (const PatternNote& e : notes)
                scale.insert(Mod12(NotePitch(e.nString, e.nFret) - tonic));
            EXPECT_EQ(scale.size(), kIntervals[type].size());
            for (size_t i = 1; i < notes.size(); ++i)
                for (int p = NotePitch(notes[i - 1].nString, notes[i - 1].nFret) + 1;
                     p < NotePitch(notes[i].nString, notes[i].nFret); ++p)
                    EXPECT_EQ(scale.count(Mod12(p - tonic)), 0u) << "between notes " << i - 1 << " and " << i;
        }
}

// Under AddressSanitizer, whose stage unwinds every allocation in full, the
// sweeps take every third key (C, A, F#, Bb, Db): they are there to find
// memory faults; the plain build checks every key.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKeyStep = 3;
#else
constexpr int kKeyStep = 1;
#endif

// Every selection the sweeps look at: a neck of 24 and of 12 frets, no capo
// and a capo on fret 3, every key, scale type and pattern.
static void ForEverySelection(const std::function<void(int frets, int capo, int key, int type, int kind, int index)>& check)
{
    for (int frets : {24, 12})
        for (int capo : {0, 3})
            for (int key = 0; key < 15; key += kKeyStep)
                for (int type = 0; type < 7; ++type)
                    for (int kind = 0; kind < 3; ++kind)
                        for (int index = 0; index < PatternCount(type, kind); ++index)
                            check(frets, capo, key, type, kind, index);
}

TEST(TuningPlacement, InvariantsOverEveryTuningKeyScalePatternCapoAndNeck)
{
    std::ostringstream figures;
    for (const PresetRow& row : kPresets) {
        SCOPED_TRACE(row.name);
        const Tuning tuning = Preset(row.name);
        const int strings = int(row.midi.size());
        std::map<std::pair<int, int>, int> refused;
        int selections = 0;
        ForEverySelection([&](int frets, int capo, int key, int type, int kind, int index) {
            SCOPED_TRACE(testing::Message() << "frets " << frets << " capo " << capo << " key "
                                            << key << " type " << type << " kind " << kind
                                            << " index " << index);
            ++selections;
            const PlacedPattern r = PlaceOnTuning(tuning, capo, type, kind, index, key, frets);
            const int lowest = std::max(capo, 1);
            const std::vector<PatternNote> std6 = Catalogue(type, kind, index);
            const int standardKey = KeyWithTonic(kTonic[key] - row.pitchShift);
            const int anchor = PatternAnchor(type, kind, index, standardKey);

            if (!r.bFits) {
                ++refused[{frets, capo}];
                EXPECT_EQ(r.strRefusal.toStdString(), "Not enough frets to display scale.");
                EXPECT_TRUE(r.aNotes.empty());
                // No octave would have fitted.
                const PlacedPattern laid = LayOutOnTuning(tuning, type, kind, index, key);
                ASSERT_FALSE(laid.aNotes.empty());
                for (int move = -48; move <= 48; move += 12)
                    EXPECT_FALSE(Fits(laid.aNotes, move, lowest, frets)) << "move " << move;
                if (tuning.IsStandard())
                    EXPECT_EQ(StandardOffsetWithCapo(type, kind, index, key, capo, frets), -1);
                return;
            }
            ASSERT_FALSE(r.aNotes.empty());
            // The position: the standard key's anchor, or an octave off it.
            EXPECT_TRUE(r.nFretOffset == anchor || r.nFretOffset == anchor - 12 ||
                        r.nFretOffset == anchor + 12)
                << r.nFretOffset << " vs anchor " << anchor;

            std::set<std::pair<int, int>> seen;
            int previous = -1;
            for (const PatternNote& e : r.aNotes) {
                ASSERT_GE(e.nString, 1);
                ASSERT_LE(e.nString, strings);
                EXPECT_GE(e.nFret, lowest);
                EXPECT_LE(e.nFret, frets);
                EXPECT_TRUE(seen.insert({e.nString, e.nFret}).second) << "repeated note";
                const int pitch = OpenOf(row, e.nString) + e.nFret;
                EXPECT_EQ(SoundingMidi(tuning, e), pitch);
                // The way up rises, each pitch once.
                EXPECT_GT(pitch, previous);
                previous = pitch;
                // In the scale, with the catalogue's marks.
                const std::vector<int>& iv = kIntervals[type];
                const auto at = std::find(iv.begin(), iv.end(), Mod12(pitch - kTonic[key]));
                ASSERT_NE(at, iv.end()) << "string " << e.nString << " fret " << e.nFret;
                const bool tonic = at == iv.begin();
                if (type == 0)
                    EXPECT_EQ(e.nDegree, int(at - iv.begin()));
                else
                    EXPECT_EQ(e.nDegree == (type == 4 ? 0 : 8), tonic);
                EXPECT_GE(e.nFinger, 1);
                EXPECT_LE(e.nFinger, 4);
            }

            // Strings tuned as in standard keep the standard notes.
            for (int j : row.matched) {
                std::vector<PatternNote> expected;
                for (PatternNote e : OnString(std6, j - row.stringShift)) {
                    e.nString = j;
                    e.nFret += r.nFretOffset;
                    expected.push_back(e);
                }
                EXPECT_EQ(Text(OnString(r.aNotes, j)), Text(expected)) << "string " << j;
            }

            // The standard tuning is today's placement.
            if (tuning.IsStandard()) {
                const int offset = StandardOffsetWithCapo(type, kind, index, key, capo, frets);
                EXPECT_EQ(r.nFretOffset, offset);
                std::vector<PatternNote> expected = std6;
                for (PatternNote& e : expected)
                    e.nFret += offset;
                EXPECT_EQ(Text(r.aNotes), Text(expected));
            }

            if (kind == kKindThreePerString) {
                int used = 0;
                for (int j = 1; j <= strings; ++j) {
                    const size_t n = OnString(r.aNotes, j).size();
                    EXPECT_TRUE(n == 0 || n == 3) << "string " << j << " holds " << n;
                    used += n > 0;
                }
                if (kIntervals[type].size() == 7)
                    EXPECT_EQ(used, strings);
            }

            // The play list goes up through the notes and back down.
            const int n = int(r.aNotes.size());
            const std::vector<PatternNote> play = TuningPlayList(r, 0, n - 1);
            ASSERT_EQ(play.size(), size_t(2 * n));
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(play[size_t(i)].nString, r.aNotes[size_t(i)].nString);
                EXPECT_EQ(play[size_t(i)].nFret, r.aNotes[size_t(i)].nFret);
                EXPECT_EQ(play[size_t(2 * n - 1 - i)].nFret, r.aNotes[size_t(i)].nFret);
            }
        });
        figures << "  " << row.name << ": " << selections / 4 << " selections; refused";
        for (const auto& [where, count] : refused)
            figures << " " << count << " (" << where.first << " frets, capo " << where.second << ")";
        figures << "\n";
    }
    std::cout << "Refusals by tuning:\n" << figures.str();
}

TEST(TuningPlacement, HalfStepDownShowsTheStandardPatternOfTheKeyAHalfStepUp)
{
    const Tuning down = Preset("Half Step Down");
    const Tuning standard;
    int compared = 0;
    ForEverySelection([&](int frets, int capo, int key, int type, int kind, int index) {
            const PlacedPattern a = PlaceOnTuning(down, capo, type, kind, index, key, frets);
            const PlacedPattern b =
                PlaceOnTuning(standard, capo, type, kind, index, KeyWithTonic(kTonic[key] + 1), frets);
            // The same shapes need the same frets: both fit or neither.
            EXPECT_EQ(a.bFits, b.bFits);
            if (a.bFits && b.bFits) {
                EXPECT_EQ(Text(a.aNotes), Text(b.aNotes));
                ++compared;
            }
    });
    EXPECT_GT(compared, 0);
}

TEST(TuningPlacement, DropDCMajorCaged1)
{
    const PlacedPattern r = PlaceOnTuning(Preset("Drop D"), 0, 0, kKindCaged, 0, 0, 24);
    ASSERT_TRUE(r.bFits);
    EXPECT_EQ(r.nFretOffset, 7);
    // The low D string inside frets 7..10: A (fret 7), B (9), C (10).
    EXPECT_EQ(Text(OnString(r.aNotes, 6)), "6:7/5/1 6:9/6/3 6:10/0/4 ");
    EXPECT_EQ(Text({r.aNotes.begin(), r.aNotes.begin() + 4}), "6:7/5/1 6:9/6/3 6:10/0/4 5:7/2/1 ");
    // The play list of the first three notes: up and back down.
    const std::vector<PatternNote> play = TuningPlayList(r, 0, 2);
    EXPECT_EQ(Text(play), "6:7/5/0 6:9/6/0 6:10/0/0 6:10/0/0 6:9/6/0 6:7/5/0 ");
}

TEST(TuningPlacement, DropDDMajorThreePerString1)
{
    // The A string keeps G A B on frets 10 12 14; the low D string takes the
    // three scale notes below: D E F# on frets 12 14 16.
    const PlacedPattern r = PlaceOnTuning(Preset("Drop D"), 0, 0, kKindThreePerString, 0, 2, 24);
    ASSERT_TRUE(r.bFits);
    EXPECT_EQ(Text(OnString(r.aNotes, 6)), "6:12/0/1 6:14/1/3 6:16/2/4 ");
    EXPECT_EQ(Text(OnString(r.aNotes, 5)), "5:10/3/1 5:12/4/3 5:14/5/4 ");
}

TEST(TuningPlacement, SevenStringCMajorThreePerString1)
{
    // String 6 starts on C3 at fret 8; the low B string takes G A B below it.
    const PlacedPattern r = PlaceOnTuning(Preset("7-String"), 0, 0, kKindThreePerString, 0, 0, 24);
    ASSERT_TRUE(r.bFits);
    EXPECT_EQ(Text(OnString(r.aNotes, 7)), "7:8/4/1 7:10/5/3 7:12/6/4 ");
    EXPECT_EQ(Text(OnString(r.aNotes, 6)), "6:8/0/1 6:10/1/3 6:12/2/4 ");
    EXPECT_EQ(r.aNotes.size(), 21u);
}

TEST(TuningPlacement, BassGMajorCaged1IsTheStandardLowFourStrings)
{
    const PlacedPattern r = PlaceOnTuning(Preset("Bass"), 0, 0, kKindCaged, 0, 1, 24);
    ASSERT_TRUE(r.bFits);
    EXPECT_EQ(Text(r.aNotes), "4:3/0/2 4:5/1/4 3:2/2/1 3:3/3/2 3:5/4/4 2:2/5/1 2:4/6/3 2:5/0/4 "
                              "1:2/1/1 1:4/2/3 1:5/3/4 ");
}

TEST(TuningPlacement, CapoMovesThePatternAnOctaveOrRefusesIt)
{
    const Tuning standard;
    // G major CAGED 1 lies on frets 2..5: on a capo at 2 it stays, fret 2
    // being the open string.
    const PlacedPattern onCapo = PlaceOnTuning(standard, 2, 0, kKindCaged, 0, 1, 24);
    ASSERT_TRUE(onCapo.bFits);
    EXPECT_EQ(onCapo.nFretOffset, 2);
    EXPECT_EQ(onCapo.aNotes.front().nFret, 3);
    // A capo at 3 sends it an octave up, to frets 14..17.
    const PlacedPattern up = PlaceOnTuning(standard, 3, 0, kKindCaged, 0, 1, 24);
    ASSERT_TRUE(up.bFits);
    EXPECT_EQ(up.nFretOffset, 14);
    EXPECT_EQ(up.aNotes.front().nFret, 15);
    // With 12 frets neither place is left.
    const PlacedPattern refused = PlaceOnTuning(standard, 3, 0, kKindCaged, 0, 1, 12);
    EXPECT_FALSE(refused.bFits);
    EXPECT_EQ(refused.strRefusal.toStdString(), "Not enough frets to display scale.");
}

TEST(TuningPlacement, MissingPatternIsNoRefusal)
{
    const PlacedPattern r = PlaceOnTuning(Tuning(), 0, 4, kKindThreePerString, 2, 0, 24);
    EXPECT_FALSE(r.bFits);
    EXPECT_TRUE(r.aNotes.empty());
    EXPECT_TRUE(r.strRefusal.isEmpty());
}
