// The practice log on a database in a scratch folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include "LogSupport.h"
#include "practice/PracticeLog.h"

namespace {
// Drives CPracticeLog against real SQLite files in a temporary folder and checks what comes back
// through Runs(), QuizAnswers() and the file's own bytes. The tests build a log, by its own calls,
// raw SQL or a separate writer process, close or break it, then open it with a fresh CPracticeLog
// so that what is checked comes from disk and not from memory. A run has to be started before
// passes are added, and those passes belong to it until EndRun. The CSV test stands apart: it
// formats records built in memory and opens no database.
const QDateTime kT0 = QDateTime::fromString(QStringLiteral("2026-03-01T18:00:00Z"), Qt::ISODate);
// Unlike the subject of the same name in logtest, this one has a tuning, so comparing whole
// subjects also proves that the tuning is stored. The unqualified names here mean these local ones
// because the logtest namespace is not imported; importing it would make them ambiguous.
const RunSubject kSubject{QStringLiteral("A"), QStringLiteral("Minor Pentatonic"), QStringLiteral("Aeolian"),
                          QStringLiteral("CAGED 4"), QStringLiteral("D2 A2 D3 G3 B3 E4")};

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// known bytes fails rather than passes when the file is gone.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content. The file is closed when f goes out of scope, so the bytes are
// written out before the caller opens the path as a log.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
}  // namespace

TEST(PracticeLog, RunsWrittenAreReadBackAfterReopening)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    {
        // The inner block ends this log's life before the second one opens the path, so the
        // records below are read from the file.
        CPracticeLog log;
        QString message;
        ASSERT_TRUE(log.Open(path, &message)) << message.toStdString();
        EXPECT_TRUE(message.isEmpty());
        EXPECT_EQ(log.SchemaVersion(), 3);
        ASSERT_TRUE(log.StartRun(kSubject, kT0));
        ASSERT_TRUE(log.AddPass(80, kT0.addSecs(30)));
        // These counts are there to be replaced: the pass is added with 10 right, 1 wrong and 1
        // missed, then RecordPassVerdicts puts 11 right and 1 late in their place. Reading back
        // exactly the second set shows that the two are not added up.
        ASSERT_TRUE(log.AddPass(85, kT0.addSecs(60), VerdictCounts{10, 1, 0, 0, 1}));
        // The check's verdicts for the last pass, arriving after it.
        ASSERT_TRUE(log.RecordPassVerdicts({11, 0, 1, 0, 0}));
        ASSERT_TRUE(log.EndRun(kT0.addSecs(90)));
        EXPECT_FALSE(log.AddPass(90, kT0.addSecs(95))) << "no run is running";
        // A run stopped before its first pass ended.
        ASSERT_TRUE(log.StartRun({QStringLiteral("C"), QStringLiteral("Major"), QStringLiteral("Ionian"),
                                  QStringLiteral("3 per string 1"), QString()},
                                 kT0.addSecs(3600)));
        // A run without passes gets its length from EndRun alone: 3612 - 3600 = 12 seconds.
        ASSERT_TRUE(log.EndRun(kT0.addSecs(3612)));
        // Accepted although no run is running, since quiz answers do not belong to a run. The fret
        // of -1 means no fret, which the CSV test expects as an empty field.
        ASSERT_TRUE(log.AddQuizAnswer({kT0.addSecs(4000), QuizKind::FindAll, 3, -1, 0, true, 2500}));
    }
    CPracticeLog log;
    ASSERT_TRUE(log.Open(path, nullptr));
    const std::vector<RunRecord> runs = log.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].subject, kSubject);
    EXPECT_EQ(runs[0].started, kT0);
    // The last pass ended at 60 seconds, so 90 shows that EndRun sets the final length over the
    // one the passes left.
    EXPECT_DOUBLE_EQ(runs[0].seconds, 90.0);
    ASSERT_EQ(runs[0].passes.size(), 2u);
    EXPECT_EQ(runs[0].passes[0].nPass, 1);
    EXPECT_EQ(runs[0].passes[0].nBpm, 80);
    // A pass that was not checked has no verdicts at all, which is different from a pass whose
    // five counts are zero.
    EXPECT_FALSE(runs[0].passes[0].verdicts.has_value());
    EXPECT_EQ(runs[0].passes[0].ended, kT0.addSecs(30));
    EXPECT_EQ(runs[0].passes[1].nPass, 2);
    EXPECT_EQ(runs[0].passes[1].verdicts, (VerdictCounts{11, 0, 1, 0, 0}));
    EXPECT_EQ(runs[1].subject.pattern, QStringLiteral("3 per string 1"));
    EXPECT_TRUE(runs[1].passes.empty());
    EXPECT_DOUBLE_EQ(runs[1].seconds, 12.0);
    const std::vector<QuizAnswerRecord> answers = log.QuizAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (QuizAnswerRecord{kT0.addSecs(4000), QuizKind::FindAll, 3, -1, 0, true, 2500}));
}

TEST(PracticeLog, ADamagedFileIsSetAsideAndANewLogStarted)
{
    // Each damage function gets the bytes of a good log and returns those to put in its place, so
    // one test body serves every kind of damage.
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray& good)> damage;
    };
    // The cases fail at different depths. The first two have no valid SQLite header, which is the
    // file's first 100 bytes. The last two keep the first 4096 bytes intact, so the header still
    // looks right and the damage lies in what follows: missing in one, overwritten with 0xff bytes
    // at the same file size in the other.
    const Case cases[] = {
        {"text, no database", [](const QByteArray&) { return QByteArray("practice notes\n").repeated(200); }},
        {"header overwritten", [](const QByteArray& good) { return QByteArray(100, 'x') + good.mid(100); }},
        {"cut after its first page", [](const QByteArray& good) { return good.left(4096); }},
        {"empty pages", [](const QByteArray& good) { return good.left(4096) + QByteArray(good.size() - 4096, '\xff'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
        {
            // Closed at the end of this block, before its file is read and overwritten. A log
            // still open there could write again over the damage.
            CPracticeLog log;
            ASSERT_TRUE(log.Open(path, nullptr));
            ASSERT_TRUE(log.StartRun(kSubject, kT0));
            // Forty passes at 60 to 99 bpm give the log some content beyond its tables. The run is
            // deliberately left without EndRun.
            for (int i = 0; i < 40; ++i)
                ASSERT_TRUE(log.AddPass(60 + i, kT0.addSecs(i)));
        }
        const QByteArray bad = c.damage(ReadAll(path));
        ASSERT_TRUE(WriteAll(path, bad));
        CPracticeLog log;
        QString message;
        ASSERT_TRUE(log.Open(path, &message));
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("practice.sqlite.damaged-*")});
        ASSERT_EQ(aside.size(), 1);
        // The user has to be told where the old log went, so the message must hold the full path
        // of the renamed file.
        EXPECT_TRUE(message.contains(dir.filePath(aside.first()))) << message.toStdString();
        EXPECT_EQ(ReadAll(dir.filePath(aside.first())), bad) << "the damaged file is kept as it was";
        EXPECT_EQ(log.SchemaVersion(), 3);
        EXPECT_TRUE(log.Runs().empty());
        // The replacement must be a working log, not merely an open one: it takes a run and a pass
        // straight away.
        ASSERT_TRUE(log.StartRun(kSubject, kT0));
        EXPECT_TRUE(log.AddPass(70, kT0.addSecs(5)));
    }
}

TEST(PracticeLog, ALogFromANewerProgramIsSetAsideNotChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // A newer Modora's log names itself as the log ("Mdra"), whatever its tables.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE future(x)")));
        // The id is what makes this file a log at all. A database with a high version but no such
        // id is treated as another program's and left in place, as the trouble tests check.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA application_id = 1298428513")));
        // Any version above the 3 this program writes would do.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 9")));
        // The query must let go of the database before it is closed, and db itself must be out of
        // scope before removeDatabase, or Qt warns that the connection is still in use.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    // Read only after the connection is closed, so these are the final bytes the set-aside file is
    // compared with.
    const QByteArray before = ReadAll(path);
    CPracticeLog log;
    QString message;
    ASSERT_TRUE(log.Open(path, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("newer Modora"))) << message.toStdString();
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("practice.sqlite.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(dir.filePath(aside.first())), before);
}

TEST(PracticeLog, APlaceThatCannotHoldALogLeavesTheLogOffWithAMessage)
{
    QTemporaryDir dir;
    // A file where the folder should be: no database can be made below it,
    // even by root.
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("notafolder")), "x"));
    const QString path = dir.filePath(QStringLiteral("notafolder/practice.sqlite"));
    CPracticeLog log;
    QString message;
    EXPECT_FALSE(log.Open(path, &message));
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_FALSE(log.IsOpen());
    // A log that failed to open stays usable as an object: writes return false and reads come back
    // empty, so callers need not check IsOpen() before each call.
    EXPECT_FALSE(log.StartRun(kSubject, kT0));
    EXPECT_FALSE(log.AddPass(80, kT0));
    EXPECT_TRUE(log.Runs().empty());
}

TEST(PracticeLog, AFirstSchemaLogIsMigratedKeepingItsRuns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    logtest::WriteFirstSchemaLog(path);

    CPracticeLog log;
    QString message;
    ASSERT_TRUE(log.Open(path, &message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty()) << "a migration is no damage";
    EXPECT_EQ(log.SchemaVersion(), 3);
    std::vector<RunRecord> runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The first schema had no tuning column, so a migrated run reads back with an empty tuning,
    // and with the default chord and arpeggio fields that the comparison also covers.
    EXPECT_EQ(runs[0].subject, (RunSubject{"G", "Major", "Ionian", "CAGED 3", ""}));
    EXPECT_DOUBLE_EQ(runs[0].seconds, 240.0);
    ASSERT_EQ(runs[0].passes.size(), 2u);
    EXPECT_EQ(runs[0].passes[1].nBpm, 95);
    EXPECT_FALSE(runs[0].passes[1].verdicts.has_value());
    // The new fields take what the new program writes.
    ASSERT_TRUE(log.StartRun(kSubject, kT0));
    ASSERT_TRUE(log.AddPass(100, kT0.addSecs(20), VerdictCounts{7, 0, 0, 1, 0}));
    // Added while a run is still running, and the run goes on undisturbed: EndRun below still
    // succeeds.
    ASSERT_TRUE(log.AddQuizAnswer({kT0.addSecs(30), QuizKind::NameNote, 2, 5, 4, false, 9000}));
    RunSubject arpeggio = kSubject;
    arpeggio.chord = QStringLiteral("iv7 Dm7");
    // Differs from the run before only in chord and arpeggio, so the comparison of runs[2] fails
    // if either column is not stored.
    arpeggio.bArpeggio = true;
    ASSERT_TRUE(log.EndRun(kT0.addSecs(25)));
    ASSERT_TRUE(log.StartRun(arpeggio, kT0.addSecs(60)));
    ASSERT_TRUE(log.EndRun(kT0.addSecs(90)));
    runs = log.Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].subject, (RunSubject{"G", "Major", "Ionian", "CAGED 3", ""})) << "an old run played the scale";
    EXPECT_EQ(runs[1].subject.tuning, kSubject.tuning);
    EXPECT_EQ(runs[1].passes.at(0).verdicts, (VerdictCounts{7, 0, 0, 1, 0}));
    EXPECT_EQ(runs[2].subject, arpeggio);
    EXPECT_EQ(log.QuizAnswers().size(), 1u);
}

TEST(PracticeLog, AProgramKilledInTheMiddleOfARunLeavesItsPassesReadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    QProcess writer;
    writer.start(QStringLiteral(MODORA_LOG_WRITER), {path, QStringLiteral("3")});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray said;
    // Reads until the writer reports that it is half-way through a further pass. The state check
    // ends the loop if the writer exits early, and the assertion below then shows what it said.
    while (!said.contains("half\n") && writer.state() == QProcess::Running)
        if (writer.waitForReadyRead(20000))
            said += writer.readAllStandardOutput();
    ASSERT_TRUE(said.contains("pass 3\nhalf\n")) << said.toStdString() << writer.readAllStandardError().toStdString();
    ::kill(pid_t(writer.processId()), SIGKILL);
    // Waiting for the process to be gone ensures that it no longer holds the file when the log is
    // opened. CrashExit then confirms that the signal ended it, not a normal exit that could have
    // closed the log properly.
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    CPracticeLog log;
    QString message;
    ASSERT_TRUE(log.Open(path, &message));
    // An interrupted write is not damage: the log opens in place without a message.
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    const std::vector<RunRecord> runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The writer played 65, 70 and 75 bpm, a second apart; the pass it was
    // writing when killed is gone.
    ASSERT_EQ(runs[0].passes.size(), 3u);
    EXPECT_EQ(runs[0].passes[0].nBpm, 65);
    EXPECT_EQ(runs[0].passes[2].nBpm, 75);
    // EndRun was never reached, so this length was stored along with the third pass: three passes,
    // one second each.
    EXPECT_DOUBLE_EQ(runs[0].seconds, 3.0);
}

TEST(PracticeLog, CsvHasOneLinePerPassAndPerAnswer)
{
    RunRecord run;
    run.started = kT0;
    run.seconds = 90.5;
    // The comma in the tuning forces the field into quotes. The pattern of the second run holds
    // quotes itself, which must come out doubled inside a quoted field.
    run.subject = {QStringLiteral("F#"), QStringLiteral("Major"), QStringLiteral("Ionian"), QStringLiteral("CAGED 1"),
                   QStringLiteral("Drop D, low")};
    run.passes = {{1, kT0.addSecs(30), 80, std::nullopt}, {2, kT0.addSecs(60), 85, VerdictCounts{9, 1, 0, 2, 0}}};
    // Without passes it would vanish from a list of passes, so it gets a line of its own, marked
    // "run" and timed by its start.
    RunRecord empty;
    empty.started = kT0.addDays(1);
    empty.seconds = 4;
    empty.subject = {QStringLiteral("C"), QStringLiteral("Blues"), QStringLiteral("Ionian"),
                     QStringLiteral("Say \"hi\""), QString(), QStringLiteral("ii7 Dm7"), true};
    const QByteArray csv =
        PracticeLogCsv({run, empty}, {{kT0.addDays(2), QuizKind::FindAll, 3, -1, 0, true, 4200},
                                      {kT0.addDays(2).addSecs(5), QuizKind::NameNote, 1, 3, 7, false, 800}});
    // Pass lines carry the time the pass ended but the length of the whole run, hence 90.5 on
    // both. Missing verdicts leave five empty fields, not zeros. Notes are numbered in semitones
    // from C, so 0 is written as C and 7 as G.
    const QByteArray expected =
        "record,time,seconds,key,scale type,mode,pattern,tuning,pass,bpm,right,wrong,late,early,missed,quiz,"
        "string,fret,note,answered right,answer ms,played,chord\r\n"
        "pass,2026-03-01T18:00:30.000Z,90.5,F#,Major,Ionian,CAGED 1,\"Drop D, low\",1,80,,,,,,,,,,,,scale,\r\n"
        "pass,2026-03-01T18:01:00.000Z,90.5,F#,Major,Ionian,CAGED 1,\"Drop D, low\",2,85,9,1,0,2,0,,,,,,,scale,\r\n"
        "run,2026-03-02T18:00:00.000Z,4,C,Blues,Ionian,\"Say \"\"hi\"\"\",,,,,,,,,,,,,,,arpeggio,ii7 Dm7\r\n"
        "quiz,2026-03-03T18:00:00.000Z,,,,,,,,,,,,,,find all,3,,C,yes,4200,,\r\n"
        "quiz,2026-03-03T18:00:05.000Z,,,,,,,,,,,,,,name note,1,3,G,no,800,,\r\n";
    EXPECT_EQ(csv.toStdString(), expected.toStdString());
    // Every line has the header's 23 fields (no field here holds a comma
    // outside its quotes).
    for (const QByteArray& line : csv.split('\n'))
        if (!line.isEmpty() && !line.contains('"'))
            EXPECT_EQ(line.count(','), 22) << line.toStdString();
}
