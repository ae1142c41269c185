#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char16_t kEscapeBase = 0xDC00;  // byte b becomes U+DC00 + b

void AppendUtf8(QByteArray& out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// The code point of the valid UTF-8 sequence at p[0..n), and its length;
// 0 when the bytes there are no valid sequence.
int DecodeUtf8At(const unsigned char* p, qsizetype n, char32_t& cp)
{
    const unsigned c = p[0];
    int len = 0;
    char32_t least = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (n < len)
        return 0;
    for (int k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (p[k] & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

QString Reason(int error)
{
    return qt_error_string(error);
}

// The calls that end a write; tests replace them to make them fail.
SafeFileEndCalls g_endCalls{&::fsync, &::close};

constexpr int kMaxLinks = 40;  // as the kernel's own limit

// A link in a folder that anyone may write to and whose sticky bit keeps
// names to their owners (/tmp) is followed only when it belongs to this
// user or to the folder's owner. The kernel applies this rule to the links
// it follows (fs.protected_symlinks); the links resolved here get it too,
// whether or not the system has it switched on.
bool MayFollow(const QByteArray& folder, const struct stat& link)
{
    struct stat dir {};
    if (::stat(folder.isEmpty() ? "/" : folder.constData(), &dir) != 0)
        return false;
    const bool bShared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !bShared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

QByteArray Joined(const QByteArray& folder, const QByteArray& name)
{
    return folder + '/' + name;
}

// Where the bytes go: every link on the way resolved, so that a link to the
// file stays a link. A link that ends nowhere is replaced by the file. False
// with errno set, or with *pRefused naming a link that may not be followed.
bool FinalTarget(const QByteArray& path, QByteArray& target, QByteArray* pRefused)
{
    QByteArray absolute = path;
    if (!absolute.startsWith('/')) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        absolute = Joined(QByteArray(cwd), path);
    }
    // The components still to walk, the next one last.
    QList<QByteArray> todo;
    for (const QByteArray& part : absolute.split('/'))
        todo.prepend(part);
    QByteArray resolved;  // no links in it; empty for the root
    QByteArray lastLink;  // the link the last component came through
    int nLinks = 0;
    while (!todo.isEmpty()) {
        const QByteArray part = todo.takeLast();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            resolved.truncate(qMax<qsizetype>(resolved.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = Joined(resolved, part);
        struct stat st {};
        if (::lstat(next.constData(), &st) != 0) {
            // The file is new, or its folder missing: what follows is
            // taken as it stands, and the write says why it fails.
            if (!lastLink.isEmpty() && errno == ENOENT) {
                target = lastLink;  // a dangling link: the file replaces it
                return true;
            }
            target = next;
            while (!todo.isEmpty())
                target = Joined(target, todo.takeLast());
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            resolved = next;
            continue;
        }
        if (++nLinks > kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        if (!MayFollow(resolved, st)) {
            if (pRefused)
                *pRefused = next;
            return false;
        }
        QByteArray link(qMax<qsizetype>(st.st_size, 0) + 1, '\0');
        ssize_t n = ::readlink(next.constData(), link.data(), size_t(link.size()));
        // A link that grew since lstat: read it once more with room to spare.
        if (n >= link.size()) {
            link.resize(PATH_MAX);
            n = ::readlink(next.constData(), link.data(), size_t(link.size()));
        }
        if (n < 0)
            return false;
        if (n == 0 || n >= link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        link.truncate(n);
        // Once the last component is a link, all that is left belongs to it.
        if (todo.isEmpty() && lastLink.isEmpty())
            lastLink = next;
        if (link.startsWith('/'))
            resolved.clear();
        const QList<QByteArray> parts = link.split('/');
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            todo.append(*it);
    }
    target = resolved.isEmpty() ? QByteArray("/") : resolved;
    return true;
}

// Creates a new file of its own beside the target; -1 with errno set on
// failure.
int CreateBeside(const QByteArray& target, QByteArray& tempName)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray(".") : target.left(qMax<qsizetype>(slash, 1));
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = dir + "/.modora-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        // Mode 0666 less the umask, as any new file of the user's.
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Every byte written, or errno.
int WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        p += n;
        left -= n;
    }
    return 0;
}

void SyncFolderOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray(".") : target.left(qMax<qsizetype>(slash, 1));
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

QString LocalPathFromBytes(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t cp = p[i];
        const int len = cp < 0x80 ? 1 : DecodeUtf8At(p + i, n - i, cp);
        if (len == 0) {
            out.append(QChar(char16_t(kEscapeBase + p[i])));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(cp)) {
            out.append(QChar(QChar::highSurrogate(cp)));
            out.append(QChar(QChar::lowSurrogate(cp)));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

QByteArray LocalPathBytes(const QString& path)
{
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(u, path[i + 1].unicode()));
            ++i;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out.append(char(u - kEscapeBase));
        } else {
            AppendUtf8(out, QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
    }
    return out;
}

QString AbsoluteLocalPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
        return QDir::cleanPath(path);
    return QDir::cleanPath(LocalPathFromBytes(cwd) + QLatin1Char('/') + path);
}

QString LocalFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ReadOnlyFileReason()
{
    return QCoreApplication::translate("SafeFile", "the file is read-only");
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* pReason)
{
    auto fail = [pReason](const QString& why) {
        if (pReason)
            *pReason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(Reason(ENOENT));
    QByteArray target;
    QByteArray refused;
    if (!FinalTarget(LocalPathBytes(path), target, &refused))
        return fail(refused.isEmpty()
                        ? Reason(errno)
                        : QStringLiteral("%1 is another user's symbolic link in a shared folder, not followed")
                              .arg(LocalPathFromBytes(refused)));
    struct stat old {};
    const bool bExists = ::stat(target.constData(), &old) == 0;
    if (!bExists && errno != ENOENT)
        return fail(Reason(errno));
    if (bExists && S_ISDIR(old.st_mode))
        return fail(Reason(EISDIR));
    if (bExists && !S_ISREG(old.st_mode))
        return fail(QStringLiteral("Not a regular file"));
    // A file without a write bit is kept as it is, as careful editors keep
    // it, even for a user the system lets replace it (the file's owner in a
    // folder of theirs, or root, who may write anything).
    if (bExists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fail(ReadOnlyFileReason());
    // A file the user may not write stays as it is.
    if (bExists && ::access(target.constData(), W_OK) != 0)
        return fail(Reason(errno));

    QByteArray temp;
    const int fd = CreateBeside(target, temp);
    if (fd < 0)
        return fail(Reason(errno));
    int error = WriteAll(fd, bytes);
    // The old file's owner and group carry over where the system allows
    // it (root keeps a user's file theirs; a user may keep a group of
    // theirs), then its permissions, which a change of owner may clear.
    if (error == 0 && bExists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)!::fchown(fd, old.st_uid == ::geteuid() ? uid_t(-1) : old.st_uid, old.st_gid);
    if (error == 0 && bExists && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    // A full disk may show only when the data reaches it.
    if (error == 0 && g_endCalls.sync(fd) != 0)
        error = errno;
    // A close can report a write the disk refused late (on a network file
    // system, or a quota); after an interruption the descriptor is gone all
    // the same and the data went through fsync above.
    if (g_endCalls.close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        return fail(Reason(error));
    }
    SyncFolderOf(target);
    return true;
}

void SetSafeFileEndCallsForTests(const SafeFileEndCalls* pCalls)
{
    g_endCalls = pCalls ? *pCalls : SafeFileEndCalls{&::fsync, &::close};
}

ReadOutcome ReadRegularFile(const QString& path, int nMaxBytes, QByteArray* pBytes, QString* pReason)
{
    const QByteArray name = LocalPathBytes(path);
    auto failed = [pReason](ReadOutcome outcome, int error) {
        if (pReason)
            *pReason = Reason(error);
        return outcome;
    };
    // The path is looked at first so that a device is never opened; the
    // opened descriptor is checked again, as the path may change between.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT ? ReadOutcome::NotFound : failed(ReadOutcome::CannotOpen, errno);
    if (!S_ISREG(st.st_mode))
        return ReadOutcome::NotRegular;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadOutcome::NotFound : failed(ReadOutcome::CannotOpen, errno);
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(ReadOutcome::CannotOpen, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadOutcome::NotRegular;
    }
    QByteArray bytes(nMaxBytes, '\0');
    qsizetype got = 0;
    while (got < nMaxBytes) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(nMaxBytes - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failed(ReadOutcome::CannotRead, error);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    if (pBytes)
        *pBytes = bytes;
    return ReadOutcome::Ok;
}
