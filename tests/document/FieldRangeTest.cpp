// Every value a settings file may hold is read back as it stands: the edges
// of each field's range, as the file format defines them.
#include <gtest/gtest.h>

#include "document/Kivra01Doc.h"

TEST(SettingsFile, EveryFieldTakesBothEndsOfItsRange)
{
    struct Case {
        int offset;
        int value;
    };
    const Case cases[] = {
        {32, 12}, {32, 24},   // frets drawn
        {36, 0},  {36, 1},    // key-note shape
        {40, 0},  {40, 1},    // other notes' shape
        {44, 0},  {44, 2},    // labels
        {48, 0},  {48, 1},    // fret markers
        {60, 0},  {60, 14},   // key
        {68, 0},  {68, 6},    // mode of the major scale
        {72, 0},  {72, 13},   // pattern list position
        {76, 40}, {76, 600},  // tempo
        {88, 0},  {88, 7},    // sound
        {92, 1},  {92, 24},   // fret position
        {96, 0},  {96, 2},    // pattern kind
    };
    for (const Case& c : cases) {
        QByteArray bytes = CKivra01Doc().Serialize();
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = char((unsigned(c.value) >> (8 * i)) & 0xFF);
        CKivra01Doc d;
        QString why;
        ASSERT_TRUE(d.Deserialize(bytes, &why)) << "offset " << c.offset << " value " << c.value << ": "
                                                << why.toStdString();
        EXPECT_EQ(d.Serialize(), bytes) << "offset " << c.offset << " value " << c.value;
    }
    // The minor, pentatonic and blues types with their own key-note marks.
    for (int type = 1; type <= 6; ++type) {
        CKivra01Doc d;
        d.m_nScaleType = type;
        d.m_nMode = type == 4 ? 0 : 8;
        d.m_nPatternSel = type >= 4 ? 8 : 13;
        EXPECT_TRUE(CKivra01Doc().Deserialize(d.Serialize())) << "scale type " << type;
    }
}
