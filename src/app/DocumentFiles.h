#pragma once
// The one settings document's files: New, Open, Save, Save As, the save
// prompt, and the recent-file list with its menu and its place in the
// profile. The form shows each document opened; the window owns the prompts.
#include <QObject>
#include <QString>
#include <functional>

#include "app/RecentFiles.h"

class CKivra01Doc;
class CMainFrame;
class QSettings;

class CDocumentFiles : public QObject {
    Q_OBJECT
public:
    // frame: the main window once it exists (null before), which the prompts
    // belong to and whose form shows the document.
    CDocumentFiles(CKivra01Doc& doc, std::function<CMainFrame*()> frame, QObject* pParent);

    CRecentFileList& Recent() { return m_recent; }
    // The profile the recent list is read from now and stored in later.
    void ReadRecentList(QSettings& profile);
    // Chooses a file name for opening (bSave false) or saving; by default the
    // file dialogs.
    void SetFileNamePrompt(std::function<QString(bool bSave)> prompt);

    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnOpenRecentFile(int nIndex);
    // Opens a settings file after the save prompt; true if it is now the
    // document. A failure is reported in a message box.
    bool OpenDocumentFile(const QString& path);
    // As OpenDocumentFile, the reason of a failure in *pWhy instead of a
    // message (empty when the user cancelled the save prompt).
    bool TryOpenDocumentFile(const QString& path, QString* pWhy);
    // A handed-over file is read before the save prompt: one that cannot be
    // opened gives its reason without a question. False with *pWhy set.
    bool CanOpenHandedOver(const QString& path, QString* pWhy);
    // The save prompt; false when the user cancelled or the save failed.
    bool SaveModified();

    // The menu and the profile follow a change of the recent list. While
    // held (a round of hand-overs) a change only marks the list; releasing
    // shows and stores it once.
    void AfterRecentChange();
    void HoldRecentChanges(bool bHold);
    // Until the window has been painted the list is not stored, only marked;
    // from then on (StoreFromNowOn stores what waits) each change is stored.
    void StoreFromNowOn();
    // The list into the profile now if a change waits to be stored, or in
    // any case (StoreRecentList).
    void StoreIfUnsaved();
    void StoreRecentList();

private:
    // A file that is gone leaves the recent-file list.
    void ForgetIfGone(const QString& path);
    bool DoSave(const QString& path);
    void ShowDocument();

    CKivra01Doc& m_doc;
    std::function<CMainFrame*()> m_frame;
    std::function<QString(bool bSave)> m_promptFileName;
    CRecentFileList m_recent;
    QSettings* m_pProfile = nullptr;
    bool m_bHoldRecentChanges = false;
    bool m_bRecentChangeHeld = false;
    bool m_bStoring = false;
    bool m_bRecentListUnsaved = false;
};
