#pragma once
// Checks that need a user without rights. A root test run ignores file
// modes, so there the check runs in a child process as the user nobody.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace usertest {

constexpr uid_t kNobody = 65534;

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Runs body in a child process as the user nobody; its exit status (-1 when
// it did not end within ten seconds). The child should make only plain
// calls: whatever it needs is prepared beforehand.
template <typename Body>
int AsNobody(Body body, const std::function<void()>& whileWaiting = [] { QCoreApplication::processEvents(); })
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    pid_t done = 0;
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && waited.elapsed() < 10000)
        whileWaiting();
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A copy of the program (with the modules it opens from beside itself) in
// folder, which the user nobody can reach: the build tree may lie in a
// folder only its owner may enter (a clone in a folder of mktemp -d). The
// copy's path; empty when it could not be made.
inline QString ReachableCopy(const QString& program, const QString& folder,
                             const QStringList& besides = {QStringLiteral("modora-synth.so"),
                                                           QStringLiteral("modora-listen.so"),
                                                           QStringLiteral("modora-progress.so")})
{
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
        return {};
    const QString copy = folder + QLatin1Char('/') + QFileInfo(program).fileName();
    if (QFileInfo::exists(copy))
        return copy;
    if (!QFile::copy(program, copy))
        return {};
    const QString from = QFileInfo(program).absolutePath();
    for (const QString& name : besides)
        if (QFileInfo::exists(from + QLatin1Char('/') + name) &&
            !QFile::copy(from + QLatin1Char('/') + name, folder + QLatin1Char('/') + name))
            return {};
    return copy;
}

// Runs body (true when it behaved as it must without the right) as a user
// that lacks the right: this process after `withdraw` when not root, else
// nobody. `restore` puts the right back afterwards.
inline bool WithoutTheRight(const std::function<bool()>& body, const std::function<void()>& withdraw,
                            const std::function<void()>& restore)
{
    if (!RunningAsRoot()) {
        withdraw();
        const bool ok = body();
        restore();
        return ok;
    }
    return AsNobody([&] { return body() ? 0 : 1; }) == 0;
}

}  // namespace usertest
