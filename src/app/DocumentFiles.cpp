/*
 * Runs the file commands of a single settings document. Opening from the dialog or the recent list
 * leads to TryOpenDocumentFile, and both save commands end in DoSave. Before the document is
 * replaced, SaveModified gives the user a chance to keep changes; after a load or save the
 * document's path goes into the recent list. AfterRecentChange passes list changes on to the menu
 * and the profile, and two pairs of flags can put that off. Nothing is stored until ReadRecentList
 * has supplied a profile.
 */
#include "app/DocumentFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>
#include <utility>

#include "app/MainFrame.h"
#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "ui/Kivra01View.h"

namespace {
const char* const kFileFilter = "Kivra Files (*.kvr);;All Files (*.*)";

// The texts keep the application's translation context.
QString SamePathKey(const QString& path)
{
    // Cleaning works on the text alone: from /home/u, "a/../x.kvr" and "./x.kvr" both give
    // /home/u/x.kvr, but a symbolic link and its target keep different keys.
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}  // namespace

CDocumentFiles::CDocumentFiles(CKivra01Doc& doc, std::function<CMainFrame*()> frame, QObject* pParent)
    : QObject(pParent), m_doc(doc), m_frame(std::move(frame))
{
    // The window is fetched at each prompt, not here, because it may not exist yet when this
    // object is constructed.
    m_promptFileName = [this](bool bSave) {
        QWidget* parent = m_frame();
        // Save As asks about replacing a file itself, once ".kvr" is added.
        return bSave ? QFileDialog::getSaveFileName(parent, QCoreApplication::translate("CKivra01App", "Save As"), m_doc.GetPathName(),
                                                    QString::fromLatin1(kFileFilter), nullptr,
                                                    QFileDialog::DontConfirmOverwrite)
                     : QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CKivra01App", "Open"), QString(),
                                                    QString::fromLatin1(kFileFilter));
    };
}

void CDocumentFiles::ReadRecentList(QSettings& profile)
{
    // Only the pointer is kept, so the profile must live as long as the list may still be stored.
    m_pProfile = &profile;
    m_recent.ReadList(profile);
}

void CDocumentFiles::SetFileNamePrompt(std::function<QString(bool bSave)> prompt)
{
    m_promptFileName = std::move(prompt);
}

void CDocumentFiles::AfterRecentChange()
{
    if (m_bHoldRecentChanges) {
        m_bRecentChangeHeld = true;
        return;
    }
    if (CMainFrame* frame = m_frame())
        frame->UpdateRecentFileMenu(m_recent);
    if (!m_pProfile)
        return;
    // Writing the profile waits until the window has been painted.
    if (m_bStoring)
        m_recent.WriteList(*m_pProfile);
    else
        m_bRecentListUnsaved = true;
}

void CDocumentFiles::HoldRecentChanges(bool bHold)
{
    m_bHoldRecentChanges = bHold;
    // The hold flag has to be cleared before this call; otherwise AfterRecentChange would only
    // mark the change as held again. However many changes were held, they lead to one update.
    if (!bHold && std::exchange(m_bRecentChangeHeld, false))
        AfterRecentChange();
}

void CDocumentFiles::StoreFromNowOn()
{
    m_bStoring = true;
    StoreIfUnsaved();
}

void CDocumentFiles::StoreIfUnsaved()
{
    if (m_bRecentListUnsaved && m_pProfile)
        m_recent.WriteList(*m_pProfile);
    m_bRecentListUnsaved = false;
}

void CDocumentFiles::StoreRecentList()
{
    if (m_pProfile)
        m_recent.WriteList(*m_pProfile);
}

bool CDocumentFiles::SaveModified()
{
    if (!m_doc.IsModified())
        return true;
    // Yes counts only if the save succeeds, so cancelling Save As also stops the caller from
    // replacing the document. An answer other than Yes or No is a cancel.
    switch (AskYesNoCancel(QCoreApplication::translate("CKivra01App", "Save changes to %1?").arg(m_doc.GetTitle()), m_frame())) {
    case MessageAnswer::Yes: return OnFileSave();
    case MessageAnswer::No: return true;
    default: return false;
    }
}

bool CDocumentFiles::OpenDocumentFile(const QString& path)
{
    QString why;
    if (TryOpenDocumentFile(path, &why))
        return true;
    if (!why.isEmpty())
        AfxMessageBox(why, m_frame());
    return false;
}

// Reopening the current file succeeds without a prompt and keeps unsaved edits. Otherwise the
// prompt must come before the load, which replaces the contents that would be saved.
bool CDocumentFiles::TryOpenDocumentFile(const QString& path, QString* pWhy)
{
    // The open document is not read again.
    if (!m_doc.GetPathName().isEmpty() && SamePathKey(path) == SamePathKey(m_doc.GetPathName()))
        return true;
    if (!SaveModified())
        return false;
    if (!m_doc.OnOpenDocument(path, pWhy)) {
        ForgetIfGone(path);
        return false;
    }
    m_recent.Add(m_doc.GetPathName());
    AfterRecentChange();
    ShowDocument();
    return true;
}

void CDocumentFiles::ForgetIfGone(const QString& path)
{
    // The name is looked up by its own bytes, which may not be UTF-8.
    struct stat st {};
    // A folder or a dangling link counts as gone too. A regular file that merely failed to load
    // stays in the list.
    const bool bGone = ::stat(LocalPathBytes(path).constData(), &st) != 0 || !S_ISREG(st.st_mode);
    if (bGone && m_recent.Remove(path))
        AfterRecentChange();
}

bool CDocumentFiles::CanOpenHandedOver(const QString& path, QString* pWhy)
{
    // Unsaved changes are asked about only for a file that will replace
    // them: it is read (found, a regular file, readable, a settings file)
    // into a document of its own first.
    if (!m_doc.IsModified() || SamePathKey(path) == SamePathKey(m_doc.GetPathName()))
        return true;
    // The probe is thrown away; a true result only means that the real open may go ahead. With no
    // unsaved changes nothing is read here, and the open itself reports a failure.
    CKivra01Doc probe;
    if (probe.OnOpenDocument(path, pWhy))
        return true;
    ForgetIfGone(path);
    return false;
}

void CDocumentFiles::OnOpenRecentFile(int nIndex)
{
    const QString path = m_recent[nIndex];
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CDocumentFiles::OnFileNew()
{
    if (!SaveModified())
        return;
    m_doc.OnNewDocument();
    ShowDocument();
}

void CDocumentFiles::OnFileOpen()
{
    const QString path = m_promptFileName(false);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CDocumentFiles::OnFileSave()
{
    if (m_doc.GetPathName().isEmpty())
        return OnFileSaveAs();
    return DoSave(m_doc.GetPathName());
}

bool CDocumentFiles::OnFileSaveAs()
{
    // Each refusal to replace a file asks for a name again; cancelling the dialog or trying the
    // save ends the loop. "song" becomes "song.kvr", but "take.2" stays as it is because "2"
    // counts as a suffix.
    for (;;) {
        QString path = m_promptFileName(true);
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".kvr");
        // The question is about the name that will be written; No chooses
        // again. A folder is not replaced but refused by the save.
        const QFileInfo target(path);
        if (target.exists() && !target.isDir() &&
            !AskYesNo(QCoreApplication::translate("CKivra01App", "%1 already exists.\nDo you want to replace it?").arg(target.fileName()), m_frame()))
            continue;
        return DoSave(path);
    }
}

bool CDocumentFiles::DoSave(const QString& path)
{
    QString why;
    // A failed save leaves the recent list alone and returns false, which also stops a New or Open
    // that was waiting on SaveModified.
    if (!m_doc.OnSaveDocument(path, &why)) {
        AfxMessageBox(why, m_frame());
        return false;
    }
    m_recent.Add(m_doc.GetPathName());
    AfterRecentChange();
    return true;
}

void CDocumentFiles::ShowDocument()
{
    if (CMainFrame* frame = m_frame())
        frame->GetActiveView()->OnInitialUpdate();
}
