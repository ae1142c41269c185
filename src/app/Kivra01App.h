#pragma once
// The application: start-up, the one settings document (its files and the
// recent-file list are CDocumentFiles'), the About box and help, and the
// hand-over of files from a second start.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/HandOver.h"
#include "document/Preferences.h"
#include "app/DocumentFiles.h"
#include "document/Kivra01Doc.h"

class CMainFrame;
class CPracticeRecorder;
class CProgressWindow;
class CQuizDialog;
class CTunerDialog;
class CChordCheckDialog;
class CKivra01View;
class QSettings;
class QTimer;

struct AppOptions {
    QString settingsFile;    // empty: the user's profile ("Quellmark", "Modora 1")
    QString startDirectory;  // empty: the current directory
    QString fileToOpen;      // a settings file named on the command line
    QString socketPath;      // empty: the socket in this user's private folder
    bool listenForFiles = true;
    HandOverLimits handOverLimits;
    // How often hand-overs waiting for a modal window look whether it closed.
    int handOverRetryMs = 100;
    // The preferences given on the command line, over the stored ones.
    std::function<void(Preferences&)> adjustPreferences;
    // The practice log; empty: practice.sqlite in the user's data folder.
    QString practiceLogPath;
    // Told the preferences once they are read, before any sound is opened:
    // the sound's choices reach the synthesiser from here.
    std::function<void(const Preferences&)> soundPreferences;
};

class CDlgPreferences;

class CKivra01App : public QObject {
    Q_OBJECT
public:
    explicit CKivra01App(AppOptions options);
    ~CKivra01App() override;

    // The application's names as the desktop sees them. No display name:
    // the platform would append it to every window title.
    static void SetApplicationIdentity();

    // Start-up. False ends the program: a settings file named on the command
    // line that cannot be opened ends it after the message.
    bool InitInstance();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CKivra01View* GetView() const;
    // The chord whose tones the pattern marks, and Arpeggio Only, as the
    // menu would set them (the command line's --chord and --arpeggio).
    void ShowChord(int nDegree, bool bSeventh, bool bArpeggioOnly);
    CKivra01Doc& GetDocument() { return m_doc; }
    // The document's files: New, Open, Save, Save As, the save prompt and
    // the recent-file list.
    CDocumentFiles& Files() { return m_files; }
    const Preferences& GetPreferences() const { return m_prefs; }

    void OnFileExport();
    // A file handed over by a second start. It waits while a message box or
    // any modal dialog is open; then the waiting files open one at a time,
    // those that cannot be opened reported together in one message.
    void HandOver(const QString& path);
    int WaitingHandOvers() const { return int(m_handOvers.size()); }
    CHandOverServer* GetHandOverServer() const { return m_pServer; }
    void OnAppAbout();
    void OnHelpTopics();
    void OnContextHelp();

    // Chooses the CSV file the practice log is written to; by default the
    // file dialog.
    void SetCsvNamePrompt(std::function<QString()> prompt) { m_promptCsvName = std::move(prompt); }

    // The practice log, opened at its first use (the first Play, the
    // Progress window, the quiz), never at start-up. A damaged file is set
    // aside with a message; null when no log can be kept.
    CPracticeRecorder* PracticeLog();
    // View > Progress..., Play > Quiz..., and the Progress window's export.
    void OnProgress();
    void OnQuiz();
    // Play > Tuner... and Play > Check My Chord.
    void OnTuner();
    void OnCheckChord();
    void OnExportLogCsv();
    CProgressWindow* ProgressWindow() const;
    CQuizDialog* QuizDialog() const;

signals:
    // The form is about to be painted for the first time. What start-up
    // leaves until then (opening the first recent file, storing the recent
    // list) is already queued to follow.
    void firstPainted();
    // Start-up is over: the window has been painted and the files asked
    // for at start are open.
    void startCompleted();

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

private:
    void AfterFirstPaint();
    void StartServer();
    void StartPreferences();
    // View > Tuning and View > Capo.
    void OnTuning();
    void OnCapo();
    void StartPlayPractice();
    void StartHarmony();
    void OnSpeedTrainer();
    // Configure > Preferences: the pages of the preferences that need more
    // than a check mark; OK stores them and applies what changed.
    void OnPreferences();
    // The Sound page of the dialog open now, and whether it is to be shown first.
    class CSoundPage* m_pSoundPage = nullptr;
    bool m_bOpenSoundPage = false;
    void AddPreferencesPages(CDlgPreferences& dlg);
    void ApplyPreferences(const Preferences& before);
    void ProcessHandOvers();

    AppOptions m_options;
    std::unique_ptr<QSettings> m_pSettings;
    CKivra01Doc m_doc;
    Preferences m_prefs;
    CDocumentFiles m_files;
    std::function<QString()> m_promptCsvName;
    std::unique_ptr<CMainFrame> m_pFrame;
    CHandOverServer* m_pServer = nullptr;
    QStringList m_handOvers;
    QTimer* m_pHandOverTimer;
    bool m_bHandlingHandOvers = false;
    bool m_bRunning = false;
    // Until the first paint the recent list is not stored and the first
    // recent file not opened; both are done right after it.
    bool m_bPastFirstPaint = false;
    bool m_bOpenRecentWaiting = false;
    int m_nPreviewPages = 0;
    std::unique_ptr<CPracticeRecorder> m_pLog;
    // The menu's check marks of the preferences.
    class CPreferenceSwitches* m_pSwitches = nullptr;
    QPointer<CProgressWindow> m_pProgress;
    QPointer<CQuizDialog> m_pQuiz;
    QPointer<CTunerDialog> m_pTuner;
    QPointer<CChordCheckDialog> m_pChordCheck;
};
