// The practice aids on the command line: --left-handed, --labels intervals
// and the mode's lines of --scale-info.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
// Pixels that differ by more than the smoothing of a round outline does
// (Qt's smoothed ellipse is not quite the same in both directions).
int FarApart(const QImage& a, const QImage& b)
{
    // Counts over a's width and height and reads b at the same coordinates, so b must be at least
    // as large as a.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The three channel differences are summed and alpha is ignored: 8 off in each channel
            // gives 24 and still passes, 9, 8 and 8 give 25 and count.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                ++n;
        }
    return n;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty; parsed as JSON it has no notes, which the check
    // for more than zero notes below catches.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(PracticeCommand, ScaleInfoPrintsTheModesLinesAfterTheThree)
{
    const batchtest::RunResult r = RunModora({"--scale-info", "--key", "C", "--mode", "Dorian"});
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    // The second block is the same seven notes begun on D, so its steps are the major ones rotated
    // by one. F lies three semitones above D where a major third has four, hence b3, and C
    // likewise gives b7.
    EXPECT_EQ(r.out, QStringLiteral("C\tD\tE\tF\tG\tA\tB\tC\n1\t2\t3\t4\t5\t6\t7\t1\nW\tW\tH\tW\tW\tW\tH\n"
                                    "D Dorian\nD\tE\tF\tG\tA\tB\tC\tD\n1\t2\tb3\t4\t5\t6\tb7\t1\nW\tH\tW\tW\tW\tH\tW\n"));
    // Ionian and the other scale types print the three lines alone.
    const batchtest::RunResult ionian = RunModora({"--scale-info", "--key", "C", "--mode", "Ionian"});
    EXPECT_EQ(ionian.out.count(QLatin1Char('\n')), 3);
}

TEST(PracticeCommand, LeftHandedPictureIsTheUsualOneMirrored)
{
    QTemporaryDir dir;
    const QString right = dir.filePath("right.png");
    const QString left = dir.filePath("left.png");
    // Labels are off in both pictures because text is not mirrored and would count as a
    // difference.
    ASSERT_EQ(RunModora({"--export", right, "--labels", "none"}).nStatus, 0);
    ASSERT_EQ(RunModora({"--export", left, "--labels", "none", "--left-handed"}).nStatus, 0);
    const QImage imRight(right);
    const QImage imLeft(left);
    // Must stop the test on a mismatch, since FarApart takes its bounds from the first picture
    // alone.
    ASSERT_EQ(imLeft.size(), imRight.size());
    // Below the band of fret numbers (text, not mirrored) the pictures are
    // mirror images.
    constexpr int kBoardBand = 26;
    const QRect below(0, kBoardBand, imRight.width(), imRight.height() - kBoardBand);
    // Shows that the option changed something; a symmetric picture would pass the mirror check
    // even if it were ignored.
    EXPECT_NE(imLeft, imRight);
    EXPECT_EQ(FarApart(imLeft.copy(below), imRight.copy(below).mirrored(true, false)), 0);
}

TEST(PracticeCommand, JsonKeepsTheInstrumentsNotesAndLabelsTheIntervals)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.json");
    const QString left = dir.filePath("left.json");
    const QString intervals = dir.filePath("intervals.json");
    const QStringList dorian = {"--key", "C", "--mode", "Dorian"};
    ASSERT_EQ(RunModora(QStringList{"--export", plain} + dorian).nStatus, 0);
    ASSERT_EQ(RunModora(QStringList{"--export", left, "--left-handed"} + dorian).nStatus, 0);
    ASSERT_EQ(RunModora(QStringList{"--export", intervals, "--labels", "intervals"} + dorian).nStatus, 0);
    // Left-handed changes the drawing only, so the two exports must agree byte for byte.
    EXPECT_EQ(ReadAll(left), ReadAll(plain));

    // Semitones above the root D for each Dorian degree. For example F, MIDI 53, gives (53 - 2) %
    // 12 = 3, which is b3.
    const std::map<QString, int> semitones = {{"1", 0}, {"2", 2}, {"b3", 3}, {"4", 5}, {"5", 7}, {"6", 9}, {"b7", 10}};
    const QJsonArray notes = QJsonDocument::fromJson(ReadAll(intervals)).object()["notes"].toArray();
    const QJsonArray plainNotes = QJsonDocument::fromJson(ReadAll(plain)).object()["notes"].toArray();
    ASSERT_EQ(notes.size(), plainNotes.size());
    ASSERT_GT(notes.size(), 0);
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QJsonObject note = notes[i].toObject();
        const QString label = note["label"].toString();
        // Has to come before the lookup with at(), which throws on an unknown label.
        ASSERT_TRUE(semitones.count(label)) << label.toStdString();
        // D is 2 semitones above C, the MIDI numbers' 0.
        EXPECT_EQ(semitones.at(label), (note["midi"].toInt() - 2) % 12) << i;
        // Notes are paired by index, so the label choice may change neither their order nor their
        // frets.
        EXPECT_EQ(note["fret"], plainNotes[i].toObject()["fret"]);
    }
}

TEST(PracticeCommand, HelpNamesThePracticeOptions)
{
    const batchtest::RunResult r = RunModora({"--help"});
    EXPECT_TRUE(r.out.contains("--left-handed"));
    EXPECT_TRUE(r.out.contains("intervals"));
}
