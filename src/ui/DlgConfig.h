#pragma once
// The "Configuration" dialog: colours, note shapes, note labels, fret markers
// and number of frets of the drawn neck. It takes the neck's looks as a value,
// edits its own copy and gives it back (Looks) after OK.
#include <QColor>
#include <QDialog>
#include <QRect>
#include <functional>

#include "document/NeckLooks.h"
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
    // nMinFrets: the fewest frets the list offers (what the play list reaches).
    CDlgConfig(const NeckLooks& looks, int nMinFrets, QWidget* pParent = nullptr);
    ~CDlgConfig() override;

    // The looks as the dialog holds them: after OK, as the user left them.
    const NeckLooks& Looks() const { return m_looks; }
    int MinFrets() const { return m_nMinFrets; }

    // Shows the looks in the controls, then runs the dialog modally.
    // Returns QDialog::Accepted for OK.
    int DoModal();
    // Shows the looks in the controls and fills the fret-count list.
    void OnInitDialog();

    // Asks the user for a colour; false when the chooser was cancelled.
    using ColorChooser = std::function<bool(QColor& color)>;
    // Replaces the desktop's colour chooser (an empty chooser restores it).
    static void SetColorChooser(ColorChooser chooser);
    // Replaces the modal run of DoModal, which then returns what runner
    // returns; tests click the controls inside it. Empty restores exec().
    using ModalRunner = std::function<int(CDlgConfig& dlg)>;
    static void SetModalRunner(ModalRunner runner);

public slots:
    // OK: the check box and the radio groups go back into the members.
    void accept() override;

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    int m_nFretSelInit = 0;
    int m_nMinFrets = 12;
    int m_nFretSel = 0;
    NeckLooks m_looks;

    // The controls, in the dialog's tab order; each named as its member
    // without the prefix ("fret" for m_btnFret, "fretSwatch" for m_stFret,
    // "numFrets", "fretMarkers", "ok", "cancel", "defaults"), the radio
    // buttons "keyShape0".., "nonKeyShape0".., "noteDisplay0"...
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

    // Gives every control its object name.
    void NameControls();
    // Places the controls for the dialog's font and fixes its size.
    void LayOutDialog();
    void CreateGuitarInfo();
    void CreateKeyNoteInfo();
    void CreateNoteDisplay();
    // A colour button and its swatch, their places in dialog units.
    QPushButton* AddColor(const QString& text, QRect rcButton, QRect rcSwatch, COLORREF NeckLooks::*pcr,
                          CColorStatic** ppSwatch);
    void ShowColors();
    void ShowChoices();
    void OnColorButton(COLORREF NeckLooks::*pcr, CColorStatic* pSwatch);
    void OnSelchangeNumFrets(int nIndex);
    void OnDefaults();
    void SelectFretEntry(int nIndex);

    // The number of frets at opening: what the list shows again after
    // "Defaults", so OK never stores a number the list does not show.
    int m_nNumFretsInit = 0;
    CDialogLayout m_layout;
};
