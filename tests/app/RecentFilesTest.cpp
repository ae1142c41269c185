// The recent-file menu: texts shortened only where a folder ends, and a name
// with an ampersand shown as it is and opened when chosen.
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <string>

#include "app/AppFixture.h"
#include "app/RecentFiles.h"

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
    app.OpenDocumentFile(Path("other.kvr"));
    ASSERT_EQ(app.GetView()->State().nKey, 0);

    QAction* entry = nullptr;
    for (QAction* a : app.GetMainFrame()->m_pFileMenu->actions())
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
    EXPECT_EQ(app.GetRecentFiles()[0], Path("Tom & Jerry.kvr"));
}
