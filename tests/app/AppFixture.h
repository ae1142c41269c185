#pragma once
// The whole program over a temporary folder: its profile, its starting
// folder and its socket there, its messages answered by the test.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "platform/MessageBox.h"
#include "playback/MidiOut.h"
#include "ui/Kivra01View.h"

inline void WriteSettings(const QString& path, const CKivra01Doc& doc)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(doc.Serialize());
}

inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class App : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetMidiOutFactory([] { return std::make_unique<CRecordingMidiOut>(std::make_shared<std::vector<std::uint32_t>>()); });
        SetMessageHandler([this](const QString& text, bool question) {
            m_messages << text;
            return question ? m_answer : MessageAnswer::Ok;
        });
    }
    void TearDown() override
    {
        m_pApp.reset();
        SetMessageHandler({});
        SetMidiOutFactory({});
    }

    // Starts the program; bStarted is what start-up is expected to return.
    CKivra01App& Run(const QString& fileToOpen = {}, bool listen = false, bool bStarted = true)
    {
        m_pApp.reset();
        AppOptions options;
        options.settingsFile = m_dir.filePath("profile.ini");
        options.startDirectory = m_dir.path();
        options.fileToOpen = fileToOpen;
        options.listenForFiles = listen;
        options.socketPath = m_socketPath;
        options.handOverLimits = m_limits;
        options.handOverRetryMs = 5;
        options.practiceLogPath = m_dir.filePath("practice.sqlite");
        m_pApp = std::make_unique<CKivra01App>(options);
        EXPECT_EQ(m_pApp->InitInstance(), bStarted);
        Settle();
        return *m_pApp;
    }
    // Closes the window as the close box does; true if it closed.
    bool Close()
    {
        return m_pApp->GetMainFrame()->close();
    }
    QString Path(const char* name) const { return QDir(m_dir.path()).absoluteFilePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<CKivra01App> m_pApp;
    QStringList m_messages;
    MessageAnswer m_answer = MessageAnswer::No;
    // The temporary folder is private (mode 0700), as the socket's folder must be.
    QString m_socketPath = m_dir.filePath("modora.socket");
    HandOverLimits m_limits;
};

