// The program as its package installs it: `cmake --install` into a
// temporary root, then the installed program is run and its files read.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "document/Kivra01Doc.h"

namespace {
struct Outcome {
    bool bFinished = false;
    int nStatus = -1;
    QString out, err;
};

// The option names of one entry of an option list ("-v, --version <X>").
QStringList OptionNames(const QString& entry)
{
    static const QRegularExpression name(QStringLiteral("(?:^|, )(--?[A-Za-z0-9][A-Za-z0-9-]*)"));
    QStringList names;
    for (auto it = name.globalMatch(entry); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// --help: an option's line starts two blanks in with a dash; continued
// descriptions are indented further.
QStringList HelpOptions(const QString& help)
{
    QStringList names;
    for (const QString& line : help.split('\n'))
        if (line.startsWith(QLatin1String("  -")))
            names << OptionNames(line.mid(2).section(QStringLiteral("  "), 0, 0));
    return names;
}

// The manual page: each entry's tag is the line after ".TP", in roff.
QStringList ManPageOptions(const QString& roff)
{
    static const QRegularExpression fonts(QStringLiteral(R"(\\f[BIRP]|\\[,/&])"));
    const QStringList lines = roff.split('\n');
    QStringList names;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == QLatin1String(".TP")) {
            QString tag = lines[i + 1];
            tag.replace(fonts, QString()).replace(QLatin1String("\\-"), QLatin1String("-"));
            if (tag.startsWith('-'))
                names << OptionNames(tag);
        }
    return names;
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pRoot = std::make_unique<QTemporaryDir>();
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), s_pRoot->path());
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(MODORA_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(MODORA_BUILD_DIR), QStringLiteral("--prefix"),
                       QStringLiteral("/usr")});
        s_bInstalled = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit &&
                       install.exitCode() == 0;
        s_installLog = QString::fromLocal8Bit(install.readAll());
    }
    static void TearDownTestSuite() { s_pRoot.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_bInstalled) << s_installLog.toStdString();
        ASSERT_TRUE(m_home.isValid() && m_runtime.isValid());
    }

    static QString InstalledPath(const QString& path) { return s_pRoot->path() + QStringLiteral("/usr/") + path; }

    // The environment of a desktop session of a new user: an empty home,
    // no XDG folders of its own but the private runtime folder.
    QProcessEnvironment Session() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "MODORA_QUIT_AFTER_FIRST_PAINT"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    Outcome RunProgram(const QStringList& args, const QProcessEnvironment& env, const QString& dir) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir);
        p.start(InstalledPath(QStringLiteral("bin/modora")), args);
        Outcome o;
        o.bFinished = p.waitForFinished(60000);
        if (!o.bFinished) {
            p.kill();
            p.waitForFinished();
        }
        o.nStatus = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        o.err = QString::fromLocal8Bit(p.readAllStandardError());
        return o;
    }
    Outcome RunProgram(const QStringList& args) const { return RunProgram(args, Session(), m_home.path()); }

    // Entry 1 of the recent-file list in the new user's profile.
    QString FirstRecentFile() const
    {
        QSettings profile(m_home.filePath(".config/Quellmark/Modora 1.conf"), QSettings::IniFormat);
        return profile.value(QStringLiteral("Recent File List/File1")).toString();
    }

    static inline std::unique_ptr<QTemporaryDir> s_pRoot;
    static inline bool s_bInstalled = false;
    static inline QString s_installLog;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;  // mode 0700, as the socket's folder must be
};

TEST_F(Installed, PutsEachFileWhereTheDesktopLooks)
{
    QStringList files = {"bin/modora", "share/applications/modora.desktop", "share/mime/packages/modora.xml",
                         "share/icons/hicolor/scalable/apps/modora.svg",
                         "share/metainfo/io.github.quellmark.Modora.metainfo.xml", "share/doc/modora/guide.html"};
    if (MODORA_MAN_PAGE)
        files << "share/man/man1/modora.1";
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo(InstalledPath(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(InstalledPath("bin/modora")).isExecutable());
}

// The installed program opens the synthesiser module from where it was
// installed: the synthesiser starts and tries the audio output it is given.
TEST_F(Installed, FindsItsSynthesiserModule)
{
    QProcess p;
    p.setProcessEnvironment(Session());
    p.setWorkingDirectory(m_home.path());
    p.setReadChannel(QProcess::StandardError);
    p.start(InstalledPath(QStringLiteral("bin/modora")), {"--audio-driver", "no-such-driver"});
    QByteArray err;
    while (!err.contains("Modora: no sound:") && p.waitForReadyRead(30000))
        err += p.readAllStandardError();
    p.kill();
    p.waitForFinished();
    // The module's own words: the driver named was tried first (then the
    // desktop's, none of which has a server or a device here).
    EXPECT_TRUE(err.contains("Modora: no sound: no audio output (tried no-such-driver")) << err.toStdString();
}

TEST_F(Installed, ShowsItsVersionAndExports)
{
    const Outcome version = RunProgram({"--version"});
    ASSERT_TRUE(version.bFinished);
    EXPECT_EQ(version.nStatus, 0) << version.err.toStdString();
    EXPECT_TRUE(version.out.contains("2.0")) << version.out.toStdString();

    const Outcome exported = RunProgram({"--export", m_home.filePath("neck.png"), "--key", "G"});
    ASSERT_TRUE(exported.bFinished);
    EXPECT_EQ(exported.nStatus, 0) << exported.err.toStdString();
    EXPECT_TRUE(Contents(m_home.filePath("neck.png")).startsWith("\x89PNG\r\n\x1a\n"));
}

TEST_F(Installed, ManPageListsTheOptionsOfHelp)
{
    if (!MODORA_MAN_PAGE)
        GTEST_SKIP() << "built without help2man: no manual page";
    const Outcome help = RunProgram({"--help"});
    ASSERT_TRUE(help.bFinished);
    EXPECT_EQ(help.nStatus, 0);
    const QStringList fromHelp = HelpOptions(help.out);
    const QStringList fromMan = ManPageOptions(QString::fromUtf8(Contents(InstalledPath("share/man/man1/modora.1"))));
    EXPECT_TRUE(fromHelp.contains("--data-folder") && fromHelp.contains("--export") && fromHelp.contains("-h"))
        << fromHelp.join(' ').toStdString();
    EXPECT_EQ(fromMan, fromHelp);
}

// The desktop menu's Exec line, run as the desktop runs it: in the new user's
// home, without a file. The start opens default.kvr in the data folder, so
// it stays recent entry 1; a start that could not open it would have said so
// and dropped the entry, as a plain start in an empty folder does.
TEST_F(Installed, FirstStartFromTheMenuOpensTheDefaultsWithoutAMessage)
{
    QStringList exec;
    for (const QByteArray& line : Contents(InstalledPath("share/applications/modora.desktop")).split('\n'))
        if (line.startsWith("Exec="))
            exec = QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
    exec.removeIf([](const QString& arg) { return QStringList{"%f", "%F", "%u", "%U"}.contains(arg); });
    ASSERT_FALSE(exec.isEmpty());
    ASSERT_EQ(exec.takeFirst(), "modora");

    struct Case {
        const char* name;
        QStringList args;
        QString dataHome;  // XDG_DATA_HOME, empty: unset
        QString defaultFile;  // where the start finds or makes default.kvr; empty: nowhere
    };
    const QString home = m_home.path();
    const Case cases[] = {
        {"menu", exec, {}, home + "/.local/share/Modora/default.kvr"},
        {"menu, own XDG_DATA_HOME", exec, home + "/data", home + "/data/Modora/default.kvr"},
        {"in an empty folder", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(home));
        QProcessEnvironment env = Session();
        env.insert(QStringLiteral("MODORA_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        if (!c.dataHome.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), c.dataHome);
        const Outcome start = RunProgram(c.args, env, home);
        ASSERT_TRUE(start.bFinished);
        EXPECT_EQ(start.nStatus, 0) << start.err.toStdString();
        if (c.defaultFile.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(home + "/default.kvr"));
            EXPECT_EQ(FirstRecentFile(), QString());
        } else {
            const QByteArray written = Contents(c.defaultFile);
            EXPECT_EQ(written.size(), 100);
            EXPECT_EQ(written, CKivra01Doc().Serialize());
            EXPECT_EQ(FirstRecentFile(), c.defaultFile);
        }
    }
}
