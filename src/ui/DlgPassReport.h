#pragma once
// The small report after each checked pass: the counts of the verdicts and
// the notes that went worst. Modeless; the next pass fills it anew.
#include <QDialog>
#include <functional>
#include <span>

#include "listening/PassJudge.h"

class QLabel;

class CPassReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit CPassReportDialog(QWidget* pParent = nullptr);
    // nameOf: the note's name for a MIDI note number.
    void ShowPass(std::span<const StepVerdict> verdicts, int nPass, const std::function<QString(int)>& nameOf);
    QString Text() const;

private:
    QLabel* m_pText;
};
