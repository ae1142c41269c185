/*
 * Takes one set of preferences through a row of tab pages. AddPage fills a page from m_result and
 * puts it in the tab widget; accept has the pages write into a fresh copy and replaces m_result
 * once the last one has succeeded. Pages are added before the dialog runs, so that they show the
 * opening values.
 */
#include "ui/DlgPreferences.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

CDlgPreferences::CDlgPreferences(const Preferences& prefs, QWidget* pParent)
    : QDialog(pParent), m_tabs(new QTabWidget(this)), m_lblError(new QLabel(this)), m_result(prefs)
{
    setWindowTitle(tr("Preferences"));
    setAccessibleName(tr("Preferences"));
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_lblError->setObjectName(QStringLiteral("error"));
    m_tabs->setAccessibleName(tr("Pages"));
    m_lblError->setWordWrap(true);
    m_lblError->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_lblError);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgPreferences::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CDlgPreferences::AddPage(const QString& strTitle, CPreferencesPage* pPage)
{
    pPage->Load(m_result);
    m_tabs->addTab(pPage, strTitle);
    // A page that brings its own name keeps it. Otherwise the title "&Sound" gives "Sound", cut
    // from a copy because remove changes the string it is called on.
    if (pPage->accessibleName().isEmpty())
        pPage->setAccessibleName(QString(strTitle).remove(QLatin1Char('&')));
}

int CDlgPreferences::PageCount() const
{
    return m_tabs->count();
}

CPreferencesPage* CDlgPreferences::Page(int i) const
{
    return static_cast<CPreferencesPage*>(m_tabs->widget(i));
}

void CDlgPreferences::accept()
{
    // All pages or none: a page that does not read keeps the dialog open on
    // it, with its reason, and nothing is handed back.
    Preferences edited = m_result;
    // The pages share one copy in tab order, so a later page sees what earlier ones stored. If the
    // second of three fails, the first page's changes are dropped with the copy and the third is
    // not asked.
    for (int i = 0; i < PageCount(); ++i) {
        QString strError;
        if (!Page(i)->Store(edited, strError)) {
            m_tabs->setCurrentIndex(i);
            m_lblError->setText(strError);
            m_lblError->setVisible(true);
            return;
        }
    }
    m_result = edited;
    QDialog::accept();
}

void CDlgPreferences::ShowPage(CPreferencesPage* pPage)
{
    m_tabs->setCurrentWidget(pPage);
}
