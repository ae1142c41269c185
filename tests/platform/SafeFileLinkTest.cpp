// The safe writer and links in a folder that anyone may write to with the
// sticky bit set (/tmp): another user's link there is never followed, as
// the kernel refuses it when fs.protected_symlinks is on; every other link
// is followed and stays.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SafeFile.h"
#include "support/AsNobody.h"

namespace {
// The user whose files are at stake, and the other one (nobody).
constexpr uid_t kVictim = 64101;
constexpr uid_t kOther = usertest::kNobody;

// Runs body in a child process as user uid; its exit status, -1 when it did
// not end normally.
template <typename Body>
int AsUser(uid_t uid, Body body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray ReadAll(const QByteArray& path)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool IsLink(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}
}  // namespace

TEST(SafeFileLinks, AnotherUsersLinkInASharedStickyFolderIsNeverFollowed)
{
    if (!usertest::RunningAsRoot())
        GTEST_SKIP() << "needs root to act as two other users (the owner of the file and the owner of the link)";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray root = QFile::encodeName(tmp.path());
    ::chmod(root.constData(), 0755);
    // The victim's own folder and file.
    const QByteArray home = root + "/home";
    const QByteArray mine = home + "/notes.txt";
    const QByteArray old("the victim's own notes");
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    {
        QFile f(QString::fromLocal8Bit(mine));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_EQ(::chown(home.constData(), kVictim, kVictim), 0);
    ASSERT_EQ(::chown(mine.constData(), kVictim, kVictim), 0);

    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t linkOwner;
        const char* link;    // made in the folder, to the victim's file or folder
        const char* target;  // "file" or "home"
        const char* write;   // the name written, in the folder
        bool bFollowed;
    };
    const Case cases[] = {
        {"another user's link in a sticky folder anyone may write to", 01777, kOther, "scale.png", "file",
         "scale.png", false},
        {"the same link to the victim's folder, written through", 01777, kOther, "dir", "home", "dir/notes.txt",
         false},
        {"the victim's own link there", 01777, kVictim, "scale.png", "file", "scale.png", true},
        {"a link of the folder's owner there", 01777, 0, "scale.png", "file", "scale.png", true},
        {"another user's link in a folder without the sticky bit", 0777, kOther, "scale.png", "file", "scale.png",
         true},
        {"another user's link in a sticky folder only its owner may write to", 01755, kOther, "scale.png", "file",
         "scale.png", true},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(QString::fromLocal8Bit(mine));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        const QByteArray shared = root + "/shared" + QByteArray::number(++nCase);
        ASSERT_EQ(::mkdir(shared.constData(), 0700), 0);
        ASSERT_EQ(::chmod(shared.constData(), c.folderMode), 0);
        const QByteArray link = shared + '/' + c.link;
        const QByteArray to = qstrcmp(c.target, "file") == 0 ? mine : home;
        ASSERT_EQ(::symlink(to.constData(), link.constData()), 0);
        ASSERT_EQ(::lchown(link.constData(), c.linkOwner, c.linkOwner), 0);
        const QByteArray written = shared + '/' + c.write;

        const QByteArray fresh("a picture of the scale");
        // 0: written through, 1: refused with the link named, 2: anything else.
        const int status = AsUser(kVictim, [&] {
            QString why;
            if (WriteFileAtomically(QString::fromLocal8Bit(written), fresh, &why))
                return 0;
            return why == QString::fromLocal8Bit(link) +
                              " is another user's symbolic link in a shared folder, not followed"
                       ? 1
                       : 2;
        });
        EXPECT_EQ(status, c.bFollowed ? 0 : 1);
        EXPECT_EQ(ReadAll(mine), c.bFollowed ? fresh : old);
        EXPECT_TRUE(IsLink(link));
        struct stat st {};
        ASSERT_EQ(::stat(mine.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, kVictim);
    }
}
