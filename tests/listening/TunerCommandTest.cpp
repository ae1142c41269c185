// modora --tune-file and --check-chord, as a teacher runs them: real notes
// one after another read string by string, a strummed chord of the
// program's own voicing judged string by string, and files that are no WAV.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include "export/BatchSupport.h"
#include "listening/ChordTakes.h"
#include "listening/TunerTakes.h"

namespace {
using batchtest::RunModora;

// A 16-bit mono WAV at 44.1 kHz.
bool WriteWav(const QString& path, const std::vector<float>& samples)
{
    // The 44-byte header is put together by hand in front of the samples. Fields go in low byte
    // first, as RIFF wants: 44100 is 0xAC44 and is stored as 44 AC 00 00.
    const QByteArray data = S16Mono(samples);
    QByteArray header("RIFF");
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            header += char((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](quint16 v) { header += char(v & 0xFF), header += char(v >> 8); };
    // The RIFF size counts all that follows it, so it is the 44 header bytes less the first 8,
    // plus the samples.
    put32(quint32(36 + data.size()));
    header += "WAVEfmt ";
    // A 16-byte format block: PCM, one channel, 44100 frames a second, 88200 bytes a second (two
    // to a frame), 2 bytes a frame, 16 bits a sample. The rate, the byte rate and the frame size
    // must change together.
    put32(16), put16(1), put16(1), put32(44100), put32(88200), put16(2), put16(16);
    header += "data";
    put32(quint32(data.size()));
    QFile f(path);
    // A short write counts as failure. The file closes as f goes out of scope, so the program run
    // next finds it whole.
    return f.open(QIODevice::WriteOnly) && f.write(header + data) == header.size() + data.size();
}

TEST(TuneFileCommand, RealOpenStringsOneAfterAnotherEachReadOnItsString)
{
    const std::vector<float> e2 = RealAcousticNote(40), a2 = RealAcousticNote(45);
    if (e2.empty() || a2.empty())
        GTEST_SKIP() << "no real recordings in " << RealGuitarDir().toStdString();
    // Half a second of silence, two seconds of E2, half a second of silence, two seconds of A2:
    // the notes start at 500 ms and 3000 ms, the times the report is held to below.
    std::vector<float> take(22050, 0.0f);
    take.insert(take.end(), e2.begin(), e2.begin() + 2 * 44100);
    take.insert(take.end(), 22050, 0.0f);
    take.insert(take.end(), a2.begin(), a2.begin() + 2 * 44100);
    QTemporaryDir dir;
    const QString wav = dir.filePath("strings.wav"), report = dir.filePath("tune.json");
    ASSERT_TRUE(WriteWav(wav, take));
    const batchtest::RunResult r = RunModora({"--tune-file", wav, "--report", report});
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    // The sign and the single decimal are required, and the anchors let nothing else stand on the
    // line.
    const QRegularExpression line(R"(^string (\d) ([A-G]#?\d): ([-+]\d+\.\d) cents$)");
    // Strings count from the highest, so the low E is 6 and the A is 5.
    const int strings[] = {6, 5};
    const char* names[] = {"E2", "A2"};
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Checked on the raw text, since a parsed QJsonObject no longer tells the order its keys were
    // written in.
    EXPECT_TRUE(text.startsWith(R"({"notes":[{"timeMs":)")) << text.toStdString();
    const QJsonArray notes = QJsonDocument::fromJson(text).object().value("notes").toArray();
    ASSERT_EQ(notes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch m = line.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), strings[i]);
        EXPECT_EQ(m.captured(2), QLatin1String(names[i]));
        const QJsonObject n = notes[i].toObject();
        EXPECT_EQ(n.value("string").toInt(), strings[i]);
        EXPECT_EQ(n.value("note").toString(), QLatin1String(names[i]));
        EXPECT_EQ(n.value("midi").toInt(), i == 0 ? 40 : 45);
        // The report must carry the very number printed, already rounded to a tenth, not a finer
        // one.
        EXPECT_DOUBLE_EQ(n.value("cents").toDouble(), m.captured(3).toDouble());
        // The note began half a second and three seconds in.
        EXPECT_NEAR(n.value("timeMs").toDouble(), i == 0 ? 500.0 : 3000.0, 60.0);
        // Near the reference over the note's steady part (the command reads
        // the note's last steady window, the reference the half second to
        // the 1.5 s mark).
        const std::vector<float>& note = i == 0 ? e2 : a2;
        // Equal temperament from A4, MIDI 69: 45 gives 440 * 2^(-24/12) = 110 Hz, and 40 gives
        // about 82.41 Hz.
        const double nominal = 440.0 * std::pow(2.0, ((i == 0 ? 40 : 45) - 69) / 12.0);
        // Both sides are put in cents above MIDI note 0, where A4 is 6900. An A2 at exactly 110 Hz
        // comes to 6900 - 2400 = 4500, the base its printed cents are added to.
        const double ref = 6900.0 + 1200.0 * std::log2(ReferencePitchHz(note, 44100, 22050, 44100, nominal) / 440.0);
        EXPECT_NEAR((i == 0 ? 4000.0 : 4500.0) + m.captured(3).toDouble(), ref, 3.0);
    }
}

TEST(TuneFileCommand, TheReferencePitchMovesTheCents)
{
    const std::vector<float> a2 = RealAcousticNote(45);
    if (a2.empty())
        GTEST_SKIP() << "no real recordings";
    QTemporaryDir dir;
    const QString wav = dir.filePath("a.wav");
    ASSERT_TRUE(WriteWav(wav, a2));
    const batchtest::RunResult at440 = RunModora({"--tune-file", wav});
    const batchtest::RunResult at442 = RunModora({"--tune-file", wav, "--a4", "442"});
    ASSERT_EQ(at440.nStatus, 0);
    ASSERT_EQ(at442.nStatus, 0);
    const QRegularExpression cents(R"(([-+]\d+\.\d) cents)");
    const double c440 = cents.match(at440.out).captured(1).toDouble();
    // Each printed value is rounded to a tenth and so up to 0.05 off, their difference up to 0.1;
    // the tolerance of 0.15 leaves room for that. Were no cents printed by either run, both would
    // parse as 0 and the difference would fail.
    const double c442 = cents.match(at442.out).captured(1).toDouble();
    // 442 Hz is 7.85 cents above 440 Hz: the same string reads that much lower.
    EXPECT_NEAR(c440 - c442, 1200.0 * std::log2(442.0 / 440.0), 0.15);
}

TEST(TuneFileCommand, BadFilesAndValuesAreRefusedInOneLine)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.txt");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a recording");
    f.close();
    for (const char* option : {"--tune-file", "--check-chord"}) {
        QStringList args{option, text};
        // Without a chord the command stops at its options with status 2, and the file's own
        // refusal would not be reached.
        if (QLatin1String(option) == QLatin1String("--check-chord"))
            args << "--chord" << "i" << "--key" << "A" << "--scale" << "Natural Minor";
        const batchtest::RunResult r = RunModora(args);
        EXPECT_EQ(r.nStatus, 1) << option;
        // Only the program's own messages are counted; other lines on the error stream do not
        // matter.
        const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter("modora:");
        ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(lines[0].contains(text)) << lines[0].toStdString();
    }
    // The file is no WAV either, so status 2 instead of 1 also shows that the value is judged
    // before the file.
    for (const char* hz : {"414", "467", "A"}) {
        const batchtest::RunResult r = RunModora({"--tune-file", text, "--a4", hz});
        EXPECT_EQ(r.nStatus, 2) << hz;
        EXPECT_TRUE(r.err.contains("--a4")) << r.err.toStdString();
    }
}

// The voicing the program strums for A minor's i inside its first pattern,
// read from its own JSON export (the lowest chord tone on each string),
// strummed from real notes: every string right, the report in its order.
TEST(CheckChordCommand, ItsOwnVoicingStrummedRingsRightOnEveryString)
{
    if (RealAcousticNote(50).empty())
        GTEST_SKIP() << "no real recordings";
    QTemporaryDir dir;
    const QStringList selection{"--key", "A", "--scale", "Natural Minor", "--chord", "i"};
    const QString json = dir.filePath("selection.json");
    ASSERT_EQ(RunModora(QStringList{"--export", json} + selection).nStatus, 0);
    QFile jf(json);
    ASSERT_TRUE(jf.open(QIODevice::ReadOnly));
    std::map<int, std::pair<int, int>> lowest;  // string: fret, midi
    for (const QJsonValue& v : QJsonDocument::fromJson(jf.readAll()).object().value("notes").toArray()) {
        const QJsonObject n = v.toObject();
        // A null chordTone marks a note outside the chord, which has no place in the voicing.
        if (n.value("chordTone").isNull())
            continue;
        const int s = n.value("string").toInt(), midi = n.value("midi").toInt();
        // The count comes first because lowest[s] on a new string would insert a zero entry, which
        // no real note is lower than.
        if (!lowest.count(s) || midi < lowest[s].second)
            lowest[s] = {n.value("fret").toInt(), midi};
    }
    ASSERT_GE(lowest.size(), 4u);
    std::vector<ChordString> voicing;
    // Walked backwards, from the highest string number to the lowest, so the low strings come
    // first. The expected report below follows the same order.
    for (auto it = lowest.rbegin(); it != lowest.rend(); ++it)
        voicing.push_back({it->first, it->second.first, it->second.second});
    bool bComplete = false;
    const std::vector<float> take = StrumChord(voicing, Strum{25, false, StrumFault::None, 0, 0}, RealAcousticNote, &bComplete);
    if (!bComplete)
        GTEST_SKIP() << "a note of the voicing is not among the recordings";
    const QString wav = dir.filePath("strum.wav"), report = dir.filePath("chord.json");
    ASSERT_TRUE(WriteWav(wav, take));
    const batchtest::RunResult r = RunModora(QStringList{"--check-chord", wav, "--report", report} + selection);
    ASSERT_EQ(r.nStatus, 0) << r.err.toStdString();
    const int n = int(voicing.size());
    EXPECT_EQ(r.out, QStringLiteral("%1: Am: %2 of %2 strings rang right, passed\n").arg(wav).arg(n));
    QFile rf(report);
    ASSERT_TRUE(rf.open(QIODevice::ReadOnly));
    const QByteArray text = rf.readAll();
    // Built as text and compared byte for byte, so key order, spacing and the final newline all
    // count. An open A string would read
    // {"string":5,"fret":0,"expected":45,"verdict":"right","heard":45}; %4 fills both expected and
    // heard, as every string must ring its own note.
    QByteArray expected = R"({"chord":"Am","strings":[)";
    for (int i = 0; i < n; ++i)
        expected += QStringLiteral(R"(%1{"string":%2,"fret":%3,"expected":%4,"verdict":"right","heard":%4})")
                        .arg(i ? "," : "")
                        .arg(voicing[std::size_t(i)].nString)
                        .arg(voicing[std::size_t(i)].nFret)
                        .arg(voicing[std::size_t(i)].nMidi)
                        .toUtf8();
    expected += QStringLiteral(R"(],"rang":%1,"of":%1,"passed":true})").arg(n).toUtf8() + '\n';
    EXPECT_EQ(text, expected);
}

TEST(CheckChordCommand, WithoutAChordItIsABadOption)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("silence.wav");
    // A valid WAV this time, so neither refusal below can come from its format.
    ASSERT_TRUE(WriteWav(wav, std::vector<float>(44100, 0.0f)));
    const batchtest::RunResult r = RunModora({"--check-chord", wav});
    EXPECT_EQ(r.nStatus, 2);
    EXPECT_TRUE(r.err.contains("--chord")) << r.err.toStdString();
    // With the chord given the options pass, and the silence itself is what fails: status 1, as
    // for an unreadable file, not the 2 of a bad option.
    const batchtest::RunResult silent = RunModora({"--check-chord", wav, "--chord", "I"});
    EXPECT_EQ(silent.nStatus, 1);
    EXPECT_TRUE(silent.err.contains("no strum heard")) << silent.err.toStdString();
}
}  // namespace
