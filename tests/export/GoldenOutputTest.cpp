// Every export format, for a table of command lines, byte for byte as the
// program wrote it when the table was made (scripts/make-golden.sh): the
// PNG, SVG, MIDI, JSON, settings file and MusicXML by their SHA-256, a PDF
// by the SHA-256 of its pages rendered at 40 dpi (its creation date differs
// from run to run). A refused selection keeps its status and its message.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ProgramEnvironment.h"

namespace {
const char* const kFormats[] = {"png", "svg", "pdf", "mid", "json", "kvr", "musicxml"};

struct GoldenLine {
    QStringList args;
    int nStatus = 0;
    QStringList hashes;  // "png=…" in the order of kFormats, written files only
    QString err;         // the first line of the error output
};

std::vector<GoldenLine> ReadManifest()
{
    std::vector<GoldenLine> lines;
    QFile file(QStringLiteral(MODORA_SOURCE_DIR "/tests/export/golden/manifest.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList fields = text.split(QLatin1Char('\t'));
        if (fields.size() != 4)
            continue;
        lines.push_back({fields[0].split(QLatin1Char('|')), fields[1].toInt(),
                         fields[2].split(QLatin1Char(' '), Qt::SkipEmptyParts), fields[3]});
    }
    return lines;
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF as pixels: the rendered images one after the other.
QByteArray RenderedPages(const QString& pdftoppm, const QString& pdf, const QDir& dir)
{
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("40"), pdf, dir.filePath(QStringLiteral("page"))});
    render.waitForFinished(60000);
    QByteArray pixels;
    const QStringList pages =
        dir.entryList({QStringLiteral("page*.ppm")}, QDir::Files, QDir::Name);  // page-1, page-2 …
    for (const QString& page : pages) {
        pixels += ReadAll(dir.filePath(page));
        QFile::remove(dir.filePath(page));
    }
    return pixels;
}
}  // namespace

// One test per key of the table, so that each stays well inside its time
// limit on a busy machine.
class GoldenOutput : public testing::TestWithParam<const char*> {};

TEST_P(GoldenOutput, EveryExportOfTheTableIsAsItWas)
{
    const std::vector<GoldenLine> all = ReadManifest();
    ASSERT_GE(all.size(), 100u) << "tests/export/golden/manifest.tsv is missing or cut short";
    std::vector<GoldenLine> golden;
    for (const GoldenLine& line : all)
        if (line.args.size() > 1 && line.args[1] == QLatin1String(GetParam()))
            golden.push_back(line);
    ASSERT_FALSE(golden.empty()) << "no line of the table is in the key " << GetParam();
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed; the PDF pages cannot be compared";

    // xmllint (libxml2-utils) is installed by the test command; without it
    // the well-formedness of the MusicXML files is left to the byte check.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QProcessEnvironment env = ProgramEnvironment(dir);
    QDir out(dir.filePath(QStringLiteral("out")));
    for (const GoldenLine& line : golden) {
        const QString command = line.args.join(QLatin1Char(' '));
        out.removeRecursively();
        QDir().mkpath(out.path());
        QStringList args = line.args;
        for (const char* format : kFormats)
            args << QStringLiteral("--export") << out.filePath(QStringLiteral("o.") + QLatin1String(format));
        QProcess modora;
        modora.setProcessEnvironment(env);
        modora.start(QStringLiteral(MODORA_BINARY), args);
        ASSERT_TRUE(modora.waitForFinished(120000)) << command.toStdString();
        const QString err = QString::fromUtf8(modora.readAllStandardError()).section(QLatin1Char('\n'), 0, 0);

        EXPECT_EQ(modora.exitStatus() == QProcess::NormalExit ? modora.exitCode() : -1, line.nStatus)
            << command.toStdString();
        EXPECT_EQ(QString(err).replace(out.path() + QLatin1Char('/'), QString()), line.err) << command.toStdString();
        QStringList hashes;
        for (const char* format : kFormats) {
            const QString path = out.filePath(QStringLiteral("o.") + QLatin1String(format));
            if (!QFile::exists(path))
                continue;
            const QByteArray bytes = qstrcmp(format, "pdf") == 0 ? RenderedPages(pdftoppm, path, out) : ReadAll(path);
            hashes << QLatin1String(format) + QLatin1Char('=') + Sha256(bytes);
        }
        // Every MusicXML file is well-formed XML, as xmllint reads it.
        const QString musicXml = out.filePath(QStringLiteral("o.musicxml"));
        if (!xmllint.isEmpty() && QFile::exists(musicXml)) {
            QProcess lint;
            lint.start(xmllint, {QStringLiteral("--noout"), musicXml});
            ASSERT_TRUE(lint.waitForFinished(60000));
            EXPECT_EQ(lint.exitCode(), 0) << command.toStdString() << ": " << lint.readAllStandardError().toStdString();
        }
        EXPECT_EQ(hashes, line.hashes) << command.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, GoldenOutput, testing::Values("C", "G", "F#", "Bb"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "F#" ? std::string("FSharp") : std::string(info.param);
                         });
