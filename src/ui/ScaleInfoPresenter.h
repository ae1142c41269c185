#pragma once
// View > Scale Info: the modeless window that shows the selection's scale,
// opened once and raised after, following each change the form reports.
#include <QObject>

class CScaleInfoDialog;
class CSelection;
class QWidget;
struct Preferences;

class CScaleInfoPresenter : public QObject {
    Q_OBJECT
public:
    // pForm: the form whose window the dialog belongs to and whose font it takes.
    CScaleInfoPresenter(const CSelection& selection, QWidget* pForm);

    void SetPreferences(const Preferences* pPrefs) { m_pPrefs = pPrefs; }
    // Opens the window, or raises it when it is open.
    void Open();
    // The window follows the selection (nothing while it is closed).
    void Update();
    CScaleInfoDialog* Dialog() const { return m_pDlg; }

signals:
    // The user switched the mode's lines on or off; the program keeps the
    // choice in its preferences.
    void modeLinesToggled(bool bOn);

private:
    void OnModeLines(bool bOn);

    const CSelection& m_selection;
    QWidget* m_pForm;
    const Preferences* m_pPrefs = nullptr;
    CScaleInfoDialog* m_pDlg = nullptr;
};
