// Save As asks about the file it will write; a file named at start that
// cannot be opened ends the program.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/MainFrame.h"

namespace {
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST_F(App, SaveAsAsksBeforeReplacingTheFileItWillWrite)
{
    const QByteArray old = "old contents";
    struct Case {
        const char* typed;
        const char* existing;  // made before the save, with old contents
        const char* written;   // the file the save writes
        bool asks;
    };
    const Case cases[] = {
        {"lesson", "lesson.kvr", "lesson.kvr", true},
        {"lesson.kvr", "lesson.kvr", "lesson.kvr", true},
        {"fresh", nullptr, "fresh.kvr", false},
        {"notes.txt", "notes.txt", "notes.txt", true},
        {"other.dat", nullptr, "other.dat", false},
    };
    CKivra01App& app = Run();
    for (const Case& c : cases) {
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(c.typed) + (answer == MessageAnswer::Yes ? ", Yes" : ", No"));
            for (const char* name : {c.written, c.existing})
                if (name)
                    QFile::remove(Path(name));
            if (c.existing) {
                QFile f(Path(c.existing));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            app.GetDocument().SetModifiedFlag();
            // The dialog gives the typed name once; asked again, it is cancelled.
            int prompts = 0;
            app.Files().SetFileNamePrompt([&](bool bSave) {
                EXPECT_TRUE(bSave);
                return prompts++ == 0 ? Path(c.typed) : QString();
            });
            m_answer = answer;
            m_messages.clear();
            const bool saved = app.Files().OnFileSaveAs();
            const bool replaced = !c.asks || answer == MessageAnswer::Yes;
            if (c.asks)
                EXPECT_EQ(m_messages, QStringList{QString::fromLatin1(c.written) +
                                                  " already exists.\nDo you want to replace it?"});
            else
                EXPECT_TRUE(m_messages.isEmpty());
            EXPECT_EQ(saved, replaced);
            // No chooses again: the dialog comes back.
            EXPECT_EQ(prompts, replaced ? 1 : 2);
            EXPECT_EQ(Contents(Path(c.written)), replaced ? app.GetDocument().Serialize() : old);
            EXPECT_EQ(app.GetDocument().IsModified(), !replaced);
        }
    }
}

// A settings file asked for on the command line that cannot be opened: the
// message, then start-up fails. The default file of the first run is not
// such a file: its message leaves the program running (FirstRunWithout...).
TEST_F(App, ACommandLineFileThatCannotBeOpenedEndsTheProgram)
{
    QDir(m_dir.path()).mkdir("folder.kvr");
    QFile bad(Path("short.kvr"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(99, '\0'));
    bad.close();
    for (const char* name : {"missing.kvr", "folder.kvr", "short.kvr"}) {
        SCOPED_TRACE(name);
        m_messages.clear();
        CKivra01App& app = Run(Path(name), false, false);
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].startsWith(Path(name)) || m_messages[0].startsWith("Unexpected file format."))
            << m_messages[0].toStdString();
        EXPECT_FALSE(app.GetMainFrame()->isVisible());
    }
}
