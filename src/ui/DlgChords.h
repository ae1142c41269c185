#pragma once
// View > Chords of the Key: the triads and seventh chords of the shown
// scale and mode, each with its degree, name and notes; the one chosen has
// its tones marked inside the pattern.
#include <QDialog>

class QListWidget;

class CDlgChords : public QDialog {
    Q_OBJECT
public:
    // nDegree -1: no chord chosen.
    CDlgChords(int nKey, int nScaleType, int nMode, int nDegree, bool bSeventh, QWidget* pParent = nullptr);
    // The choice: -1 for none.
    int Degree() const;
    bool Seventh() const;
    QListWidget* List() const { return m_pList; }

private:
    QListWidget* m_pList;
};
