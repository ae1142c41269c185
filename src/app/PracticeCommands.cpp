// The practice log's side of the application: the log opened at its first
// use, the Progress window, its CSV export and the quiz.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/DataFolder.h"
#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "listening/NoteListener.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "practice/PracticeLog.h"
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

// Only the first call tries to open the log and shows what the open has to say. Later calls return
// the log if it is open and null otherwise, so every caller has to cope with null.
CPracticeLog* CKivra01App::PracticeLog()
{
    if (m_bLogTried)
        return m_pLog && m_pLog->IsOpen() ? m_pLog.get() : nullptr;
    // Set before the attempt, so a failed open is not tried again by later calls.
    m_bLogTried = true;
    const QString path = m_options.practiceLogPath.isEmpty() ? PracticeLogPath() : m_options.practiceLogPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_pLog = std::make_unique<CPracticeLog>();
    QString message;
    const bool bOpen = m_pLog->Open(path, &message);
    // Tested apart from bOpen, so a log that did open but came with a message shows it too.
    if (!message.isEmpty())
        AfxMessageBox(message, m_pFrame.get());
    return bOpen ? m_pLog.get() : nullptr;
}

void CKivra01App::OnProgress()
{
    CPracticeLog* pLog = PracticeLog();
    if (!m_pProgress) {
        m_pProgress = new CProgressWindow(m_pFrame.get());
        // Closing deletes the window rather than hiding it.
        m_pProgress->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pProgress, &CProgressWindow::exportCsvRequested, this, &CKivra01App::OnExportLogCsv);
    }
    // Passed on every call, so a window already open shows the latest runs. Without a log it shows
    // an empty list.
    m_pProgress->ShowRuns(pLog ? pLog->Runs() : std::vector<RunRecord>{}, QDate::currentDate());
    m_pProgress->show();
    m_pProgress->raise();
    m_pProgress->activateWindow();
}

void CKivra01App::OnExportLogCsv()
{
    CPracticeLog* pLog = PracticeLog();
    if (!pLog)
        return;
    // Without a Progress window the main window is the parent; the cast gives both branches one
    // type.
    QWidget* pParent = m_pProgress ? static_cast<QWidget*>(m_pProgress) : m_pFrame.get();
    // m_promptCsvName, when set, answers in place of the file dialog. An empty path from either
    // ends the export.
    const QString path = m_promptCsvName ? m_promptCsvName()
                                         : QFileDialog::getSaveFileName(pParent, tr("Export Practice Log"),
                                                                        QStringLiteral("practice.csv"),
                                                                        tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QString why;
    if (!WriteFileAtomically(path, PracticeLogCsv(pLog->Runs(), pLog->QuizAnswers()), &why))
        AfxMessageBox(why, pParent);
}

void CKivra01App::OnQuiz()
{
    if (!m_pQuiz) {
        m_pQuiz = new CQuizDialog(m_pFrame.get());
        m_pQuiz->setAttribute(Qt::WA_DeleteOnClose);
        // The log is fetched at each answer, so making the quiz does not open it. Without a log
        // the answer is dropped and the quiz goes on.
        connect(m_pQuiz, &CQuizDialog::answered, this, [this](const QuizAnswerRecord& answer) {
            if (CPracticeLog* pLog = PracticeLog())
                pLog->AddQuizAnswer(answer);
        });
    }
    // Outside the block above, so a quiz already open also takes on the current document, view
    // state and preferences.
    m_pQuiz->SetNeck(m_doc, GetView()->State(), m_prefs);
    // "Play this note" needs something to hear the guitar with; the module
    // is looked for now, not at start-up.
    m_pQuiz->SetListening(CNoteListener::Available(m_prefs.midiInputPort));
    m_pQuiz->show();
    m_pQuiz->raise();
    m_pQuiz->activateWindow();
}
