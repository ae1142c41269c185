#pragma once
// Checks that need a user without rights. A root test run ignores file
// modes, so there the check runs in a child process as the user nobody.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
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
