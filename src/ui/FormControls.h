#pragma once
// The form's controls: the lists, buttons, tempo slider and edit of the
// form, made on the form in its tab order, placed in dialog units by the
// form's layout, named and described for screen readers and What's This.
// The form connects them and reads them; these only make and hand them out.
#include <QCoreApplication>

class CDialogLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

class CFormControls {
    // The texts are the form's own.
    Q_DECLARE_TR_FUNCTIONS(CKivra01View)
public:
    // The controls are children of pForm, placed through layout.
    CFormControls(QWidget* pForm, CDialogLayout& layout);

    // Made in the form's tab order; a group box comes before what it holds.
    // The neck's panel follows the play controls, then Describe names them.
    void CreateSelectionControls();
    void CreatePlayControls();
    void Describe();

    QComboBox* Key() const { return m_cbKey; }
    QComboBox* Mode() const { return m_cbMode; }
    QComboBox* Pattern() const { return m_cbPattern; }
    QComboBox* ScaleType() const { return m_cbScaleType; }
    QComboBox* From() const { return m_cbFrom; }
    QComboBox* To() const { return m_cbTo; }
    QComboBox* Sound() const { return m_cbSound; }
    QSlider* TempoSlider() const { return m_slTempo; }
    QLineEdit* TempoEdit() const { return m_edTempo; }
    QPushButton* PlayButton() const { return m_btnPlay; }
    QPushButton* StopButton() const { return m_btnStop; }
    QPushButton* NonActive() const { return m_btnNonActive; }
    QPushButton* AllNotesOff() const { return m_btnAllNotesOff; }
    QPushButton* AllNotesOn() const { return m_btnAllNotesOn; }

private:
    // Every control says what it is to a screen reader.
    void NameControls();

    QWidget* m_pForm;
    CDialogLayout& m_layout;
    QComboBox* m_cbKey = nullptr;
    QComboBox* m_cbMode = nullptr;
    QComboBox* m_cbPattern = nullptr;
    QComboBox* m_cbFrom = nullptr;
    QComboBox* m_cbScaleType = nullptr;
    QComboBox* m_cbTo = nullptr;
    QComboBox* m_cbSound = nullptr;
    QSlider* m_slTempo = nullptr;
    QLineEdit* m_edTempo = nullptr;
    QPushButton* m_btnPlay = nullptr;
    QPushButton* m_btnStop = nullptr;
    QPushButton* m_btnNonActive = nullptr;
    QPushButton* m_btnAllNotesOff = nullptr;
    QPushButton* m_btnAllNotesOn = nullptr;
};
