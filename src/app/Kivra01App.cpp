#include "app/Kivra01App.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <QTimer>
#include <QWhatsThis>

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

namespace {
const char* const kFileFilter = "Kivra Files (*.kvr);;All Files (*.*)";
// A path handed over by a second start is one line; anything longer is not
// one of ours.
constexpr qint64 kMaxHandOver = 8192;

QString SamePathKey(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}  // namespace

CKivra01App::CKivra01App(AppOptions options) : m_options(std::move(options))
{
    m_promptFileName = [this](bool bSave) {
        QWidget* parent = m_pFrame.get();
        return bSave ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), m_doc.GetPathName(),
                                                    QString::fromLatin1(kFileFilter))
                     : QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(),
                                                    QString::fromLatin1(kFileFilter));
    };
}

CKivra01App::~CKivra01App()
{
    if (m_pServer)
        m_pServer->close();
}

CKivra01View* CKivra01App::GetView() const
{
    return m_pFrame ? m_pFrame->GetActiveView() : nullptr;
}

bool CKivra01App::InitInstance()
{
    m_pSettings = m_options.settingsFile.isEmpty()
                      ? std::make_unique<QSettings>(QStringLiteral("Quellmark"), QStringLiteral("Modora 1"))
                      : std::make_unique<QSettings>(m_options.settingsFile, QSettings::IniFormat);
    m_recent.ReadList(*m_pSettings);
    m_nPreviewPages = m_pSettings->value(QStringLiteral("Settings/PreviewPages"), 0).toInt();

    // On the first run the settings used last are those of default.kvr in
    // the starting folder: named here, opened by the form's first update.
    if (m_recent.IsEmpty()) {
        const QString dir = m_options.startDirectory.isEmpty() ? QDir::currentPath() : m_options.startDirectory;
        m_recent.Add(QDir(dir).absoluteFilePath(QStringLiteral("default.kvr")));
    }

    m_pFrame = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_pFrame.get();
    CKivra01View* view = frame->GetActiveView();
    view->SetDocument(&m_doc);
    connect(frame->m_actNew, &QAction::triggered, this, &CKivra01App::OnFileNew);
    connect(frame->m_actOpen, &QAction::triggered, this, &CKivra01App::OnFileOpen);
    connect(frame->m_actSave, &QAction::triggered, this, &CKivra01App::OnFileSave);
    connect(frame->m_actSaveAs, &QAction::triggered, this, &CKivra01App::OnFileSaveAs);
    connect(frame->m_actExport, &QAction::triggered, this, &CKivra01App::OnFileExport);
    connect(frame->m_actAbout, &QAction::triggered, this, &CKivra01App::OnAppAbout);
    connect(frame->m_actHelpTopics, &QAction::triggered, this, &CKivra01App::OnHelpTopics);
    connect(frame->m_actContextHelp, &QAction::triggered, this, &CKivra01App::OnContextHelp);
    connect(frame->m_actHelpMode, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(frame, &CMainFrame::recentFileChosen, this, &CKivra01App::OnOpenRecentFile);
    // The first update's request runs once the update is over.
    connect(view, &CKivra01View::postOpenFirstRecentFile, this, [this] { OnOpenRecentFile(0); },
            Qt::QueuedConnection);
    frame->m_canClose = [this] {
        if (!SaveModified())
            return false;
        m_recent.WriteList(*m_pSettings);
        if (m_nPreviewPages != 0)
            m_pSettings->setValue(QStringLiteral("Settings/PreviewPages"), m_nPreviewPages);
        return true;
    };
    AfterRecentChange();

    if (m_options.listenForFiles)
        StartServer();

    m_doc.OnNewDocument();
    view->OnInitialUpdate();
    if (!m_options.fileToOpen.isEmpty())
        OpenDocumentFile(m_options.fileToOpen);

    frame->showMaximized();
    return true;
}

void CKivra01App::AfterRecentChange()
{
    if (m_pFrame)
        m_pFrame->UpdateRecentFileMenu(m_recent);
    if (m_pSettings)
        m_recent.WriteList(*m_pSettings);
}

bool CKivra01App::SaveModified()
{
    if (!m_doc.IsModified())
        return true;
    switch (AskYesNoCancel(QStringLiteral("Save changes to %1?").arg(m_doc.GetTitle()), m_pFrame.get())) {
    case MessageAnswer::Yes: return OnFileSave();
    case MessageAnswer::No: return true;
    default: return false;
    }
}

bool CKivra01App::OpenDocumentFile(const QString& path)
{
    // The open document is not read again.
    if (!m_doc.GetPathName().isEmpty() && SamePathKey(path) == SamePathKey(m_doc.GetPathName()))
        return true;
    if (!SaveModified())
        return false;
    QString why;
    if (!m_doc.OnOpenDocument(path, &why)) {
        AfxMessageBox(why, m_pFrame.get());
        if (!QFileInfo(path).isFile()) {
            m_recent.Remove(path);
            AfterRecentChange();
        }
        return false;
    }
    m_recent.Add(m_doc.GetPathName());
    AfterRecentChange();
    GetView()->OnInitialUpdate();
    return true;
}

void CKivra01App::OnOpenRecentFile(int nIndex)
{
    const QString path = m_recent[nIndex];
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CKivra01App::OnFileNew()
{
    if (!SaveModified())
        return;
    m_doc.OnNewDocument();
    GetView()->OnInitialUpdate();
}

void CKivra01App::OnFileOpen()
{
    const QString path = m_promptFileName(false);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CKivra01App::OnFileSave()
{
    if (m_doc.GetPathName().isEmpty())
        return OnFileSaveAs();
    return DoSave(m_doc.GetPathName());
}

bool CKivra01App::OnFileSaveAs()
{
    QString path = m_promptFileName(true);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".kvr");
    return DoSave(path);
}

bool CKivra01App::DoSave(const QString& path)
{
    QString why;
    if (!m_doc.OnSaveDocument(path, &why)) {
        AfxMessageBox(why, m_pFrame.get());
        return false;
    }
    m_recent.Add(m_doc.GetPathName());
    AfterRecentChange();
    return true;
}

void CKivra01App::OnAppAbout()
{
    CAboutDlg dlg(m_pFrame.get());
    dlg.exec();
}

void CKivra01App::OnHelpTopics()
{
    ShowHelpWindow(m_pFrame.get());
}

void CKivra01App::OnContextHelp()
{
    ShowHelpWindow(m_pFrame.get());
}

QString CKivra01App::DefaultServerName()
{
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", QStringLiteral("user")));
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("modora-%1").arg(user);
}

bool CKivra01App::SendToRunningInstance(const QString& serverName, const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(QFileInfo(path).absoluteFilePath().toUtf8() + '\n');
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

void CKivra01App::StartServer()
{
    const QString name = m_options.serverName.isEmpty() ? DefaultServerName() : m_options.serverName;
    m_pServer = new QLocalServer(this);
    // Only this user may hand us files.
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(name)) {
        // A socket left by a crash answers no one: clear it and listen again.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (!probe.waitForConnected(200)) {
            QLocalServer::removeServer(name);
            m_pServer->listen(name);
        }
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CKivra01App::OnServerConnection);
}

void CKivra01App::OnServerConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxHandOver || !socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxHandOver)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaxHandOver).trimmed();
            socket->disconnectFromServer();
            QStringDecoder decode(QStringDecoder::Utf8);
            const QString path = decode(line);
            if (decode.hasError() || !QFileInfo(path).isAbsolute() || !QFileInfo(path).isFile())
                return;
            QTimer::singleShot(0, this, [this, path] {
                if (CMainFrame* frame = m_pFrame.get()) {
                    frame->raise();
                    frame->activateWindow();
                }
                OpenDocumentFile(path);
            });
        });
    }
}
