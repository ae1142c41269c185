/*
 * Copies the fifteen display fields between the settings document and a NeckLooks value, in both
 * directions. A display field added to one function must be added to the other too, or an edit to
 * it is lost on the way back.
 */
#include "document/NeckLooks.h"

NeckLooks LooksOf(const CKivra01Doc& doc)
{
    NeckLooks looks;
    looks.crBorder = doc.m_crBorder;
    looks.crNeckBack = doc.m_crNeckBack;
    looks.crFret = doc.m_crFret;
    looks.crString = doc.m_crString;
    looks.crNonKeyText = doc.m_crNonKeyText;
    looks.crNonKeyBack = doc.m_crNonKeyBack;
    looks.crKeyText = doc.m_crKeyText;
    looks.crKeyBack = doc.m_crKeyBack;
    looks.crHiliteBack = doc.m_crHiliteBack;
    looks.crHiliteText = doc.m_crHiliteText;
    looks.nNumFrets = doc.m_nNumFrets;
    looks.nKeyShape = doc.m_nKeyShape;
    looks.nNonKeyShape = doc.m_nNonKeyShape;
    looks.nNoteDisplay = doc.m_nNoteDisplay;
    looks.bFretMarkers = doc.m_bFretMarkers;
    return looks;
}

// The selection fields and the modified flag stay as they are, so marking the document modified is
// up to the caller. Nothing is range-checked: a shape still at -1 would be saved by Serialize and
// refused by Deserialize.
void SetLooks(CKivra01Doc& doc, const NeckLooks& looks)
{
    doc.m_crBorder = looks.crBorder;
    doc.m_crNeckBack = looks.crNeckBack;
    doc.m_crFret = looks.crFret;
    doc.m_crString = looks.crString;
    doc.m_crNonKeyText = looks.crNonKeyText;
    doc.m_crNonKeyBack = looks.crNonKeyBack;
    doc.m_crKeyText = looks.crKeyText;
    doc.m_crKeyBack = looks.crKeyBack;
    doc.m_crHiliteBack = looks.crHiliteBack;
    doc.m_crHiliteText = looks.crHiliteText;
    doc.m_nNumFrets = looks.nNumFrets;
    doc.m_nKeyShape = looks.nKeyShape;
    doc.m_nNonKeyShape = looks.nNonKeyShape;
    doc.m_nNoteDisplay = looks.nNoteDisplay;
    doc.m_bFretMarkers = looks.bFretMarkers;
}
