// Files handed over by a second start: where the socket lives, who may use
// it, and how the running program takes them while a modal window is open.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <QSettings>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppFixture.h"
#include "app/HandOver.h"
#include "platform/SafeFile.h"
#include "support/AsNobody.h"
#include "app/MainFrame.h"
#include "ui/DlgConfig.h"

namespace {
using usertest::AsNobody;
using usertest::kNobody;

// What a second start sends for a name: the count of its bytes in four
// bytes, most significant first, then the bytes.
QByteArray Message(const QByteArray& name)
{
    const quint32 n = quint32(name.size());
    const char count[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return QByteArray(count, 4) + name;
}

// Hands a path over from this very process: the running program's side
// answers from the event loop, so the reply is awaited while events run.
bool HandOverHere(const QString& socketPath, const QString& file)
{
    QLocalSocket s;
    s.connectToServer(socketPath);
    if (!QTest::qWaitFor([&] { return s.state() == QLocalSocket::ConnectedState; }, 3000))
        return false;
    s.write(Message(QFile::encodeName(file)));
    return QTest::qWaitFor([&] { return s.canReadLine(); }, 3000) && s.readLine().trimmed() == "OK";
}

// Counts the times a file in a folder is written: each write ends with a
// close after writing, whether the file was written in place or renamed
// into place first (as QSettings does with the profile).
class WriteCounter {
public:
    WriteCounter(const QString& dir, const QByteArray& name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(name)
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_CLOSE_WRITE);
    }
    ~WriteCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    bool IsWatching() const { return m_fd >= 0; }
    // The writes since the last call; a lost count (the queue overflowed)
    // counts as very many.
    int Take()
    {
        alignas(inotify_event) char buf[65536];
        for (ssize_t n; (n = ::read(m_fd, buf, sizeof buf)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (e->mask & IN_Q_OVERFLOW)
                    m_nWrites += 1000000;
                else if (e->len > 0 && m_name == e->name)
                    ++m_nWrites;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        return std::exchange(m_nWrites, 0);
    }

private:
    int m_fd;
    QByteArray m_name;
    int m_nWrites = 0;
};

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    return addr;
}

// Puts an environment variable back as it was.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : m_name(name), m_value(qgetenv(name)), m_bSet(qEnvironmentVariableIsSet(name)) {}
    ~EnvGuard()
    {
        if (m_bSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    QByteArray m_value;
    bool m_bSet;
};

// Waits up to ms for something to read on fd; the bytes read, 0 at the end,
// -1 on a timeout.
int ReadWithin(int fd, char* buf, int size, int ms)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return -1;
    return int(::read(fd, buf, size_t(size)));
}
}  // namespace

// The socket's folder: $XDG_RUNTIME_DIR when private, else modora-<uid> in
// the temporary folder, checked before use.
TEST(HandOverFolder, OnlyAPrivateFolderOfThisUserHoldsTheSocket)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString mine = tmp.filePath(QStringLiteral("modora-%1").arg(::geteuid()));
    const QString xdg = tmp.filePath("xdg");
    ASSERT_TRUE(QDir().mkdir(xdg));
    ::chmod(QFile::encodeName(xdg).constData(), 0700);
    const QString open = tmp.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ::chmod(QFile::encodeName(open).constData(), 0755);

    struct Case {
        const char* what;
        QString xdgRuntimeDir;
        std::function<void()> prepare;
        QString expected;  // empty: refused
    };
    const Case cases[] = {
        {"a private XDG_RUNTIME_DIR", xdg, [] {}, xdg},
        {"no XDG_RUNTIME_DIR: the folder is made, mode 0700", {}, [] {}, mine},
        {"an XDG_RUNTIME_DIR others can read: the own folder", open, [] {}, mine},
        {"a folder left by someone with mode 0777", {},
         [&] {
             QDir().mkdir(mine);
             ::chmod(QFile::encodeName(mine).constData(), 0777);
         },
         {}},
        {"a symbolic link to a private folder", {},
         [&] { ASSERT_EQ(::symlink(QFile::encodeName(xdg).constData(), QFile::encodeName(mine).constData()), 0); },
         {}},
        {"a plain file of that name", {},
         [&] {
             QFile f(mine);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(mine);
        QDir(mine).removeRecursively();
        c.prepare();
        QString why;
        EXPECT_EQ(PrivateRuntimeFolder(c.xdgRuntimeDir, tmp.path(), &why), c.expected);
        EXPECT_EQ(why.isEmpty(), !c.expected.isEmpty()) << why.toStdString();
        if (!c.expected.isEmpty())
            EXPECT_EQ(ModeOf(c.expected), 0700u);
    }

    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder owned by another user needs root to make";
    QDir(mine).removeRecursively();
    QFile::remove(mine);
    ASSERT_TRUE(QDir().mkdir(mine));
    ::chmod(QFile::encodeName(mine).constData(), 0700);
    ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), kNobody, kNobody), 0);
    EXPECT_TRUE(PrivateRuntimeFolder({}, tmp.path()).isEmpty());
}

// With a hostile folder the program runs on its own; with a private
// XDG_RUNTIME_DIR it listens there.
TEST_F(App, ListensOnlyInAPrivateFolder)
{
    const EnvGuard xdgGuard("XDG_RUNTIME_DIR");
    const EnvGuard tmpGuard("TMPDIR");
    const QString hostile = m_dir.filePath(QStringLiteral("modora-%1").arg(::geteuid()));
    ASSERT_TRUE(QDir().mkdir(hostile));
    ::chmod(QFile::encodeName(hostile).constData(), 0777);
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    m_socketPath.clear();
    EXPECT_EQ(Run({}, true).GetHandOverServer(), nullptr);
    EXPECT_FALSE(QFile::exists(hostile + "/modora.socket"));

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    EXPECT_NE(Run({}, true).GetHandOverServer(), nullptr);
    EXPECT_EQ(DefaultHandOverSocket(), m_dir.filePath("modora.socket"));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(m_dir.filePath("modora.socket")).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    m_pApp.reset();
}

// A socket of another user is never handed a path, even inside our folder:
// by its owner on the file, and by the peer's credentials on the connection.
TEST_F(App, TheSecondStartTrustsNoOtherUsersProgram)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a program of another user needs root to start";
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    ::chmod(QFile::encodeName(shared.path()).constData(), 0777);
    const QString theirs = shared.filePath("s");
    const sockaddr_un theirAddr = AddressOf(theirs);
    for (const bool chownToUs : {false, true}) {
        SCOPED_TRACE(chownToUs ? "file ours, peer not" : "file not ours");
        QFile::remove(m_socketPath);
        int seen = 0;
        const int status = AsNobody(
            [&] {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un addr = theirAddr;
                ::unlink(addr.sun_path);
                if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
                    return 98;
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 1500) <= 0)
                    return 0;  // nobody came
                const int c = ::accept(fd, nullptr, nullptr);
                char buf[256];
                const int n = ReadWithin(c, buf, sizeof buf, 2000);
                return n > 0 ? 1 : 0;  // 1: it was told a path
            },
            [&] {
                if (seen == 0 && QFile::exists(theirs)) {
                    seen = 1;
                    ::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(m_socketPath).constData());
                    if (chownToUs)
                        ::chown(QFile::encodeName(m_socketPath).constData(), 0, 0);
                    QString why;
                    EXPECT_EQ(SendToRunningInstance(m_socketPath, Path("secret.kvr"), &why),
                              HandOverResult::NoProgram);
                    EXPECT_FALSE(why.isEmpty());
                }
                ::usleep(5000);
            });
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(status, 0);
    }
}

// The running program drops a connection from another user unread, should
// the socket's folder ever let one in.
TEST_F(App, TheRunningProgramTakesNothingFromAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's connection needs root to make";
    QTemporaryDir open;
    ASSERT_TRUE(open.isValid());
    ::chmod(QFile::encodeName(open.path()).constData(), 0755);
    m_socketPath = open.filePath("modora.socket");
    WriteSettings(Path("lesson.kvr"), CKivra01Doc());
    CKivra01App& app = Run({}, true);
    ASSERT_NE(app.GetHandOverServer(), nullptr);
    ::chmod(QFile::encodeName(m_socketPath).constData(), 0666);
    const QByteArray line = Path("lesson.kvr").toUtf8() + '\n';
    const sockaddr_un serverAddr = AddressOf(m_socketPath);
    const int status = AsNobody([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr = serverAddr;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            return 98;
        // The server may drop us before the line goes: that is a refusal,
        // not a reason to die of SIGPIPE.
        if (::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size())
            return 0;  // dropped before the line went
        char buf[16];
        return ReadWithin(fd, buf, sizeof buf, 3000) > 0 ? 1 : 0;  // 1: an answer
    });
    Settle();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(app.GetDocument().GetTitle(), "Untitled");
    EXPECT_EQ(app.WaitingHandOvers(), 0);
}

// A refused hand-over is a failed open; a flood of them while its message is
// up waits and then gives one message, never a box over a box.
TEST_F(App, RefusedHandOversAreReportedOnceEachRoundWithoutNesting)
{
    CKivra01App& app = Run({}, true);
    m_messages.clear();
    int depth = 0;
    int deepest = 0;
    int waitingDuringFirstBox = 0;
    SetMessageHandler([&](const QString& text, bool) {
        m_messages << text;
        deepest = std::max(deepest, ++depth);
        if (m_messages.size() == 1) {
            for (int i = 0; i < 30; ++i)
                EXPECT_TRUE(HandOverHere(m_socketPath, Path("gone.kvr")));
            waitingDuringFirstBox = app.WaitingHandOvers();
        }
        --depth;
        return MessageAnswer::Ok;
    });
    ASSERT_TRUE(HandOverHere(m_socketPath, Path("missing.kvr")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_messages.size() == 2; }, 5000));
    Settle();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(waitingDuringFirstBox, 30);
    EXPECT_EQ(m_messages[0], Path("missing.kvr") + "\nCannot find this file.");
    EXPECT_TRUE(m_messages[1].startsWith("30 files could not be opened:")) << m_messages[1].toStdString();
    EXPECT_TRUE(m_messages[1].contains(Path("gone.kvr")));
    EXPECT_EQ(app.WaitingHandOvers(), 0);
    EXPECT_EQ(app.GetDocument().GetTitle(), "Untitled");
}

// Thousands of missing files handed over behind an open message: when it
// closes, one message names the first few and counts the rest, and the
// recent list they shorten is stored once, not once for each file.
TEST_F(App, AFloodOfMissingFilesBehindAMessageIsReportedAndStoredOnce)
{
    constexpr int kFlood = 3000;
    CKivra01App& app = Run({}, true);
    for (const char* name : {"a.kvr", "b.kvr", "c.kvr", "d.kvr"}) {
        WriteSettings(Path(name), CKivra01Doc());
        ASSERT_TRUE(app.Files().OpenDocumentFile(Path(name)));
    }
    // b and c go; the recent list still names them.
    QFile::remove(Path("b.kvr"));
    QFile::remove(Path("c.kvr"));
    WriteCounter profileWrites(m_dir.path(), "profile.ini");
    ASSERT_TRUE(profileWrites.IsWatching()) << std::strerror(errno);
    profileWrites.Take();

    QStringList flood;
    for (int i = 0; i < kFlood - 2; ++i)
        flood << Path("gone-%1.kvr").arg(i, 4, 10, QLatin1Char('0'));
    flood.insert(100, Path("b.kvr"));
    flood.insert(2000, Path("c.kvr"));
    m_messages.clear();
    int nWritesUnderBox = -1;
    QElapsedTimer sinceClosed;
    qint64 nMsToReport = -1;
    SetMessageHandler([&](const QString& text, bool) {
        m_messages << text;
        if (m_messages.size() == 1) {
            for (const QString& path : flood)
                app.HandOver(path);
            Settle();
            nWritesUnderBox = profileWrites.Take();
            sinceClosed.start();
        } else if (m_messages.size() == 2) {
            nMsToReport = sinceClosed.elapsed();
        }
        return MessageAnswer::Ok;
    });
    ASSERT_TRUE(HandOverHere(m_socketPath, Path("refused.kvr")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_messages.size() == 2; }, 10000));
    Settle();
    const int nWritesAfter = profileWrites.Take();
    EXPECT_EQ(nWritesUnderBox, 0);
    EXPECT_LE(nWritesAfter, 2);
    EXPECT_GE(nWritesAfter, 1);
    ASSERT_EQ(m_messages.size(), 2);
    EXPECT_EQ(m_messages[0], Path("refused.kvr") + "\nCannot find this file.");
    const QStringList lines = m_messages[1].split('\n');
    const QStringList expected = {"3000 files could not be opened:",
                                  Path("gone-0000.kvr"),
                                  Path("gone-0001.kvr"),
                                  Path("gone-0002.kvr"),
                                  Path("gone-0003.kvr"),
                                  Path("gone-0004.kvr"),
                                  "and 2995 more."};
    EXPECT_EQ(lines.mid(0, expected.size()), expected) << m_messages[1].toStdString();
    EXPECT_EQ(app.WaitingHandOvers(), 0);
    // The stored list lost the two files that went, and nothing else.
    QSettings profile(m_dir.filePath("profile.ini"), QSettings::IniFormat);
    EXPECT_EQ(profile.value("Recent File List/File1").toString(), Path("d.kvr"));
    EXPECT_EQ(profile.value("Recent File List/File2").toString(), Path("a.kvr"));
    EXPECT_FALSE(profile.contains("Recent File List/File3"));
    EXPECT_EQ(app.Files().Recent().Paths(), (QStringList{Path("d.kvr"), Path("a.kvr")}));
    // What took the time is measured by the benchmark; here only a figure.
    RecordProperty("ms_from_close_to_report", int(nMsToReport));
}

// Any message box holds hand-overs back, whoever opened it.
TEST_F(App, AHandOverWaitsWhileAMessageIsOpen)
{
    WriteSettings(Path("lesson.kvr"), CKivra01Doc());
    CKivra01App& app = Run({}, true);
    QString titleDuringBox;
    SetMessageHandler([&](const QString&, bool) {
        EXPECT_TRUE(HandOverHere(m_socketPath, Path("lesson.kvr")));
        Settle();
        titleDuringBox = app.GetDocument().GetTitle();
        return MessageAnswer::Ok;
    });
    AfxMessageBox("Not enough frets to display scale.");
    EXPECT_EQ(titleDuringBox, "Untitled");
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.GetDocument().GetTitle() == "lesson.kvr"; }, 3000));
}

// With Configure open on A, B handed over opens after OK, and OK's values go
// into A, not B.
TEST_F(App, AHandOverWaitsForTheConfigurationDialog)
{
    CKivra01Doc a;
    a.m_crBorder = 0x0000FF;
    CKivra01Doc b;
    b.m_crBorder = 0x00FF00;
    b.m_nKey = 4;
    WriteSettings(Path("a.kvr"), a);
    WriteSettings(Path("b.kvr"), b);
    CKivra01App& app = Run(Path("a.kvr"), true);
    QString titleUnderDialog;
    CDlgConfig::SetModalRunner([&](CDlgConfig& dlg) {
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.show();
        EXPECT_TRUE(HandOverHere(m_socketPath, Path("b.kvr")));
        QTest::qWait(20);
        titleUnderDialog = app.GetDocument().GetTitle();
        dlg.hide();
        return int(QDialog::Accepted);
    });
    m_answer = MessageAnswer::No;
    app.GetView()->Dialogs().OnConfigureGuitarNeck(app.GetDocument());
    CDlgConfig::SetModalRunner({});
    EXPECT_EQ(titleUnderDialog, "a.kvr");
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.GetDocument().GetTitle() == "b.kvr"; }, 3000));
    EXPECT_EQ(m_messages, QStringList{"Save changes to a.kvr?"});
    EXPECT_EQ(app.GetDocument().m_crBorder, 0x00FF00u);
    EXPECT_EQ(app.GetDocument().m_nKey, 4);
    EXPECT_FALSE(app.GetDocument().IsModified());
}

// A connection that sends no line is dropped after the timeout; the program
// serves a few at once and leaves the rest waiting.
TEST_F(App, IdleConnectionsAreDroppedAndCapped)
{
    m_limits.timeoutMs = 50;
    m_limits.maxConnections = 3;
    CKivra01App& app = Run({}, true);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 3; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(m_socketPath);
    }
    Settle();
    EXPECT_LE(app.GetHandOverServer()->LiveConnections(), 3);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(idle.begin(), idle.end(),
                               [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
        },
        3000));
    EXPECT_EQ(app.GetHandOverServer()->LiveConnections(), 0);

    // Past the cap the program holds no more sockets than the cap.
    idle.clear();
    for (int i = 0; i < 10; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(m_socketPath);
        Settle();
        EXPECT_LE(app.GetHandOverServer()->LiveConnections(), 3);
    }
    idle.clear();
    WriteSettings(Path("lesson.kvr"), CKivra01Doc());
    EXPECT_TRUE(HandOverHere(m_socketPath, Path("lesson.kvr")));
}

// Out of descriptors, an accept fails: the program keeps its socket and
// takes the waiting connection once descriptors are free again.
TEST_F(App, AFailedAcceptKeepsTheProgramListening)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers check memory through descriptors of their own, and this
    // test leaves none: they would report our every member call. The plain
    // build runs it.
    GTEST_SKIP() << "uses up every file descriptor, which the sanitizers' own checks need";
#endif
    CKivra01App& app = Run({}, true);
    const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    std::vector<int> fillers;
    {
        // Every descriptor taken: the next accept fails with EMFILE.
        rlimit tight = old;
        tight.rlim_cur = 1024 < old.rlim_cur ? 1024 : old.rlim_cur;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            fillers.push_back(fd);
        sockaddr_un addr = AddressOf(m_socketPath);
        const bool connected = ::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const bool listening = app.GetHandOverServer()->IsListening() && QFile::exists(m_socketPath);
        for (int fd : fillers)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &old);
        ASSERT_TRUE(connected);
        EXPECT_TRUE(listening);
        EXPECT_EQ(app.GetHandOverServer()->LiveConnections(), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.GetHandOverServer()->LiveConnections() == 1; }, 3000));
    ::close(client);
    WriteSettings(Path("lesson.kvr"), CKivra01Doc());
    EXPECT_TRUE(HandOverHere(m_socketPath, Path("lesson.kvr")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.GetDocument().GetTitle() == "lesson.kvr"; }, 3000));
}

// A name goes over as its bytes: one with a new line, or with a byte that is
// not UTF-8 (a Latin-1 name), opens that very file, never the file whose
// name it would be cut or mended to, which lies beside as a decoy. A name
// too long to hand over is refused with a message that names it.
TEST_F(App, ASecondStartHandsOverTheNameByteForByte)
{
    const QByteArray dir = QFile::encodeName(m_dir.path());
    auto write = [&](const QByteArray& name, int nKey) {
        CKivra01Doc doc;
        doc.m_nKey = nKey;
        const QByteArray bytes = doc.Serialize();
        const int fd = ::open((dir + '/' + name).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    write("lesson", 1);           // where the name's first line leads
    write("lesson\nB.kvr", 2);
    write("caf?.kvr", 3);         // where a mended name leads
    write("caf\xe9.kvr", 4);
    CKivra01App& app = Run({}, true);
    m_messages.clear();

    struct Case {
        const char* what;
        const char* shellName;  // the name as the shell's printf writes it
        QByteArray name;
        int nKey;
    };
    const Case cases[] = {
        {"a new line in the name", R"(lesson\nB.kvr)", "lesson\nB.kvr", 2},
        {"a Latin-1 name", R"(caf\351.kvr)", "caf\xe9.kvr", 4},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.Files().OpenDocumentFile(Path("lesson")));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start("/bin/sh", {"-c", R"sh(exec "$0" "$1/$(printf "$2")")sh", QStringLiteral(MODORA_BINARY),
                                 m_dir.path(), QString::fromLatin1(c.shellName)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.GetDocument().m_nKey == c.nKey; }, 3000))
            << "opened " << QFile::encodeName(app.GetDocument().GetPathName()).toStdString();
        EXPECT_EQ(LocalPathBytes(app.GetDocument().GetPathName()), dir + '/' + c.name);
    }
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('|').toStdString();

    // A name of 9,000 bytes is more than the running program takes.
    const QByteArray longName = dir + '/' + QByteArray(9000 - dir.size() - 1, 'x');
    QProcess second;
    second.setProcessEnvironment(env);
    second.start("/bin/sh", {"-c", R"(exec "$0" "$1")", QStringLiteral(MODORA_BINARY), QString::fromLatin1(longName)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(second.exitCode(), 1);
    const QByteArray err = second.readAllStandardError();
    EXPECT_TRUE(err.contains("modora: the running Modora did not take " + longName + ": the name is too long"))
        << err.left(200).toStdString();
    Settle();
    EXPECT_EQ(LocalPathBytes(app.GetDocument().GetPathName()), dir + "/caf\xe9.kvr");
    EXPECT_TRUE(m_messages.isEmpty());
    // QDir cannot see a name that is not UTF-8, so it would stay behind.
    ::unlink((dir + "/caf\xe9.kvr").constData());
}

// A second start that reaches a program which does not take its file ends
// with a failure status, not 0.
TEST_F(App, ASecondStartThatIsNotAnsweredEndsWithAFailure)
{
    QLocalServer mute;
    ASSERT_TRUE(mute.listen(m_socketPath));
    QObject::connect(&mute, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* s = mute.nextPendingConnection())
            s->abort();
    });
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(MODORA_BINARY), {Path("lesson.kvr")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("did not take"));
}

// With unsaved changes, a handed-over file that cannot be opened gives the
// reason opening it gives, and no save prompt first: the changes stay as
// they are. One that opens asks first.
TEST_F(App, AHandedOverFileThatCannotBeOpenedIsRefusedWithoutTheSavePrompt)
{
    CKivra01Doc a;
    WriteSettings(Path("a.kvr"), a);
    {
        QFile shortFile(Path("short.kvr"));
        ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(a.Serialize().left(99));
    }
    CKivra01Doc bad;
    bad.m_nNumFrets = 99;  // beyond any neck
    WriteSettings(Path("bad-frets.kvr"), bad);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.kvr"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.kvr")).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString says;  // as opening the file says it
    };
    const Case cases[] = {
        {"missing.kvr", Path("missing.kvr") + "\nCannot find this file."},
        {"folder.kvr", Path("folder.kvr") + "\nThis is not a settings file but a folder or a device."},
        {"pipe.kvr", Path("pipe.kvr") + "\nThis is not a settings file but a folder or a device."},
        {"short.kvr", "Unexpected file format."},
        {"bad-frets.kvr", "Unexpected file format.\nThe file gives the number of frets as 99, which Modora cannot use."},
    };
    CKivra01App& app = Run(Path("a.kvr"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.GetDocument().m_nKey = 5;
        app.GetDocument().SetModifiedFlag();
        m_messages.clear();
        m_answer = MessageAnswer::No;
        ASSERT_TRUE(HandOverHere(m_socketPath, Path(c.name)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_messages.isEmpty() && app.WaitingHandOvers() == 0; }, 3000));
        Settle();
        EXPECT_EQ(m_messages, QStringList{c.says});
        EXPECT_TRUE(app.GetDocument().IsModified());
        EXPECT_EQ(app.GetDocument().GetTitle(), "a.kvr");
        EXPECT_EQ(app.GetDocument().m_nKey, 5);
    }
    // A file that opens asks about the changes first.
    CKivra01Doc b;
    b.m_nKey = 4;
    WriteSettings(Path("b.kvr"), b);
    m_messages.clear();
    ASSERT_TRUE(HandOverHere(m_socketPath, Path("b.kvr")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.GetDocument().GetTitle() == "b.kvr"; }, 3000));
    EXPECT_EQ(m_messages, QStringList{"Save changes to a.kvr?"});
    EXPECT_EQ(app.GetDocument().m_nKey, 4);
}

TEST_F(App, AHandedOverFileThatCannotBeReadIsRefusedWithoutTheSavePrompt)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its mode";
    WriteSettings(Path("a.kvr"), CKivra01Doc());
    WriteSettings(Path("locked.kvr"), CKivra01Doc());
    ASSERT_EQ(::chmod(QFile::encodeName(Path("locked.kvr")).constData(), 0), 0);
    CKivra01App& app = Run(Path("a.kvr"), true);
    app.GetDocument().SetModifiedFlag();
    m_messages.clear();
    ASSERT_TRUE(HandOverHere(m_socketPath, Path("locked.kvr")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_messages.isEmpty(); }, 3000));
    Settle();
    EXPECT_EQ(m_messages, QStringList{Path("locked.kvr") + "\nCannot open this file: Permission denied"});
    EXPECT_TRUE(app.GetDocument().IsModified());
}
