/*
 * Edits a copy of the neck's looks in a modal dialog. The constructor creates the controls at
 * template positions and registers them with one layout, which is applied again when the font, the
 * style or the fret list changes. DoModal first fills the controls from m_looks. Colour buttons
 * and the fret list write to m_looks at once, while the check box and the radio buttons are read
 * back in accept. After Cancel the copy can therefore hold some changes and lack others, so it
 * counts only when the dialog was accepted.
 */
#include "ui/DlgConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "document/Kivra01Doc.h"
#include "ui/ColorStatic.h"

namespace {
// One chooser shared by all configuration dialogs, made on first use. It is returned by reference
// so that SetColorChooser can replace it; while it is empty, OnColorButton opens the Qt colour
// dialog.
CDlgConfig::ColorChooser& ColorChooserHook()
{
    static CDlgConfig::ColorChooser s_chooser;
    return s_chooser;
}

// Kept in the same way as the colour chooser; while it is empty, DoModal runs the dialog with
// exec.
CDlgConfig::ModalRunner& ModalRunnerHook()
{
    static CDlgConfig::ModalRunner s_runner;
    return s_runner;
}

// Height of the closed fret-count box, whatever the template gives for the
// opened list.
constexpr int kComboHeightDlu = 12;
constexpr int kHighestFretCount = 24;

// The dialog's template size in dialog units.
constexpr int kDialogWidthDlu = 343;
constexpr int kDialogHeightDlu = 242;

// Registered as a group, so the layout sizes the box by the controls inside its rectangle and not
// by its title. A control belongs to it by position alone, since its parent is the dialog.
void MakeGroup(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    auto* pGroup = new QGroupBox(text, pParent);
    layout.AddGroup(pGroup, x, y, w, h);
    pGroup->setFocusPolicy(Qt::NoFocus);
}

void MakeStatic(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    layout.Add(new QLabel(text, pParent), x, y, w, h);
}

// A push button that frames its text when the keyboard brings the focus to
// it while it is the default button: the desktop style draws the default
// button as if it had the focus, which would leave the focus unseen there.
class CDialogButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The frame is added over the finished button, and just when three things hold: it is the
    // default button, it has the focus, and the window has seen the focus moved by keyboard. A
    // button focused by a mouse click in a window never used by keyboard looks as usual.
    void paintEvent(QPaintEvent* pEvent) override
    {
        QPushButton::paintEvent(pEvent);
        if (!isDefault() || !hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // The style says where its focus frame belongs, so the frame follows the button's shape in
        // whatever style is running.
        frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        frame.backgroundColor = palette().color(QPalette::Button);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

QPushButton* MakeButton(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    auto* pButton = new CDialogButton(text, pParent);
    layout.Add(pButton, x, y, w, h);
    // In a dialog, a push button would otherwise become the default as soon as it has the focus.
    // With this off, Enter on a focused colour button still goes to OK, and Space presses the
    // button itself.
    pButton->setAutoDefault(false);
    return pButton;
}

void AddRadio(CDialogLayout& layout, QButtonGroup* pGroup, int nId, const QString& text, int x, int y, int w,
              int h)
{
    // The group's parent becomes the radio button's parent, so the group must have been created
    // with a widget as its parent; the cast does not check it.
    auto* pRadio = new QRadioButton(text, static_cast<QWidget*>(pGroup->parent()));
    layout.Add(pRadio, x, y, w, h);
    // All radio buttons of the dialog share one parent, and without a group of their own Qt would
    // let just one of them be checked. The id is the number that NeckLooks stores for the choice.
    pGroup->addButton(pRadio, nId);
}

// Checks button nId of the group, or none when no button has that id.
void CheckRadio(QButtonGroup* pGroup, int nId)
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // the states are set. With ids 0 and 1, an nId of 1 checks the second button, and an nId of 5
    // leaves both unchecked.
    pGroup->setExclusive(false);
    for (QAbstractButton* pButton : pGroup->buttons())
        pButton->setChecked(pGroup->id(pButton) == nId);
    pGroup->setExclusive(true);
}
}  // namespace

CDlgConfig::CDlgConfig(const NeckLooks& looks, int nMinFrets, QWidget* pParent)
    : QDialog(pParent), m_nMinFrets(nMinFrets), m_looks(looks)
{
    setWindowTitle(tr("Configuration"));
    setFixedSize(DluX(343), DluY(242));
    // Created in the template's order, which is the tab order; a group box
    // comes before what it holds so that it is drawn beneath it.
    CreateGuitarInfo();
    CreateKeyNoteInfo();
    CreateNoteDisplay();
    m_btnOK = MakeButton(m_layout, this, tr("OK"), 13, 221, 50, 14);
    m_btnOK->setDefault(true);
    m_btnCancel = MakeButton(m_layout, this, tr("Cancel"), 82, 221, 50, 14);
    m_btnDefaults = MakeButton(m_layout, this, tr("Defaults"), 153, 221, 50, 14);
    NameControls();
    LayOutDialog();
    connect(m_btnOK, &QPushButton::clicked, this, &CDlgConfig::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &CDlgConfig::reject);
    connect(m_btnDefaults, &QPushButton::clicked, this, &CDlgConfig::OnDefaults);
}

CDlgConfig::~CDlgConfig() = default;

// Gives the controls fixed object names that do not change with the translated texts. A radio
// button gets its group's name followed by its id, such as keyShape0 or noteDisplay2. It reads the
// control pointers, so it must run after all the controls are created.
void CDlgConfig::NameControls()
{
    const std::pair<QWidget*, const char*> named[] = {
        {m_btnFret, "fret"},           {m_stFret, "fretSwatch"},
        {m_btnBorder, "border"},       {m_stBorder, "borderSwatch"},
        {m_btnString, "string"},       {m_stString, "stringSwatch"},
        {m_btnNeckBack, "neckBack"},   {m_stNeckBack, "neckBackSwatch"},
        {m_cbNumFrets, "numFrets"},    {m_chkFretMarkers, "fretMarkers"},
        {m_btnKeyBack, "keyBack"},     {m_stKeyBack, "keyBackSwatch"},
        {m_btnKeyText, "keyText"},     {m_stKeyText, "keyTextSwatch"},
        {m_btnNonKeyBack, "nonKeyBack"}, {m_stNonKeyBack, "nonKeyBackSwatch"},
        {m_btnNonKeyText, "nonKeyText"}, {m_stNonKeyText, "nonKeyTextSwatch"},
        {m_btnHiliteBack, "hiliteBack"}, {m_stHiliteBack, "hiliteBackSwatch"},
        {m_btnHiliteText, "hiliteText"}, {m_stHiliteText, "hiliteTextSwatch"},
        {m_btnOK, "ok"},               {m_btnCancel, "cancel"},
        {m_btnDefaults, "defaults"},
    };
    for (const auto& [pWidget, szName] : named)
        pWidget->setObjectName(QLatin1String(szName));
    const std::pair<QButtonGroup*, const char*> groups[] = {
        {m_grpKeyShape, "keyShape"}, {m_grpNonKeyShape, "nonKeyShape"}, {m_grpNoteDisplay, "noteDisplay"}};
    for (const auto& [pGroup, szName] : groups) {
        pGroup->setObjectName(QLatin1String(szName));
        for (QAbstractButton* pButton : pGroup->buttons())
            pButton->setObjectName(QLatin1String(szName) + QString::number(pGroup->id(pButton)));
    }
}

// Holds for all dialogs until it is set again; an empty function brings back the Qt colour dialog.
void CDlgConfig::SetColorChooser(ColorChooser chooser)
{
    ColorChooserHook() = std::move(chooser);
}

void CDlgConfig::SetModalRunner(ModalRunner runner)
{
    ModalRunnerHook() = std::move(runner);
}

// Can be repeated at will: the layout starts from the template rectangles each time, so growth
// from an earlier run does not add up. The result is set as a fixed size, which the user cannot
// drag.
void CDlgConfig::LayOutDialog()
{
    setFixedSize(m_layout.Apply(CDialogUnits(font()), kDialogWidthDlu, kDialogHeightDlu));
}

void CDlgConfig::changeEvent(QEvent* pEvent)
{
    // Both changes alter how much room the texts need, the font through the dialog units as well.
    if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::StyleChange)
        LayOutDialog();
    QDialog::changeEvent(pEvent);
}

// Makes a colour button and its swatch, both placed in dialog units, and ties them to one colour
// of NeckLooks. pcr names the field and not a value, so a single handler serves all the colours:
// with &NeckLooks::crFret, a click changes m_looks.crFret. The swatch is also stored through
// ppSwatch, so that ShowColors can reach it.
QPushButton* CDlgConfig::AddColor(const QString& text, QRect rcButton, QRect rcSwatch, COLORREF NeckLooks::*pcr,
                                  CColorStatic** ppSwatch)
{
    QPushButton* pButton =
        MakeButton(m_layout, this, text, rcButton.x(), rcButton.y(), rcButton.width(), rcButton.height());
    auto* pSwatch = new CColorStatic(this);
    m_layout.Add(pSwatch, rcSwatch.x(), rcSwatch.y(), rcSwatch.width(), rcSwatch.height());
    *ppSwatch = pSwatch;
    connect(pButton, &QPushButton::clicked, this, [this, pcr, pSwatch] { OnColorButton(pcr, pSwatch); });
    return pButton;
}

void CDlgConfig::CreateGuitarInfo()
{
    MakeGroup(m_layout, this, tr("Guitar Info"), 7, 7, 320, 55);
    m_btnFret = AddColor(tr("Fret Color"), QRect(14, 20, 45, 14), QRect(62, 20, 31, 16),
                         &NeckLooks::crFret, &m_stFret);
    m_btnBorder = AddColor(tr("Border Color"), QRect(14, 41, 45, 14), QRect(62, 41, 31, 16),
                           &NeckLooks::crBorder, &m_stBorder);
    m_btnString = AddColor(tr("String Color"), QRect(122, 20, 45, 14), QRect(172, 20, 31, 16),
                           &NeckLooks::crString, &m_stString);
    m_btnNeckBack = AddColor(tr("Back Color"), QRect(122, 41, 45, 14), QRect(172, 40, 31, 16),
                             &NeckLooks::crNeckBack, &m_stNeckBack);
    MakeStatic(m_layout, this, tr("Number of frets:"), 222, 22, 51, 8);
    // A drop-down box with an edit field, as the template has it. Only
    // choosing an entry counts: typed text is never completed, inserted or
    // matched to an entry, and once the field is left it shows the chosen
    // entry again, so that the box always shows what OK stores.
    m_cbNumFrets = new QComboBox(this);
    // Comes first because it creates the line edit, and with it the default completer that is
    // removed below.
    m_cbNumFrets->setEditable(true);
    m_cbNumFrets->setInsertPolicy(QComboBox::NoInsert);
    m_cbNumFrets->setCompleter(nullptr);
    QLineEdit* pEdit = m_cbNumFrets->lineEdit();
    m_cbNumFrets->setAccessibleName(tr("Number of frets"));
    pEdit->setAccessibleName(tr("Number of frets"));
    // The combo box itself listens to these two signals to match typed text to an entry. Cutting
    // them leaves the handler connected next as the one that decides what the field shows.
    disconnect(pEdit, &QLineEdit::editingFinished, m_cbNumFrets, nullptr);
    disconnect(pEdit, &QLineEdit::returnPressed, m_cbNumFrets, nullptr);
    // m_nFretSel is read when the signal comes, so the field returns to the latest choice and not
    // to the one at opening.
    connect(pEdit, &QLineEdit::editingFinished, this, [this] { SelectFretEntry(m_nFretSel); });
    m_layout.Add(m_cbNumFrets, 278, 21, 33, kComboHeightDlu);
    // (111 - 12) / 8 is 12 in whole numbers, so a longer list scrolls after twelve entries.
    m_cbNumFrets->setMaxVisibleItems((111 - kComboHeightDlu) / 8);
    // The activated signal comes from the user's choice alone. Filling the list or calling
    // SelectFretEntry does not set it off, so neither can overwrite m_looks.nNumFrets.
    connect(m_cbNumFrets, &QComboBox::activated, this, &CDlgConfig::OnSelchangeNumFrets);
    m_chkFretMarkers = new QCheckBox(tr("Show fret markers"), this);
    m_layout.Add(m_chkFretMarkers, 224, 44, 84, 9);
}

// The two shape groups use the same ids, 0 for the square and 1 for the circle; separate button
// groups keep the choices independent.
void CDlgConfig::CreateKeyNoteInfo()
{
    MakeGroup(m_layout, this, tr("Key Note Display Info"), 7, 68, 199, 62);
    MakeStatic(m_layout, this, tr("Key note shape:"), 19, 83, 53, 8);
    m_grpKeyShape = new QButtonGroup(this);
    AddRadio(m_layout, m_grpKeyShape, 0, tr("Square"), 82, 83, 44, 10);
    AddRadio(m_layout, m_grpKeyShape, 1, tr("Circle"), 129, 83, 33, 10);
    m_btnKeyBack = AddColor(tr("Back Color"), QRect(17, 105, 45, 14), QRect(68, 105, 31, 16),
                            &NeckLooks::crKeyBack, &m_stKeyBack);
    m_btnKeyText = AddColor(tr("Text Color"), QRect(109, 105, 45, 14), QRect(157, 105, 31, 16),
                            &NeckLooks::crKeyText, &m_stKeyText);

    MakeGroup(m_layout, this, tr("Non Key Note Display Info"), 7, 145, 196, 71);
    MakeStatic(m_layout, this, tr("Non key note shape:"), 16, 161, 63, 8);
    m_grpNonKeyShape = new QButtonGroup(this);
    AddRadio(m_layout, m_grpNonKeyShape, 0, tr("Square"), 86, 161, 39, 10);
    AddRadio(m_layout, m_grpNonKeyShape, 1, tr("Circle"), 131, 161, 33, 10);
    m_btnNonKeyBack = AddColor(tr("Back Color"), QRect(15, 182, 45, 14), QRect(64, 182, 31, 16),
                               &NeckLooks::crNonKeyBack, &m_stNonKeyBack);
    m_btnNonKeyText = AddColor(tr("Text Color"), QRect(112, 182, 45, 14),
                               QRect(161, 182, 31, 16), &NeckLooks::crNonKeyText, &m_stNonKeyText);
}

void CDlgConfig::CreateNoteDisplay()
{
    MakeGroup(m_layout, this, tr("Note Display"), 219, 70, 110, 145);
    m_grpNoteDisplay = new QButtonGroup(this);
    // Ids 0, 1 and 2 are the values kept in nNoteDisplay, so changing one changes what stored
    // looks mean.
    AddRadio(m_layout, m_grpNoteDisplay, 0, tr("Show note names"), 237, 98, 73, 10);
    AddRadio(m_layout, m_grpNoteDisplay, 1, tr("Show fingerings"), 237, 116, 72, 10);
    AddRadio(m_layout, m_grpNoteDisplay, 2, tr("None"), 237, 133, 33, 10);
    m_btnHiliteBack = AddColor(tr("Hilite Back"), QRect(231, 158, 45, 14),
                               QRect(281, 159, 31, 16), &NeckLooks::crHiliteBack, &m_stHiliteBack);
    m_btnHiliteText = AddColor(tr("Hilite Text "), QRect(231, 183, 45, 14),
                               QRect(281, 180, 31, 16), &NeckLooks::crHiliteText, &m_stHiliteText);
}

int CDlgConfig::DoModal()
{
    OnInitDialog();
    if (ModalRunnerHook())
        return ModalRunnerHook()(*this);
    return exec();
}

void CDlgConfig::OnInitDialog()
{
    ShowChoices();
    ShowColors();
    // Without this, a second DoModal would append the numbers again and the indexes would no
    // longer fit them.
    m_cbNumFrets->clear();
    for (int n = m_nMinFrets; n <= kHighestFretCount; ++n)
        m_cbNumFrets->addItem(QString::number(n));
    // An entry's index is its fret count less the minimum: with a minimum of 12, the list runs
    // from 12 to 24 and 15 frets is entry 3.
    m_nFretSel = m_looks.nNumFrets - m_nMinFrets;
    // Must follow the filling, because the index is checked against the number of entries. A count
    // above 24 selects nothing, yet m_looks keeps it until the user picks an entry.
    SelectFretEntry(m_nFretSel);
    // Both opening values are kept for OnDefaults, which returns to them.
    m_nFretSelInit = m_nFretSel;
    m_nNumFretsInit = m_looks.nNumFrets;
    // The list fits its entries.
    LayOutDialog();
}

// Sets the controls that accept reads back, so a change to these fields of m_looks must be
// followed by this call or accept overwrites it with the old state.
void CDlgConfig::ShowChoices()
{
    m_chkFretMarkers->setChecked(m_looks.bFretMarkers != 0);
    CheckRadio(m_grpKeyShape, m_looks.nKeyShape);
    CheckRadio(m_grpNonKeyShape, m_looks.nNonKeyShape);
    CheckRadio(m_grpNoteDisplay, m_looks.nNoteDisplay);
}

void CDlgConfig::ShowColors()
{
    m_stBorder->SetBackColor(m_looks.crBorder);
    m_stNeckBack->SetBackColor(m_looks.crNeckBack);
    m_stFret->SetBackColor(m_looks.crFret);
    m_stString->SetBackColor(m_looks.crString);
    m_stNonKeyText->SetBackColor(m_looks.crNonKeyText);
    m_stNonKeyBack->SetBackColor(m_looks.crNonKeyBack);
    m_stKeyText->SetBackColor(m_looks.crKeyText);
    m_stKeyBack->SetBackColor(m_looks.crKeyBack);
    m_stHiliteBack->SetBackColor(m_looks.crHiliteBack);
    m_stHiliteText->SetBackColor(m_looks.crHiliteText);
}

void CDlgConfig::SelectFretEntry(int nIndex)
{
    // An index outside the list shows no entry.
    const bool bInList = nIndex >= 0 && nIndex < m_cbNumFrets->count();
    m_cbNumFrets->setCurrentIndex(bInList ? nIndex : -1);
    // The text is set along with the index, so whatever was typed gives way to the entry, or to an
    // empty field when there is none.
    m_cbNumFrets->setEditText(bInList ? m_cbNumFrets->itemText(nIndex) : QString());
}

void CDlgConfig::OnColorButton(COLORREF NeckLooks::*pcr, CColorStatic* pSwatch)
{
    // The chooser opens on black, not on the swatch's colour.
    QColor color(Qt::black);
    bool bChosen = false;
    if (ColorChooserHook()) {
        // The return value tells whether a colour was chosen; the colour itself is then taken from
        // the variable handed over.
        bChosen = ColorChooserHook()(color);
    } else {
        color = QColorDialog::getColor(color, this);
        // QColorDialog reports a cancelled choice as an invalid colour.
        bChosen = color.isValid();
    }
    if (!bChosen)
        return;
    // Stored at once, without waiting for OK, and the swatch takes its colour from the stored
    // value so that the two agree.
    m_looks.*pcr = FromQColor(color);
    pSwatch->SetBackColor(m_looks.*pcr);
}

// Turns the entry back into a count: with a minimum of 12, entry 3 stores 15. The index is kept
// too, for restoring the field after typing.
void CDlgConfig::OnSelchangeNumFrets(int nIndex)
{
    m_nFretSel = nIndex;
    m_looks.nNumFrets = m_nMinFrets + m_nFretSel;
}

// Changes the dialog's copy and its controls but leaves the dialog open, so the user can still go
// on editing, press OK or cancel.
void CDlgConfig::OnDefaults()
{
    // The defaults are the settings document's construction defaults.
    const CKivra01Doc def;
    m_looks.crBorder = def.m_crBorder;
    m_looks.crNeckBack = def.m_crNeckBack;
    m_looks.crFret = def.m_crFret;
    m_looks.crString = def.m_crString;
    m_looks.crNonKeyText = def.m_crNonKeyText;
    m_looks.crNonKeyBack = def.m_crNonKeyBack;
    m_looks.crKeyText = def.m_crKeyText;
    m_looks.crKeyBack = def.m_crKeyBack;
    m_looks.crHiliteBack = def.m_crHiliteBack;
    m_looks.crHiliteText = def.m_crHiliteText;
    m_looks.nKeyShape = def.m_nKeyShape;
    m_looks.nNonKeyShape = def.m_nNonKeyShape;
    m_looks.nNoteDisplay = def.m_nNoteDisplay;
    m_looks.bFretMarkers = def.m_bFretMarkers;
    // Called once the fields are copied, since both calls show what m_looks holds.
    ShowChoices();
    ShowColors();
    // The number of frets has no default: the list goes back to the entry it
    // showed at opening, and the number with it.
    m_nFretSel = m_nFretSelInit;
    SelectFretEntry(m_nFretSel);
    m_looks.nNumFrets = m_nNumFretsInit;
}

// Collects the choices that were not stored as they were made; colours and fret count are in
// m_looks already. checkedId gives the id set in AddRadio, or -1 when no button of the group is
// checked.
void CDlgConfig::accept()
{
    m_looks.bFretMarkers = m_chkFretMarkers->isChecked() ? 1 : 0;
    m_looks.nKeyShape = m_grpKeyShape->checkedId();
    m_looks.nNonKeyShape = m_grpNonKeyShape->checkedId();
    m_looks.nNoteDisplay = m_grpNoteDisplay->checkedId();
    // Comes last because it closes the dialog and ends exec, after which the caller may read the
    // looks.
    QDialog::accept();
}
