/*
 * Builds a window of practice plots over a bottom line with a message label and the CSV button.
 * The plots belong to an object made by the progress module; without it m_pCharts stays null, the
 * chart getters return null and ShowRuns changes only the label. ShowReading and ShowNotRead
 * borrow that one label, and the next ShowRuns gives it back its own text.
 */
#include "ui/ProgressWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "practice/Progress.h"
#include "practice/ProgressModule.h"

namespace {
// Looked up through the window's own tr, so a free function shares the class's translation
// context.
QString EmptyText()
{
    return CProgressWindow::tr("No practice has been logged yet: press Play to start.");
}
}  // namespace

CProgressWindow::CProgressWindow(QWidget* pParent) : QWidget(pParent, Qt::Window)
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Progress"));
    // ProgressModule gets why to fill in; the text is shown only when no charts came of it.
    QString why;
    if (IProgressModule* pModule = ProgressModule(&why))
        m_pCharts.reset(pModule->CreateCharts(this));
    m_pEmpty = new QLabel(EmptyText(), this);
    m_pEmpty->setObjectName(QStringLiteral("emptyLog"));
    m_pExport = new QPushButton(tr("Export CSV\u2026"), this);
    m_pExport->setObjectName(QStringLiteral("exportCsv"));
    m_pExport->setWhatsThis(tr("Writes the whole practice log as a CSV file, one line per pass and per quiz "
                               "answer, for a spreadsheet."));
    connect(m_pExport, &QPushButton::clicked, this, &CProgressWindow::exportCsvRequested);
    auto* grid = new QGridLayout(this);
    if (m_pCharts) {
        m_pCharts->AddTo(grid);
    } else {
        auto* missing = new QLabel(why, this);
        missing->setObjectName(QStringLiteral("noCharts"));
        missing->setWordWrap(true);
        // Spans two rows and two columns, the room above the bottom line, which sits in row 2.
        grid->addWidget(missing, 0, 0, 2, 2);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pEmpty);
    bottom->addStretch(1);
    bottom->addWidget(m_pExport);
    grid->addLayout(bottom, 2, 0, 1, 2);
    resize(960, 680);
}

// The plots are children of the window and go with it.
CProgressWindow::~CProgressWindow() = default;

QChartView* CProgressWindow::TempoChart() const
{
    return m_pCharts ? m_pCharts->Tempo() : nullptr;
}

QChartView* CProgressWindow::MinutesChart() const
{
    return m_pCharts ? m_pCharts->Minutes() : nullptr;
}

QChartView* CProgressWindow::IdleChart() const
{
    return m_pCharts ? m_pCharts->Idle() : nullptr;
}

void CProgressWindow::ShowReading()
{
    m_pEmpty->setText(tr("Reading the practice log\u2026"));
    m_pEmpty->setVisible(true);
}

void CProgressWindow::ShowNotRead(const QString& why)
{
    m_pEmpty->setText(why);
    m_pEmpty->setVisible(true);
}

void CProgressWindow::ShowRuns(const std::vector<RunRecord>& runs, const QDate& today)
{
    // The text is set again even if it ends up hidden, since the label may still hold a reading or
    // failure message.
    m_pEmpty->setText(EmptyText());
    m_pEmpty->setVisible(runs.empty());
    if (m_pCharts)
        m_pCharts->Show({HighestCleanTempos(runs), MinutesPerDay(runs), LongestUnpractised(runs, today, kIdlePatterns)},
                        today);
}
