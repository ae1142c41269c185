#include "app/HandOver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>

#include "platform/SafeFile.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {
// A path goes as its bytes, as the file system has them, after their count
// in four bytes (most significant first): a name may hold a new line, or
// bytes that are not UTF-8. A longer name than this is not one of ours.
constexpr qint64 kMaxPathBytes = 8192;
constexpr int kCountBytes = 4;
constexpr int kConnectMs = 1000;
// The running program answers from its event loop, which a long job may hold.
constexpr int kAnswerMs = 5000;
const char* const kSocketName = "modora.socket";

bool Fail(QString* pWhy, const QString& why)
{
    if (pWhy)
        *pWhy = why;
    return false;
}
}  // namespace

#ifdef Q_OS_UNIX
namespace {
QString ErrnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The other end of a connected local socket is this very user.
bool PeerIsThisUser(int fd)
{
#ifdef SO_PEERCRED
    ucred cred{};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(fd, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

void SetDescriptorFlags(int fd, bool bNonBlocking)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    if (bNonBlocking)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

bool MakeAddress(const QByteArray& native, sockaddr_un& addr)
{
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    return true;
}

// A socket file of ours that no program listens on any more (left by a crash).
bool IsStaleSocket(const QByteArray& native)
{
    struct stat st {};
    sockaddr_un addr{};
    if (::lstat(native.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid() ||
        !MakeAddress(native, addr))
        return false;
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (probe < 0)
        return false;
    SetDescriptorFlags(probe, false);
    const bool refused = ::connect(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 &&
                         errno == ECONNREFUSED;
    ::close(probe);
    return refused;
}

// Waits until fd is ready for events or the deadline passes.
bool WaitFor(int fd, short events, const QElapsedTimer& clock, qint64 nDeadlineMs)
{
    for (;;) {
        const qint64 left = nDeadlineMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

// Connects fd to addr within the deadline. On failure errno says why.
bool ConnectWithin(int fd, const sockaddr_un& addr, const QElapsedTimer& clock, qint64 nDeadlineMs)
{
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN) {
            // The running program's backlog is full: it is busy, try again.
            if (clock.elapsed() >= nDeadlineMs) {
                errno = ETIMEDOUT;
                return false;
            }
            ::poll(nullptr, 0, 10);
            continue;
        }
        if (errno != EINPROGRESS)
            return false;
        if (!WaitFor(fd, POLLOUT, clock, nDeadlineMs)) {
            errno = ETIMEDOUT;
            return false;
        }
        int error = 0;
        socklen_t len = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
        errno = error;
        return error == 0;
    }
}

// Sends all of bytes within the deadline; never raises SIGPIPE.
bool SendAll(int fd, const QByteArray& bytes, const QElapsedTimer& clock, qint64 nDeadlineMs)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLOUT, clock, nDeadlineMs))
                return false;
        } else
            return false;
    }
    return true;
}

// One connection to the running program: a few seconds for one path, which
// must be absolute; it is answered "OK" and closed.
class CHandOverConnection : public QObject {
public:
    CHandOverConnection(int fd, int nTimeoutMs, QObject* pParent, std::function<void(const QString&)> onPath)
        : QObject(pParent), m_fd(fd), m_onPath(std::move(onPath))
    {
        setObjectName(QStringLiteral("handOverConnection"));
        m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { OnReadable(); });
        auto* deadline = new QTimer(this);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this] { End(); });
        deadline->start(nTimeoutMs);
    }
    ~CHandOverConnection() override
    {
        delete m_pNotifier;
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void OnReadable()
    {
        char chunk[1024];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_message.append(chunk, n);
                if (m_message.size() >= kCountBytes && (Count() > kMaxPathBytes ||
                                                        m_message.size() >= kCountBytes + Count()))
                    break;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;  // more to come
            End();  // the other end went away, or an error
            return;
        }
        // No file name holds a zero byte; an empty or relative one is none
        // of ours.
        const QByteArray bytes = m_message.mid(kCountBytes, Count());
        if (Count() == 0 || Count() > kMaxPathBytes || !bytes.startsWith('/') || bytes.contains('\0')) {
            End();
            return;
        }
        const QString path = LocalPathFromBytes(bytes);
        ::send(m_fd, "OK\n", 3, MSG_NOSIGNAL);
        End();
        if (m_onPath)
            m_onPath(path);
    }

    // Closes the connection now; the object goes from the event loop.
    void End()
    {
        if (m_fd < 0)
            return;
        delete m_pNotifier;
        m_pNotifier = nullptr;
        ::close(m_fd);
        m_fd = -1;
        deleteLater();
    }

    // The count of the path's bytes, from the message's first four.
    qint64 Count() const
    {
        qint64 n = 0;
        for (int i = 0; i < kCountBytes; ++i)
            n = n << 8 | quint8(m_message[i]);
        return n;
    }

    int m_fd;
    QSocketNotifier* m_pNotifier = nullptr;
    QByteArray m_message;
    std::function<void(const QString&)> m_onPath;
};
}  // namespace

bool IsPrivateFolder(const QString& path, QString* pWhy)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Fail(pWhy, QStringLiteral("%1: %2").arg(path, ErrnoText()));
    if (S_ISLNK(st.st_mode))
        return Fail(pWhy, QStringLiteral("%1 is a symbolic link, not a folder of its own").arg(path));
    if (!S_ISDIR(st.st_mode))
        return Fail(pWhy, QStringLiteral("%1 is not a folder").arg(path));
    if (st.st_uid != ::geteuid())
        return Fail(pWhy, QStringLiteral("%1 belongs to another user").arg(path));
    if ((st.st_mode & 07777) != 0700)
        return Fail(pWhy, QStringLiteral("%1 has mode %2, not 0700").arg(path).arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return true;
}

QString PrivateRuntimeFolder(const QString& xdgRuntimeDir, const QString& tempDir, QString* pWhy)
{
    if (QDir::isAbsolutePath(xdgRuntimeDir) && IsPrivateFolder(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir);
    const QString folder = QDir(tempDir).filePath(QStringLiteral("modora-%1").arg(::geteuid()));
    const QByteArray native = QFile::encodeName(folder);
    // A folder made here gets its mode whatever the umask; one found here is
    // only checked, never repaired: someone else may have made it.
    if (::mkdir(native.constData(), 0700) == 0)
        ::chmod(native.constData(), 0700);
    else if (errno != EEXIST) {
        Fail(pWhy, QStringLiteral("%1: %2").arg(folder, ErrnoText()));
        return {};
    }
    if (!IsPrivateFolder(folder, pWhy))
        return {};
    return folder;
}

HandOverResult SendToRunningInstance(const QString& socketPath, const QString& path, QString* pWhy)
{
    if (socketPath.isEmpty())
        return HandOverResult::NoProgram;
    // Only a socket of ours in a folder of ours is a program of ours.
    if (!IsPrivateFolder(QFileInfo(socketPath).path(), pWhy))
        return HandOverResult::NoProgram;
    struct stat st {};
    if (::lstat(QFile::encodeName(socketPath).constData(), &st) != 0)
        return HandOverResult::NoProgram;
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) {
        Fail(pWhy, QStringLiteral("%1 is not this user's socket").arg(socketPath));
        return HandOverResult::NoProgram;
    }

    const QByteArray message = HandOverMessage(path);
    if (message.isEmpty()) {
        Fail(pWhy, QStringLiteral("the name is too long to hand over"));
        return HandOverResult::NotReached;
    }
    sockaddr_un addr{};
    if (!MakeAddress(QFile::encodeName(socketPath), addr)) {
        Fail(pWhy, QStringLiteral("%1: the name is too long for a socket").arg(socketPath));
        return HandOverResult::NoProgram;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        Fail(pWhy, ErrnoText());
        return HandOverResult::NotReached;
    }
    SetDescriptorFlags(fd, true);
    QElapsedTimer clock;
    clock.start();
    if (!ConnectWithin(fd, addr, clock, kConnectMs)) {
        const int error = errno;
        Fail(pWhy, QStringLiteral("%1: %2").arg(socketPath, QString::fromLocal8Bit(std::strerror(error))));
        ::close(fd);
        return error == ENOENT || error == ECONNREFUSED ? HandOverResult::NoProgram : HandOverResult::NotReached;
    }
    if (!PeerIsThisUser(fd)) {
        ::close(fd);
        Fail(pWhy, QStringLiteral("the program at %1 runs as another user").arg(socketPath));
        return HandOverResult::NoProgram;
    }
    // The answer: "OK" and a new line, then the running program closes.
    QByteArray answer;
    if (SendAll(fd, message, clock, kAnswerMs)) {
        while (!answer.contains('\n') && answer.size() < 16 && WaitFor(fd, POLLIN, clock, kAnswerMs)) {
            char chunk[16];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n > 0)
                answer.append(chunk, n);
            else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
                break;
        }
    }
    ::close(fd);
    if (answer.contains('\n') && answer.left(answer.indexOf('\n')).trimmed() == "OK")
        return HandOverResult::Handed;
    Fail(pWhy, QStringLiteral("the running program did not take the file"));
    return HandOverResult::NotReached;
}

CHandOverServer::CHandOverServer(HandOverLimits limits, QObject* pParent)
    : QObject(pParent), m_limits(limits), m_pRetry(new QTimer(this))
{
    m_pRetry->setSingleShot(true);
    m_pRetry->setInterval(m_limits.retryAcceptMs);
    connect(m_pRetry, &QTimer::timeout, this, &CHandOverServer::UpdateAccepting);
}

CHandOverServer::~CHandOverServer()
{
    Close();
    // The connections go while the server they report to is still whole:
    // left to QObject's clean-up, each would tell a half-destroyed server
    // that it closed.
    const QObjectList children = this->children();
    for (QObject* child : children)
        if (child->objectName() == QLatin1String("handOverConnection")) {
            child->disconnect(this);
            delete child;
        }
}

bool CHandOverServer::Listen(const QString& socketPath)
{
    Close();
    const QByteArray native = QFile::encodeName(socketPath);
    sockaddr_un addr{};
    if (!MakeAddress(native, addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    SetDescriptorFlags(fd, true);
    auto bindIt = [&] { return ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0; };
    bool bound = bindIt();
    if (!bound && errno == EADDRINUSE && IsStaleSocket(native)) {
        ::unlink(native.constData());
        bound = bindIt();
    }
    if (!bound || ::chmod(native.constData(), 0600) != 0 || ::listen(fd, m_limits.maxConnections) != 0) {
        if (bound)
            ::unlink(native.constData());
        ::close(fd);
        return false;
    }
    struct stat st {};
    ::lstat(native.constData(), &st);
    m_fd = fd;
    m_path = socketPath;
    m_nInode = st.st_ino;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CHandOverServer::OnAcceptReady);
    return true;
}

void CHandOverServer::Close()
{
    if (m_fd < 0)
        return;
    delete m_pNotifier;
    m_pNotifier = nullptr;
    m_pRetry->stop();
    ::close(m_fd);
    m_fd = -1;
    // Only our own socket goes; one that replaced it stays.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0 && st.st_ino == m_nInode)
        ::unlink(native.constData());
    m_path.clear();
}

void CHandOverServer::OnAcceptReady()
{
    while (m_fd >= 0 && m_nLive < m_limits.maxConnections) {
        const int fd = ::accept(m_fd, nullptr, nullptr);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of descriptors (or memory): the socket stays and we try
            // again shortly; the waiting connections keep their place.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                m_pRetry->start();
            break;
        }
        SetDescriptorFlags(fd, true);
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        Adopt(fd);
    }
    UpdateAccepting();
}

void CHandOverServer::UpdateAccepting()
{
    if (m_pNotifier)
        m_pNotifier->setEnabled(m_nLive < m_limits.maxConnections && !m_pRetry->isActive());
}

void CHandOverServer::Adopt(int fd)
{
    auto* connection = new CHandOverConnection(fd, m_limits.timeoutMs, this,
                                               [this](const QString& path) { emit fileHandedOver(path); });
    ++m_nLive;
    connect(connection, &QObject::destroyed, this, [this] {
        --m_nLive;
        UpdateAccepting();
    });
}

#else  // no local sockets with owners to check: every start runs on its own

bool IsPrivateFolder(const QString& path, QString* pWhy)
{
    return Fail(pWhy, QStringLiteral("%1 cannot be checked here").arg(path));
}

QString PrivateRuntimeFolder(const QString&, const QString&, QString* pWhy)
{
    Fail(pWhy, QStringLiteral("no private folder on this system"));
    return {};
}

HandOverResult SendToRunningInstance(const QString&, const QString&, QString*)
{
    return HandOverResult::NoProgram;
}

CHandOverServer::CHandOverServer(HandOverLimits limits, QObject* pParent) : QObject(pParent), m_limits(limits) {}
CHandOverServer::~CHandOverServer() = default;
bool CHandOverServer::Listen(const QString&)
{
    return false;
}
void CHandOverServer::Close() {}
void CHandOverServer::OnAcceptReady() {}
void CHandOverServer::UpdateAccepting() {}
void CHandOverServer::Adopt(int) {}

#endif

QByteArray HandOverMessage(const QString& path)
{
    const QByteArray bytes = LocalPathBytes(AbsoluteLocalPath(path));
    if (bytes.size() > kMaxPathBytes || bytes.contains('\0'))
        return {};
    QByteArray message(kCountBytes, '\0');
    for (int i = 0; i < kCountBytes; ++i)
        message[i] = char(quint8(bytes.size() >> (8 * (kCountBytes - 1 - i))));
    return message + bytes;
}

QString DefaultHandOverSocket(QString* pWhy)
{
    const QString folder = PrivateRuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), pWhy);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(kSocketName));
}
