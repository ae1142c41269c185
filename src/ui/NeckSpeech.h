#pragma once
// The neck in words, for a screen reader and the keyboard: what the
// selection shows, the marked notes string by string, and one cell (its
// note, whether it belongs to the scale, its interval). Every word comes
// from the neck model and the selection, as the picture does.
#include <QString>

#include "neck/GuitarNeck.h"
#include "patterns/FormState.h"

// "C Major (Ionian), CAGED 1, frets 7 to 10": the selection and the frets
// its pattern covers.
QString NeckSelectionText(const FormState& s);
// The marked notes of one string (row 0 is string 1), lowest fret first:
// "string 6: fret 8 C key note, fret 10 D"; "string 6: no notes" when none.
QString NeckStringText(const CGuitarNeck& neck, const FormState& s, int nRow);
// Every string from the lowest up, joined with "; ".
QString NeckNotesText(const CGuitarNeck& neck, const FormState& s);
// One cell: "string 3, fret 5: C, key note, interval 1" or "string 3,
// fret 6: C#, not in the scale, interval b2".
QString NeckCellText(const CGuitarNeck& neck, const FormState& s, int nRow, int nFret);
// The note sounding while playing: "playing string 5, fret 10: D".
QString NeckSoundingText(const CGuitarNeck& neck, const FormState& s, int nRow, int nFret);
