// modora --check-performance against takes that lie about themselves or
// are no file at all, and against outputs it cannot or must not write: each
// is refused at once, with its name, and with little memory, however the
// file is made.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "listening/LongTake.h"

namespace {
// Far above what checking a take needs, far below what reading one whole
// (or without end) takes; the address sanitizer's shadow and its quarantine
// of freed blocks add some hundreds of MB of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kPeakKb = 1200 * 1024;
#else
constexpr long long kPeakKb = 300 * 1024;
#endif
// Each of these ends in well under a second; one that hangs is ended.
constexpr int kTimeoutMs = 20000;

class TakeFileCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A private runtime folder and profile, so that the program has
        // nothing else to say.
        const QString run = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(run);
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Half a second of silence, 16-bit mono at nRate.
    QString SilentTake(const char* name, std::uint32_t nRate = 44100) const
    {
        std::ofstream out(Path(name).toStdString(), std::ios::binary);
        const std::uint32_t nData = 22050 * 2;
        PutWavHeader(out, nData, nRate);
        out.write(std::string(nData, '\0').data(), nData);
        return Path(name);
    }

    WatchedRun Run(const QStringList& arguments) const
    {
        return RunWatched(arguments, m_dir.path(), kPeakKb, kTimeoutMs);
    }

    QTemporaryDir m_dir;
};

// What is no regular file is never read: a device without end, a pipe
// nobody writes to, a folder.
TEST_F(TakeFileCommand, ATakeThatIsNoRegularFileIsRefusedAtOnce)
{
    const QString fifo = Path("take.fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& take : {QStringLiteral("/dev/zero"), fifo, m_dir.path()}) {
        const WatchedRun r = Run({"--check-performance", take});
        EXPECT_FALSE(r.bKilled) << take.toStdString() << ": peak " << r.nPeakKb << " kB after " << r.seconds
                                << " s";
        EXPECT_EQ(r.nStatus, 1) << take.toStdString();
        EXPECT_EQ(r.err.toStdString(), "modora: " + take.toStdString() + ": not a WAV file but a folder or a device\n");
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// A 4 MB take whose header gives a rate no recording has, above and below:
// named with the rate, before anything is made for it.
TEST_F(TakeFileCommand, ASampleRateNoRecordingHasIsNamedWithTheFile)
{
    for (const std::uint32_t nRate : {2147483647u, 4294967295u, 384001u, 7999u, 0u}) {
        const QString take = Path("rate.wav");
        {
            std::ofstream out(take.toStdString(), std::ios::binary | std::ios::trunc);
            const std::uint32_t nData = 4 << 20;
            PutWavHeader(out, nData, nRate);
            out.write(std::string(nData, '\0').data(), nData);
        }
        const WatchedRun r = Run({"--check-performance", take});
        EXPECT_FALSE(r.bKilled) << nRate << ": peak " << r.nPeakKb << " kB after " << r.seconds << " s";
        EXPECT_EQ(r.nStatus, 1) << nRate;
        EXPECT_EQ(r.err.toStdString(), "modora: " + take.toStdString() + ": the sample rate of " + std::to_string(nRate) +
                                           " Hz is not one a recording has (8000 to 384000 Hz)\n");
    }
}

// A 2 GB take, sparse on the disk: a pass of the play list, then silence
// to the end. Its samples are read as they are heard, and no further than
// the last verdict needs.
TEST_F(TakeFileCommand, ATwoGigabyteTakeIsHeardWithLittleMemory)
{
    QString why;
    if (!CanRenderTakes(&why))
        GTEST_SKIP() << why.toStdString();
    const QStringList selection{"--key", "A", "--scale", "Minor Pentatonic"};
    const RenderedPass pass = RenderPlayList(selection, 120, m_dir.path());
    ASSERT_FALSE(pass.samples.empty());
    const QString take = Path("big.wav");
    ASSERT_TRUE(WriteRepeatedTake(take.toStdString(), pass, 1));
    constexpr off_t kSize = off_t(2) << 30;
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(m_dir.path().toLocal8Bit().constData(), &fs), 0);
    if (std::uint64_t(fs.f_bavail) * fs.f_frsize < (std::uint64_t(64) << 20))
        GTEST_SKIP() << "less than 64 MB free where the take is written";
    {
        // The header says the samples fill the file.
        std::fstream out(take.toStdString(), std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(4);
        PutLe(out, std::uint32_t(kSize - 8), 4);
        out.seekp(40);
        PutLe(out, std::uint32_t(kSize - 44), 4);
    }
    if (::truncate(take.toLocal8Bit().constData(), kSize) != 0)
        GTEST_SKIP() << "this file system cannot hold a 2 GB file: " << std::strerror(errno);
    struct stat st {};
    ASSERT_EQ(::stat(take.toLocal8Bit().constData(), &st), 0);
    if (std::uint64_t(st.st_blocks) * 512 > std::uint64_t(kSize) / 2)
        GTEST_SKIP() << "this file system does not keep the file sparse";
    const int n = int(pass.notes.size());
    const WatchedRun r = Run(QStringList{"--check-performance", take, "--tempo", "120"} + selection);
    EXPECT_FALSE(r.bKilled) << "peak " << r.nPeakKb << " kB after " << r.seconds << " s";
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), take.toStdString() + ": " + std::to_string(n) + " notes: " + std::to_string(n) +
                                       " right, 0 wrong, 0 late, 0 early, 0 missed\n");
    EXPECT_LT(r.nPeakKb, kPeakKb);
}

// The report never replaces the take it reports on, by its own name, a
// name that leads to it, or another link to the same file.
TEST_F(TakeFileCommand, AReportThatIsTheTakeIsRefused)
{
    const QString take = SilentTake("take.wav");
    QFile f(take);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_TRUE(QFile::link(take, Path("link.json")));
    ASSERT_EQ(::link(take.toLocal8Bit().constData(), Path("hard.json").toLocal8Bit().constData()), 0);
    const QString names[] = {take, m_dir.path() + QStringLiteral("/./take.wav"), Path("link.json"), Path("hard.json")};
    for (const QString& report : names) {
        const WatchedRun r = Run({"--check-performance", take, "--report", report});
        EXPECT_EQ(r.nStatus, 1) << report.toStdString();
        EXPECT_EQ(r.err.toStdString(),
                  "modora: Refusing to write " + report.toStdString() + ": it is the take being checked\n");
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << report.toStdString();
        f.close();
    }
}

// The check's own options without the check, and the outputs it does not
// write, are named and refused; nothing starts.
TEST_F(TakeFileCommand, OptionsThatWouldDoNothingAreNamed)
{
    const QString take = SilentTake("take.wav");
    struct Row {
        QStringList arguments;
        QByteArray err;
    };
    const Row rows[] = {
        {{"--report", "r.json"}, "does nothing without --check-performance: --report"},
        {{"--tolerance", "50"}, "does nothing without --check-performance: --tolerance"},
        {{"--own-guitar"}, "does nothing without --check-performance: --own-guitar"},
        {{"--tolerance", "50", "--report", "r.json", "--export", "a.png"},
         "does nothing without --check-performance: --report, --tolerance"},
        {{"--check-performance", take, "--export", "a.png"}, "does nothing with --check-performance: --export"},
        {{"--check-performance", take, "--scale-info", "--all-keys"},
         "does nothing with --check-performance: --scale-info, --all-keys"},
    };
    for (const Row& row : rows) {
        const WatchedRun r = Run(row.arguments);
        EXPECT_EQ(r.nStatus, 2) << row.arguments.join(' ').toStdString();
        EXPECT_EQ(r.err.toStdString(), "modora: " + row.err.toStdString() + "\n")
            << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Path("a.png")));
    EXPECT_FALSE(QFileInfo::exists(Path("r.json")));
}

// The practice log's CSV asked for with a check: both are done.
TEST_F(TakeFileCommand, TheLogsCsvWithACheckDoesBoth)
{
    const QString take = SilentTake("take.wav");
    const WatchedRun r = Run({"--log-csv", Path("log.csv"), "--check-performance", take});
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(take.toLocal8Bit() + ": ")) << r.out.toStdString();
    EXPECT_EQ(r.out.count('\n'), 1);
    EXPECT_TRUE(QFileInfo(Path("log.csv")).size() > 0);
}

// A report that cannot be written is named with the system's reason, after
// the summary of what was heard.
TEST_F(TakeFileCommand, AReportThatCannotBeWrittenIsNamedAfterTheSummary)
{
    const QString take = SilentTake("take.wav");
    const QString report = Path("missing/r.json");
    const WatchedRun r = Run({"--check-performance", take, "--report", report});
    EXPECT_EQ(r.nStatus, 1);
    EXPECT_TRUE(r.out.startsWith(take.toLocal8Bit() + ": ")) << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith(" missed\n")) << r.out.toStdString();
    EXPECT_EQ(r.out.count('\n'), 1);
    EXPECT_EQ(r.err.toStdString(), "modora: Cannot write " + report.toStdString() + ": No such file or directory\n");
}
}  // namespace
