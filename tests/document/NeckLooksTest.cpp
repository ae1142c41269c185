// The neck's looks as one value: every field of the document's looks goes
// into the value and back, and nothing else of the document comes with it.
#include <gtest/gtest.h>

#include "document/NeckLooks.h"

TEST(NeckLooks, EveryFieldGoesFromTheDocumentAndBackAndNothingElse)
{
    CKivra01Doc doc;
    // Values unlike the defaults and unlike each other.
    doc.m_crBorder = 0x010203;
    doc.m_crNeckBack = 0x040506;
    doc.m_crFret = 0x070809;
    doc.m_crString = 0x0A0B0C;
    doc.m_crNonKeyText = 0x0D0E0F;
    doc.m_crNonKeyBack = 0x101112;
    doc.m_crKeyText = 0x131415;
    doc.m_crKeyBack = 0x161718;
    doc.m_crHiliteBack = 0x191A1B;
    doc.m_crHiliteText = 0x1C1D1E;
    doc.m_nNumFrets = 19;
    doc.m_nKeyShape = 1;
    doc.m_nNonKeyShape = 0;
    doc.m_nNoteDisplay = 2;
    doc.m_bFretMarkers = 0;
    const NeckLooks looks = LooksOf(doc);
    EXPECT_EQ(looks.crBorder, 0x010203u);
    EXPECT_EQ(looks.crHiliteText, 0x1C1D1Eu);
    EXPECT_EQ(looks.nNumFrets, 19);
    EXPECT_EQ(looks.nNoteDisplay, 2);

    // Into a fresh document: its file is the first one's, once the
    // selection (not part of the looks) is the same too.
    CKivra01Doc other;
    other.m_nKey = 5;
    SetLooks(other, looks);
    EXPECT_EQ(LooksOf(other), looks);
    EXPECT_EQ(other.m_nKey, 5) << "the looks carry no selection";
    other.m_nKey = doc.m_nKey;
    EXPECT_EQ(other.Serialize(), doc.Serialize());
    EXPECT_NE(CKivra01Doc().Serialize(), doc.Serialize());
}
