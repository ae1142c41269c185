/*
 * Turns a document's colours and a form's selection into setter and DrawNote calls on a
 * CGuitarNeck. BuildScreenNeck runs the full path: looks first, then guitar and practice aids,
 * then the label choice, and last MarkSelection, which fetches the pattern and draws it. The neck
 * keeps what it was given between calls, so these steps build on each other and their order
 * matters. Note colours travel separately as a MarkColours value, which lets the same marking code
 * serve several colour schemes.
 */
#include "neck/NeckMarking.h"

#include <algorithm>
#include <cmath>

#include "document/Preferences.h"
#include "document/Kivra01Doc.h"

MarkColours DocumentColours(const CKivra01Doc& doc)
{
    return {doc.m_crKeyBack, doc.m_crKeyText, doc.m_crNonKeyBack, doc.m_crNonKeyText};
}

MarkColours HighlightColours(const CKivra01Doc& doc)
{
    // Both pairs are the same, so MarkNote's key test still changes the shape of a highlighted
    // note but not its colours.
    return {doc.m_crHiliteBack, doc.m_crHiliteText, doc.m_crHiliteBack, doc.m_crHiliteText};
}

MarkColours BlackAndWhiteColours()
{
    return {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
}

namespace {
// Relative luminance of a COLORREF (0x00BBGGRR) and the contrast ratio of
// two colours, 1 to 21.
double Luminance(COLORREF c)
{
    // Undoes the sRGB curve for one channel of 0 to 255. Values up to 10 take the straight part
    // (10 / 255 = 0.0392), 11 and above the power.
    auto channel = [](unsigned v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. The 0.05
    // keeps the divisor above zero for black: white against black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF BlackOrWhiteOn(COLORREF c)
{
    // A tie goes to black. Mid grey 0x808080 has a luminance of about 0.216, so black reaches
    // about 5.3 and white about 3.9, and black is chosen.
    return ContrastRatio(c, 0x000000) >= ContrastRatio(c, 0xFFFFFF) ? 0x000000 : 0xFFFFFF;
}
}  // namespace

MarkColours QuizMarkColours(const CKivra01Doc& doc)
{
    constexpr double kStandsOut = 3.0;
    // The fallback, kept only when both tests below fail. The better of black and white reaches at
    // least about 4.58 (the square root of 21) on any board, so it clears kStandsOut too.
    COLORREF fill = BlackOrWhiteOn(doc.m_crNeckBack);
    if (ContrastRatio(doc.m_crKeyBack, doc.m_crNeckBack) >= kStandsOut)
        fill = doc.m_crKeyBack;
    else if (ContrastRatio(doc.m_crHiliteBack, doc.m_crNeckBack) >= kStandsOut)
        fill = doc.m_crHiliteBack;
    // Has to follow the choice of fill, since it is measured against the fill and not against the
    // board.
    const COLORREF text = BlackOrWhiteOn(fill);
    return {fill, text, fill, text};
}

void ApplyDocumentLooks(CGuitarNeck& neck, const CKivra01Doc& doc)
{
    ApplyLooks(neck, LooksOf(doc));
}

void ApplyLooks(CGuitarNeck& neck, const NeckLooks& looks)
{
    neck.SetNonKeyBackColor(looks.crNonKeyBack);
    neck.SetKeyBackColor(looks.crKeyBack);
    neck.SetNonKeyTextColor(looks.crNonKeyText);
    neck.SetKeyTextColor(looks.crKeyText);
    neck.SetKeyShape(looks.nKeyShape);
    neck.SetNonKeyShape(looks.nNonKeyShape);
    neck.SetNeckBackColor(looks.crNeckBack);
    neck.SetBorderColor(looks.crBorder);
    neck.SetNumFrets(looks.nNumFrets);
    neck.SetStringColor(looks.crString);
    neck.SetFretColor(looks.crFret);
    neck.SetFretMarkers(looks.bFretMarkers);
}

// Unlike ApplyLooks, this sets the marker colours and does not touch the number of frets, so the
// neck keeps the count it already has.
void ApplyBlackAndWhiteLooks(CGuitarNeck& neck, const CKivra01Doc& doc)
{
    neck.SetNonKeyBackColor(0x000000);
    neck.SetKeyBackColor(0x000000);
    neck.SetNonKeyTextColor(0x000000);
    neck.SetKeyTextColor(0x000000);
    neck.SetKeyShape(0);
    neck.SetNonKeyShape(0);
    neck.SetNeckBackColor(0xFFFFFF);
    neck.SetBorderColor(0x000000);
    neck.SetStringColor(0x000000);
    neck.SetFretColor(0x000000);
    neck.SetFretMarkers(doc.m_bFretMarkers);
    neck.SetMarkerFillColor(0x000000);
    neck.SetMarkerLineColor(0x000000);
}

int LabelDisplayFor(const CKivra01Doc& doc, bool bIntervalLabels)
{
    return bIntervalLabels ? kShowNoteNames : doc.m_nNoteDisplay;
}

void ApplyGuitar(CGuitarNeck& neck, const FormState& s)
{
    std::vector<int> aOpen;
    std::vector<std::string> aNames;
    // Strings are numbered from 1, so index 0 of both lists holds string 1. The lists grow
    // together and must stay the same length.
    for (int n = 1; n <= s.tuning.StringCount(); ++n) {
        aOpen.push_back(s.tuning.OpenMidi(n));
        aNames.push_back(s.tuning.OpenName(n));
    }
    neck.SetStrings(aOpen, aNames, !s.tuning.IsStandard());
    neck.SetCapo(s.nCapo);
}

void ApplyPracticeAids(CGuitarNeck& neck, const Preferences& prefs, const FormState& s)
{
    ApplyGuitar(neck, s);
    neck.SetLeftHanded(prefs.bLeftHanded);
    neck.SetIntervalLabels(prefs.bIntervalLabels, IntervalRootMode(s));
    neck.SetGermanNoteNames(prefs.bGermanNoteNames);
}

// The fret drawn is nFret, already counted on the neck; e.nFret is not read here, so the caller
// must have added the offset.
void MarkNote(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const MarkColours& colours,
              const PatternNote& e, int nFret, int nKeyMode, int nDisplay, bool bWithFinger)
{
    const bool key = e.nDegree == nKeyMode;
    // Finger 0 is passed whenever the display is not fingerings or the caller turns fingers off.
    const int finger = bWithFinger && nDisplay == kShowFingerings ? e.nFinger : 0;
    neck.DrawNote(pWnd, std::int16_t(e.nString), std::int16_t(nFret),
                  std::int16_t(key ? doc.m_nKeyShape : doc.m_nNonKeyShape),
                  key ? colours.crKeyBack : colours.crNonKeyBack, key ? colours.crKeyText : colours.crNonKeyText,
                  std::int16_t(finger), std::int16_t(nDisplay));
}

void MarkPattern(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const MarkColours& colours,
                 const PatternNote* pNotes, int nCount, int nStartFret, int nKeyMode, int nDisplay)
{
    // Pattern frets are relative: a note at fret 2 of a pattern starting at neck fret 5 is marked
    // at fret 7.
    for (int i = 0; i < nCount; ++i)
        MarkNote(neck, pWnd, doc, colours, pNotes[i], pNotes[i].nFret + nStartFret, nKeyMode, nDisplay);
}

bool ApplyChordTones(CGuitarNeck& neck, const FormState& s)
{
    CGuitarNeck::ChordTones tones;
    const DiatonicChord chord = ChosenChord(s);
    // Index 0 is A, the semitone the note names count from, as in ChordToneOf.
    for (int n = 0; n < kNumSemitones; ++n)
        tones[size_t(n)] = ChordToneOfSemitone(chord, n);
    // Comparing with what the neck already holds spares the caller from labelling the cells again
    // when the chord has not changed.
    if (tones == neck.GetChordTones())
        return false;
    neck.SetChordTones(tones);
    return true;
}

void MarkSelectionNote(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const MarkColours& colours,
                       const FormState& s, const PatternNote& e, int nDisplay, bool bWithFinger)
{
    const int nFret = NeckFret(s, e);
    if (!HasChord(s)) {
        MarkNote(neck, pWnd, doc, colours, e, nFret, s.nMode, nDisplay, bWithFinger);
        return;
    }
    const std::string tone = ChordToneOf(s, e);
    // An empty tone means the note is not in the chord. It is then left out or drawn as a passing
    // note, and both cases return before the chord tone's drawing below.
    if (tone.empty()) {
        if (ArpeggioOnly(s))
            return;
        const int finger = bWithFinger && nDisplay == kShowFingerings ? e.nFinger : 0;
        neck.DrawNote(pWnd, std::int16_t(e.nString), std::int16_t(nFret), kPassingNoteShape, colours.crNonKeyBack,
                      colours.crNonKeyText, std::int16_t(finger), std::int16_t(nDisplay));
        return;
    }
    // The tone is the cell's label (see ApplyChordTones); it shows whatever
    // the label choice, as the circles alone do not tell 3, 5 and 7 apart.
    neck.DrawNote(pWnd, std::int16_t(e.nString), std::int16_t(nFret),
                  std::int16_t(tone == "R" ? kChordRootShape : kChordToneShape), colours.crKeyBack, colours.crKeyText,
                  0, std::int16_t(nDisplay == kShowNoLabels ? kShowNoteNames : nDisplay));
}

void MarkSelection(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const FormState& s, int nDisplay)
{
    PatternNote notes[kMaxPatternNotes];
    // The count is 0 when the selection does not fit the neck. The steps below still run, so old
    // notes are cleared and the scale can still show.
    const int n = CurrentPattern(s, notes);
    if (ApplyChordTones(neck, s))
        neck.LabelCells(s.nKey, s.nScaleType);
    // Clearing comes before the scale notes and the pattern, or it would wipe them out.
    neck.ClearNotes();
    // Fret 0 counts as a playable note only without a capo; ShownOf applies the same condition to
    // the cells at fret 0.
    neck.SetOpenStringNotes(s.bLowestPosition && s.nCapo == 0);
    neck.SetNonKeyBackColor(doc.m_crNonKeyBack);
    // Drawn before the pattern, so that the pattern's marks come last where both use a cell.
    if (s.bShowInactive)
        neck.ShowScaleNotes(s.nKey, s.nScaleType, ShownScaleMode(s));
    if (!HasChord(s)) {
        MarkPattern(neck, pWnd, doc, DocumentColours(doc), notes, n, s.nFretOffset, s.nMode, nDisplay);
        return;
    }
    for (int i = 0; i < n; ++i)
        MarkSelectionNote(neck, pWnd, doc, DocumentColours(doc), s, notes[i], nDisplay);
}

void BuildScreenNeck(CGuitarNeck& neck, const CKivra01Doc& doc, const FormState& s, const Preferences& prefs)
{
    ApplyDocumentLooks(neck, doc);
    ApplyPracticeAids(neck, prefs, s);
    // The same value goes to SetNoteDisplay and MarkSelection, so that the neck's labels and the
    // marks follow one label choice.
    const int d = LabelDisplayFor(doc, prefs.bIntervalLabels);
    neck.SetNoteDisplay(d, s.nKey, s.nScaleType);
    if (prefs.bIntervalLabels)
        neck.LabelCells(s.nKey, s.nScaleType);
    MarkSelection(neck, nullptr, doc, s, d);
}
