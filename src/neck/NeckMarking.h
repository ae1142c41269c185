#pragma once
// The one place a selection becomes marks on a neck: the document's looks
// copied in, each pattern note marked as a key note or another note of the
// scale (its shape, colours, finger and label), the player's highlight, and
// the practice aids. The screen, the player, printing and every export use
// it.
#include "document/NeckLooks.h"
#include "neck/GuitarNeck.h"
#include "patterns/FormState.h"

class CKivra01Doc;
struct Preferences;

// The colours a note is marked in, key note or not.
struct MarkColours {
    COLORREF crKeyBack;
    COLORREF crKeyText;
    COLORREF crNonKeyBack;
    COLORREF crNonKeyText;
};
MarkColours DocumentColours(const CKivra01Doc& doc);
// The played note's colours, key note or not.
MarkColours HighlightColours(const CKivra01Doc& doc);
// White on black for a black-and-white sheet.
MarkColours BlackAndWhiteColours();
// The quiz's marks on the board: the key note's fill when it stands out from
// the board by at least 3:1 (the contrast ratio of the accessibility
// guidelines), else the played note's, else black or white, whichever stands
// out more (one of them always does); its text black or white, whichever
// stands out more from the fill.
MarkColours QuizMarkColours(const CKivra01Doc& doc);

// The document's colours, shapes, frets and fret markers.
void ApplyDocumentLooks(CGuitarNeck& neck, const CKivra01Doc& doc);
// The looks alone, as the document gives them (ApplyDocumentLooks) or a dialog.
void ApplyLooks(CGuitarNeck& neck, const NeckLooks& looks);
// Black ink on white paper; only the marker switch is the document's.
void ApplyBlackAndWhiteLooks(CGuitarNeck& neck, const CKivra01Doc& doc);

// The label choice the neck is drawn with: the file's, or names (which then
// hold the intervals) while interval labels are on.
int LabelDisplayFor(const CKivra01Doc& doc, bool bIntervalLabels);
// The guitar of the selection: as many strings as its tuning has, their
// names at the nut when it is not the standard tuning, and the capo.
void ApplyGuitar(CGuitarNeck& neck, const FormState& s);
// The guitar, the left-handed neck and interval labels counted from the selection's mode.
void ApplyPracticeAids(CGuitarNeck& neck, const Preferences& prefs, const FormState& s);

// Marks one pattern note at neck fret nFret: the key note's shape and
// colours when its degree is nKeyMode, the other notes' otherwise; the
// finger as its label when nDisplay shows fingerings and bWithFinger.
void MarkNote(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const MarkColours& colours,
              const PatternNote& e, int nFret, int nKeyMode, int nDisplay, bool bWithFinger = true);
// The shapes of a chosen chord's notes, the same in every colour scheme:
// the root a square, its other tones circles (each labelled with its tone),
// the pattern's passing notes small bars.
constexpr int kChordRootShape = 0;
constexpr int kChordToneShape = 1;
constexpr int kPassingNoteShape = 2;
// The selection's chord tones into the neck's labels; true when they
// changed, and the cells then need labelling anew.
bool ApplyChordTones(CGuitarNeck& neck, const FormState& s);
// Marks one note of the selection's pattern: as MarkNote without a chord;
// with one, a chord tone in the key note's colours, its shape and its tone
// as label, a passing note as a small bar in the other notes' colours, or
// not at all with Arpeggio Only.
void MarkSelectionNote(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const MarkColours& colours,
                       const FormState& s, const PatternNote& e, int nDisplay, bool bWithFinger = true);
// Marks a pattern whose fret 0 lies at neck fret nStartFret.
void MarkPattern(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const MarkColours& colours,
                 const PatternNote* pNotes, int nCount, int nStartFret, int nKeyMode, int nDisplay);
// The selection as the screen shows it: the notes cleared, the other scale
// notes when shown, the pattern in the document's colours.
void MarkSelection(CGuitarNeck& neck, INeckWindow* pWnd, const CKivra01Doc& doc, const FormState& s,
                   int nDisplay);
// A neck set up as the form's screen neck shows the selection: looks, aids,
// labels and marks, without a window.
void BuildScreenNeck(CGuitarNeck& neck, const CKivra01Doc& doc, const FormState& s, const Preferences& prefs);
