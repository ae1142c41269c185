#include "ui/ScaleInfoDialog.h"

#include <QLabel>
#include <QMainWindow>
#include <QPainter>

#include "theory/ScaleCatalogue.h"
#include "ui/Kivra01View.h"

namespace {
// The window's place and client size in dialog units; the place is taken
// from the owner's client area.
constexpr int kTemplateX = 350;
constexpr int kTemplateY = 10;
constexpr int kTemplateWidth = 372;
constexpr int kTemplateHeight = 113;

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

QLabel* MakeLabel(QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    auto* pLabel = new QLabel(text, pParent);
    pLabel->setGeometry(DluRect(x, y, w, h + 2));
    return pLabel;
}
}  // namespace

ScaleInfoText BuildScaleInfoText(int nKey, int nScaleType)
{
    const QChar tab(QLatin1Char('\t'));
    return ScaleInfoText{
        QString::fromStdString(GetKeyNotesLine(nKey, nScaleType)) + tab +
            QString::fromStdString(GetKeyNote(nKey, nScaleType, 0)),
        QString::fromStdString(GetIntervalsLine(nScaleType)) + tab + QStringLiteral("1"),
        QString::fromStdString(GetStepsLine(nScaleType)),
    };
}

CScaleInfoDialog::CScaleInfoDialog(QWidget* pOwner) : QDialog(pOwner)
{
    setWindowTitle(QStringLiteral("Scale Info"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(DluX(kTemplateWidth), DluY(kTemplateHeight));
    m_stKeyNotes = MakeLabel(this, QStringLiteral("Key Notes:"), 7, 14, 36, 10);
    m_stIntervals = MakeLabel(this, QStringLiteral("Intervals:"), 7, 44, 35, 9);
    MakeLabel(this, QStringLiteral("Steps:"), 7, 72, 35, 9);
}

CScaleInfoDialog::~CScaleInfoDialog() = default;

void CScaleInfoDialog::MoveToTemplatePosition()
{
    // Like a dialog template, the position is the window's outer corner.
    move(ClientOrigin(parentWidget()) + QPoint(DluX(kTemplateX), DluY(kTemplateY)));
}

void CScaleInfoDialog::OnScaleInfoUpdate(const ScaleInfoText& text)
{
    m_strKeyNotes = text.strKeyNotes;
    m_strIntervals = text.strIntervals;
    m_strSteps = text.strSteps;
    update();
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
    const std::array<const QString*, 3> apLines{&m_strKeyNotes, &m_strIntervals, &m_strSteps};
    for (size_t i = 0; i < apLines.size(); ++i)
        dc.TabbedTextOut(kLineOrigins[i].x(), kLineOrigins[i].y(), *apLines[i]);
    dc.SelectFont(oldFont);
}
