#pragma once
// The application: start-up, the one settings document and its files (New,
// Open, Save, Save As, the save prompt), the recent-file list in the profile,
// the About box and help, and the hand-over of files from a second start.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "app/RecentFiles.h"
#include "document/Kivra01Doc.h"

class CMainFrame;
class CKivra01View;
class QLocalServer;
class QSettings;

struct AppOptions {
    QString settingsFile;    // empty: the user's profile ("Quellmark", "Modora 1")
    QString startDirectory;  // empty: the current directory
    QString fileToOpen;      // a settings file named on the command line
    QString serverName;      // empty: the per-user name of the running program
    bool listenForFiles = true;
};

class CKivra01App : public QObject {
    Q_OBJECT
public:
    explicit CKivra01App(AppOptions options);
    ~CKivra01App() override;

    // Start-up. False ends the program.
    bool InitInstance();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CKivra01View* GetView() const;
    CKivra01Doc& GetDocument() { return m_doc; }
    CRecentFileList& GetRecentFiles() { return m_recent; }

    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnFileExport();
    // Opens a settings file after the save prompt; true if it is now the
    // document.
    bool OpenDocumentFile(const QString& path);
    void OnOpenRecentFile(int nIndex);
    // The save prompt; false when the user cancelled or the save failed.
    bool SaveModified();
    void OnAppAbout();
    void OnHelpTopics();
    void OnContextHelp();

    // Chooses a file name for opening (bSave false) or saving; tests answer.
    std::function<QString(bool bSave)> m_promptFileName;

    // The local socket of the running program for this user.
    static QString DefaultServerName();
    // Hands a file to a running program; true if one took it.
    static bool SendToRunningInstance(const QString& serverName, const QString& path);

private:
    bool DoSave(const QString& path);
    void AfterRecentChange();
    void StartServer();
    void OnServerConnection();

    AppOptions m_options;
    std::unique_ptr<QSettings> m_pSettings;
    CKivra01Doc m_doc;
    CRecentFileList m_recent;
    std::unique_ptr<CMainFrame> m_pFrame;
    QLocalServer* m_pServer = nullptr;
    int m_nPreviewPages = 0;
};
