// modora --log-csv, the real program, against a log that is locked, old and
// in a folder it cannot write, or named as the output.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LogSupport.h"
#include "support/AsNobody.h"

using namespace logtest;

namespace {
struct Ran {
    int nStatus = -1;
    QByteArray err;
};

const QByteArray kHeader = "record,time,seconds,key,scale type,mode,pattern,tuning,pass,bpm,right,wrong,late,early,"
                           "missed,quiz,string,fret,note,answered right,answer ms,played,chord\r\n";

// A home folder with the data folder the program keeps its log in.
class Home {
public:
    Home()
    {
        QDir().mkpath(Log().section('/', 0, -2));
        QDir().mkpath(Run());
        ::chmod(QFile::encodeName(Run()).constData(), 0700);
    }
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    QString Log() const { return m_dir.filePath(QStringLiteral("data/Modora/practice.sqlite")); }
    QString Run() const { return m_dir.filePath(QStringLiteral("run")); }

    // modora --log-csv out, as this user or as the user nobody.
    Ran LogCsv(const QString& out, bool bAsNobody = false) const
    {
        QProcess modora;
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), Path());
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), File(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), File(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Run());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        modora.setProcessEnvironment(env);
        if (bAsNobody)
            modora.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(usertest::kNobody) != 0 ||
                    ::setuid(usertest::kNobody) != 0)
                    ::_exit(99);
            });
        const QString program = bAsNobody ? usertest::ReachableCopy(QStringLiteral(MODORA_BINARY), File(QStringLiteral("bin")))
                                          : QStringLiteral(MODORA_BINARY);
        modora.start(program, {QStringLiteral("--log-csv"), out});
        if (!modora.waitForFinished(120000))
            modora.kill();
        return {modora.exitStatus() == QProcess::NormalExit ? modora.exitCode() : -1, modora.readAllStandardError()};
    }

private:
    QTemporaryDir m_dir;
};

bool Chmod(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}
}  // namespace

// A log another program holds locked is neither read nor set aside: one
// line says why, nothing is written, status 1. Once free, it is read.
TEST(LogCsvCommand, ALockedLogIsNeitherReadNorSetAside)
{
    Home home;
    PrepareLog(home.Log(), 2);
    const QString out = home.File(QStringLiteral("log.csv"));
    {
        HeldLock lock(home.Log());
        ASSERT_TRUE(lock.Holding()) << lock.Said().toStdString();
        const Ran r = home.LogCsv(out);
        EXPECT_EQ(r.nStatus, 1);
        EXPECT_EQ(r.err.toStdString(),
                  ("modora: Cannot read the practice log " + home.Log() + ": it is in use by another program\n")
                      .toStdString());
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_TRUE(SetAside(home.File(QStringLiteral("data/Modora"))).isEmpty());
        EXPECT_TRUE(lock.Release()) << "the other program's commit: " << lock.Said().toStdString();
    }
    const Ran r = home.LogCsv(out);
    EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
    EXPECT_EQ(ReadAll(out).count("\r\npass,"), 2) << ReadAll(out).toStdString();
    EXPECT_EQ(ReadAll(out).count("\r\nquiz,"), 1) << ReadAll(out).toStdString();
}

// Reading needs no writing: a first-schema log is read as it is, in a
// folder the program may not write to as well as in its own, and the file
// is left byte for byte (not migrated).
TEST(LogCsvCommand, AFirstSchemaLogIsReadAsItIsEvenInAReadOnlyFolder)
{
    const QByteArray expected = kHeader +
                                "pass,2025-11-02T09:01:00.000Z,240,G,Major,Ionian,CAGED 3,,1,90,,,,,,,,,,,,scale,\r\n"
                                "pass,2025-11-02T09:02:00.000Z,240,G,Major,Ionian,CAGED 3,,2,95,,,,,,,,,,,,scale,\r\n";
    for (const bool bReadOnly : {false, true}) {
        SCOPED_TRACE(bReadOnly ? "read-only folder" : "writable folder");
        Home home;
        WriteFirstSchemaLog(home.Log());
        const QByteArray before = ReadAll(home.Log());
        const QString outDir = home.File(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(outDir));
        const bool bAsNobody = bReadOnly && usertest::RunningAsRoot();
        if (bReadOnly) {
            // The folder and the log readable by all, writable by none; the
            // output's folder by all.
            ASSERT_TRUE(Chmod(home.Path(), 0755) && Chmod(outDir, 0777));
            if (bAsNobody)
                ASSERT_EQ(::chown(QFile::encodeName(home.Run()).constData(), usertest::kNobody, usertest::kNobody), 0);
            ASSERT_TRUE(Chmod(home.Log(), 0444) && Chmod(home.File(QStringLiteral("data/Modora")), 0555));
        }
        const QString out = outDir + QStringLiteral("/log.csv");
        const Ran r = home.LogCsv(out, bAsNobody);
        EXPECT_EQ(r.nStatus, 0) << r.err.toStdString();
        EXPECT_EQ(ReadAll(out).toStdString(), expected.toStdString());
        EXPECT_TRUE(ReadAll(home.Log()) == before) << "the log is read, not migrated";
        EXPECT_TRUE(SetAside(home.File(QStringLiteral("data/Modora"))).isEmpty());
        Chmod(home.File(QStringLiteral("data/Modora")), 0755);
    }
}

// An output that is the log itself, by its own name, through a link, by
// another path or as a hard link of it, is refused: the log stays.
TEST(LogCsvCommand, AnOutputThatIsThePracticeLogIsRefused)
{
    Home home;
    PrepareLog(home.Log(), 2);
    const QByteArray before = ReadAll(home.Log());
    const QString link = home.File(QStringLiteral("link.csv"));
    const QString hard = home.File(QStringLiteral("hard.csv"));
    ASSERT_TRUE(QFile::link(home.Log(), link));
    ASSERT_EQ(::link(QFile::encodeName(home.Log()).constData(), QFile::encodeName(hard).constData()), 0);
    const QString names[] = {home.Log(), link, home.File(QStringLiteral("data/Modora/../Modora/practice.sqlite")),
                             hard};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const Ran r = home.LogCsv(name);
        EXPECT_EQ(r.nStatus, 1);
        EXPECT_EQ(r.err.toStdString(), ("modora: Refusing to write " + name + ": it is the practice log\n").toStdString());
        EXPECT_TRUE(ReadAll(home.Log()) == before);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A CSV that cannot be written says which file and why, and ends with
// status 1; nothing is left where it was to go.
TEST(LogCsvCommand, ACsvThatCannotBeWrittenIsNamedWithTheReason)
{
    Home home;
    PrepareLog(home.Log(), 2);
    const QString out = home.File(QStringLiteral("no-such-folder/practice.csv"));
    const Ran r = home.LogCsv(out);
    EXPECT_EQ(r.nStatus, 1);
    EXPECT_EQ(r.err.toStdString(), ("modora: Cannot write " + out + ": No such file or directory\n").toStdString());
    EXPECT_FALSE(QFileInfo::exists(out));
}
