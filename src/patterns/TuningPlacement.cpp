#include "patterns/TuningPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "patterns/FormState.h"
#include "patterns/Selection.h"
#include "patterns/Placement.h"
#include "theory/NoteNames.h"
#include "theory/Pitch.h"

namespace {
// Semitones of each scale type's notes above its tonic.
const int kScaleSteps[7][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11}, {0, 2, 3, 5, 7, 9, 11},
    {0, 2, 4, 7, 9},        {0, 3, 5, 7, 10},       {0, 3, 5, 6, 7, 10},
};

int Mod(int x, int m)
{
    // C++ gives -1 % 12 as -1; this gives 11, and FloorDiv(-1, 12) accordingly gives -1. Notes
    // below the tonic depend on both.
    return ((x % m) + m) % m;
}

int FloorDiv(int x, int m)
{
    return (x - Mod(x, m)) / m;
}

// The key's tonic as a MIDI pitch class (C = 0); the note tables count from A.
int TonicPitchClass(int nKey)
{
    return FoldToOctave(g_nKeyTonic[nKey] + 9);
}

int KeyOfPitchClass(int nPitchClass)
{
    // Two keys can share a tonic pitch, and the first is taken. The position tables hold the same
    // frets for both, as in entries 7 and 12, so the placement does not depend on it.
    for (int k = 0; k < kNumKeys; ++k)
        if (TonicPitchClass(k) == nPitchClass)
            return k;
    return 0;
}

// The scale of one key and type, counted in steps: step 0 is the tonic in
// the octave of MIDI note 0, each step the next scale note up.
struct Scale {
    int nType;
    int nTonic;  // pitch class

    int Size() const { return ScaleNoteCount(nType); }
    // Index of the pitch class among the scale's notes; -1 outside it.
    int IndexOf(int nMidi) const
    {
        const int interval = SemitonesUp(nTonic, nMidi);
        for (int i = 0; i < Size(); ++i)
            if (kScaleSteps[nType][i] == interval)
                return i;
        return -1;
    }
    int Pitch(int nStep) const
    {
        return nTonic + 12 * FloorDiv(nStep, Size()) + kScaleSteps[nType][Mod(nStep, Size())];
    }
    // The step of a scale note.
    int Step(int nMidi) const { return FloorDiv(nMidi - nTonic, 12) * Size() + IndexOf(nMidi); }
    // The catalogue's degree mark of a scale note.
    int DegreeMark(int nMidi) const
    {
        const int index = IndexOf(nMidi);
        if (nType == 0)
            return index;
        if (index == 0)
            return nType == 4 ? 0 : 8;
        return 99;
    }
};

// A finger by the fret's place between the lowest and the highest fret the
// hand covers on that string: one finger a fret over four frets, spread
// over a wider reach.
int FingerInWindow(int nFret, int nLow, int nHigh)
{
    const int span = std::max(nHigh - nLow, 3);
    // Rounds three times the distance over the span, in integers. Frets 5 to 8 get fingers 1, 2,
    // 3, 4; frets 5 to 9 get 1, 2, 3, 3, 4. The least span of 3 also prevents a division by zero
    // when low equals high.
    return std::clamp(1 + (6 * (nFret - nLow) + span) / (2 * span), 1, 4);
}

bool PlaysBefore(const Tuning& t, const PatternNote& a, const PatternNote& b)
{
    const int pa = SoundingMidi(t, a);
    const int pb = SoundingMidi(t, b);
    return pa != pb ? pa < pb : a.nString > b.nString;
}
// In a position each pitch is played once. Where two strings reach the
// same pitch (an open tuning's strings a third or a unison apart, an extra
// string beside the lowest), the note the pattern's own fingering places (on
// a string tuned as in standard) stays, else the lower string's. The notes
// are in play order, so a pitch's notes lie together, the lower string first.
void KeepEachPitchOnce(const Tuning& t, const TuningAlignment& a, std::vector<PatternNote>& notes)
{
    std::vector<PatternNote> kept;
    for (size_t i = 0; i < notes.size();) {
        size_t end = i + 1;
        while (end < notes.size() && SoundingMidi(t, notes[end]) == SoundingMidi(t, notes[i]))
            ++end;
        size_t keep = i;
        for (size_t k = i; k < end; ++k)
            if (a.IsMatched(notes[k].nString)) {
                keep = k;
                break;
            }
        kept.push_back(notes[keep]);
        i = end;
    }
    notes = std::move(kept);
}
}  // namespace

int TuningAlignment::StandardString(int nString) const
{
    const int m = nString - nStringShift;
    // 0 means that no standard string corresponds, as for the seventh string of a guitar whose
    // upper six are standard.
    return m >= 1 && m <= 6 ? m : 0;
}

TuningAlignment AlignToStandard(const Tuning& tuning)
{
    const int n = tuning.StringCount();
    TuningAlignment best;
    std::vector<int> bestMatched;
    bool haveBest = false;
    // These bounds cover each shift that lays at least one string on a standard one: at -5 string
    // 1 meets standard string 6, at n - 1 string n meets standard string 1.
    for (int d = -5; d <= n - 1; ++d) {
        for (int j = 1; j <= n; ++j) {
            const int m = j - d;
            if (m < 1 || m > 6)
                continue;
            // Each string in turn proposes the pitch shift that would make it match, and the loop
            // below collects the strings that agree. Standard tuning with only string 6 lowered a
            // tone matches strings 1 to 5 at shift 0.
            const int s = tuning.OpenMidi(j) - kStandardOpenMidi[m - 1];
            std::vector<int> matched;
            for (int i = 1; i <= n; ++i) {
                const int mi = i - d;
                if (mi >= 1 && mi <= 6 && tuning.OpenMidi(i) == kStandardOpenMidi[mi - 1] + s)
                    matched.push_back(i);
            }
            // More strings, then the smaller shift, then the higher strings.
            const auto key = std::make_tuple(-int(matched.size()), std::abs(s), matched);
            // The count is negated so that a smaller tuple is better. On a full tie the strict
            // comparison keeps the alignment found first.
            const auto bestKey = std::make_tuple(-int(bestMatched.size()), std::abs(best.nPitchShift), bestMatched);
            if (!haveBest || key < bestKey) {
                haveBest = true;
                best.nStringShift = d;
                best.nPitchShift = s;
                bestMatched = matched;
            }
        }
    }
    best.aMatched.assign(size_t(n), false);
    for (int j : bestMatched)
        best.aMatched[size_t(j - 1)] = true;
    return best;
}

PlacedPattern LayOutOnTuning(const Tuning& tuning, int nScaleType, int nKind, int nIndex, int nKey)
{
    PlacedPattern r;
    r.alignment = AlignToStandard(tuning);
    const TuningAlignment& a = r.alignment;
    const int shift = a.nPitchShift;
    const int n = tuning.StringCount();
    if (nKey < 0 || nKey >= kNumKeys || nScaleType < 0 || nScaleType >= kNumScaleTypes)
        return r;
    r.nStandardKey = KeyOfPitchClass(FoldToOctave(TonicPitchClass(nKey) - shift));

    PatternNote pattern[kMaxPatternNotes];
    const int count = CModoraPatterns().GetPattern(nScaleType, nKind, nIndex, pattern);
    const int anchor = PatternAnchor(nScaleType, nKind, nIndex, r.nStandardKey);
    if (count == 0 || anchor < 0)
        return r;
    r.nFretOffset = anchor;
    const int width = PatternWidth(pattern, count);
    const Scale scale{nScaleType, TonicPitchClass(nKey)};

    // The standard pattern's notes and their frets, by standard string.
    std::vector<PatternNote> onString[7];
    for (int i = 0; i < count; ++i)
        onString[pattern[i].nString].push_back(pattern[i]);
    auto nearest = [&](int j) { return std::clamp(j - a.nStringShift, 1, 6); };
    auto used = [&](int j) { return !onString[nearest(j)].empty(); };
    auto keepStandard = [&](int j) {
        for (PatternNote e : onString[a.StandardString(j)]) {
            e.nString = j;
            e.nFret += anchor;
            r.aNotes.push_back(e);
        }
    };

    if (nKind == kKindThreePerString) {
        // The strings that play, from the lowest up; the run is anchored on
        // the lowest matched one.
        std::vector<int> strings;
        for (int j = n; j >= 1; --j)
            if (used(j))
                strings.push_back(j);
        int anchorPos = -1;
        int anchorStep = 0;
        for (size_t i = 0; i < strings.size() && anchorPos < 0; ++i)
            if (a.IsMatched(strings[i])) {
                anchorPos = int(i);
                const int j = strings[i];
                anchorStep = scale.Step(tuning.OpenMidi(j) + anchor + onString[a.StandardString(j)].front().nFret);
            }
        if (anchorPos < 0) {
            anchorPos = 0;
            const PatternNote& first = pattern[0];
            anchorStep = scale.Step(kStandardOpenMidi[first.nString - 1] + shift + anchor + first.nFret);
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            const int j = strings[i];
            if (a.IsMatched(j)) {
                keepStandard(j);
                continue;
            }
            int frets[3];
            for (int q = 0; q < 3; ++q)
                frets[q] = scale.Pitch(anchorStep + 3 * (int(i) - anchorPos) + q) - tuning.OpenMidi(j);
            for (int q = 0; q < 3; ++q) {
                const int midi = tuning.OpenMidi(j) + frets[q];
                r.aNotes.push_back(
                    PatternNote{j, frets[q], scale.DegreeMark(midi), FingerInWindow(frets[q], frets[0], frets[2])});
            }
        }
    } else {
        for (int j = 1; j <= n; ++j) {
            if (!used(j))
                continue;
            if (a.IsMatched(j)) {
                keepStandard(j);
                continue;
            }
            int low = anchor;
            int high = anchor + width - 1;
            if (nKind == kKindHorizontal) {
                const std::vector<PatternNote>& span = onString[nearest(j)];
                low = anchor + span.front().nFret;
                high = anchor + span.back().nFret;
            }
            for (int fret = low; fret <= high; ++fret) {
                const int midi = tuning.OpenMidi(j) + fret;
                if (scale.IndexOf(midi) >= 0)
                    r.aNotes.push_back(PatternNote{j, fret, scale.DegreeMark(midi), FingerInWindow(fret, low, high)});
            }
        }
    }
    std::stable_sort(r.aNotes.begin(), r.aNotes.end(),
                     [&](const PatternNote& x, const PatternNote& y) { return PlaysBefore(tuning, x, y); });
    KeepEachPitchOnce(tuning, r.alignment, r.aNotes);
    return r;
}

int LowestPlayableFret(int nCapo)
{
    // Without a capo the lowest fret is 1, so open strings are not used.
    return std::max(nCapo, 1);
}

namespace {
// The octave move that takes the lowest of the notes to the lowest place
// at or above fret nLowest.
int LowestOctaveMove(const std::vector<PatternNote>& notes, int nLowest)
{
    int low = notes.front().nFret;
    for (const PatternNote& e : notes)
        low = std::min(low, e.nFret);
    return 12 * FloorDiv(nLowest - low + 11, 12);
}
}  // namespace

PlacedPattern PlaceOnTuning(const Tuning& tuning, int nCapo, int nScaleType, int nKind, int nIndex, int nKey,
                            int nNumFrets, bool bLowest)
{
    PlacedPattern r = LayOutOnTuning(tuning, nScaleType, nKind, nIndex, nKey);
    if (r.aNotes.empty())
        return r;
    const int lowest = LowestPlayableFret(nCapo);
    std::vector<int> moves{0, -12, 12};
    // The lowest octave at the lowest playable fret; without a capo, failing
    // that, the octave below reaching the open strings.
    if (bLowest)
        moves = {LowestOctaveMove(r.aNotes, lowest), LowestOctaveMove(r.aNotes, nCapo)};
    for (int move : moves) {
        const bool fits = std::all_of(r.aNotes.begin(), r.aNotes.end(), [&](const PatternNote& e) {
            return e.nFret + move >= lowest && e.nFret + move <= nNumFrets;
        });
        if (fits) {
            for (PatternNote& e : r.aNotes)
                e.nFret += move;
            r.nFretOffset += move;
            r.bFits = true;
            return r;
        }
    }
    r.aNotes.clear();
    r.nFretOffset = -1;
    r.strRefusal = SelectionMessageText(SelectionMessage::NotEnoughFrets);
    return r;
}

PlacedPattern PlaceOpenPosition(const Tuning& tuning, int nCapo, int nScaleType, int nKey, int nNumFrets)
{
    PlacedPattern r;
    r.alignment = AlignToStandard(tuning);
    if (nKey < 0 || nKey >= kNumKeys || nScaleType < 0 || nScaleType >= kNumScaleTypes)
        return r;
    r.nStandardKey = nKey;
    if (nCapo + kOpenPositionFrets > nNumFrets) {
        r.strRefusal = SelectionMessageText(SelectionMessage::NotEnoughFrets);
        return r;
    }
    const Scale scale{nScaleType, TonicPitchClass(nKey)};
    std::vector<PatternNote> all;
    for (int j = 1; j <= tuning.StringCount(); ++j)
        for (int fret = nCapo; fret <= nCapo + kOpenPositionFrets; ++fret) {
            const int midi = tuning.OpenMidi(j) + fret;
            if (scale.IndexOf(midi) >= 0)
                all.push_back(PatternNote{j, fret, scale.DegreeMark(midi), fret - nCapo});
        }
    // Rising; of one pitch the lower fret first, then the lower string.
    std::sort(all.begin(), all.end(), [&](const PatternNote& x, const PatternNote& y) {
        const int px = SoundingMidi(tuning, x);
        const int py = SoundingMidi(tuning, y);
        if (px != py)
            return px < py;
        return x.nFret != y.nFret ? x.nFret < y.nFret : x.nString > y.nString;
    });
    for (const PatternNote& e : all)
        if (r.aNotes.empty() || SoundingMidi(tuning, r.aNotes.back()) != SoundingMidi(tuning, e))
            r.aNotes.push_back(e);
    r.bFits = !r.aNotes.empty();
    r.nFretOffset = nCapo;
    return r;
}

int SoundingMidi(const Tuning& tuning, const PatternNote& note)
{
    // Needs an absolute fret, counted from the nut, so the capo is not added.
    return tuning.OpenMidi(note.nString) + note.nFret;
}

std::vector<PatternNote> TuningPlayList(const PlacedPattern& placed, int nFrom, int nTo)
{
    // Sized for the full run up and down, the most BuildPlayNotes can write, then cut to the
    // entries used. An empty placement gives an empty list.
    std::vector<PatternNote> list(2 * placed.aNotes.size());
    const int n = BuildPlayNotes(placed.aNotes.data(), int(placed.aNotes.size()), nFrom, nTo, list.data());
    list.resize(size_t(n));
    return list;
}
