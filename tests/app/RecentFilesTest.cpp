// The recent-file menu: texts shortened only where a folder ends, and a name
// with an ampersand shown as it is and opened when chosen.
#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "app/AppFixture.h"
#include "app/RecentFiles.h"
#include "platform/SafeFile.h"

namespace {
// What a menu shows of an item's text, by the toolkit's rule: "&&" shows one
// "&"; any other "&" is not shown and makes the character after it the
// item's underlined shortcut.
struct ShownText {
    QString text;
    QString shortcuts;
};

ShownText Shown(const QString& itemText)
{
    ShownText shown;
    for (qsizetype i = 0; i < itemText.size(); ++i) {
        if (itemText[i] == QLatin1Char('&') && i + 1 < itemText.size()) {
            ++i;
            if (itemText[i] != QLatin1Char('&'))
                shown.shortcuts += itemText[i];
        }
        shown.text += itemText[i];
    }
    return shown;
}
// A copy of a file under a new name; its name.
QString Copied(const QString& from, const QString& to)
{
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

// The profile as the next start finds it: this process keeps the profile it
// wrote and reads the disk again only when the file looks changed.
bool ReadAfresh(const QString& profile)
{
    QFile f(profile);
    const QDateTime written = QFileInfo(profile).lastModified();
    return f.open(QIODevice::ReadWrite) && f.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime);
}
}  // namespace

TEST(RecentFileMenu, LongPathsAreShortenedWhereAFolderEnds)
{
    struct Case {
        const char* path;
        const char* shown;  // worked out by hand, at most 30 characters
    };
    const Case cases[] = {
        // Thirty characters or fewer: the whole path.
        {"/home/ann/a.kvr", "/home/ann/a.kvr"},
        {"/home/ann/lessons/scale-12.kvr", "/home/ann/lessons/scale-12.kvr"},
        // One over: the last folder gives way.
        {"/home/ann/lessons/scale-123.kvr", "/home/ann/.../scale-123.kvr"},
        // "/home/ann/.../lesson-number-5.kvr" would be 33.
        {"/home/ann/guitar/beginner-level/lesson-number-5.kvr", "/home/.../lesson-number-5.kvr"},
        {"/srv/ab/very-long-folder-name/x.kvr", "/srv/ab/.../x.kvr"},
        // No folder fits beside the name.
        {"/verylongfoldername/lesson-number-five.kvr", "/.../lesson-number-five.kvr"},
        // Not even "/.../" fits: the name alone.
        {"/home/ann/twenty-eight-characters1.kvr", "twenty-eight-characters1.kvr"},
        // A name of more than 30 characters is cut at its end.
        {"/home/ann/a-very-long-lesson-name-for-practice.kvr", "a-very-long-lesson-name-for-pr"},
        // The ampersand counts as one character: 29 with "...".
        {"/home/ann/music/Tom & Jerry.kvr", "/home/ann/.../Tom & Jerry.kvr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CRecentFileList list;
        list.Add(QString::fromUtf8(c.path));
        const ShownText shown = Shown(list.MenuText(0));
        EXPECT_EQ(shown.text.toStdString(), std::string("1 ") + c.shown);
        EXPECT_EQ(shown.shortcuts.toStdString(), "1");
        // Every folder shown is a whole folder of the path.
        const QStringList parts = QString::fromUtf8(c.path).split(QLatin1Char('/'));
        const QStringList shownParts = QString::fromUtf8(c.shown).split(QLatin1Char('/'));
        for (qsizetype i = 0; i + 1 < shownParts.size(); ++i)
            EXPECT_TRUE(shownParts[i] == QLatin1String("...") || parts.contains(shownParts[i])) << shownParts[i].toStdString();
        EXPECT_LE(shown.text.size(), 2 + CRecentFileList::kMenuTextLength);
    }
}

TEST(RecentFileMenu, EachEntryHasItsOwnNumberAsShortcut)
{
    CRecentFileList list;
    for (const char* path : {"/a/4.kvr", "/a/3.kvr", "/a/2.kvr", "/a/1.kvr"})
        list.Add(QString::fromUtf8(path));
    for (int n = 0; n < list.Size(); ++n) {
        const ShownText shown = Shown(list.MenuText(n));
        EXPECT_EQ(shown.text.toStdString(), QStringLiteral("%1 /a/%1.kvr").arg(n + 1).toStdString());
        EXPECT_EQ(shown.shortcuts.toStdString(), std::to_string(n + 1));
    }
}

TEST_F(App, ARecentFileWithAnAmpersandIsShownAsNamedAndOpensWhenChosen)
{
    CKivra01Doc tom;
    tom.m_nKey = 7;
    WriteSettings(Path("Tom & Jerry.kvr"), tom);
    WriteSettings(Path("other.kvr"), CKivra01Doc());
    CKivra01App& app = Run(Path("Tom & Jerry.kvr"));
    app.Files().OpenDocumentFile(Path("other.kvr"));
    ASSERT_EQ(app.GetView()->State().nKey, 0);

    QAction* entry = nullptr;
    for (QAction* a : app.GetMainFrame()->Menu("file")->actions())
        if (a->isVisible() && Shown(a->text()).text.startsWith(QLatin1String("2 ")))
            entry = a;
    ASSERT_NE(entry, nullptr);
    const ShownText shown = Shown(entry->text());
    EXPECT_TRUE(shown.text.endsWith(QLatin1String("/Tom & Jerry.kvr"))) << shown.text.toStdString();
    EXPECT_EQ(shown.shortcuts.toStdString(), "2");

    m_messages.clear();
    entry->trigger();
    Settle();
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(app.GetDocument().GetPathName(), Path("Tom & Jerry.kvr"));
    EXPECT_EQ(app.GetDocument().GetTitle(), "Tom & Jerry.kvr");
    EXPECT_EQ(app.GetView()->State().nKey, 7);
    EXPECT_EQ(app.Files().Recent()[0], Path("Tom & Jerry.kvr"));
}

// Names are bytes: one that is not UTF-8 comes back from the profile with
// every byte, and the profile's older entries, plain paths, read as before.
TEST(RecentFileProfile, NamesThatAreNotUtf8ComeBackByteForByte)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("profile.ini");
    const QList<QByteArray> names = {
        "/home/ann/lat\xe9.kvr",              // Latin-1
        "/home/ann/\xff\xfe/100%.kvr",        // no UTF-8 at all, and a percent sign
        "/home/ann/caf\xc3\xa9 \xe9t\xe9.kvr",  // UTF-8 and Latin-1 in one name
        "/home/ann/\xc3\xbc\xc3\xa9 100%.kvr",  // valid UTF-8 with a percent sign
    };
    {
        CRecentFileList list;
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            list.Add(LocalPathFromBytes(*it));
        QSettings settings(ini, QSettings::IniFormat);
        list.WriteList(settings);
    }
    // Read from the disk, as the next start reads it (this process keeps
    // what it wrote under the old name).
    QSettings settings(Copied(ini, dir.filePath("next.ini")), QSettings::IniFormat);
    CRecentFileList read;
    read.ReadList(settings);
    ASSERT_EQ(read.Size(), names.size());
    for (int i = 0; i < read.Size(); ++i)
        EXPECT_EQ(LocalPathBytes(read[i]), names[i]) << i;
    // A name that is text is stored as the text it is.
    EXPECT_EQ(settings.value("Recent File List/File4").toString(), QString::fromUtf8(names[3]));
}

TEST(RecentFileProfile, OlderEntriesReadAsThePathsTheyHold)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("profile.ini");
    const QStringList stored = {QString::fromUtf8("/home/ann/\xc3\xbc 100%25.kvr"), "/home/ann/Tom & Jerry.kvr",
                                QString::fromUtf8("/srv/\xe2\x99\xaa/a.kvr"), "/home/ann/%41.kvr"};
    {
        QSettings settings(ini, QSettings::IniFormat);
        for (int i = 0; i < stored.size(); ++i)
            settings.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1), stored[i]);
    }
    QSettings settings(ini, QSettings::IniFormat);
    CRecentFileList read;
    read.ReadList(settings);
    EXPECT_EQ(read.Paths(), stored);
}

TEST_F(App, AFileNamedInLatin1IsOfferedAndOpenedOnTheNextStart)
{
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/lat\xe9.kvr";
    CKivra01Doc stored;
    stored.m_nKey = 9;
    {
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray bytes = stored.Serialize();
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    CKivra01App& first = Run(LocalPathFromBytes(name));
    ASSERT_EQ(first.GetView()->State().nKey, 9);
    ASSERT_TRUE(Close());
    m_pApp.reset();
    ASSERT_TRUE(ReadAfresh(m_dir.filePath("profile.ini")));
    m_messages.clear();
    // The next start opens the file used last.
    CKivra01App& next = Run();
    Settle();
    QTest::qWait(50);
    Settle();
    EXPECT_EQ(m_messages, QStringList{});
    EXPECT_EQ(LocalPathBytes(next.GetDocument().GetPathName()), name);
    EXPECT_EQ(next.GetView()->State().nKey, 9);
    ASSERT_GE(next.Files().Recent().Size(), 1);
    EXPECT_EQ(LocalPathBytes(next.Files().Recent()[0]), name);
    ::unlink(name.constData());
}
