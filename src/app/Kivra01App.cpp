#include "app/Kivra01App.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QInputDialog>
#include <QWhatsThis>
#include <sys/stat.h>
#include <utility>

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/PreferenceSwitches.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "ui/DlgPreferences.h"
#include "practice/PracticeRecorder.h"
#include "ui/SoundPage.h"
#include "ui/PageInput.h"
#include "ui/Kivra01View.h"
#include <QStatusBar>
#include "ui/DlgSpeedTrainer.h"
#include "ui/DlgTuning.h"
#include "ui/Kivra01View.h"

namespace {
// How long start-up waits for the first paint before it goes on without it.
constexpr int kFirstPaintWaitMs = 1000;
// The names a report of many refused hand-overs lists; the rest are counted.
constexpr int kNamesListed = 5;
}  // namespace

CKivra01App::CKivra01App(AppOptions options)
    : m_options(std::move(options)),
      m_files(m_doc, [this] { return m_pFrame.get(); }, this),
      m_pHandOverTimer(new QTimer(this))
{
    m_pHandOverTimer->setSingleShot(true);
    connect(m_pHandOverTimer, &QTimer::timeout, this, &CKivra01App::ProcessHandOvers);
}

CKivra01App::~CKivra01App()
{
    // Closing while playing ends the run at this moment; the log then
    // writes what it still owes before the program ends.
    if (m_pLog && m_pLog->InRun())
        m_pLog->EndRun(QDateTime::currentDateTimeUtc());
    m_pLog.reset();
}

void CKivra01App::SetApplicationIdentity()
{
    QApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QApplication::setApplicationName(QStringLiteral("Modora 1"));
    QApplication::setApplicationVersion(QStringLiteral(MODORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("modora"));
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
    m_files.ReadRecentList(*m_pSettings);
    m_nPreviewPages = m_pSettings->value(QStringLiteral("Settings/PreviewPages"), 0).toInt();

    // On the first run the settings used last are those of default.kvr in
    // the starting folder: named here, opened by the form's first update.
    if (m_files.Recent().IsEmpty()) {
        const QString dir = m_options.startDirectory.isEmpty() ? QDir::currentPath() : m_options.startDirectory;
        m_files.Recent().Add(QDir(dir).absoluteFilePath(QStringLiteral("default.kvr")));
    }

    m_pFrame = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_pFrame.get();
    CKivra01View* view = frame->GetActiveView();
    view->SetDocument(&m_doc);
    connect(frame->Action("new"), &QAction::triggered, &m_files, &CDocumentFiles::OnFileNew);
    connect(frame->Action("open"), &QAction::triggered, &m_files, &CDocumentFiles::OnFileOpen);
    connect(frame->Action("save"), &QAction::triggered, &m_files, &CDocumentFiles::OnFileSave);
    connect(frame->Action("saveAs"), &QAction::triggered, &m_files, &CDocumentFiles::OnFileSaveAs);
    connect(frame->Action("export"), &QAction::triggered, this, &CKivra01App::OnFileExport);
    connect(frame->Action("about"), &QAction::triggered, this, &CKivra01App::OnAppAbout);
    connect(frame->Action("helpTopics"), &QAction::triggered, this, &CKivra01App::OnHelpTopics);
    connect(frame->Action("contextHelp"), &QAction::triggered, this, &CKivra01App::OnContextHelp);
    connect(frame->Action("helpMode"), &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(frame, &CMainFrame::recentFileChosen, &m_files, &CDocumentFiles::OnOpenRecentFile);
    StartPreferences();
    // The first update's request runs once the update is over, and at start
    // once the window has been painted.
    connect(
        view, &CKivra01View::postOpenFirstRecentFile, this,
        [this] {
            if (!m_bRunning)
                return;
            if (m_bPastFirstPaint)
                m_files.OnOpenRecentFile(0);
            else
                m_bOpenRecentWaiting = true;
        },
        Qt::QueuedConnection);
    frame->SetCanClose([this] {
        if (!m_files.SaveModified())
            return false;
        m_files.StoreRecentList();
        if (m_nPreviewPages != 0)
            m_pSettings->setValue(QStringLiteral("Settings/PreviewPages"), m_nPreviewPages);
        return true;
    });
    m_files.AfterRecentChange();

    m_doc.OnNewDocument();
    view->OnInitialUpdate();
    // A file that was asked for and cannot be had ends the program, after
    // the message.
    if (!m_options.fileToOpen.isEmpty() && !m_files.OpenDocumentFile(m_options.fileToOpen)) {
        m_files.StoreIfUnsaved();
        return false;
    }

    if (m_options.listenForFiles)
        StartServer();
    // Nothing that can wait holds up the first paint; a window that is
    // never painted (never shown on any screen) starts all the same.
    view->installEventFilter(this);
    QTimer::singleShot(kFirstPaintWaitMs, this, &CKivra01App::AfterFirstPaint);
    frame->showMaximized();
    m_bRunning = true;
    return true;
}

bool CKivra01App::eventFilter(QObject* pObj, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Paint && pObj == GetView()) {
        pObj->removeEventFilter(this);
        QTimer::singleShot(0, this, &CKivra01App::AfterFirstPaint);
        emit firstPainted();
    }
    return QObject::eventFilter(pObj, pEvent);
}

void CKivra01App::AfterFirstPaint()
{
    if (m_bPastFirstPaint)
        return;
    m_bPastFirstPaint = true;
    if (CKivra01View* view = GetView())
        view->removeEventFilter(this);
    if (m_pFrame)
        m_pFrame->SetIconsAfterFirstPaint();
    m_files.StoreFromNowOn();
    if (m_bOpenRecentWaiting)
        m_files.OnOpenRecentFile(0);
    m_bOpenRecentWaiting = false;
    emit startCompleted();
}

// Read once here; afterwards only the menu items change them, each change
// stored at once. Preferences given on the command line are stored too.
void CKivra01App::StartPreferences()
{
    m_prefs.Read(*m_pSettings);
    if (m_options.adjustPreferences) {
        const Preferences stored = m_prefs;
        m_options.adjustPreferences(m_prefs);
        if (!(m_prefs == stored))
            m_prefs.Write(*m_pSettings);
    }
    if (m_options.soundPreferences)
        m_options.soundPreferences(m_prefs);
    CMainFrame* frame = m_pFrame.get();
    CKivra01View* view = frame->GetActiveView();
    view->SetPreferences(&m_prefs);
    connect(view, &CKivra01View::soundStatus, frame, &CMainFrame::ShowSoundStatus);
    connect(frame->Action("testSound"), &QAction::triggered, &view->Play(), &CPlayController::OnTestSound);
    connect(frame, &CMainFrame::soundPageRequested, this, [this] { m_bOpenSoundPage = true; OnPreferences(); });
    view->SetPracticeAids(m_prefs.bLeftHanded, m_prefs.bIntervalLabels);
    m_pSwitches = new CPreferenceSwitches(m_prefs, *m_pSettings, [this] { return m_pLog != nullptr; }, this);
    m_pSwitches->BindViewSwitches(*frame);
    connect(frame->Action("tuning"), &QAction::triggered, this, &CKivra01App::OnTuning);
    connect(frame->Action("capo"), &QAction::triggered, this, &CKivra01App::OnCapo);
    StartPlayPractice();
}

// The Play menu's commands and aids.
void CKivra01App::StartPlayPractice()
{
    CMainFrame* frame = m_pFrame.get();
    m_pSwitches->BindPlaySwitches(*frame);
    connect(frame->Action("speedTrainer"), &QAction::triggered, this, &CKivra01App::OnSpeedTrainer);
    CKivra01View* view = frame->GetActiveView();
    connect(frame->Action("checkMyPlaying"), &QAction::triggered, view, &CKivra01View::OnCheckMyPlaying);
    connect(view, &CKivra01View::statusLine, frame, [frame](const QString& text) { frame->statusBar()->showMessage(text); });
    connect(frame->Action("preferences"), &QAction::triggered, this, &CKivra01App::OnPreferences);
    connect(frame->Action("progress"), &QAction::triggered, this, &CKivra01App::OnProgress);
    connect(frame->Action("quiz"), &QAction::triggered, this, &CKivra01App::OnQuiz);
    GetView()->Practice().SetLog([this] { return m_prefs.bKeepPracticeLog ? PracticeLog() : nullptr; });
    StartHarmony();
}

// The chords of the key: the chord and Arpeggio Only belong to the session;
// the drone is kept in the preferences.
void CKivra01App::StartHarmony()
{
    CMainFrame* frame = m_pFrame.get();
    connect(frame->Action("chords"), &QAction::triggered, this, [this] { GetView()->Dialogs().OnViewChords(); });
    connect(frame->Action("arpeggioOnly"), &QAction::toggled, this, [this](bool bOn) { GetView()->Dialogs().SetArpeggioOnly(bOn); });
    connect(frame->Action("playChord"), &QAction::triggered, this, [this] { GetView()->Play().PlayChord(); });
    // With no chord chosen there is nothing to strum.
    frame->Action("playChord")->setEnabled(HasChord(GetView()->State()));
    connect(GetView(), &CKivra01View::chordChosen, frame->Action("playChord"), &QAction::setEnabled);
    // Nor to listen for.
    frame->Action("checkChord")->setEnabled(HasChord(GetView()->State()));
    connect(GetView(), &CKivra01View::chordChosen, frame->Action("checkChord"), &QAction::setEnabled);
    connect(frame->Action("tuner"), &QAction::triggered, this, &CKivra01App::OnTuner);
    connect(frame->Action("checkChord"), &QAction::triggered, this, &CKivra01App::OnCheckChord);
    m_pSwitches->BindDrone(*frame);
}

void CKivra01App::ShowChord(int nDegree, bool bSeventh, bool bArpeggioOnly)
{
    GetView()->Dialogs().ChooseChord(nDegree, bSeventh);
    m_pFrame->Action("arpeggioOnly")->setChecked(bArpeggioOnly);
}

void CKivra01App::OnTuning()
{
    CDlgTuning dlg(m_prefs.tuning, m_pFrame.get(), m_prefs.nCapo);
    dlg.setWhatsThis(m_pFrame->Action("tuning")->whatsThis());
    if (dlg.exec() != QDialog::Accepted || dlg.Result() == m_prefs.tuning)
        return;
    m_prefs.tuning = dlg.Result();
    m_prefs.Write(*m_pSettings);
    GetView()->SetGuitar(m_prefs.tuning, m_prefs.nCapo);
}

void CKivra01App::OnCapo()
{
    QInputDialog dlg(m_pFrame.get());
    dlg.setWindowTitle(tr("Capo"));
    dlg.setLabelText(tr("Capo on fret (0 for none):"));
    dlg.setInputMode(QInputDialog::IntInput);
    dlg.setIntRange(kMinCapo, kMaxCapo);
    dlg.setIntValue(m_prefs.nCapo);
    dlg.setWhatsThis(m_pFrame->Action("capo")->whatsThis());
    if (dlg.exec() != QDialog::Accepted || dlg.intValue() == m_prefs.nCapo)
        return;
    m_prefs.nCapo = dlg.intValue();
    m_prefs.Write(*m_pSettings);
    GetView()->SetGuitar(m_prefs.tuning, m_prefs.nCapo);
}

void CKivra01App::OnSpeedTrainer()
{
    CDlgSpeedTrainer dlg(m_prefs.practice.trainer, m_pFrame.get());
    if (dlg.exec() != QDialog::Accepted || dlg.Trainer() == m_prefs.practice.trainer)
        return;
    m_prefs.practice.trainer = dlg.Trainer();
    m_prefs.Write(*m_pSettings);
}

void CKivra01App::OnPreferences()
{
    CDlgPreferences dlg(m_prefs, m_pFrame.get());
    dlg.setWhatsThis(m_pFrame->Action("preferences")->whatsThis());
    AddPreferencesPages(dlg);
    if (m_bOpenSoundPage && m_pSoundPage)
        dlg.ShowPage(m_pSoundPage);
    m_bOpenSoundPage = false;
    if (dlg.exec() != QDialog::Accepted || dlg.Result() == m_prefs)
        return;
    const Preferences before = m_prefs;
    m_prefs = dlg.Result();
    m_prefs.Write(*m_pSettings);
    ApplyPreferences(before);
}

// Each page of Configure > Preferences, in the order of its tabs.
void CKivra01App::AddPreferencesPages(CDlgPreferences& dlg)
{
    static const QStringList kDrivers = {QStringLiteral("pulseaudio"), QStringLiteral("pipewire"),
                                         QStringLiteral("alsa"), QStringLiteral("jack")};
    m_pSoundPage = new CSoundPage(kDrivers, CSoundPage::InstalledSoundFonts());
    dlg.AddPage(tr("&Sound"), m_pSoundPage);
    dlg.AddPage(tr("&Input"), new CInputPage);
}

// What a change in Configure > Preferences sets going; m_prefs holds the new
// preferences and is already written.
void CKivra01App::ApplyPreferences(const Preferences& before)
{
    (void)before;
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

void CKivra01App::StartServer()
{
    const QString path = m_options.socketPath.isEmpty() ? DefaultHandOverSocket() : m_options.socketPath;
    // Without a private folder this program runs on its own.
    if (path.isEmpty())
        return;
    m_pServer = new CHandOverServer(m_options.handOverLimits, this);
    if (!m_pServer->Listen(path)) {
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    connect(m_pServer, &CHandOverServer::fileHandedOver, this, &CKivra01App::HandOver);
}

void CKivra01App::HandOver(const QString& path)
{
    m_handOvers.append(path);
    if (!m_pHandOverTimer->isActive())
        m_pHandOverTimer->start(0);
}

// Hand-overs never open under a modal window (a message box, the
// configuration dialog, a file dialog): the file would replace the document
// that window works on. They wait, and then open one after the other; those
// that cannot be opened are reported together, so a flood of them gives one
// message rather than a stack of boxes, and the recent list they change is
// shown and stored once, not once for each file.
void CKivra01App::ProcessHandOvers()
{
    if (m_bHandlingHandOvers || m_handOvers.isEmpty())
        return;
    if (QApplication::activeModalWidget() || IsMessageBoxOpen()) {
        m_pHandOverTimer->start(m_options.handOverRetryMs);
        return;
    }
    m_bHandlingHandOvers = true;
    if (CMainFrame* frame = m_pFrame.get()) {
        frame->raise();
        frame->activateWindow();
    }
    // Files handed over while a save prompt or a message of this loop is
    // open join the queue and are taken by the next round.
    while (!m_handOvers.isEmpty()) {
        QStringList refused;  // the reasons, each starting with its file's name
        QStringList names;
        int nRefused = 0;
        const QStringList round = std::exchange(m_handOvers, {});
        m_files.HoldRecentChanges(true);
        for (const QString& path : round) {
            QString why;
            if ((m_files.CanOpenHandedOver(path, &why) && m_files.TryOpenDocumentFile(path, &why)) || why.isEmpty())
                continue;
            if (++nRefused <= kNamesListed) {
                refused << why;
                names << path;
            }
        }
        m_files.HoldRecentChanges(false);
        if (nRefused == 1) {
            AfxMessageBox(refused.first(), m_pFrame.get());
        } else if (nRefused > 1) {
            QString text = tr("%1 files could not be opened:\n%2").arg(nRefused).arg(names.join('\n'));
            if (nRefused > kNamesListed)
                text += tr("\nand %1 more.").arg(nRefused - kNamesListed);
            AfxMessageBox(text + tr("\n\nThe first:\n") + refused.first(), m_pFrame.get());
        }
    }
    m_bHandlingHandOvers = false;
}
