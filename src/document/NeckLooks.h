#pragma once
// The neck's looks as one value: its colours, shapes, label choice, number
// of frets and fret markers. The document keeps them in its settings file;
// the configuration dialog takes a copy and gives back the edited one; the
// neck is drawn with them. LooksOf and SetLooks are the one place they are
// copied field by field.
#include "document/Kivra01Doc.h"

struct NeckLooks {
    COLORREF crBorder = 0;
    COLORREF crNeckBack = 0;
    COLORREF crFret = 0;
    COLORREF crString = 0;
    COLORREF crNonKeyText = 0;
    COLORREF crNonKeyBack = 0;
    COLORREF crKeyText = 0;
    COLORREF crKeyBack = 0;
    COLORREF crHiliteBack = 0;
    COLORREF crHiliteText = 0;
    int nNumFrets = 0;
    // -1 selects no button of the dialog's group.
    int nKeyShape = -1;
    int nNonKeyShape = -1;
    int nNoteDisplay = -1;
    int bFretMarkers = 0;

    bool operator==(const NeckLooks&) const = default;
};

NeckLooks LooksOf(const CKivra01Doc& doc);
void SetLooks(CKivra01Doc& doc, const NeckLooks& looks);
