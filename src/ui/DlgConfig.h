#pragma once
// The "Configuration" dialog: colours, note shapes, note labels, fret markers
// and number of frets of the drawn neck. It edits its own copy of the values;
// the view fills the members before DoModal and reads them back after OK.
#include <QColor>
#include <QDialog>
#include <QRect>
#include <functional>

#include "platform/DrawSurface.h"
#include "ui/DialogUnits.h"

class CColorStatic;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;

class CDlgConfig : public QDialog {
    Q_OBJECT
public:
    explicit CDlgConfig(QWidget* pParent = nullptr);
    ~CDlgConfig() override;

    // Shows the members in the controls, then runs the dialog modally.
    // Returns QDialog::Accepted for OK.
    int DoModal();
    // Shows the members in the controls and fills the fret-count list.
    void OnInitDialog();

    // Asks the user for a colour; false when the chooser was cancelled.
    using ColorChooser = std::function<bool(QColor& color)>;
    // Replaces the desktop's colour chooser (an empty chooser restores it).
    static void SetColorChooser(ColorChooser chooser);
    // Replaces the modal run of DoModal, which then returns what runner
    // returns; tests click the controls inside it. Empty restores exec().
    using ModalRunner = std::function<int(CDlgConfig& dlg)>;
    static void SetModalRunner(ModalRunner runner);

    int m_nFretSelInit = 0;
    int m_nNumFrets = 0;
    int m_nMinFrets = 12;
    COLORREF m_crNonKeyText = 0;
    COLORREF m_crNonKeyBack = 0;
    COLORREF m_crKeyText = 0;
    COLORREF m_crKeyBack = 0;
    COLORREF m_crString = 0;
    COLORREF m_crFret = 0;
    COLORREF m_crBorder = 0;
    COLORREF m_crNeckBack = 0;
    COLORREF m_crHiliteBack = 0;
    COLORREF m_crHiliteText = 0;
    int m_nFretSel = 0;
    int m_bFretMarkers = 0;
    // -1 selects no button of the group.
    int m_nKeyShape = -1;
    int m_nNonKeyShape = -1;
    int m_nNoteDisplay = -1;

    // The controls, in the dialog's tab order.
    QPushButton* m_btnFret;
    CColorStatic* m_stFret;
    QPushButton* m_btnBorder;
    CColorStatic* m_stBorder;
    QPushButton* m_btnString;
    CColorStatic* m_stString;
    QPushButton* m_btnNeckBack;
    CColorStatic* m_stNeckBack;
    QComboBox* m_cbNumFrets;
    QCheckBox* m_chkFretMarkers;
    QButtonGroup* m_grpKeyShape;
    QPushButton* m_btnKeyBack;
    CColorStatic* m_stKeyBack;
    QPushButton* m_btnKeyText;
    CColorStatic* m_stKeyText;
    QButtonGroup* m_grpNonKeyShape;
    QPushButton* m_btnNonKeyBack;
    CColorStatic* m_stNonKeyBack;
    QPushButton* m_btnNonKeyText;
    CColorStatic* m_stNonKeyText;
    QButtonGroup* m_grpNoteDisplay;
    QPushButton* m_btnHiliteBack;
    CColorStatic* m_stHiliteBack;
    QPushButton* m_btnHiliteText;
    CColorStatic* m_stHiliteText;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnDefaults;

public slots:
    // OK: the check box and the radio groups go back into the members.
    void accept() override;

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    // Places the controls for the dialog's font and fixes its size.
    void LayOutDialog();
    void CreateGuitarInfo();
    void CreateKeyNoteInfo();
    void CreateNoteDisplay();
    // A colour button and its swatch, their places in dialog units.
    QPushButton* AddColor(const QString& text, QRect rcButton, QRect rcSwatch, COLORREF CDlgConfig::*pcr,
                          CColorStatic** ppSwatch);
    void ShowColors();
    void ShowChoices();
    void OnColorButton(COLORREF CDlgConfig::*pcr, CColorStatic* pSwatch);
    void OnSelchangeNumFrets(int nIndex);
    void OnDefaults();
    void SelectFretEntry(int nIndex);

    // The number of frets at opening: what the list shows again after
    // "Defaults", so OK never stores a number the list does not show.
    int m_nNumFretsInit = 0;
    CDialogLayout m_layout;
};
