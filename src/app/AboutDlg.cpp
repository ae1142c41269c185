/*
 * Builds the fixed-size About box in dialog units, with the icon, version line and notice on the
 * left and a default OK button that accepts the dialog.
 */
#include "app/AboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/Icons.h"
#include "ui/DialogUnits.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(tr("About Modora"));
    // The rectangles below are laid out for this size: OK ends at 178 + 50 = 228 of 235 units.
    setFixedSize(DluX(235), DluY(65));
    auto* icon = new QLabel(this);
    icon->setPixmap(MakeToolIcon(ToolIcon::App).pixmap(DluX(20), DluY(20)));
    icon->setGeometry(DluRect(11, 17, 20, 20));
    auto* version = new QLabel(tr("Modora Version 2.0"), this);
    version->setGeometry(DluRect(40, 10, 119, 10));
    auto* notice = new QLabel(tr("Scales and patterns for the guitar neck.\n"
                                             "Free to use for teaching and practice."),
                              this);
    notice->setGeometry(DluRect(40, 25, 160, 26));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(DluRect(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
