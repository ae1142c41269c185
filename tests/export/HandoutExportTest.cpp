// Handouts from the command line: MusicXML with tablature read back against
// the JSON export of the same selection, several files and whole sets in
// one process, names made from the selection, and the preferences of the
// printout.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

#include "app/Export.h"
#include "document/Kivra01Doc.h"
#include "patterns/Placement.h"
#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
// What a MusicXML file says, as a notation program reads it.
struct XmlNote {
    // A field keeps its default when the element is missing. An empty step would make MidiOf
    // throw, since it looks the letter up with at().
    QString step;
    int nAlter = 0;
    int nOctave = 0;
    // Stays 0 for a note that carries no string or fret; the test compares these two only for the
    // tablature staff.
    int nString = 0;
    int nFret = 0;
};

// Filled by ParseMusicXml in document order. Single values are overwritten if their element comes
// again, while the lists grow, so a repeated clef or tuning shows up as an extra entry.
struct MusicXml {
    QString docType;
    QString version;
    int nDivisions = 0;
    // 99 is no possible key signature, so a file without a fifths element cannot pass for C major,
    // which is 0.
    int nFifths = 99;
    int nStaves = 0;
    QStringList clefs;   // "number:sign/line/octave-change"
    int nStaffLines = 0;
    QStringList tuning;  // "E2" for line 1 ...
    int nTempo = 0;
    // Entry i here and entry i of tab are expected to be the same note of the play list.
    std::vector<XmlNote> notation;  // staff 1, rests left out
    std::vector<XmlNote> tab;       // staff 2
    std::vector<int> measureBeats;  // per staff 1 measure, notes and rests
    // Empty when the whole document could be read.
    QString error;
};

// Expects the reader on the start of a note element and leaves it on that element's end. A measure
// must have been opened in measureBeats before, because the duration is added to its last entry.
void ReadNote(QXmlStreamReader& xml, MusicXml& m)
{
    XmlNote note;
    bool bRest = false;
    // A note without a staff element counts for staff 1.
    int staff = 1;
    int duration = 0;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        // Each branch has to consume its element to the end, by reading its text or by skipping
        // it; otherwise the next readNextStartElement would descend into it instead of moving on
        // to its sibling.
        if (name == QLatin1String("rest")) {
            bRest = true;
            xml.skipCurrentElement();
        } else if (name == QLatin1String("pitch")) {
            while (xml.readNextStartElement()) {
                const QString text = xml.readElementText();
                // readElementText leaves the reader on the end tag, which has the same name as the
                // start tag, so the name can still be asked for after the text is taken.
                if (xml.name() == QLatin1String("step"))
                    note.step = text;
                else if (xml.name() == QLatin1String("alter"))
                    note.nAlter = text.toInt();
                else if (xml.name() == QLatin1String("octave"))
                    note.nOctave = text.toInt();
            }
        } else if (name == QLatin1String("staff")) {
            staff = xml.readElementText().toInt();
        } else if (name == QLatin1String("duration")) {
            duration = xml.readElementText().toInt();
        } else if (name == QLatin1String("notations")) {
            // String and fret lie two levels down: the outer loop walks the groups inside
            // notations, the inner one the entries of each group. An entry with child elements of
            // its own makes readElementText raise an error, which ParseMusicXml then reports.
            while (xml.readNextStartElement()) {
                while (xml.readNextStartElement()) {
                    const QString text = xml.readElementText();
                    if (xml.name() == QLatin1String("string"))
                        note.nString = text.toInt();
                    else if (xml.name() == QLatin1String("fret"))
                        note.nFret = text.toInt();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // Rests count too, since they fill up the last measure. Staff 2 covers the same time again and
    // would double the sum.
    if (staff == 1)
        m.measureBeats.back() += duration;
    // Rests are dropped only here, after their duration has been counted, so that the note lists
    // line up with the play list.
    if (!bRest)
        (staff == 1 ? m.notation : m.tab).push_back(note);
}

// Starts on an attributes element and ends on its end tag, like ReadNote. Elements it does not
// know are skipped whole.
void ReadAttributes(QXmlStreamReader& xml, MusicXml& m)
{
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("divisions")) {
            m.nDivisions = xml.readElementText().toInt();
        } else if (name == QLatin1String("staves")) {
            m.nStaves = xml.readElementText().toInt();
        } else if (name == QLatin1String("key")) {
            while (xml.readNextStartElement())
                if (xml.name() == QLatin1String("fifths"))
                    m.nFifths = xml.readElementText().toInt();
                else
                    xml.skipCurrentElement();
        } else if (name == QLatin1String("clef")) {
            QString clef = xml.attributes().value(QLatin1String("number")).toString() + QLatin1Char(':');
            QStringList parts;
            while (xml.readNextStartElement())
                parts << xml.readElementText();
            m.clefs << clef + parts.join(QLatin1Char('/'));
        } else if (name == QLatin1String("staff-details")) {
            while (xml.readNextStartElement()) {
                // Any child other than staff-lines is taken as the tuning of one string, so an
                // unexpected element adds an entry and breaks the comparison with the six strings.
                if (xml.name() == QLatin1String("staff-lines")) {
                    m.nStaffLines = xml.readElementText().toInt();
                    continue;
                }
                QString pitch;
                // Step and octave are appended in file order: E and 2 become "E2".
                while (xml.readNextStartElement())
                    pitch += xml.readElementText();
                m.tuning << pitch;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Walks the document as a flat run of tokens and hands attributes and note elements to their
// readers. Those consume the whole element, so the loop goes on behind it. Containers such as part
// or direction need no code of their own, because the walk simply passes into them.
MusicXml ParseMusicXml(const QByteArray& bytes)
{
    MusicXml m;
    QXmlStreamReader xml(bytes);
    // atEnd() is also true after an error, so malformed input ends the loop.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            m.docType = xml.text().toString();
        if (token != QXmlStreamReader::StartElement)
            continue;
        // A measure's start comes before its notes, so its zero entry exists by the time ReadNote
        // adds to it.
        const auto name = xml.name();
        if (name == QLatin1String("score-partwise"))
            m.version = xml.attributes().value(QLatin1String("version")).toString();
        else if (name == QLatin1String("measure"))
            m.measureBeats.push_back(0);
        else if (name == QLatin1String("attributes"))
            ReadAttributes(xml, m);
        else if (name == QLatin1String("sound"))
            m.nTempo = xml.attributes().value(QLatin1String("tempo")).toInt();
        else if (name == QLatin1String("note"))
            ReadNote(xml, m);
    }
    // What was read before the error stays in the result; a caller has to look at error before
    // trusting the rest.
    if (xml.hasError())
        m.error = xml.errorString();
    return m;
}

// The MIDI note of a written pitch, worked out from the letter names.
int MidiOf(const XmlNote& n)
{
    const std::map<QString, int> steps = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};
    // Octave 4 begins at note 60, hence the plus one: E2 is 12 * 3 + 4 = 40. The octave belongs to
    // the letter, so Cb4 is 60 - 1 = 59.
    return 12 * (n.nOctave + 1) + steps.at(n.step) + n.nAlter;
}

QString NameOf(const XmlNote& n)
{
    // Repeats the sign once per semitone: -2 on B gives "Bbb", and 0 gives the bare letter.
    return n.step + QString(std::abs(n.nAlter), n.nAlter > 0 ? QLatin1Char('#') : QLatin1Char('b'));
}

// A file that cannot be opened reads as empty, so the failure shows in the caller's comparisons.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

// Every test gets its own temporary folder, removed with the fixture, so Files() lists nothing but
// what that test had written.
class HandoutExport : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Looks at the top folder only, and sorts by name; expected lists have to be in the same
    // order.
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
};

// One process writes both files; every note of the play list is in the
// MusicXML file once on each staff, spelled as the JSON export labels it.
TEST_F(HandoutExport, MusicXmlHoldsThePlayListAsTheJsonExportHasIt)
{
    struct Case {
        QStringList args;
        int nFifths;
    };
    // Gb major has six flats and its minor three more, which makes -9 and is held at -7. Dorian on
    // Bb keeps the -2 of Bb major, and A Blues has the 0 of A minor.
    const Case cases[] = {
        {{}, 0},
        {{"--key", "E", "--pattern", "CAGED 3", "--tempo", "96"}, 4},
        // Double flats, and a minor key beyond seven flats kept at seven.
        {{"--key", "Gb", "--scale", "Natural Minor", "--pattern", "3 per string 2"}, -7},
        {{"--key", "Bb", "--mode", "Dorian", "--pattern", "Horizontal 2", "--from", "3", "--to", "9"}, -2},
        {{"--key", "A", "--scale", "Blues", "--pattern", "CAGED 4", "--from", "2", "--to", "2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const batchtest::RunResult r = RunModora(
            QStringList{"--export", Path("p.musicxml"), "--export", Path("p.json")} + c.args);
        // Fatal, because the files of the previous case still lie under the same names and would
        // be read instead.
        ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
        const MusicXml xml = ParseMusicXml(ReadAll(Path("p.musicxml")));
        const QJsonObject json = QJsonDocument::fromJson(ReadAll(Path("p.json"))).object();
        ASSERT_TRUE(xml.error.isEmpty()) << xml.error.toStdString();

        EXPECT_EQ(xml.docType.trimmed().toStdString(),
                  "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
                  "\"http://www.musicxml.org/dtds/partwise.dtd\">");
        EXPECT_EQ(xml.version, "4.0");
        EXPECT_EQ(xml.nDivisions, 1);
        EXPECT_EQ(xml.nStaves, 2);
        EXPECT_EQ(xml.clefs, (QStringList{"1:G/2/-1", "2:TAB/5"}));
        EXPECT_EQ(xml.nStaffLines, 6);
        EXPECT_EQ(xml.tuning, (QStringList{"E2", "A2", "D3", "G3", "B3", "E4"}));
        EXPECT_EQ(xml.nFifths, c.nFifths);
        EXPECT_EQ(xml.nTempo, c.args.contains("--tempo") ? 96 : 72);

        // The labels of the placed pattern, by string and fret.
        std::map<std::pair<int, int>, QString> labels;
        // Keyed by position, so a place the play list visits more than once finds the same label
        // each time.
        for (const QJsonValue& v : json["notes"].toArray())
            labels[{v["string"].toInt(), v["fret"].toInt()}] = v["label"].toString();
        const QJsonArray playList = json["playList"].toArray();
        // Both sizes must hold before the loop below indexes the two lists by play list position.
        ASSERT_EQ(xml.notation.size(), size_t(playList.size()));
        ASSERT_EQ(xml.tab.size(), size_t(playList.size()));
        for (int i = 0; i < playList.size(); ++i) {
            const QJsonObject p = playList[i].toObject();
            const int string = p["string"].toInt();
            const int fret = p["fret"].toInt();
            EXPECT_EQ(MidiOf(xml.notation[size_t(i)]), p["midi"].toInt()) << i;
            EXPECT_EQ(MidiOf(xml.tab[size_t(i)]), p["midi"].toInt()) << i;
            // The MIDI number cannot tell F# from Gb, so the spelling is compared as well. A play
            // list position missing from the placed notes makes at() throw.
            EXPECT_EQ(NameOf(xml.notation[size_t(i)]), labels.at({string, fret})) << i;
            EXPECT_EQ(xml.tab[size_t(i)].nString, string) << i;
            EXPECT_EQ(xml.tab[size_t(i)].nFret, fret) << i;
        }
        // Full measures of four quarters, the last one filled with a rest.
        EXPECT_EQ(xml.measureBeats.size(), size_t(std::max<qsizetype>(1, (playList.size() + 3) / 4)));
        // The count above rounds up: 30 notes give 33 / 4 = 8 measures, the last with two notes
        // and two beats of rest, and an empty play list still gives one. With one division to the
        // quarter, durations are beats.
        for (int beats : xml.measureBeats)
            EXPECT_EQ(beats, 4);
    }
}

// Horizontal 1 of the major scale does not fit 24 frets in D, E, C#, Eb
// and Db: those five are reported and skipped, the other ten written.
TEST_F(HandoutExport, AllKeysWritesEveryKeyThatCanBeShownAndReportsTheRest)
{
    const batchtest::RunResult r = RunModora({"--export", Path("{key}-{scale}-{mode}-{pattern}.json"), "--all-keys",
                                              "--pattern", "Horizontal 1", "--mode", "Dorian"});
    // One skipped key is enough for status 1, even though the other files are written.
    EXPECT_EQ(r.nStatus, 1);
    for (const char* key : {"D", "E", "C#", "Eb", "Db"})
        EXPECT_TRUE(r.err.contains(QStringLiteral("modora: skipped %1 Major, Horizontal 1: Not enough frets to "
                                                  "display scale.\n")
                                       .arg(QLatin1String(key))))
            << r.err.toStdString();
    QStringList expected;
    for (const char* key : {"C", "G", "A", "B", "F#", "F", "Bb", "Ab", "Gb", "Cb"})
        expected << QStringLiteral("%1-Major-Dorian-Horizontal_1.json").arg(QLatin1String(key));
    // Brought into the order of Files(), where "F#-" comes before "F-" because # sorts ahead of
    // the hyphen.
    expected.sort();
    EXPECT_EQ(Files(), expected);
    const QJsonObject fSharp = QJsonDocument::fromJson(ReadAll(Path("F#-Major-Dorian-Horizontal_1.json"))).object();
    EXPECT_EQ(fSharp["key"].toString(), "F#");
    EXPECT_EQ(fSharp["mode"].toString(), "Dorian");
    // simplified() folds runs of blanks, so the padding of the pattern's text does not matter.
    EXPECT_EQ(fSharp["pattern"].toString().simplified(), "Horizontal 1");
}

TEST_F(HandoutExport, AllPatternsAndAllKeysWriteTheWholeSetInOneProcess)
{
    const batchtest::RunResult r =
        RunModora({"--export", Path("{pattern}_{key}.mid"), "--export", Path("{scale}-{key}-{pattern}.kvr"),
                   "--scale", "Blues", "--all-patterns", "--all-keys"});
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    // Nine patterns in fifteen keys under two names make 270 files. Two selections sharing a name
    // would overwrite each other and lower the count.
    EXPECT_EQ(Files().size(), 9u * 15u * 2u);
    for (const char* pattern : {"CAGED_1", "CAGED_5", "3_per_string_2", "Horizontal_1", "Horizontal_2"})
        EXPECT_TRUE(QFile::exists(Path(QStringLiteral("%1_Cb.mid").arg(QLatin1String(pattern))))) << pattern;
    EXPECT_FALSE(batchtest::ParseMidi(ReadAll(Path("Horizontal_2_Eb.mid"))).notes.empty());
    // The settings file of each keeps its own selection: Eb (10), Blues (6).
    CKivra01Doc doc;
    ASSERT_TRUE(doc.Deserialize(ReadAll(Path("Blues-Eb-Horizontal_2.kvr"))));
    EXPECT_EQ(doc.m_nKey, 10);
    EXPECT_EQ(doc.m_nScaleType, 6);
    // The pattern number is an index into the list of its scale type, so it is turned back into
    // text with the same 6 before comparing.
    EXPECT_EQ(QString::fromLatin1(PatternListText(6, doc.m_nPatternSel)).simplified(), "Horizontal 2");
}

TEST_F(HandoutExport, AFileThatCannotBeWrittenLeavesTheOthersWritten)
{
    // The file that fails comes first, which shows that the program goes on to the later ones.
    const batchtest::RunResult r = RunModora(
        {"--export", Path("missing/folder/a.png"), "--export", Path("b.json"), "--export", Path("c.musicxml")});
    EXPECT_EQ(r.nStatus, 1);
    EXPECT_TRUE(r.err.contains("a.png")) << r.err.toStdString();
    EXPECT_EQ(Files(), (QStringList{"b.json", "c.musicxml"}));
}

TEST_F(HandoutExport, OptionsThatCannotBeMetAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        QStringList args;
        const char* says;
    };
    // The second case has one good name and one bad one: a single name without the placeholder
    // refuses the whole command, and the good one is not written either.
    const Case cases[] = {
        {{"--export", Path("a.png"), "--all-keys"}, "with --all-keys every --export name needs {key}"},
        {{"--export", Path("{key}.png"), "--export", Path("b.png"), "--all-keys"}, "needs {key}"},
        {{"--export", Path("{key}.png"), "--all-patterns"}, "with --all-patterns every --export name needs {pattern}"},
        {{"--all-keys"}, "--all-keys and --all-patterns go with --export"},
        {{"--export", Path("a.png"), "--scale", "1.5"},
         "accepted: Major, Natural Minor, Harmonic Minor, Melodic Minor, Pentatonic, Minor Pentatonic, Blues"},
        {{"--export", Path("a.pdf"), "--group-key", "D"}, "accepted: G, current"},
        {{"--export", Path("{key}.png"), "--all-keys", "--scale", "Blues", "--mode", "Dorian"}, "Major"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const batchtest::RunResult r = RunModora(c.args);
        // Status 2 stands for a refused command line, unlike the 1 of a run that wrote only part
        // of its files.
        EXPECT_EQ(r.nStatus, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_TRUE(Files().isEmpty());
    }
}

// What a selection gives a file name can add no folder and no dot-dot.
TEST(ExportNames, SubstitutedTextKeepsToSafeCharacters)
{
    // A run of blanks becomes one underscore, but other replaced characters become one each: the
    // two dots and the slash of "../up" give three. In the last case é and the blank give two,
    // while the plus sign stays.
    const std::pair<const char*, const char*> cases[] = {
        {"F#", "F#"}, {"Natural Minor", "Natural_Minor"}, {"Horizontal   2", "Horizontal_2"},
        {"../up", "___up"}, {"a/b\\c:d", "a_b_c_d"}, {"Ré b+1", "R__b+1"},
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(SafeFileNamePart(QString::fromUtf8(text)).toStdString(), safe) << text;
}

// The printout's preferences from the command line: headings name what is
// printed, in G by default and in the key given with --group-key current.
TEST_F(HandoutExport, GroupKeyAndHeadingReachThePdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the page's text cannot be read";
    // Both calls write the same s.pdf, so each text must be taken before the next run. The dash
    // sends pdftotext's result to standard output.
    auto pageText = [&](const QStringList& more) {
        const batchtest::RunResult r = RunModora(
            QStringList{"--export", Path("s.pdf"), "--print-mode", "group-bw", "--key", "E", "--heading"} + more);
        // Not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
        QProcess text;
        text.start(pdftotext, {Path("s.pdf"), QStringLiteral("-")});
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    const QString inG = pageText({});
    const QString inE = pageText({"--group-key", "current"});
    // Both runs are given key E, so a heading in G proves that it follows the printed key and not
    // the chosen one. All five CAGED patterns are expected although none was asked for.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(inG.contains(QStringLiteral("G Major (Ionian), CAGED %1").arg(i))) << inG.toStdString();
        EXPECT_TRUE(inE.contains(QStringLiteral("E Major (Ionian), CAGED %1").arg(i))) << inE.toStdString();
    }
    // Checked after the loop has found the E headings, as an empty text would pass this line by
    // itself.
    EXPECT_FALSE(inE.contains(QLatin1String("G Major")));
}
