// The user's data folder, where the desktop menu starts the program: made
// with a default settings file, which the first start then opens.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/DataFolder.h"

namespace {
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(DataFolder, IsMadeWithTheDefaultSettings)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("share/Modora");
    QString why;
    ASSERT_TRUE(PrepareDataFolder(folder, &why)) << why.toStdString();
    const QByteArray written = Contents(folder + "/default.kvr");
    EXPECT_EQ(written.size(), 100);
    EXPECT_EQ(written, CKivra01Doc().Serialize());
}

TEST(DataFolder, KeepsTheUsersDefaultFile)
{
    QTemporaryDir tmp;
    CKivra01Doc mine;
    mine.m_nKey = 4;
    mine.m_nBPM = 200;
    WriteSettings(tmp.filePath("default.kvr"), mine);
    QString why;
    EXPECT_TRUE(PrepareDataFolder(tmp.path(), &why));
    EXPECT_EQ(Contents(tmp.filePath("default.kvr")), mine.Serialize());
}

TEST(DataFolder, AFileInTheWayIsReported)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("Modora");
    QFile f(folder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a folder");
    f.close();
    QString why;
    EXPECT_FALSE(PrepareDataFolder(folder, &why));
    EXPECT_TRUE(why.contains(folder));
    EXPECT_EQ(Contents(folder), "not a folder");
}

// The first start in the prepared folder opens its defaults without a word.
TEST_F(App, FirstStartInTheDataFolderOpensItsDefaultFile)
{
    QString why;
    ASSERT_TRUE(PrepareDataFolder(m_dir.path(), &why));
    CKivra01App& app = Run();
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    EXPECT_EQ(app.GetDocument().GetTitle(), "default.kvr");
    EXPECT_EQ(app.Files().Recent()[0], Path("default.kvr"));
    EXPECT_EQ(app.GetDocument(), CKivra01Doc());
}
