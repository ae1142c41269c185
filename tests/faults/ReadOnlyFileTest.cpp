// A read-only file in a folder the user may write to: Save and every export
// keep it and say so, the command line ends with status 1; a file written
// over keeps its permissions. The tests run as root too, whom the system
// lets write anything: read-only is the file's mode, not a failed open.
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/AppFixture.h"
#include "app/Export.h"
#include "faults/DiskSupport.h"

using disktest::ReadAll;

namespace {
const QByteArray kOldContents("the file as it was before");

// Gives the permission bits with setuid, setgid and sticky (mask 07777). A failed stat gives
// mode_t(-1), which no masked mode can equal, so a missing file fails the comparison instead of
// passing as mode 0.
mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// The mode is set by chmod after the write, because the umask would trim a mode given at creation,
// and a file already at 0444 could not be opened for writing by an ordinary user. A failed ASSERT
// here leaves only this helper; the calling test runs on.
void MakeFile(const QString& path, mode_t mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kOldContents);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QStringList ProgramLines(const QByteArray& err)
{
    // Of "note\nmodora: Cannot write x\n" only the middle piece stays. Callers compare the whole
    // list, so a second line from the program fails the test too.
    return QString::fromUtf8(err).split('\n').filter(QRegularExpression("^modora: "));
}

// Every extension the command line writes, from the program's own table.
QStringList AllExtensions()
{
    QStringList list;
    for (const ExportFormatInfo& f : ExportFormats())
        list << QString::fromLatin1(f.extension);
    return list;
}
}  // namespace

TEST_F(App, SavingOverAReadOnlyFileIsRefusedAndTheDocumentStaysModified)
{
    CKivra01Doc stored;
    stored.m_nKey = 3;
    WriteSettings(Path("lesson.kvr"), stored);
    CKivra01App& app = Run(Path("lesson.kvr"));
    // The mode changes only once the program has the file open as its document, so the refusal has
    // to come from the mode found at the time of saving.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("lesson.kvr")).constData(), 0444), 0);
    const QByteArray before = ReadAll(Path("lesson.kvr"));
    app.GetDocument().m_nKey = 8;
    app.GetDocument().SetModifiedFlag();
    m_messages.clear();
    EXPECT_FALSE(app.Files().OnFileSave());
    EXPECT_EQ(m_messages, QStringList{"Cannot write " + Path("lesson.kvr") + ": the file is read-only"});
    EXPECT_TRUE(app.GetDocument().IsModified());
    EXPECT_EQ(ReadAll(Path("lesson.kvr")), before);
    EXPECT_EQ(ModeOf(Path("lesson.kvr")), mode_t(0444));
    // Hidden is needed because entryList otherwise leaves out dot files, and a leftover with such
    // a name would go unnoticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".part"), QStringList{});
}

TEST(ReadOnlyFiles, EveryExportOnTheCommandLineKeepsAReadOnlyFileAndEndsWithStatus1)
{
    QTemporaryDir dir;
    for (const QString& ext : AllExtensions()) {
        SCOPED_TRACE(ext.toStdString());
        const QString path = dir.filePath("old." + ext);
        MakeFile(path, 0444);
        QProcess modora;
        modora.start(QStringLiteral(MODORA_BINARY), {"--export", path});
        ASSERT_TRUE(modora.waitForFinished(120000));
        EXPECT_EQ(modora.exitCode(), 1);
        EXPECT_EQ(ProgramLines(modora.readAllStandardError()),
                  QStringList{"modora: Cannot write " + path + ": the file is read-only"});
        EXPECT_EQ(ReadAll(path), kOldContents);
        EXPECT_EQ(ModeOf(path), mode_t(0444));
    }
}

TEST(ReadOnlyFiles, AnExportOverAPrivateFileKeepsItPrivate)
{
    QTemporaryDir dir;
    for (const QString& ext : AllExtensions()) {
        SCOPED_TRACE(ext.toStdString());
        const QString path = dir.filePath("private." + ext);
        MakeFile(path, 0600);
        QProcess modora;
        modora.start(QStringLiteral(MODORA_BINARY), {"--export", path});
        ASSERT_TRUE(modora.waitForFinished(120000));
        EXPECT_EQ(modora.exitCode(), 0) << modora.readAllStandardError().toStdString();
        // Without this the mode check below would also pass for a file the export never touched.
        EXPECT_NE(ReadAll(path), kOldContents);
        // A file created afresh under the common umask 022 would end up 0644, readable by
        // everyone.
        EXPECT_EQ(ModeOf(path), mode_t(0600));
    }
}

TEST_F(App, SavingOverAPrivateFileKeepsItPrivate)
{
    WriteSettings(Path("private.kvr"), CKivra01Doc());
    ASSERT_EQ(::chmod(QFile::encodeName(Path("private.kvr")).constData(), 0600), 0);
    CKivra01App& app = Run(Path("private.kvr"));
    app.GetDocument().m_nKey = 8;
    app.GetDocument().SetModifiedFlag();
    ASSERT_TRUE(app.Files().OnFileSave());
    EXPECT_EQ(ModeOf(Path("private.kvr")), mode_t(0600));
    // Read back into a fresh document, so the 8 can only come from the disk.
    CKivra01Doc again;
    QString why;
    ASSERT_TRUE(again.OnOpenDocument(Path("private.kvr"), &why));
    EXPECT_EQ(again.m_nKey, 8);
}
