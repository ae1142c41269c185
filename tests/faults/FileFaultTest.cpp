// Files under attack: exports onto a full disk, a pipe swapped in while a
// settings file opens, links, link loops and names that are not UTF-8.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/Export.h"
#include "app/Kivra01App.h"
#include "faults/DiskSupport.h"
#include "platform/SafeFile.h"
#include "support/AsNobody.h"
#include "support/ViewFixture.h"

using disktest::FileSizeLimit;
using disktest::ReadAll;

namespace {
// Every format the program writes, each larger than the 50 bytes the full
// disk below takes.
const char* const kFormats[] = {"kvr", "json", "png", "svg", "pdf", "mid"};
const QByteArray kOldContents("the file as it was before the export");

QStringList AllFiles(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray Local(const QString& path)
{
    return QFile::encodeName(path);
}

// The names in a folder as bytes (QDir leaves out names that are not UTF-8).
std::vector<QByteArray> LocalNames(const QString& dir)
{
    std::vector<QByteArray> names;
    if (DIR* d = opendir(Local(dir).constData())) {
        while (const dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The program's own lines on the error output (Qt may add its notes).
QStringList ProgramLines(const QByteArray& err)
{
    return QString::fromUtf8(err).split('\n').filter(QRegularExpression("^modora: "));
}
}  // namespace

class FullDisk : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }
    // The program's options with its profile and start folder in profile,
    // listening for no hand-over.
    static AppOptions AppOptionsIn(const QTemporaryDir& profile)
    {
        AppOptions options;
        options.settingsFile = profile.filePath("profile.ini");
        options.startDirectory = profile.path();
        options.listenForFiles = false;
        return options;
    }
    // Puts an old file of each format in the folder; their names.
    QStringList OldFiles()
    {
        QStringList names;
        for (const char* ext : kFormats) {
            const QString name = QStringLiteral("old.") + QLatin1String(ext);
            QFile f(m_dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kOldContents);
            names << name;
        }
        names.sort();
        return names;
    }
    QTemporaryDir m_dir;
};

TEST_F(FullDisk, AnExportFromTheMenuKeepsTheOldFileAndSaysWhy)
{
    const QStringList names = OldFiles();
    CKivra01View& v = Start();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = m_dir.filePath(name);
        QString why;
        {
            FileSizeLimit disk(50);
            EXPECT_FALSE(WriteExport(v.Source(), path, ExportFormatFor(path), ExportOptions{}, &why));
        }
        EXPECT_EQ(why, "Cannot write " + path + ": File too large");
        EXPECT_EQ(ReadAll(path), kOldContents);
        // With room on the disk the same export succeeds.
        EXPECT_TRUE(WriteExport(v.Source(), m_dir.filePath("fresh-" + name), ExportFormatFor(path), ExportOptions{}, &why));
    }
}

TEST_F(FullDisk, FileExportShowsTheReasonInAMessageBox)
{
    QTemporaryDir profile;
    CKivra01App app(AppOptionsIn(profile));
    ASSERT_TRUE(app.InitInstance());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();  // the first update's open of the recent file
    OldFiles();
    const QString path = m_dir.filePath("old.png");
    // The file dialog is answered as a person would, the name typed in.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "not the file dialog: " << other->metaObject()->className();
            other->close();
        }
    });
    m_messages.clear();
    {
        FileSizeLimit disk(50);
        app.OnFileExport();
    }
    EXPECT_EQ(m_messages, QStringList{"Cannot write " + path + ": File too large"});
    EXPECT_EQ(ReadAll(path), kOldContents);
}

TEST_F(FullDisk, AnExportOnTheCommandLineKeepsTheOldFileAndEndsWithStatus1)
{
    const QStringList names = OldFiles();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = m_dir.filePath(name);
        QProcess modora;
        modora.setChildProcessModifier([] { FileSizeLimit::InChild(50); });
        modora.start(QStringLiteral(MODORA_BINARY), {"--export", path});
        ASSERT_TRUE(modora.waitForFinished(120000));
        EXPECT_EQ(modora.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(modora.exitCode(), 1);
        EXPECT_EQ(ProgramLines(modora.readAllStandardError()),
                  QStringList{"modora: Cannot write " + path + ": File too large"});
        EXPECT_EQ(ReadAll(path), kOldContents);
        EXPECT_EQ(AllFiles(m_dir.path()), names);  // nothing half-written left beside
    }
}

// The disk refuses the data only at the end: in the flush to the disk, or
// in the close (a network file system, a quota). Save and export say so and
// leave the old file as it was, with nothing beside it.
namespace {
int SyncFailsWithIo(int)
{
    errno = EIO;
    return -1;
}
int CloseFailsWithQuota(int fd)
{
    ::close(fd);  // the descriptor is gone all the same
    errno = EDQUOT;
    return -1;
}
}  // namespace

TEST_F(FullDisk, AFlushOrCloseThatFailsKeepsTheOldFileAndTheDocumentModified)
{
    struct Case {
        const char* what;
        SafeFileEndCalls calls;
        const char* reason;
    };
    const Case cases[] = {
        {"the flush fails", {&SyncFailsWithIo, &::close}, "Input/output error"},
        {"the close fails", {&::fsync, &CloseFailsWithQuota}, "Disk quota exceeded"},
    };
    QTemporaryDir profile;
    CKivra01App app(AppOptionsIn(profile));
    ASSERT_TRUE(app.InitInstance());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();  // the first update's open of the recent file
    const QString path = m_dir.filePath("lesson.kvr");
    CKivra01Doc stored;
    stored.m_nKey = 3;
    QString why;
    ASSERT_TRUE(stored.OnSaveDocument(path, &why));
    const QByteArray before = ReadAll(path);
    ASSERT_TRUE(app.Files().OpenDocumentFile(path));
    const QStringList names = OldFiles() << "lesson.kvr";
    CKivra01View& v = Start();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.GetDocument().m_nKey = 8;
        app.GetDocument().SetModifiedFlag();
        m_messages.clear();
        SetSafeFileEndCallsForTests(&c.calls);
        const bool bSaved = app.Files().OnFileSave();
        const bool bExported = WriteExport(v.Source(), m_dir.filePath("old.png"), ExportFormat::Png,
                                           ExportOptions{}, &why);
        SetSafeFileEndCallsForTests(nullptr);
        EXPECT_FALSE(bSaved);
        EXPECT_EQ(m_messages, QStringList{path + "\nCannot save this file: " + c.reason});
        EXPECT_TRUE(app.GetDocument().IsModified());
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_FALSE(bExported);
        EXPECT_EQ(why, "Cannot write " + m_dir.filePath("old.png") + ": " + c.reason);
        EXPECT_EQ(ReadAll(m_dir.filePath("old.png")), kOldContents);
        QStringList expected = names;
        expected.sort();
        EXPECT_EQ(AllFiles(m_dir.path()), expected);  // no temporary file left
    }
    // With the disk well again the same save goes through.
    EXPECT_TRUE(app.Files().OnFileSave());
    EXPECT_FALSE(app.GetDocument().IsModified());
}

// In a folder anyone may write to with the sticky bit set (/tmp), another
// user can put a link where an export will go, to one of the exporting
// user's files. The program refuses to follow it with one line naming the
// file, ends with status 1 and leaves the linked file as it was; a single
// export and a whole set alike.
TEST(SharedFolders, AnExportNeverFollowsAnotherUsersLinkOntoTheUsersOwnFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two other users (the one exporting and the one making the link)";
    constexpr uid_t kVictim = 64102;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ::chmod(Local(tmp.path()).constData(), 0755);
    const QString home = tmp.filePath("home");
    const QString shared = tmp.filePath("tmp");
    const QString notes = home + "/notes.txt";
    const QByteArray old("the user's own notes");
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(Local(shared).constData(), 01777), 0);
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_EQ(::chown(Local(home).constData(), kVictim, kVictim), 0);
    ASSERT_EQ(::chown(Local(notes).constData(), kVictim, kVictim), 0);
    ::chmod(Local(home).constData(), 0700);

    // The program runs as the user, in the user's own folder; a copy of it
    // where the user can reach it, for the build tree may lie in a folder
    // that only its owner may enter (a clone in a folder of mktemp -d).
    const QString program = tmp.filePath("modora");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MODORA_BINARY), program));
    auto run = [&](const QStringList& arguments, QString* pErr) {
        QProcess modora;
        QProcessEnvironment env;
        env.insert("HOME", home);
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        modora.setProcessEnvironment(env);
        modora.setWorkingDirectory(home);
        modora.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kVictim) != 0 || ::setuid(kVictim) != 0)
                ::_exit(99);
        });
        modora.start(program, arguments);
        if (!modora.waitForFinished(120000))
            return -1;
        *pErr = QString::fromUtf8(modora.readAllStandardError());
        return modora.exitStatus() == QProcess::NormalExit ? modora.exitCode() : -1;
    };
    // The names of a whole set, found by exporting it where no one else writes.
    QString err;
    ASSERT_TRUE(QDir().mkdir(home + "/set"));
    ::chown(Local(home + "/set").constData(), kVictim, kVictim);
    ASSERT_EQ(run({"--export", home + "/set/scale-{pattern}.png", "--all-patterns"}, &err), 0) << err.toStdString();
    const QStringList setNames = QDir(home + "/set").entryList(QDir::Files, QDir::Name);
    ASSERT_GE(setNames.size(), 2);

    // Another user's links: one where the single export goes, one on the
    // second name of the set.
    const QString single = shared + "/scale.png";
    const QString inSet = shared + '/' + setNames[1];
    const int made = usertest::AsNobody([&] {
        return ::symlink(Local(notes).constData(), Local(single).constData()) == 0 &&
                       ::symlink(Local(notes).constData(), Local(inSet).constData()) == 0
                   ? 0
                   : 1;
    });
    ASSERT_EQ(made, 0);

    struct Case {
        const char* what;
        QStringList arguments;
        QString link;
    };
    const Case cases[] = {
        {"one export", {"--export", single}, single},
        {"a whole set", {"--export", shared + "/scale-{pattern}.png", "--all-patterns"}, inSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.arguments, &err), 1);
        EXPECT_EQ(ProgramLines(err.toUtf8()),
                  QStringList{"modora: Cannot write " + c.link + ": " + c.link +
                              " is another user's symbolic link in a shared folder, not followed"})
            << err.toStdString();
        EXPECT_EQ(ReadAll(notes), old);
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
    }
}

TEST(OpeningFiles, APipeSwappedInWhileOpeningNeverBlocks)
{
    QTemporaryDir dir;
    const QByteArray regular = Local(dir.filePath("regular"));
    const QByteArray pipe = Local(dir.filePath("pipe"));
    const QByteArray path = Local(dir.filePath("swapped.kvr"));
    const QByteArray next = Local(dir.filePath("next"));
    {
        QFile f(dir.filePath("regular"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CKivra01Doc().Serialize());
    }
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    ASSERT_EQ(link(regular.constData(), path.constData()), 0);

    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    std::atomic<int> blocked{0};
    // The path turns into the pipe and back, each time in one step.
    std::thread swapper([&] {
        for (bool toPipe = true; !stop; toPipe = !toPipe) {
            if (link(toPipe ? pipe.constData() : regular.constData(), next.constData()) == 0)
                rename(next.constData(), path.constData());
        }
    });
    // Whoever waits in the pipe's open is let go by opening its other end.
    std::mutex mutex;
    std::condition_variable finished;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        for (int last = -1; !finished.wait_for(lock, std::chrono::seconds(2), [&] { return stop.load(); });) {
            if (progress == last) {
                const int fd = open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++blocked;
                    close(fd);
                }
            }
            last = progress;
        }
    });
    int opened = 0;
    for (int i = 0; i < 30000 && blocked == 0; ++i, ++progress) {
        CKivra01Doc doc;
        QString why;
        if (doc.OnOpenDocument(dir.filePath("swapped.kvr"), &why))
            ++opened;
        else
            EXPECT_TRUE(why.endsWith("This is not a settings file but a folder or a device.")) << why.toStdString();
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    finished.notify_all();
    swapper.join();
    watchdog.join();
    EXPECT_EQ(blocked, 0);
    EXPECT_GT(opened, 0);
}

TEST(OpeningFiles, APipeNamedOnTheCommandLineIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.kvr");
    ASSERT_EQ(mkfifo(Local(pipe).constData(), 0600), 0);
    QProcess modora;
    modora.start(QStringLiteral(MODORA_BINARY), {pipe, "--export", dir.filePath("out.json")});
    const bool bEnded = modora.waitForFinished(120000);
    if (!bEnded) {
        // Let a reader that waits for a writer go, so that the test ends.
        close(open(Local(pipe).constData(), O_WRONLY | O_NONBLOCK));
        modora.waitForFinished();
    }
    ASSERT_TRUE(bEnded);
    EXPECT_EQ(modora.exitCode(), 1);
    const QString err = QString::fromUtf8(modora.readAllStandardError());
    EXPECT_TRUE(err.contains("modora: " + pipe + "\nThis is not a settings file but a folder or a device.\n"))
        << err.toStdString();
}

TEST(OpeningFiles, LinksOpenAsTheirFilesAndALoopSaysWhy)
{
    QTemporaryDir dir;
    CKivra01Doc stored;
    stored.m_nKey = 5;
    QString why;
    ASSERT_TRUE(stored.OnSaveDocument(dir.filePath("lesson.kvr"), &why));
    const auto makeLink = [&](const char* target, const char* name) {
        ASSERT_EQ(symlink(target, Local(dir.filePath(name)).constData()), 0);
    };
    makeLink("lesson.kvr", "link.kvr");
    makeLink("loop-b.kvr", "loop-a.kvr");
    makeLink("loop-a.kvr", "loop-b.kvr");
    makeLink("gone.kvr", "dangling.kvr");

    CKivra01Doc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.filePath("link.kvr"), &why)) << why.toStdString();
    EXPECT_EQ(doc.m_nKey, 5);
    EXPECT_EQ(doc.GetTitle(), "link.kvr");
    // Saving through the link writes its file and keeps the link.
    doc.m_nKey = 6;
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName(), &why));
    EXPECT_TRUE(QFileInfo(dir.filePath("link.kvr")).isSymLink());
    CKivra01Doc again;
    ASSERT_TRUE(again.OnOpenDocument(dir.filePath("lesson.kvr"), &why));
    EXPECT_EQ(again.m_nKey, 6);

    struct Case {
        const char* name;
        const char* says;
    };
    const Case refused[] = {{"loop-a.kvr", "Cannot open this file: Too many levels of symbolic links"},
                            {"dangling.kvr", "Cannot find this file."}};
    for (const Case& c : refused) {
        EXPECT_FALSE(doc.OnOpenDocument(dir.filePath(c.name), &why));
        EXPECT_EQ(why, dir.filePath(c.name) + '\n' + c.says);
    }
}

TEST(OpeningFiles, ANameThatIsNotUtf8OpensAndSavesUnderItsOwnBytes)
{
    QTemporaryDir dir;
    const QByteArray name = Local(dir.path()) + "/lesson\xff\xfe.kvr";
    CKivra01Doc stored;
    stored.m_nKey = 5;
    const QByteArray bytes = stored.Serialize();
    const int fd = open(name.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    close(fd);

    CKivra01Doc doc;
    QString why;
    ASSERT_TRUE(doc.OnOpenDocument(LocalPathFromBytes(name), &why)) << why.toStdString();
    EXPECT_EQ(doc.m_nKey, 5);
    EXPECT_EQ(LocalPathBytes(doc.GetPathName()), name);
    doc.m_nKey = 6;
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName(), &why));
    EXPECT_EQ(LocalNames(dir.path()), std::vector<QByteArray>{"lesson\xff\xfe.kvr"});
    CKivra01Doc again;
    ASSERT_TRUE(again.OnOpenDocument(LocalPathFromBytes(name), &why));
    EXPECT_EQ(again.m_nKey, 6);

    // The same name given on the command line, the export named alike.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", R"(exec "$0" "$1/lesson$(printf '\377\376').kvr" --export "$1/out$(printf '\377').json")",
                 QStringLiteral(MODORA_BINARY), dir.path()});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(LocalNames(dir.path()), (std::vector<QByteArray>{"lesson\xff\xfe.kvr", "out\xff.json"}));
    for (const QByteArray& file : LocalNames(dir.path()))
        unlink((Local(dir.path()) + '/' + file).constData());
}
