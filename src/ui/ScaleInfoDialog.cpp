#include "ui/ScaleInfoDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QSignalBlocker>

namespace {
// The window's place and client size in dialog units; the place is taken
// from the owner's client area.
constexpr int kTemplateX = 350;
constexpr int kTemplateY = 10;
constexpr int kTemplateWidth = 372;
constexpr int kTemplateHeight = 113;
// Room for the mode's four lines below the three and the check box.
constexpr int kModeLinesHeight = 74;
// Room for the chords' line, while a chord is chosen.
constexpr int kChordsLineHeight = 14;

// Screen position of the owner's client area: below a main window's menu
// bar, which is not part of it; the toolbar is.
QPoint ClientOrigin(const QWidget* pOwner)
{
    int nTop = 0;
    if (const auto* pMain = qobject_cast<const QMainWindow*>(pOwner))
        if (const QWidget* pMenu = pMain->menuWidget(); pMenu && pMenu->isVisibleTo(pMain))
            nTop = pMenu->geometry().bottom() + 1;
    return pOwner->mapToGlobal(QPoint(0, nTop));
}

QLabel* MakeLabel(CDialogLayout& layout, QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    auto* pLabel = new QLabel(text, pParent);
    layout.Add(pLabel, x, y, w, h);
    return pLabel;
}

// The base units of the dialog font the lines' pixel places were made for.
constexpr int kDesignBaseX = 6;
constexpr int kDesignBaseY = 13;

// A place made for the design font, in a dialog font of these units.
QPoint ScaledOrigin(const CDialogUnits& units, QPoint at)
{
    return QPoint((at.x() * units.BaseX() * 2 + kDesignBaseX) / (2 * kDesignBaseX),
                  (at.y() * units.BaseY() * 2 + kDesignBaseY) / (2 * kDesignBaseY));
}
}  // namespace

CScaleInfoDialog::CScaleInfoDialog(QWidget* pOwner) : QDialog(pOwner)
{
    setWindowTitle(tr("Scale Info"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    m_stKeyNotes = MakeLabel(m_layout, this, tr("Key Notes:"), 7, 14, 36, 10);
    m_stIntervals = MakeLabel(m_layout, this, tr("Intervals:"), 7, 44, 35, 9);
    MakeLabel(m_layout, this, tr("Steps:"), 7, 72, 35, 9);
    // Below the three lines, inside the window's own size, so that it stays
    // where it is when the mode's lines come and go.
    m_chkModeLines = new QCheckBox(tr("Show the &mode's lines"), this);
    m_chkModeLines->setObjectName(QStringLiteral("modeLines"));
    m_chkModeLines->setChecked(true);
    m_chkModeLines->setWhatsThis(
        tr("With the Major scale type in a mode other than Ionian, shows below the three lines the mode "
                       "itself from its own key note: its name, its notes up to its octave, its intervals and its "
                       "steps. Off, the window shows the three lines of the scale alone."));
    m_layout.Add(m_chkModeLines, 7, 97, 150, 10);
    connect(m_chkModeLines, &QCheckBox::toggled, this, &CScaleInfoDialog::modeLinesToggled);
    LayOutDialog();
}

void CScaleInfoDialog::LayOutDialog()
{
    const int nHeight = kTemplateHeight + (m_text.strModeTitle.isEmpty() ? 0 : kModeLinesHeight) +
                        (m_text.strChords.isEmpty() ? 0 : kChordsLineHeight);
    setFixedSize(m_layout.Apply(CDialogUnits(font()), kTemplateWidth, nHeight));
}

void CScaleInfoDialog::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::StyleChange)
        LayOutDialog();
    QDialog::changeEvent(pEvent);
}

QPoint CScaleInfoDialog::LineOrigin(const CDialogUnits& units, size_t nLine)
{
    // The places were made for a dialog font of 6 x 13 base units: they move
    // with the labels beside them when the font is another.
    return ScaledOrigin(units, kLineOrigins[nLine]);
}

QPoint CScaleInfoDialog::ModeLineOrigin(const CDialogUnits& units, size_t nLine)
{
    return ScaledOrigin(units, kModeLineOrigins[nLine]);
}

CScaleInfoDialog::~CScaleInfoDialog() = default;

void CScaleInfoDialog::MoveToTemplatePosition()
{
    // Like a dialog template, the position is the window's outer corner.
    const CDialogUnits units(font());
    move(ClientOrigin(parentWidget()) + QPoint(units.X(kTemplateX), units.Y(kTemplateY)));
}

void CScaleInfoDialog::OnScaleInfoUpdate(const ScaleInfoText& text)
{
    const bool bModeBefore = !m_text.strModeTitle.isEmpty();
    const bool bChordsBefore = !m_text.strChords.isEmpty();
    m_text = text;
    if (bModeBefore != !m_text.strModeTitle.isEmpty() || bChordsBefore != !m_text.strChords.isEmpty())
        LayOutDialog();
    update();
}

void CScaleInfoDialog::SetModeLinesChecked(bool bOn)
{
    const QSignalBlocker quiet(m_chkModeLines);
    m_chkModeLines->setChecked(bOn);
}

void CScaleInfoDialog::done(int nResult)
{
    // Ending the dialog closes the window, which then deletes itself.
    QDialog::done(nResult);
    emit closed();
}

void CScaleInfoDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDrawSurface dc(&painter);
    const CFontSpec oldFont = dc.SelectFont(LineFont());
    dc.SetBkModeTransparent();
    dc.SetTextColor(0x000000);
    const std::array<const QString*, 3> apLines{&m_text.strKeyNotes, &m_text.strIntervals, &m_text.strSteps};
    const CDialogUnits units(font());
    for (size_t i = 0; i < apLines.size(); ++i) {
        const QPoint at = LineOrigin(units, i);
        dc.TabbedTextOut(at.x(), at.y(), *apLines[i]);
    }
    const std::array<const QString*, 4> apModeLines{&m_text.strModeTitle, &m_text.strModeNotes, &m_text.strModeIntervals,
                                                    &m_text.strModeSteps};
    for (size_t i = 0; i < apModeLines.size() && !m_text.strModeTitle.isEmpty(); ++i) {
        const QPoint at = ModeLineOrigin(units, i);
        dc.TabbedTextOut(at.x(), at.y(), *apModeLines[i]);
    }
    if (!m_text.strChords.isEmpty()) {
        const int nTop = kTemplateHeight + (m_text.strModeTitle.isEmpty() ? 0 : kModeLinesHeight);
        dc.TabbedTextOut(units.X(7), units.Y(nTop), tr("Chords:") + QStringLiteral("\t") + m_text.strChords);
    }
    dc.SelectFont(oldFont);
}

bool CScaleInfoDialog::ModeLinesChecked() const
{
    return m_chkModeLines->isChecked();
}
