// The progress module (modora-progress.so): the practice log's database and
// the Progress window's plots, opened on first use; the program itself
// links neither Qt SQL nor Qt Charts nor the Qt OpenGL that Qt Charts brings.
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "practice/ProgressModule.h"
#include "support/LinkedLibraries.h"

namespace {
// In UTC, so that the pass 40 seconds later appears in the CSV as 07:30:40.000Z in any time zone.
const QDateTime kT0 = QDateTime::fromString(QStringLiteral("2026-04-05T07:30:00Z"), Qt::ISODate);

// The module is expected in the folder of the built program. Tests that need it skip themselves
// when it is not there.
QString BuiltModule()
{
    return QFileInfo(QStringLiteral(MODORA_BINARY)).dir().filePath(QStringLiteral("modora-progress.so"));
}

// A status of -1 stands for a program that crashed, since an exit code means nothing then.
struct Ran {
    int nStatus = -1;
    QByteArray err;
};

// modora --log-csv out, with its data folder in home.
Ran LogCsv(const QString& program, const QTemporaryDir& home, const QString& out)
{
    QProcess modora;
    // The home, data, config and runtime folders all point into the scratch folder, so the log of
    // whoever runs the tests is neither read nor changed. The offscreen platform lets the program
    // start without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    modora.setProcessEnvironment(env);
    modora.start(program, {QStringLiteral("--log-csv"), out});
    if (!modora.waitForFinished(60000))
        modora.kill();
    return {modora.exitStatus() == QProcess::NormalExit ? modora.exitCode() : -1, modora.readAllStandardError()};
}

// An unreadable file gives an empty array, which fails the checks on the CSV below just as wrong
// content would.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(ProgressModule, TheProgramLinksNeitherQtSqlNorQtChartsNorQtOpenGl)
{
    QString why;
    const QString libraries = LinkedLibraries(&why);
    if (libraries.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // A library the program surely needs shows that the list is a real one; otherwise the check
    // for absent names could pass on a useless list.
    ASSERT_TRUE(libraries.contains("libQt6Widgets")) << libraries.toStdString();
    const QRegularExpression late(QStringLiteral("libQt6(Sql|Charts|OpenGL|OpenGLWidgets)\\.so"));
    EXPECT_FALSE(libraries.contains(late)) << libraries.toStdString();
}

TEST(ProgressModule, AMissingModuleIsNamedInOneLine)
{
    QString why;
    EXPECT_EQ(OpenProgressModule({QStringLiteral("/nonexistent/lib/modora/modora-progress.so"),
                                  QStringLiteral("/nonexistent/bin/modora-progress.so")},
                                 &why),
              nullptr);
    EXPECT_EQ(why, "The progress module is not installed (no /nonexistent/lib/modora/modora-progress.so).");
}

// A plugin that loads but is of another kind (the listening module) is
// refused with the kind that was wanted, and so is a file that is no plugin.
TEST(ProgressModule, AModuleOfAnotherKindOrNoModuleIsRefusedWithItsReason)
{
    const QString listen = QFileInfo(BuiltModule()).dir().filePath(QStringLiteral("modora-listen.so"));
    if (!QFile::exists(listen))
        GTEST_SKIP() << "the listening module is not built beside the program (" << listen.toStdString() << ")";
    QString why;
    EXPECT_EQ(OpenProgressModule({listen}, &why), nullptr);
    EXPECT_EQ(why, "Cannot use the progress module " + listen +
                       " (it is not a module of the kind io.github.quellmark.Modora.IProgressModule/1).");

    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("modora-progress.so"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object");
    file.close();
    why.clear();
    EXPECT_EQ(OpenProgressModule({junk}, &why), nullptr);
    EXPECT_TRUE(why.startsWith("Cannot use the progress module " + junk + " (")) << why.toStdString();
}

// The module as built beside the program: its log keeps a run across
// stores, and its plots are made as children of the window given.
TEST(ProgressModule, TheBuiltModuleKeepsALogAndMakesThePlots)
{
    if (!QFile::exists(BuiltModule()))
        GTEST_SKIP() << "the progress module is not built beside the program (" << BuiltModule().toStdString() << ")";
    QString why;
    IProgressModule* pModule = OpenProgressModule({BuiltModule()}, &why);
    ASSERT_NE(pModule, nullptr) << why.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    {
        std::unique_ptr<IPracticeLogStore> store(pModule->CreateLogStore());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->Open(path, nullptr)) << store->LastError().toStdString();
        ASSERT_TRUE(store->StartRun({"E", "Blues", "Ionian", "CAGED 2", ""}, kT0));
        ASSERT_TRUE(store->AddPass(72, kT0.addSecs(40), std::nullopt));
        ASSERT_TRUE(store->EndRun(kT0.addSecs(45)));
    }
    std::unique_ptr<IPracticeLogStore> store(pModule->CreateLogStore());
    ASSERT_TRUE(store->Open(path, nullptr));
    const std::vector<RunRecord> runs = store->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].passes.size(), 1u);
    EXPECT_EQ(runs[0].passes[0].nBpm, 72);
    EXPECT_EQ(store->SchemaVersion(), CPracticeLog::kSchemaVersion);

    QWidget window;
    std::unique_ptr<IProgressCharts> charts(pModule->CreateCharts(&window));
    ASSERT_NE(charts, nullptr);
    for (QChartView* view : {charts->Tempo(), charts->Minutes(), charts->Idle()}) {
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parentWidget(), &window);
    }
}

// The real program copied alone: --log-csv says in one line that the module
// is missing, writes nothing (the log it could not read is no empty log)
// and ends with status 1; with the module beside it, the prepared run.
TEST(ProgressModule, TheProgramWithoutItsModuleSaysSoAndWithItReadsTheLog)
{
    if (!QFile::exists(BuiltModule()))
        GTEST_SKIP() << "the progress module is not built beside the program (" << BuiltModule().toStdString() << ")";
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/Modora"))));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("bin"))));
    {
        CPracticeLog log;
        ASSERT_TRUE(log.Open(home.filePath(QStringLiteral("data/Modora/practice.sqlite")), nullptr));
        ASSERT_TRUE(log.StartRun({"E", "Blues", "Ionian", "CAGED 2", ""}, kT0));
        ASSERT_TRUE(log.AddPass(72, kT0.addSecs(40)));
        ASSERT_TRUE(log.EndRun(kT0.addSecs(45)));
    }
    const QString program = home.filePath(QStringLiteral("bin/modora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MODORA_BINARY), program));
    const QString out = home.filePath(QStringLiteral("log.csv"));

    const Ran alone = LogCsv(program, home, out);
    // The installed program looks in ../lib/modora first.
    EXPECT_EQ(alone.err, "modora: The progress module is not installed (no " +
                             home.filePath(QStringLiteral("lib/modora/modora-progress.so")).toLocal8Bit() + ").\n");
    EXPECT_EQ(alone.nStatus, 1);
    EXPECT_FALSE(QFile::exists(out)) << ReadFile(out).toStdString();

    ASSERT_TRUE(QFile::copy(BuiltModule(), home.filePath(QStringLiteral("bin/modora-progress.so"))));
    const Ran withModule = LogCsv(program, home, out);
    EXPECT_EQ(withModule.nStatus, 0) << withModule.err.toStdString();
    EXPECT_TRUE(withModule.err.isEmpty()) << withModule.err.toStdString();
    EXPECT_TRUE(ReadFile(out).contains("\r\npass,2026-04-05T07:30:40.000Z,45,E,Blues,Ionian,CAGED 2,,1,72,"))
        << ReadFile(out).toStdString();
}
