// Nothing that can wait holds up the first paint: the form is painted after
// one first update, before the first recent file is read and before the
// profile is written; both follow right after it.
#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>

#include "app/AppFixture.h"
#include "app/Icons.h"

namespace {
// What had happened by the time the form was first painted.
class PaintProbe : public QObject {
public:
    PaintProbe(CKivra01App& app, QString profile) : m_app(app), m_profile(std::move(profile))
    {
        QObject::connect(app.GetView(), &CKivra01View::postOpenFirstRecentFile, this, [this] { ++m_nUpdates; });
    }
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && !m_bPainted) {
            m_bPainted = true;
            m_nUpdatesAtPaint = m_nUpdates;
            m_strDocumentAtPaint = m_app.GetDocument().GetPathName();
            m_bProfileAtPaint = QFile::exists(m_profile);
            m_bWindowIconAtPaint = !m_app.GetMainFrame()->windowIcon().isNull();
        }
        return QObject::eventFilter(pObj, pEvent);
    }

    CKivra01App& m_app;
    QString m_profile;
    int m_nUpdates = 1;  // the one InitInstance has run before the probe is set
    bool m_bPainted = false;
    int m_nUpdatesAtPaint = 0;
    QString m_strDocumentAtPaint;
    bool m_bProfileAtPaint = false;
    bool m_bWindowIconAtPaint = true;
};
}  // namespace

TEST_F(App, TheFormIsPaintedBeforeTheFirstRecentFileIsReadAndTheProfileWritten)
{
    CKivra01Doc stored;
    stored.m_nKey = 7;
    WriteSettings(Path("default.kvr"), stored);
    AppOptions options;
    options.settingsFile = m_dir.filePath("profile.ini");
    options.startDirectory = m_dir.path();
    options.listenForFiles = false;
    m_pApp = std::make_unique<CKivra01App>(options);
    QSignalSpy started(m_pApp.get(), &CKivra01App::startCompleted);
    ASSERT_TRUE(m_pApp->InitInstance());
    PaintProbe probe(*m_pApp, options.settingsFile);
    m_pApp->GetView()->installEventFilter(&probe);

    ASSERT_TRUE(started.wait(5000));
    ASSERT_TRUE(probe.m_bPainted);
    EXPECT_EQ(probe.m_nUpdatesAtPaint, 1);
    EXPECT_EQ(probe.m_strDocumentAtPaint.toStdString(), "");
    EXPECT_FALSE(probe.m_bProfileAtPaint);
    EXPECT_FALSE(probe.m_bWindowIconAtPaint);

    // Right after it, the start goes on as it always has.
    EXPECT_EQ(m_pApp->GetDocument().GetPathName().toStdString(), Path("default.kvr").toStdString());
    EXPECT_EQ(m_pApp->GetDocument().m_nKey, 7);
    EXPECT_EQ(probe.m_nUpdates, 2);
    EXPECT_EQ(m_pApp->Files().Recent()[0], Path("default.kvr"));
    EXPECT_TRUE(QFile::exists(options.settingsFile));
    EXPECT_FALSE(m_pApp->GetMainFrame()->windowIcon().isNull());
    EXPECT_TRUE(m_messages.isEmpty());
}

// The toolbar's first icons for Open, Save and Help are made without reading
// the desktop theme, and look as the style's own where the theme has none:
// read on the GUI thread, and taken from the images read on a thread of
// their own while the program starts.
TEST(ToolIcons, TheFirstIconsAreTheStylesOwnWithoutTheTheme)
{
    const std::pair<ToolIcon, QStyle::StandardPixmap> buttons[] = {{ToolIcon::Open, QStyle::SP_DialogOpenButton},
                                                                  {ToolIcon::Save, QStyle::SP_DialogSaveButton},
                                                                  {ToolIcon::Help, QStyle::SP_DialogHelpButton}};
    for (const bool bReadBeforehand : {false, true}) {
        std::optional<CToolIconsInBackground> prepared;
        if (bReadBeforehand)
            prepared.emplace();
        for (const auto& [which, sp] : buttons) {
            if (!ThemedToolIcon(which).isNull())
                GTEST_SKIP() << "the desktop theme here has its own icon for a toolbar button; the style gives that one";
            const QIcon first = MakeToolIcon(which, false);
            const QIcon style = QApplication::style()->standardIcon(sp);
            ASSERT_FALSE(first.isNull());
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                for (const int nSize : {16, 24, 32, 48})
                    EXPECT_EQ(first.pixmap(nSize, nSize, mode).toImage(), style.pixmap(nSize, nSize, mode).toImage())
                        << "icon " << static_cast<int>(which) << ", size " << nSize << ", mode " << mode
                        << (bReadBeforehand ? ", read beforehand" : ", read on the GUI thread");
        }
    }
}

// The images read beforehand are Qt's own, whole; a path that was not read
// gives none.
TEST(ToolIcons, TheImagesReadBeforehandAreThoseOfQtsResources)
{
    const CToolIconsInBackground prepared;
    for (const char* stem : {"open", "save", "help"})
        for (const int nSize : {16, 32, 128}) {
            const QString path =
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-%2.png").arg(stem).arg(nSize);
            if (!QFile::exists(path))
                GTEST_SKIP() << "this Qt's resources lack " << path.toStdString();
            const QImage read = prepared.Image(path);
            EXPECT_EQ(read.size(), QSize(nSize, nSize)) << path.toStdString();
            EXPECT_EQ(read, QImage(path)) << path.toStdString();
        }
    EXPECT_TRUE(prepared.Image(QStringLiteral(":/icons/modora.svg")).isNull());
}
