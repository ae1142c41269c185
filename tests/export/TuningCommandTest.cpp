// Other tunings and the capo from the command line: the notes sound their
// open string plus the fret and stay in the scale, the strings tuned as in
// standard keep the standard pattern, bad values are named, the MusicXML
// TAB staff has a line per string, and the plain-text tab.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
class TuningCommand : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QByteArray Export(const char* name, const QStringList& args)
    {
        const QString path = Path(name);
        QFile::remove(path);
        const batchtest::RunResult r = RunModora(QStringList{"--export", path} + args);
        EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QJsonObject Json(const QStringList& args) { return QJsonDocument::fromJson(Export("out.json", args)).object(); }

    QTemporaryDir m_dir;
};

// (string, fret) of every note of a JSON export.
std::set<std::pair<int, int>> Places(const QJsonObject& root, int nMaxString)
{
    std::set<std::pair<int, int>> places;
    for (const QJsonValue& v : root.value(QStringLiteral("notes")).toArray()) {
        const QJsonObject note = v.toObject();
        if (note.value(QStringLiteral("string")).toInt() <= nMaxString)
            places.insert({note.value(QStringLiteral("string")).toInt(), note.value(QStringLiteral("fret")).toInt()});
    }
    return places;
}
}  // namespace

TEST_F(TuningCommand, NotesSoundTheirOpenStringPlusTheFretAndBelongToTheScale)
{
    struct Case {
        QStringList args;
        std::vector<int> open;  // MIDI, low to high, as the tuning is written
        std::vector<const char*> names;
        int nCapo;
    };
    const Case cases[] = {
        {{"--tuning", "drop d"}, {38, 45, 50, 55, 59, 64}, {"D2", "A2", "D3", "G3", "B3", "E4"}, 0},
        {{"--tuning", "7-String"}, {35, 40, 45, 50, 55, 59, 64}, {"B1", "E2", "A2", "D3", "G3", "B3", "E4"}, 0},
        {{"--tuning", "Bass"}, {28, 33, 38, 43}, {"E1", "A1", "D2", "G2"}, 0},
        {{"--tuning", "Eb2 Ab2 Db3 Gb3 Bb3 Eb4"}, {39, 44, 49, 54, 58, 63}, {"Eb2", "Ab2", "Db3", "Gb3", "Bb3", "Eb4"}, 0},
        {{"--capo", "3"}, {40, 45, 50, 55, 59, 64}, {"E2", "A2", "D3", "G3", "B3", "E4"}, 3},
    };
    // G major and A natural minor (the same notes), and E minor pentatonic.
    struct Scale {
        QStringList args;
        std::set<int> pitchClasses;
    };
    const Scale scales[] = {
        {{"--key", "G", "--scale", "Major", "--pattern", "CAGED 2"}, {7, 9, 11, 0, 2, 4, 6}},
        {{"--key", "A", "--scale", "Natural Minor", "--pattern", "3 per string 1"}, {9, 11, 0, 2, 4, 5, 7}},
        {{"--key", "E", "--scale", "Minor Pentatonic", "--pattern", "CAGED 4"}, {4, 7, 9, 11, 2}},
    };
    for (const Case& c : cases)
        for (const Scale& scale : scales) {
            SCOPED_TRACE((c.args + scale.args).join(' ').toStdString());
            const QJsonObject root = Json(c.args + scale.args);
            const int nStrings = int(c.open.size());
            QJsonArray names;
            for (const char* name : c.names)
                names.append(QString::fromLatin1(name));
            EXPECT_EQ(root.value(QStringLiteral("tuning")).toArray(), names);
            EXPECT_EQ(root.value(QStringLiteral("capo")).toInt(-1), c.nCapo);
            const QJsonArray notes = root.value(QStringLiteral("notes")).toArray();
            ASSERT_FALSE(notes.isEmpty());
            for (const char* list : {"notes", "playList"})
                for (const QJsonValue& v : root.value(QString::fromLatin1(list)).toArray()) {
                    const QJsonObject note = v.toObject();
                    const int string = note.value(QStringLiteral("string")).toInt();
                    const int fret = note.value(QStringLiteral("fret")).toInt();
                    ASSERT_GE(string, 1);
                    ASSERT_LE(string, nStrings);
                    const int midi = note.value(QStringLiteral("midi")).toInt();
                    EXPECT_EQ(midi, c.open[size_t(nStrings - string)] + fret);
                    EXPECT_TRUE(scale.pitchClasses.count(midi % 12)) << midi;
                    EXPECT_GE(fret, std::max(1, c.nCapo));
                }
            // The way up rises.
            const QJsonArray play = root.value(QStringLiteral("playList")).toArray();
            for (qsizetype i = 1; i < play.size() / 2; ++i)
                EXPECT_LE(play[i - 1].toObject().value(QStringLiteral("midi")).toInt(),
                          play[i].toObject().value(QStringLiteral("midi")).toInt());
        }
}

TEST_F(TuningCommand, SevenStringKeepsTheStandardPatternOnItsSixStrings)
{
    for (const char* pattern : {"CAGED 1", "CAGED 3", "Horizontal 1", "3 per string 2"}) {
        SCOPED_TRACE(pattern);
        const QStringList selection{"--key", "A", "--pattern", pattern};
        const QJsonObject standard = Json(selection);
        const QJsonObject seven = Json(selection + QStringList{"--tuning", "B1 E2 A2 D3 G3 B3 E4"});
        EXPECT_FALSE(standard.contains(QStringLiteral("tuning")));
        EXPECT_EQ(Places(seven, 6), Places(standard, 6));
        EXPECT_FALSE(Places(seven, 7).size() == Places(seven, 6).size()) << "the low B plays notes too";
    }
}

TEST_F(TuningCommand, ABadTuningOrCapoNamesTheOptionAndWritesNothing)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"--tuning", "H2 A2 D3 G3 B3 E4"}, "modora: --tuning: "},
        {{"--tuning", "E2 A2 D3"}, "modora: --tuning: "},
        {{"--tuning", "Banjo"}, "modora: --tuning: "},
        {{"--capo", "13"}, "modora: --capo: "},
        {{"--capo", "two"}, "modora: --capo: "},
    };
    for (const auto& [args, says] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const batchtest::RunResult r = RunModora(QStringList{"--export", Path("out.json")} + args);
        EXPECT_EQ(r.nStatus, 2);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(says))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.json")));
    }
}

TEST_F(TuningCommand, MusicXmlOfASevenStringHasSevenTabLines)
{
    const QByteArray xml = Export("out.musicxml", {"--tuning", "7-String", "--capo", "2", "--key", "A"});
    EXPECT_TRUE(xml.contains("<staff-lines>7</staff-lines>"));
    EXPECT_EQ(xml.count("<staff-tuning "), 7);
    EXPECT_TRUE(xml.contains("<staff-tuning line=\"7\">"));
    EXPECT_TRUE(xml.contains("<tuning-octave>1</tuning-octave>")) << "the low B1 on line 1";
    EXPECT_TRUE(xml.contains("<capo>2</capo>"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed; the file's well-formedness is not checked";
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), Path("out.musicxml")});
    ASSERT_TRUE(lint.waitForFinished(60000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST_F(TuningCommand, NeckPictureHasAStringLinePerString)
{
    // Black board, white strings: the white runs in a column just behind the
    // first fret, where no note is drawn in a pattern higher up the neck.
    for (const auto& [tuning, nStrings] : {std::pair{"Standard", 6}, {"7-String", 7}, {"Bass", 4}, {"8-String", 8}}) {
        SCOPED_TRACE(tuning);
        const QImage image = QImage::fromData(
            Export("neck.png", {"--tuning", tuning, "--key", "A", "--pattern", "CAGED 1", "--frets", "24"}));
        ASSERT_FALSE(image.isNull());
        // The picture is the default neck panel, the board from (20, 30) to
        // (580, 150) in it, its border 3 pixels wide.
        ASSERT_EQ(image.size(), QSize(590, 160));
        const int x = 30;
        int runs = 0;
        bool bInRun = false;
        for (int y = 34; y < 147; ++y) {
            const bool bWhite = qGray(image.pixel(x, y)) > 160;
            if (bWhite && !bInRun)
                ++runs;
            bInRun = bWhite;
        }
        EXPECT_EQ(runs, nStrings);
    }
}

TEST_F(TuningCommand, AsciiTabOfStandardCMajorCaged1)
{
    const QByteArray tab = Export("c.txt", {"--key", "C", "--scale", "Major", "--mode", "Ionian", "--pattern",
                                            "CAGED 1"});
    // Worked out by hand: C major's first CAGED shape lies at frets 7 to 10,
    // C D on the low E string (8 10), E F G on A (7 8 10), A B C on D
    // (7 9 10), D E F on G (7 9 10), G A on B (8 10), B C on the high e
    // (7 8); played up from the low C and back down.
    const char* const expected =
        "C, Major, Ionian, CAGED 1, tuning E2 A2 D3 G3 B3 E4, no capo\n"
        "E4|--------------------------------7-8-8-7--------------------------------|\n"
        "B3|---------------------------8-10---------10-8---------------------------|\n"
        "G3|--------------------7-9-10-------------------10-9-7--------------------|\n"
        "D3|-------------7-9-10---------------------------------10-9-7-------------|\n"
        "A2|------7-8-10-----------------------------------------------10-8-7------|\n"
        "E2|-8-10-------------------------------------------------------------10-8-|\n";
    EXPECT_EQ(QString::fromUtf8(tab).toStdString(), std::string(expected));
}

// Every note the neck sounds is a MIDI note: a tuning whose highest string
// at the neck's last fret passes G9 (127) is refused, naming it, for every
// format; at the very edge every note written stays within 0 to 127.
TEST_F(TuningCommand, ATuningWhoseHighestFretPassesG9IsRefusedNamingIt)
{
    for (const char* out : {"out.mid", "out.json", "out.musicxml", "out.txt"}) {
        SCOPED_TRACE(out);
        const batchtest::RunResult r =
            RunModora({"--export", Path(out), "--tuning", "G9 G9 G9 G9", "--key", "G", "--pattern", "CAGED 1"});
        EXPECT_EQ(r.nStatus, 2);
        EXPECT_TRUE(r.err.contains(
            "modora: --tuning: \"G9 G9 G9 G9\" goes above G9, the highest MIDI note (127): its highest string, G9, "
            "reaches MIDI note 151 at fret 24; on 24 frets the highest string can be at most G7\n"))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path(out)));
    }
    // G#7 (104) passes G9 at fret 24, not on a neck of 12 frets.
    const batchtest::RunResult r = RunModora({"--export", Path("out.json"), "--tuning", "E2 A2 D3 G#7", "--frets", "24"});
    EXPECT_EQ(r.nStatus, 2);
    EXPECT_TRUE(r.err.contains("MIDI note 128 at fret 24")) << r.err.toStdString();
    struct Edge {
        const char* tuning;
        const char* frets;
    };
    for (const Edge& e : {Edge{"E2 A2 D3 G#7", "12"}, Edge{"E2 A2 D3 G7", "24"}}) {
        SCOPED_TRACE(e.tuning);
        const QJsonObject root =
            Json({"--tuning", e.tuning, "--frets", e.frets, "--all-notes", "--key", "G", "--pattern", "CAGED 1"});
        const QJsonArray notes = root.value(QStringLiteral("notes")).toArray();
        ASSERT_FALSE(notes.isEmpty());
        for (const QJsonValue& v : notes) {
            const int midi = v.toObject().value(QStringLiteral("midi")).toInt(-1);
            EXPECT_GE(midi, 0);
            EXPECT_LE(midi, 127);
        }
    }
}

// A start of the program with such a tuning ends at once, before a window.
TEST_F(TuningCommand, AStartWithATuningThatPassesG9EndsWithTheReason)
{
    QProcess modora;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", m_dir.path());
    env.insert("XDG_DATA_HOME", m_dir.path());
    env.insert("XDG_RUNTIME_DIR", m_dir.path());
    modora.setProcessEnvironment(env);
    modora.start(QStringLiteral(MODORA_BINARY), {"--tuning", "E2 A2 D3 G#7"});
    const bool bEnded = modora.waitForFinished(20000);
    if (!bEnded) {
        modora.kill();
        modora.waitForFinished();
    }
    ASSERT_TRUE(bEnded) << "the program started with the tuning";
    EXPECT_EQ(modora.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(modora.readAllStandardError())
                    .contains("modora: --tuning: \"E2 A2 D3 G#7\" goes above G9"));
}
