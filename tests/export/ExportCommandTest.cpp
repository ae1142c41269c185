// The command line as a user runs it: every export format written for a few
// selections and read back, compared with the same selection made on the
// form; --scale-info; and the errors, which leave no file behind.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <functional>

#include "export/BatchSupport.h"
#include "neck/NeckPicture.h"
#include "print/PageSupport.h"
#include "support/ViewFixture.h"
#include "theory/NoteNames.h"
#include "support/FormControls.h"
#include "theory/Tuning.h"

using batchtest::RunModora;

namespace {
// One selection, given on the command line and made on the form.
struct Selection {
    // Shown in the trace of a failing check, to tell which selection it was.
    const char* name;
    QStringList args;
    // Has to lead to the same state as args; the tests compare the two, so a change to one needs
    // the matching change to the other.
    std::function<void(CKivra01View&)> choose;
};

// setCurrentIndex() does not send activated(), which QComboBox keeps for a choice by the user, so
// the signal is sent by hand for the form to react as it would to a click.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Built once and shared. Tests also pick entries by position, 0 for the defaults and 2 for Bb
// Dorian, so new ones belong at the end.
const std::vector<Selection>& Selections()
{
    static const std::vector<Selection> selections = {
        {"defaults", {}, [](CKivra01View&) {}},
        {"G natural minor, 3 per string 2, fingers",
         {"--key", "G", "--scale", "natural minor", "--pattern", "3 per string 2"},
         [](CKivra01View& v) {
             // List positions count from 0: 1 is natural minor, 1 is G, and 6 is "3 per string 2".
             Choose(FormList(v, "scaleType"), 1);
             Choose(FormList(v, "key"), 1);
             Choose(FormList(v, "pattern"), 6);
         }},
        {"Bb Dorian, Horizontal 2, all notes, notes 3 to 9 at 120 on Distortion",
         {"--key", "Bb", "--mode", "dorian", "--pattern", "Horizontal  2", "--all-notes", "--from", "3", "--to",
          "9", "--tempo", "120", "--sound", "Distortion"},
         [](CKivra01View& v) {
             // Position 9 is Bb, 1 is Dorian and 13 is the second horizontal pattern.
             Choose(FormList(v, "key"), 9);
             Choose(FormList(v, "mode"), 1);
             Choose(FormList(v, "pattern"), 13);
             v.OnViewAllScaleNotes();
             // The options count notes from 1 and the lists from 0, so --from 3 is position 2 and
             // --to 9 is position 8.
             Choose(FormList(v, "from"), 2);
             Choose(FormList(v, "to"), 8);
             // Setting the text only fills the field; the call after it makes the form take the
             // tempo over.
             FormControl<QLineEdit>(v, "bpm")->setText(QStringLiteral("120"));
             v.OnChangeTempo();
             Choose(FormList(v, "sound"), 6);
         }},
    };
    return selections;
}
}  // namespace

class ExportCommand : public ViewFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. When the folder cannot be made, the ASSERT after it
        // keeps the test body from running.
        ViewFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }

    // The form with the selection made by hand, as the program would show it,
    // over the default settings (and the changes given).
    CKivra01View& Form(const Selection& s, const std::function<void(CKivra01Doc&)>& change = {})
    {
        // Tests call this in a loop, so the choices of the selection before must be cleared out of
        // the shared document.
        m_doc.SetDefaults();
        // Made before the form starts, so that it opens with the changed values as it would with a
        // stored file.
        if (change)
            change(m_doc);
        CKivra01View& v = Start();
        s.choose(v);
        // A message here means that the form objected to a choice, and the comparison would then
        // be with some other state.
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
        return v;
    }

    // Runs --export into the temporary folder and reads the file back.
    QByteArray Export(const QString& name, QStringList args)
    {
        const QString path = m_dir.filePath(name);
        // Two prepends, path first, so the command line reads --export, path, then the caller's
        // arguments.
        args.prepend(path);
        args.prepend(QStringLiteral("--export"));
        const batchtest::RunResult r = RunModora(args);
        EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
        QFile file(path);
        // A file that is missing gives an empty array, which then fails in the caller's own
        // parsing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One folder for the whole test. An export under a name used before replaces that file.
    QTemporaryDir m_dir;
};

TEST_F(ExportCommand, PngIsTheNeckPictureAsTheScreenDrawsIt)
{
    for (const Selection& s : Selections()) {
        SCOPED_TRACE(s.name);
        QImage image;
        // The format is named, so a picture of another kind under the .png name would not load.
        ASSERT_TRUE(image.loadFromData(Export(QStringLiteral("neck.png"), s.args), "PNG"));
        CKivra01View& v = Form(s);
        EXPECT_EQ(image.size(), QSize(590, 160));
        // Images of different formats never compare equal, so the loaded one is first brought to
        // the format of the drawn one.
        EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == RenderNeckPicture(v.NeckView().Neck()));
        // At the centre of every marked note its fill colour.
        for (int row = 0; row < 6; ++row)
            for (int f = 1; f <= 24; ++f) {
                // Rows count from 0 and frets from 1; row 0 is string 1, as the trace below prints
                // it.
                const NeckCell& cell = v.NeckView().Neck().Cell(row, f);
                if (!cell.m_bShown)
                    continue;
                // Cells are placed in the view, but the picture begins at the neck's own corner,
                // so that corner is taken off. For a cell from 100 to 130 on a neck starting at 20
                // the centre is 115 - 20 = 95.
                const int x = (cell.m_rcCell.left + cell.m_rcCell.right) / 2 - v.NeckView().Neck().NeckRect().left;
                const int y = (cell.m_rcCell.top + cell.m_rcCell.bottom) / 2 - v.NeckView().Neck().NeckRect().top;
                const QRgb c = image.pixel(x + 8, y);  // beside the label, inside the box
                EXPECT_EQ(c, ToQColor(cell.m_crBack).rgb()) << row + 1 << ":" << f;
            }
    }
    // The scale multiplies both sides of 590 x 160: by 2 it gives 1180 x 320, by 1.5 it gives 885
    // x 240.
    QImage twice;
    ASSERT_TRUE(twice.loadFromData(Export(QStringLiteral("big.png"), {"--picture-scale", "2"}), "PNG"));
    EXPECT_EQ(twice.size(), QSize(1180, 320));
    ASSERT_TRUE(twice.loadFromData(Export(QStringLiteral("big.png"), {"--picture-scale", "1.5"}), "PNG"));
    EXPECT_EQ(twice.size(), QSize(885, 240));
}

TEST_F(ExportCommand, SvgHoldsTheNeckWithItsLabels)
{
    for (const Selection& s : Selections()) {
        SCOPED_TRACE(s.name);
        QXmlStreamReader xml(Export(QStringLiteral("neck.svg"), s.args + QStringList{"--picture-scale", "2"}));
        QString viewBox;
        QStringList texts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The text is read with its child elements, so a label wrapped in one is still found
            // and does not stop the reader with an error.
            if (xml.name() == QLatin1String("svg"))
                viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            else if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(viewBox, "0 0 1180 320");

        // The fret numbers, then the label of every marked note.
        CKivra01View& v = Form(s);
        // These numbers are there whatever the selection. A marked note adds its label unless its
        // display is 2, which is the value for no labels.
        QStringList expected = {"3", "5", "7", "9", "12", "15", "17", "19", "21", "23"};
        for (int row = 0; row < 6; ++row)
            for (int f = 1; f <= 24; ++f)
                if (v.NeckView().Neck().Cell(row, f).m_bShown && v.NeckView().Neck().Cell(row, f).m_nDisplay != 2)
                    expected << QString::fromStdString(v.NeckView().Neck().Cell(row, f).m_strLabel);
        // The order of drawing is not part of the test, so both lists are sorted. They stay lists
        // and not sets: a label that stands on five notes must be found five times.
        texts.sort();
        expected.sort();
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(ExportCommand, PdfIsOnePageOfThePrintout)
{
    // Paper sizes are in points, 72 to the inch: A4 is 595 x 842 and Letter, 8.5 x 11 inches, is
    // 612 x 792.
    struct Case {
        QStringList args;
        QSize paper;  // points
        int nNecks;
    };
    // The group modes put several necks on the page, and it must remain a single page even with
    // seven.
    const Case cases[] = {
        {{}, {595, 842}, 1},
        {{"--print-mode", "group-bw", "--page-size", "letter"}, {612, 792}, 5},
        {{"--print-mode", "group-color", "--scale", "Natural Minor", "--pattern", "3 per string 1"}, {595, 842}, 7},
        {{"--print-mode", "group-color", "--scale", "Blues", "--pattern", "Horizontal 1"}, {595, 842}, 2},
    };
    // An optional tool: without it the page count and the paper size are still checked, and only
    // the necks go uncounted.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QByteArray pdf = Export(QStringLiteral("page.pdf"), c.args);
        EXPECT_EQ(pagetest::CountPdfPages(pdf), 1);
        static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
        // Latin-1 turns every byte into one character, so the binary parts of the PDF cannot upset
        // the search.
        const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
        ASSERT_TRUE(box.hasMatch());
        // The box may hold fractions, such as 841.89 for A4's height, so it is rounded before
        // comparing.
        EXPECT_EQ(QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble())), c.paper);
        if (pdftoppm.isEmpty())
            continue;
        QProcess raster;
        // -singlefile keeps the page number out of the name, so the result is page.png. At 50 dots
        // per inch an A4 page is about 413 x 585 pixels.
        raster.start(pdftoppm, {"-png", "-r", "50", "-singlefile", m_dir.filePath("page.pdf"), m_dir.filePath("page")});
        ASSERT_TRUE(raster.waitForFinished(60000));
        EXPECT_EQ(pagetest::CountNecks(QImage(m_dir.filePath("page.png"))), c.nNecks);
    }
    // Comes last, so the checks that need no tool have already run, and a failure among them still
    // fails the test.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed; the pages were not rasterised";
}

TEST_F(ExportCommand, MidiPlaysThePlayListOnceOneNotePerBeat)
{
    for (const Selection& s : Selections()) {
        SCOPED_TRACE(s.name);
        const batchtest::MidiFile midi = batchtest::ParseMidi(Export(QStringLiteral("play.mid"), s.args));
        ASSERT_TRUE(midi.bValid);
        CKivra01View& v = Form(s);
        EXPECT_EQ(midi.nFormat, 0);
        EXPECT_EQ(midi.nTracks, 1);
        EXPECT_EQ(midi.nDivision, 480);
        // MIDI gives the tempo in microseconds per quarter note: 120 beats a minute is 60000000 /
        // 120 = 500000.
        EXPECT_EQ(midi.nTempo, 60000000 / FormControl<QSlider>(v, "tempo")->value());
        // Programs count from 0, and 24 is General MIDI's nylon guitar. The sound list follows the
        // same order, so Distortion at position 6 is program 30.
        EXPECT_EQ(midi.nProgram, 24 + FormList(v, "sound")->currentIndex());
        // One bit for each channel; 1 means that only the first is used.
        EXPECT_EQ(midi.nChannelMask, 1);
        std::vector<batchtest::MidiNote> expected;
        for (int i = 0; i < v.Selection().PlayCount(); ++i) {
            const PatternNote& e = v.Selection().PlayNotes()[i];
            // Each note fills one beat of 480 ticks with no gap, so the third runs from 960 to
            // 1440. Its fret is stored relative to the pattern, and the offset moves it to its
            // place on the neck.
            expected.push_back({480 * i, 480 * (i + 1), GuitarMidiNote(e.nString, e.nFret + v.State().nFretOffset),
                                127});
        }
        EXPECT_EQ(midi.notes, expected);
    }
}

TEST_F(ExportCommand, JsonIsThePlacedPattern)
{
    for (const Selection& s : Selections()) {
        SCOPED_TRACE(s.name);
        const QJsonObject root = QJsonDocument::fromJson(Export(QStringLiteral("p.json"), s.args)).object();
        CKivra01View& v = Form(s);
        EXPECT_EQ(root["key"].toString(), QString::fromLatin1(g_strKeyNames[v.State().nKey]));
        EXPECT_EQ(root["scaleType"].toString(), FormList(v, "scaleType")->currentText());
        // Only the major scale, type 0, has modes. For the others toString() must come back empty.
        EXPECT_EQ(root["mode"].toString(), v.State().nScaleType == 0 ? FormList(v, "mode")->currentText() : QString());
        EXPECT_EQ(root["pattern"].toString(), FormList(v, "pattern")->currentText());
        EXPECT_EQ(root["fretOffset"].toInt(), v.State().nFretOffset);
        EXPECT_EQ(root["numFrets"].toInt(), 24);

        // Fetched from the pattern tables again, so the notes are checked against the source and
        // not against what the form made of it.
        PatternNote notes[kMaxPatternNotes];
        const int n = CModoraPatterns().GetPattern(v.State().nScaleType, v.State().nPatternKind, v.State().nPatternIndex, notes);
        const QJsonArray jsonNotes = root["notes"].toArray();
        // Fatal, because the loop reads the array by the index of the table's notes.
        ASSERT_EQ(jsonNotes.size(), n);
        for (int i = 0; i < n; ++i) {
            const QJsonObject o = jsonNotes[i].toObject();
            const int fret = notes[i].nFret + v.State().nFretOffset;
            EXPECT_EQ(o["string"].toInt(), notes[i].nString);
            EXPECT_EQ(o["fret"].toInt(), fret);
            EXPECT_EQ(o["finger"].toInt(), notes[i].nFinger);
            // Degrees count from 0 like the modes, so in Dorian, mode 1, the key notes are those
            // of degree 1 and not of degree 0.
            EXPECT_EQ(o["key"].toBool(), notes[i].nDegree == v.State().nMode);
            EXPECT_EQ(o["midi"].toInt(), GuitarMidiNote(notes[i].nString, fret));
            // Strings count from 1 and the neck's rows from 0, hence the - 1. The note is spelled
            // for the key and scale type, not by one fixed name.
            EXPECT_EQ(o["label"].toString().toStdString(),
                      GetSpelledNoteName(v.State().nKey, v.State().nScaleType, v.NeckView().Neck().Cell(notes[i].nString - 1, fret).m_nNote));
        }
        // Unlike the notes above, which are the whole pattern, this holds only what is played, so
        // it follows the range from --from to --to.
        const QJsonArray playList = root["playList"].toArray();
        ASSERT_EQ(playList.size(), v.Selection().PlayCount());
        for (int i = 0; i < v.Selection().PlayCount(); ++i) {
            const PatternNote& e = v.Selection().PlayNotes()[i];
            EXPECT_EQ(playList[i].toObject()["string"].toInt(), e.nString);
            EXPECT_EQ(playList[i].toObject()["fret"].toInt(), e.nFret + v.State().nFretOffset);
        }
    }
}

TEST_F(ExportCommand, KvrKeepsTheResultingStateAndIsReadBack)
{
    const Selection& s = Selections()[2];
    const QByteArray kvr = Export(QStringLiteral("state.kvr"), s.args + QStringList{"--frets", "22", "--labels", "none"});
    // The returned view is not needed, only what the choices leave in m_doc. Frets and labels are
    // set before the start to match the two options added to the command line.
    Form(s, [](CKivra01Doc& doc) {
        doc.m_nNumFrets = 22;
        doc.m_nNoteDisplay = 2;
    });
    // Compared byte by byte, so a field that no other export shows is covered as well.
    EXPECT_EQ(kvr, m_doc.Serialize());

    // The file given back on the command line is the state the export starts from.
    const QByteArray json = Export(QStringLiteral("again.json"), {m_dir.filePath(QStringLiteral("state.kvr"))});
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root["key"].toString(), "Bb");
    EXPECT_EQ(root["mode"].toString(), "Dorian");
    EXPECT_EQ(root["numFrets"].toInt(), 22);
    // Notes 3 to 9 are seven notes, played up and then down again: 14.
    EXPECT_EQ(root["playList"].toArray().size(), 14);
}

TEST_F(ExportCommand, ScaleInfoPrintsTheThreeLines)
{
    struct Case {
        QStringList args;
        const char* expected;
    };
    // Upper-case "BLUES" must be found as well. The third line has one entry fewer than the others
    // because it names the steps between notes: E to G is three semitones, W+H.
    const Case cases[] = {
        {{"--scale-info"}, "C\tD\tE\tF\tG\tA\tB\tC\n1\t2\t3\t4\t5\t6\t7\t1\nW\tW\tH\tW\tW\tW\tH\n"},
        {{"--scale-info", "--key", "E", "--scale", "BLUES"},
         "E\tG\tA\tBb\tB\tD\tE\n1\tb3\t4\tb5\t5\tb7\t1\nW+H\tW\tH\tH\tW+H\tW\n"},
    };
    for (const Case& c : cases) {
        const batchtest::RunResult r = RunModora(c.args);
        EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.expected);
    }
}

TEST_F(ExportCommand, ScaleInfoOnAFullOutputSaysSoAndEndsWithStatus1)
{
    QProcess modora;
    // On Linux every write to this device fails for want of space, so the error can be had without
    // filling a disk. The program is started directly here to send its output there.
    modora.setStandardOutputFile(QStringLiteral("/dev/full"));
    modora.start(QStringLiteral(MODORA_BINARY), {"--scale-info"});
    ASSERT_TRUE(modora.waitForFinished(120000));
    EXPECT_EQ(modora.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(modora.readAllStandardError())
                    .contains("modora: Cannot write the Scale Info: No space left on device\n"));
}

namespace {
// A settings file of the defaults with the play range given.
QString StoredRange(const QTemporaryDir& dir, int nFrom, int nTo)
{
    // The numbers go into the document as given, even far outside the pattern, and count from 0.
    // The file name is fixed, so a second call in the same folder replaces the first file.
    CKivra01Doc doc;
    doc.m_nFromNote = nFrom;
    doc.m_nToNote = nTo;
    const QString path = dir.filePath(QStringLiteral("range.kvr"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(doc.Serialize());
    return path;
}
}  // namespace

TEST_F(ExportCommand, AStoredPlayRangeIsBroughtIntoThePatternAsTheFormBringsIt)
{
    // The extremes of int are included because adding 1 to INT_MAX or taking 1 from INT_MIN would
    // overflow; the last pair is simply the wrong way round.
    const std::pair<int, int> ranges[] = {{INT_MAX, 15}, {INT_MIN, 3}, {-1, INT_MAX}, {INT_MIN, INT_MIN}, {12, 2}};
    for (const auto& [from, to] : ranges) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        const QString file = StoredRange(m_dir, from, to);
        const QJsonArray playList =
            QJsonDocument::fromJson(Export(QStringLiteral("p.json"), {file})).object()["playList"].toArray();
        // Selection 0 makes no choice on the form, so the play list shows what the form itself
        // made of the stored range.
        CKivra01View& v = Form(Selections()[0], [from, to](CKivra01Doc& doc) {
            doc.m_nFromNote = from;
            doc.m_nToNote = to;
        });
        ASSERT_EQ(playList.size(), v.Selection().PlayCount());
        for (int i = 0; i < v.Selection().PlayCount(); ++i) {
            EXPECT_EQ(playList[i].toObject()["string"].toInt(), v.Selection().PlayNotes()[i].nString);
            EXPECT_EQ(playList[i].toObject()["fret"].toInt(), v.Selection().PlayNotes()[i].nFret + v.State().nFretOffset);
        }
    }
}

TEST_F(ExportCommand, APlayRangeThatCannotBeNamesOnlyTheOptionsGiven)
{
    struct Case {
        int nStoredFrom;
        int nStoredTo;
        QStringList args;
        const char* says;
    };
    // The pattern has 15 notes. A stored start of INT_MAX is brought to the last, 15, and a stored
    // end of INT_MIN to the first, 1. The message names such an end by its note number and not as
    // an option the user never typed; only the last case names both options.
    const Case cases[] = {
        {INT_MAX, 15, {"--to", "4"}, "modora: --to 4 lies before the first note to play, 15"},
        {0, INT_MIN, {"--from", "3"}, "modora: --from 3 lies after the last note to play, 1"},
        {0, 14, {"--from", "9", "--to", "4"}, "modora: --from 9 lies after --to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const QString out = m_dir.filePath(QStringLiteral("p.mid"));
        const batchtest::RunResult r =
            RunModora(QStringList{StoredRange(m_dir, c.nStoredFrom, c.nStoredTo), "--export", out} + c.args);
        EXPECT_EQ(r.nStatus, 2);
        // The line break is part of the check, so the message must end there.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says) + '\n')) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    // An option that fits the stored range is taken.
    const QByteArray json =
        Export(QStringLiteral("p.json"), {StoredRange(m_dir, INT_MAX, 15), "--from", "2", "--to", "3"});
    // Both options replace the stored range: notes 2 and 3, up and down, make four.
    EXPECT_EQ(QJsonDocument::fromJson(json).object()["playList"].toArray().size(), 4);
}

TEST_F(ExportCommand, ErrorsSayWhyAndWriteNothing)
{
    QFile bad(m_dir.filePath(QStringLiteral("short.kvr")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(40, '\x01'));
    // Closed before any run, so the bytes are on disk when the program reads them.
    bad.close();
    struct Case {
        QStringList args;
        // 2 stands for a command line that is wrong in itself, 1 for one that reads well but asks
        // for a selection or file that cannot be used.
        int nStatus;
        const char* says;
    };
    // For a wrong name or number the text looked for comes from the list or range of accepted
    // values, so the message has to offer them.
    const Case cases[] = {
        {{"--key", "H"}, 2, "C, G, D, A, E, B, F#, C#, F, Bb, Eb, Ab, Db, Gb, Cb"},
        {{"--frets", "11"}, 2, "12 to 24"},
        {{"--labels", "colours"}, 2, "names, fingers, none"},
        {{"--print-mode", "poster"}, 2, "screen, group-bw, group-color"},
        {{"--scale", "Dorian"}, 2, "Harmonic Minor"},
        {{"--scale", "Blues", "--mode", "Dorian"}, 2, "Major"},
        {{"--tempo", "700"}, 2, "40 to 600"},
        {{"--from", "9", "--to", "4"}, 2, "--from"},
        {{"--no-such-option"}, 2, "no-such-option"},
        {{"--scale", "Blues", "--pattern", "3 per string 3"}, 1, "Pattern does not exist for selected scale type."},
        {{"--frets", "12", "--key", "E", "--pattern", "Horizontal 1"}, 1, "Not enough frets to display scale."},
        {{m_dir.filePath(QStringLiteral("short.kvr"))}, 1, "Unexpected file format."},
        {{m_dir.filePath(QStringLiteral("missing.kvr"))}, 1, "missing.kvr"},
    };
    const char* const outs[] = {"out.png", "out.pdf", "out.mid", "out.json", "out.kvr", "out.svg"};
    int i = 0;
    for (const Case& c : cases) {
        // The endings are dealt out in turn, so the errors are spread over all six formats; the
        // seventh case starts again with out.png.
        const char* out = outs[i++ % std::size(outs)];
        SCOPED_TRACE(c.args.join(' ').toStdString() + " " + out);
        const batchtest::RunResult r = RunModora(QStringList{"--export", m_dir.filePath(out)} + c.args);
        EXPECT_EQ(r.nStatus, c.nStatus);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // The whole folder is listed, not just the output path, so a leftover under another name
        // is found too.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"short.kvr"});
    }
    // An unknown ending is a wrong command line, status 2, and the message lists the six that are
    // known.
    const batchtest::RunResult r = RunModora({"--export", m_dir.filePath("out.docx")});
    EXPECT_EQ(r.nStatus, 2);
    EXPECT_TRUE(r.err.contains(".png .svg .pdf .mid .json .kvr"));
}
