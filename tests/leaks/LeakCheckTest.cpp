// The leak checker still sees a leak of ours when it is made from inside the
// event loop, under the same suppressions that quiet the system libraries'
// lifetime allocations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define MODORA_HAS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MODORA_HAS_LSAN 1
#endif
#endif

#ifdef MODORA_HAS_LSAN
#include <sanitizer/lsan_interface.h>

namespace {
int* g_pKept = nullptr;

// Forgets its block on purpose; noinline keeps the frame in the stack.
__attribute__((noinline)) void LeakABlock()
{
    g_pKept = new int[64]{1};
    g_pKept = nullptr;
}

// Runs in a child process: 0 when nothing leaked before our leak and our
// leak is then reported, a code naming the failure otherwise.
int CheckInChild()
{
    if (__lsan_do_recoverable_leak_check() != 0)
        return 10;  // a leak other than ours was not suppressed
    QTimer::singleShot(0, [] { LeakABlock(); });
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return __lsan_do_recoverable_leak_check() != 0 ? 0 : 11;
}
}  // namespace
#endif

TEST(LeakCheck, ALeakOfOursFromTheEventLoopIsReported)
{
#ifndef MODORA_HAS_LSAN
    GTEST_SKIP() << "built without AddressSanitizer; the sanitizer build of the test command runs this check";
#else
    if (!qEnvironmentVariable("ASAN_OPTIONS").contains(QLatin1String("detect_leaks=1")))
        GTEST_SKIP() << "leak detection is off (ASAN_OPTIONS has no detect_leaks=1)";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(CheckInChild());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 10) << "a system library's leak is not covered by scripts/lsan.supp";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "our own leak was hidden by a suppression";
#endif
}
