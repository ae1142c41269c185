#pragma once
// Play > Speed Trainer: switches the trainer on or off and sets how much
// and how often it raises the tempo, and how far. It edits a copy; OK hands
// the values back.
#include <QDialog>

#include "document/Practice.h"

class QCheckBox;
class QSpinBox;

class CDlgSpeedTrainer : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSpeedTrainer(const SpeedTrainer& trainer, QWidget* pParent = nullptr);

    // The values as the controls hold them.
    SpeedTrainer Trainer() const;

private:
    // Named "on", "step", "passes" and "max".
    QCheckBox* m_chkOn;
    QSpinBox* m_spStep;
    QSpinBox* m_spPasses;
    QSpinBox* m_spMax;
};
