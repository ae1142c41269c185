/*
 * Keeps at most one help dialog alive between calls: a call that finds none builds it around a
 * text browser, and later calls just show and raise it.
 */
#include "app/HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

void ShowHelpWindow(QWidget* pParent)
{
    // One help window at a time; a second request brings it to the front.
    static QPointer<QDialog> s_pHelp;
    if (!s_pHelp) {
        s_pHelp = new QDialog(pParent);
        // Closing deletes the dialog, which clears s_pHelp, so the next request builds a new one.
        s_pHelp->setAttribute(Qt::WA_DeleteOnClose);
        s_pHelp->setWindowTitle(QCoreApplication::translate("HelpWindow", "Modora Help"));
        s_pHelp->resize(720, 600);
        auto* layout = new QVBoxLayout(s_pHelp);
        auto* browser = new QTextBrowser(s_pHelp);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
        layout->addWidget(browser);
    }
    s_pHelp->show();
    s_pHelp->raise();
    s_pHelp->activateWindow();
}
