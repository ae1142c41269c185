// The MusicXML tablature staff: a line per string, line 1 the lowest, each
// line's open note as the tuning writes it, and the capo, for every string
// count a tuning may have. The whole of the staff's details is compared.
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/Export.h"
#include "patterns/FormState.h"
#include "theory/Tuning.h"

namespace {
// The TAB staff's <staff-details> as one line: "lines N", then "L STEP
// ALTER OCTAVE" for each staff-tuning in the order written, then "capo N";
// anything else inside it is written out too, so that nothing goes
// unchecked.
std::string TabStaffDetails(const QByteArray& xml)
{
    QXmlStreamReader in(xml);
    std::string out;
    int found = 0;
    while (in.readNextStartElement() || !in.atEnd()) {
        if (!in.isStartElement() || in.name() != QLatin1String("staff-details"))
            continue;
        ++found;
        if (in.attributes().value(QLatin1String("number")) != QLatin1String("2"))
            out += "[not on staff 2] ";
        while (in.readNextStartElement()) {
            const QString name = in.name().toString();
            if (name == QLatin1String("staff-lines")) {
                out += "lines " + in.readElementText().toStdString();
            } else if (name == QLatin1String("capo")) {
                out += " | capo " + in.readElementText().toStdString();
            } else if (name == QLatin1String("staff-tuning")) {
                out += " | " + in.attributes().value(QLatin1String("line")).toString().toStdString();
                std::string step, alter, octave;
                while (in.readNextStartElement()) {
                    const QString part = in.name().toString();
                    const std::string text = in.readElementText().toStdString();
                    if (part == QLatin1String("tuning-step"))
                        step = text;
                    else if (part == QLatin1String("tuning-alter"))
                        alter = text == "1" ? "#" : text == "-1" ? "b" : "alter " + text;
                    else if (part == QLatin1String("tuning-octave"))
                        octave = text;
                    else
                        out += " ?" + part.toStdString() + "=" + text;
                }
                out += " " + step + alter + octave;
            } else {
                out += " | ?" + name.toStdString() + "=" + in.readElementText().toStdString();
            }
        }
    }
    if (found != 1)
        out += " [" + std::to_string(found) + " staff-details]";
    return out;
}

FormState OnGuitar(const char* tuning, int capo)
{
    FormState s;
    EXPECT_TRUE(FindTuningPreset(tuning, s.tuning)) << tuning;
    s.nCapo = capo;
    // A (key 3): its patterns fit every one of these guitars and capos.
    s.nKey = 3;
    s.nFretOffset = FitFretOffset(s, s.nKey, s.nNeckFrets);
    return s;
}
}  // namespace

TEST(MusicXmlTabStaff, EveryStringCountLowestStringOnLineOneAndTheCapo)
{
    struct Case {
        const char* tuning;
        int capo;
        const char* details;  // worked out from the tuning as written, low to high
    };
    const Case cases[] = {
        {"Bass", 0, "lines 4 | 1 E1 | 2 A1 | 3 D2 | 4 G2"},
        {"5-String Bass", 2, "lines 5 | 1 B0 | 2 E1 | 3 A1 | 4 D2 | 5 G2 | capo 2"},
        {"Standard", 0, "lines 6 | 1 E2 | 2 A2 | 3 D3 | 4 G3 | 5 B3 | 6 E4"},
        {"Standard", 1, "lines 6 | 1 E2 | 2 A2 | 3 D3 | 4 G3 | 5 B3 | 6 E4 | capo 1"},
        {"DADGAD", 0, "lines 6 | 1 D2 | 2 A2 | 3 D3 | 4 G3 | 5 A3 | 6 D4"},
        {"Open D", 1, "lines 6 | 1 D2 | 2 A2 | 3 D3 | 4 F#3 | 5 A3 | 6 D4 | capo 1"},
        {"Half Step Down", 0, "lines 6 | 1 Eb2 | 2 Ab2 | 3 Db3 | 4 Gb3 | 5 Bb3 | 6 Eb4"},
        {"7-String", 0, "lines 7 | 1 B1 | 2 E2 | 3 A2 | 4 D3 | 5 G3 | 6 B3 | 7 E4"},
        {"7-String", 12, "lines 7 | 1 B1 | 2 E2 | 3 A2 | 4 D3 | 5 G3 | 6 B3 | 7 E4 | capo 12"},
        {"8-String", 1, "lines 8 | 1 F#1 | 2 B1 | 3 E2 | 4 A2 | 5 D3 | 6 G3 | 7 B3 | 8 E4 | capo 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tuning << ", capo " << c.capo);
        const FormState s = OnGuitar(c.tuning, c.capo);
        ASSERT_GT(s.nFretOffset, 0) << "the pattern does not fit";
        EXPECT_EQ(TabStaffDetails(PlayListMusicXml(s)), c.details);
    }
}
