/*
 * Shows the speed trainer's four settings in a check box and three spin boxes and reads them back
 * on request. The constructor copies the given values into the controls, which from then on are
 * the only place they are held. Trainer builds a new value from them, whichever way the dialog was
 * closed, so the caller has to look at the dialog's result before using it.
 */
#include "ui/DlgSpeedTrainer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "theory/Tempo.h"

CDlgSpeedTrainer::CDlgSpeedTrainer(const SpeedTrainer& trainer, QWidget* pParent)
    : QDialog(pParent), m_chkOn(new QCheckBox(tr("&Raise the tempo while playing"), this)),
      m_spStep(new QSpinBox(this)), m_spPasses(new QSpinBox(this)), m_spMax(new QSpinBox(this))
{
    setWindowTitle(tr("Speed Trainer"));
    m_chkOn->setObjectName(QStringLiteral("on"));
    m_spStep->setObjectName(QStringLiteral("step"));
    m_spPasses->setObjectName(QStringLiteral("passes"));
    m_spMax->setObjectName(QStringLiteral("max"));
    // Each range is set before its value, because setValue clamps to the range in force. A new
    // spin box goes from 0 to 99, so a highest tempo of 200 set too early would become 99.
    m_spStep->setRange(SpeedTrainer::kMinStepBpm, SpeedTrainer::kMaxStepBpm);
    m_spStep->setSuffix(QStringLiteral(" BPM"));
    m_spPasses->setRange(SpeedTrainer::kMinPasses, SpeedTrainer::kMaxPasses);
    // The form's own tempo limits.
    m_spMax->setRange(kMinTempo, kMaxTempo);
    m_spMax->setSuffix(QStringLiteral(" BPM"));
    m_chkOn->setChecked(trainer.bOn);
    m_spStep->setValue(trainer.nStepBpm);
    m_spPasses->setValue(trainer.nPassesPerStep);
    m_spMax->setValue(trainer.nMaxBpm);

    m_chkOn->setWhatsThis(
        tr("When checked, playing gets faster by itself: after every given number of passes through "
                       "the notes to play (up and back down) the tempo rises by the step, up to the highest "
                       "tempo. The slider and the BPM box follow. Stop ends the training and brings back the "
                       "tempo it started from; a tempo you set while playing is where it goes on from."));
    m_spStep->setWhatsThis(tr("How many beats per minute the tempo rises at each step, 1 to 100."));
    m_spPasses->setWhatsThis(
        tr("How many whole passes through the notes to play (up and back down) are played at each "
                       "tempo before it rises."));
    m_spMax->setWhatsThis(tr("The tempo rises no further than this, 40 to 600 beats per minute."));

    auto* form = new QFormLayout;
    form->addRow(tr("Tempo &step:"), m_spStep);
    form->addRow(tr("&Passes per step:"), m_spPasses);
    form->addRow(tr("&Highest tempo:"), m_spMax);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK needs no check of its own: the ranges keep each number within its limits.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chkOn);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Starts from a default SpeedTrainer, not from the one the dialog was opened with. A field added
// to the struct must be filled here as well, or it comes back with its default. The numbers are
// read even when the trainer is switched off, so they are kept for the next time.
SpeedTrainer CDlgSpeedTrainer::Trainer() const
{
    SpeedTrainer t;
    t.bOn = m_chkOn->isChecked();
    t.nStepBpm = m_spStep->value();
    t.nPassesPerStep = m_spPasses->value();
    t.nMaxBpm = m_spMax->value();
    return t;
}
