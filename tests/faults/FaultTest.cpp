// The faults a desktop program meets: full disks, odd files, a damaged
// profile, no synthesiser, and a very long session.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/RecentFiles.h"
#include "faults/DiskSupport.h"
#include "playback/FluidSynthOut.h"
#include "support/AsNobody.h"
#include "support/ViewFixture.h"

using disktest::FileSizeLimit;
using disktest::ReadAll;


TEST(Faults, AFailedSaveLeavesTheOldFileAndTheDocumentModified)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.kvr");
    CKivra01Doc original;
    QString why;
    ASSERT_TRUE(original.OnSaveDocument(path, &why));
    const QByteArray before = ReadAll(path);

    CKivra01Doc changed;
    ASSERT_TRUE(changed.OnOpenDocument(path, &why));
    changed.m_nKey = 7;
    changed.SetModifiedFlag();
    {
        FileSizeLimit disk(50);  // the disk fills after 50 bytes
        EXPECT_FALSE(changed.OnSaveDocument(path, &why));
    }
    // The system's reason, read before the half-written file was dropped.
    EXPECT_EQ(why, path + "\nCannot save this file: File too large");
    EXPECT_TRUE(changed.IsModified());
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lesson.kvr"});  // no leftovers

    EXPECT_FALSE(changed.OnSaveDocument(dir.path(), &why));  // a folder in the way
    // No write right in the folder: a user may look in but not write.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto look = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(dir.path(), all | look);
    EXPECT_TRUE(usertest::WithoutTheRight(
        [&] {
            QString reason;
            return !changed.OnSaveDocument(path, &reason) && reason.contains(QLatin1String("ermission"));
        },
        [&] { QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | look); },
        [&] { QFile::setPermissions(dir.path(), all | look); }));
    QFile::setPermissions(dir.path(), all);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(changed.IsModified());
}

TEST(Faults, OddFilesAreRefusedWithAMessageAndNeverBlock)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.kvr");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString locked = dir.filePath("locked.kvr");
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CKivra01Doc().Serialize());
    f.close();
    QFile::setPermissions(locked, QFile::WriteOwner);

    QStringList odd = {dir.path(), fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"),
                       QStringLiteral("/proc/self/stat")};
    // A file without read right, for a user who may look into its folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
    EXPECT_TRUE(usertest::WithoutTheRight(
        [&] {
            CKivra01Doc probe;
            QString reason;
            return !probe.OnOpenDocument(locked, &reason) && !reason.isEmpty() && probe.GetPathName().isEmpty();
        },
        [] {}, [] {}));
    CKivra01Doc doc;
    doc.m_nKey = 3;
    doc.SetModifiedFlag();
    for (const QString& path : odd) {
        QString why;
        EXPECT_FALSE(doc.OnOpenDocument(path, &why)) << path.toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(doc.m_nKey, 3);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.GetPathName().isEmpty());
    }
}

TEST(Faults, ADamagedRecentFileListIsTidiedOnReading)
{
    QTemporaryDir dir;
    QSettings profile(dir.filePath("profile.ini"), QSettings::IniFormat);
    profile.beginGroup("Recent File List");
    profile.setValue("File1", "/music/a.kvr");
    profile.setValue("File2", "");
    profile.setValue("File3", "/music/a.kvr");
    profile.setValue("File4", QString(100000, 'x'));
    profile.setValue("File7", "/music/ignored.kvr");
    profile.endGroup();
    CRecentFileList list;
    list.ReadList(profile);
    EXPECT_EQ(list.Paths(), QStringList{"/music/a.kvr"});
    list.Add("/music/b.kvr");
    list.WriteList(profile);
    CRecentFileList again;
    again.ReadList(profile);
    EXPECT_EQ(again.Paths(), (QStringList{"/music/b.kvr", "/music/a.kvr"}));

    QSettings missing(dir.filePath("none.ini"), QSettings::IniFormat);
    CRecentFileList empty;
    empty.ReadList(missing);
    EXPECT_TRUE(empty.IsEmpty());
}

class NoSynthesiser : public ViewFixture {};

TEST_F(NoSynthesiser, TheProgramPlaysSilentlyAtItsTempo)
{
    QTemporaryDir dir;
    const QString corrupt = dir.filePath("corrupt.sf2");
    QFile f(corrupt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    for (const QString& soundFont : {dir.filePath("missing.sf2"), corrupt}) {
        MidiOutOptions options;
        options.soundFont = soundFont;
        options.audioDriver = QStringLiteral("no-such-driver");
        SetMidiOutFactory([options, soundFont] {
            return std::make_unique<CFluidSynthOut>(options, QStringList{soundFont});
        });
        m_doc.m_nToNote = 2;
        CKivra01View& v = Start();
        v.OnPlay();
        // Play waits while the synthesiser still tries to load; once it has
        // failed, the steps go on silent from the first note. The waiting
        // is in real time, the steps on the test's clock.
        QElapsedTimer waited;
        waited.start();
        while (v.Play().Player().IsWaitingForOutput() && waited.elapsed() < 30000) {
            QThread::msleep(5);
            v.Play().Player().OnTimer();
        }
        ASSERT_FALSE(v.Play().Player().IsWaitingForOutput()) << "the output never said it had failed";
        // The highlight walks C, D, E on 6:8, 6:10, 5:7 at 833 ms a step.
        const std::pair<int, int> cells[] = {{5, 8}, {5, 10}, {4, 7}};
        for (const auto& [row, fret] : cells) {
            m_clock.Advance(833);
            v.Play().Player().OnTimer();
            EXPECT_EQ(v.NeckView().Neck().Cell(row, fret).m_crBack, m_doc.m_crHiliteBack);
        }
        v.OnStop();
    }
}

namespace {
long ResidentPages()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLong();
}
}  // namespace

class LongSession : public ViewFixture {};

TEST_F(LongSession, ADayAt600BpmNeitherGrowsNorDrifts)
{
    m_doc.m_nBPM = 600;
    SetMidiOutFactory({});  // no output: a recording one would grow by design
    CKivra01View& v = Start();
    v.OnPlay();
    const int stepsPerDay = 24 * 60 * 60 * 10;
    long startPages = 0;
    std::uint64_t lastStep = v.Play().Player().LastStepTime();
    int late = 0;
    for (int i = 0; i < stepsPerDay; ++i) {
        m_clock.Advance(100);
        v.Play().Player().OnTimer();
        if (v.Play().Player().LastStepTime() - lastStep != 100 * 10000)
            ++late;
        lastStep = v.Play().Player().LastStepTime();
        if (i == 1000)
            startPages = ResidentPages();
    }
    const long endPages = ResidentPages();
    EXPECT_EQ(late, 0);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back on purpose; only a plain build
    // shows what the program keeps.
    EXPECT_LE(endPages - startPages, 256) << startPages << " -> " << endPages;  // 1 MiB of slack
#endif
    RecordProperty("rss_kib_start", int(startPages * 4));
    RecordProperty("rss_kib_end", int(endPages * 4));
    std::printf("resident memory: %ld KiB after 1000 steps, %ld KiB after a day\n", startPages * 4, endPages * 4);
}
