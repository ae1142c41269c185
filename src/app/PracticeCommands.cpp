// The practice log's side of the application: the log opened at its first
// use, the Progress window, its CSV export and the quiz.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "app/DataFolder.h"
#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "listening/NoteListener.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "practice/PracticeRecorder.h"
#include "ui/Kivra01View.h"
#include "ui/ProgressWindow.h"
#include "ui/QuizDialog.h"

CProgressWindow* CKivra01App::ProgressWindow() const
{
    return m_pProgress;
}

CQuizDialog* CKivra01App::QuizDialog() const
{
    return m_pQuiz;
}

CPracticeRecorder* CKivra01App::PracticeLog()
{
    if (m_pLog)
        return m_pLog.get();
    const QString path = m_options.practiceLogPath.isEmpty() ? PracticeLogPath() : m_options.practiceLogPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opened and written on its own thread: what it has to say comes back
    // here, once for each trouble.
    m_pLog = std::make_unique<CPracticeRecorder>(path);
    connect(m_pLog.get(), &CPracticeRecorder::problem, this,
            [this](const QString& message) { AfxMessageBox(message, m_pFrame.get()); });
    return m_pLog.get();
}

void CKivra01App::OnProgress()
{
    CPracticeRecorder* pLog = PracticeLog();
    if (!m_pProgress) {
        m_pProgress = new CProgressWindow(m_pFrame.get());
        m_pProgress->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pProgress, &CProgressWindow::exportCsvRequested, this, &CKivra01App::OnExportLogCsv);
    }
    // The log is read on its own thread; the window shows it when it is in.
    m_pProgress->ShowReading();
    QPointer<CProgressWindow> window = m_pProgress;
    pLog->Read([window](const LogContents& contents) {
        if (window && contents.bRead)
            window->ShowRuns(contents.runs, QDate::currentDate());
        else if (window)
            window->ShowNotRead(contents.why);
    });
    m_pProgress->show();
    m_pProgress->raise();
    m_pProgress->activateWindow();
}

void CKivra01App::OnExportLogCsv()
{
    CPracticeRecorder* pLog = PracticeLog();
    QWidget* pParent = m_pProgress ? static_cast<QWidget*>(m_pProgress) : m_pFrame.get();
    const QString path = m_promptCsvName ? m_promptCsvName()
                                         : QFileDialog::getSaveFileName(pParent, tr("Export Practice Log"),
                                                                        QStringLiteral("practice.csv"),
                                                                        tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (IsSameFile(path, pLog->Path())) {
        AfxMessageBox(tr("Refusing to write %1: it is the practice log").arg(path), pParent);
        return;
    }
    QPointer<QWidget> parent = pParent;
    pLog->Read([path, parent](const LogContents& contents) {
        QString why;
        if (!contents.bRead)
            AfxMessageBox(tr("Cannot read the practice log (%1)").arg(contents.why), parent);
        else if (!WriteFileAtomically(path, PracticeLogCsv(contents.runs, contents.answers), &why))
            AfxMessageBox(why, parent);
    });
}

void CKivra01App::OnQuiz()
{
    if (!m_pQuiz) {
        m_pQuiz = new CQuizDialog(m_pFrame.get());
        m_pQuiz->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pQuiz, &CQuizDialog::answered, this,
                [this](const QuizAnswerRecord& answer) { PracticeLog()->AddQuizAnswer(answer); });
    }
    m_pQuiz->SetNeck(m_doc, GetView()->State(), m_prefs);
    // "Play this note" needs something to hear the guitar with; the module
    // is looked for now, not at start-up.
    m_pQuiz->SetListening(CNoteListener::Available(m_prefs.midiInputPort));
    m_pQuiz->show();
    m_pQuiz->raise();
    m_pQuiz->activateWindow();
}
