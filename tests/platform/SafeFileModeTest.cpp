// The safe writer and a file's permissions: a file written over keeps its
// mode, a new one gets the user's umask, and a file with no write bit is
// kept as it is, even for root, whom the system lets write anything.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/SafeFile.h"

namespace {
mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

void MakeFile(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets the umask for one scope.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};
}  // namespace

TEST(SafeFileModes, AFileWrittenOverKeepsItsModeWhateverTheUmask)
{
    QTemporaryDir dir;
    const Umask mask(022);
    // Modes a user gives files, private ones among them; the umask would
    // give 0644 to each of them were it applied.
    const mode_t modes[] = {0600, 0640, 0660, 0664, 0666, 0700, 0750, 0755, 0200};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        const QString path = dir.filePath(QStringLiteral("kept-%1").arg(mode, 0, 8));
        MakeFile(path, "old", mode);
        QString why;
        ASSERT_TRUE(WriteFileAtomically(path, "new contents", &why)) << why.toStdString();
        EXPECT_EQ(ModeOf(path), mode);
        // The contents are the new ones (root can read a file without a read bit).
        if (::geteuid() == 0 || (mode & S_IRUSR))
            EXPECT_EQ(ReadAll(path), "new contents");
    }
}

TEST(SafeFileModes, ANewFileGetsTheUsualModeLessTheUmask)
{
    QTemporaryDir dir;
    struct Case {
        mode_t umask;
        mode_t mode;  // 0666 less the umask, worked out by hand
    };
    const Case cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {027, 0640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umask);
        const Umask mask(c.umask);
        const QString path = dir.filePath(QStringLiteral("new-%1").arg(c.umask, 0, 8));
        QString why;
        ASSERT_TRUE(WriteFileAtomically(path, "new", &why)) << why.toStdString();
        EXPECT_EQ(ModeOf(path), c.mode);
    }
}

TEST(SafeFileModes, AFileWithNoWriteBitIsKeptAndNamedReadOnly)
{
    QTemporaryDir dir;
    // Root passes every permission check; the mode bits alone say read-only.
    const mode_t modes[] = {0444, 0400, 0555, 0500, 0000, 04555};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        const QString path = dir.filePath(QStringLiteral("read-only-%1").arg(mode, 0, 8));
        MakeFile(path, "the file as it was", mode);
        QString why;
        EXPECT_FALSE(WriteFileAtomically(path, "replaced", &why));
        EXPECT_EQ(why, "the file is read-only");
        EXPECT_EQ(ModeOf(path), mode);
        ::chmod(QFile::encodeName(path).constData(), 0600);
        EXPECT_EQ(ReadAll(path), "the file as it was");
    }
    // Nothing is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), std::size(modes));
}

TEST(SafeFileModes, AReadOnlyFileBehindALinkIsKeptAndTheLinkStays)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("lesson.kvr");
    MakeFile(target, "the file as it was", 0444);
    const QString link = dir.filePath("link.kvr");
    ASSERT_EQ(::symlink("lesson.kvr", QFile::encodeName(link).constData()), 0);
    QString why;
    EXPECT_FALSE(WriteFileAtomically(link, "replaced", &why));
    EXPECT_EQ(why, "the file is read-only");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), "the file as it was");
}

TEST(SafeFileModes, RootWritingOverAUsersFileKeepsItTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can write a file another user owns and keep it theirs";
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.kvr");
    MakeFile(path, "old", 0640);
    constexpr uid_t kUser = 64102;
    constexpr gid_t kGroup = 64103;
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kUser, kGroup), 0);
    QString why;
    ASSERT_TRUE(WriteFileAtomically(path, "new contents", &why)) << why.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
    EXPECT_EQ(ReadAll(path), "new contents");
}
