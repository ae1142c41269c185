/*
 * Turns the verdicts of one pass into a few lines of text in a single label. One dialog serves
 * many passes: ShowPass replaces the whole text and shows the window without waiting, and closing
 * only hides it.
 */
#include "ui/DlgPassReport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "listening/PerformanceCheck.h"

CPassReportDialog::CPassReportDialog(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("passReport"));
    setWindowTitle(tr("Pass Report"));
    setWhatsThis(tr("Pass Report: after each pass of Check My Playing, how many notes were right, wrong, late, "
                    "early or missed, and the notes that went worst, with their step in the pass."));
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("passReportText"));
    m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button reports itself through rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(buttons);
}

void CPassReportDialog::ShowPass(std::span<const StepVerdict> verdicts, int nPass,
                                 const std::function<QString(int)>& nameOf)
{
    QStringList lines;
    lines << tr("Pass %1: %2").arg(nPass).arg(PassSummary(CountVerdicts(verdicts)));
    // Five steps are asked for; when none come back, the heading is left out and the summary
    // stands alone.
    const std::vector<StepVerdict> worst = WorstSteps(verdicts, 5);
    if (!worst.empty())
        lines << tr("Worst notes:");
    for (const StepVerdict& v : worst) {
        QString line;
        switch (v.verdict) {
        case Verdict::Wrong:
            // A wrong step must carry a heard note, as nHeard is read without a check.
            line = tr("step %1: %2 expected, %3 heard").arg(v.nStep).arg(nameOf(v.nExpected), nameOf(*v.nHeard));
            break;
        case Verdict::Missed: line = tr("step %1: %2 missed").arg(v.nStep).arg(nameOf(v.nExpected)); break;
        case Verdict::Late:
            line = tr("step %1: %2 late by %3 ms").arg(v.nStep).arg(nameOf(v.nExpected)).arg(qRound(*v.offsetMs));
            break;
        // Whatever is not wrong, missed or late is worded as early and needs an offset. Early
        // offsets are negative, so the sign is turned: -42.4 becomes "42 ms".
        default:
            line = tr("step %1: %2 early by %3 ms").arg(v.nStep).arg(nameOf(v.nExpected)).arg(qRound(-*v.offsetMs));
            break;
        }
        lines << line;
    }
    m_pText->setText(lines.join(QLatin1Char('\n')));
    show();
}

QString CPassReportDialog::Text() const
{
    return m_pText->text();
}
