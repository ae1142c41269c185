/*
 * Checks the desktop integration files in the source tree's resources folder. Outside validators
 * judge the launcher and the metainfo, while the MIME definition and the launcher's keys are read
 * here directly. The type name found in the MIME definition is looked for in the launcher, so a
 * change of that name must be made in both files.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString kResources = QStringLiteral(MODORA_SOURCE_DIR "/resources/");

// Runs a validator if the machine has it; its exit status is the verdict.
void Validate(const QString& tool, const QStringList& args)
{
    // The skip returns from this helper only, so a test must do nothing after calling it that
    // relies on the tool.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed";
    QProcess p;
    p.start(tool, args);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
}
}  // namespace

TEST(DesktopFiles, LauncherIsValid)
{
    Validate(QStringLiteral("desktop-file-validate"), {kResources + "modora.desktop"});
}

TEST(DesktopFiles, MetainfoIsValid)
{
    Validate(QStringLiteral("appstreamcli"),
             {QStringLiteral("validate"), QStringLiteral("--no-net"), kResources + "io.github.quellmark.Modora.metainfo.xml"});
}

TEST(DesktopFiles, KvrFilesAreKivraDocuments)
{
    QFile f(kResources + "modora-mime.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString type, comment, glob;
    // A parse error ends this loop too, which is why hasError() is asked before the values are
    // compared.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value("type").toString();
        else if (xml.name() == QLatin1String("comment"))
            comment = xml.readElementText();
        else if (xml.name() == QLatin1String("glob"))
            glob = xml.attributes().value("pattern").toString();
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(comment, "Kivra Document");
    EXPECT_EQ(glob, "*.kvr");
    QFile desktop(kResources + "modora.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(desktop.readAll());
    // The text runs from the key to the semicolon, so the type must come first in the list and
    // match as a whole.
    EXPECT_TRUE(text.contains("MimeType=" + type + ";"));
}

// The menu starts the program in the user's data folder, with the file the
// file manager opens, if any.
TEST(DesktopFiles, LauncherStartsInTheDataFolder)
{
    QFile desktop(kResources + "modora.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    QStringList exec;
    // Only a line that begins with the key counts, so "TryExec=" is passed over. Were there
    // several, the last would win.
    for (const QByteArray& line : desktop.readAll().split('\n'))
        if (line.startsWith("Exec="))
            exec = QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
    EXPECT_EQ(exec, (QStringList{"modora", "--data-folder", "%f"}));
}
