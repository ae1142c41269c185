// Configure > Preferences: OK hands back what every page stored, or, when
// one page's choice does not read, nothing, with the dialog kept open on
// that page and its reason shown.
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "ui/DlgPreferences.h"

namespace {
// A page that sets the capo it was given, or refuses with a reason.
class CapoPage : public CPreferencesPage {
public:
    CapoPage(int nCapo, bool bReads) : m_nCapo(nCapo), m_bReads(bReads) {}
    void Load(const Preferences& prefs) override { m_nShown = prefs.nCapo; }
    bool Store(Preferences& prefs, QString& strError) const override
    {
        if (!m_bReads) {
            strError = QStringLiteral("The capo does not read.");
            return false;
        }
        prefs.nCapo = m_nCapo;
        return true;
    }
    int m_nShown = -1;

private:
    int m_nCapo;
    bool m_bReads;
};
}  // namespace

TEST(PreferencesDialog, OkHandsBackWhatEveryPageStored)
{
    Preferences prefs;
    prefs.nCapo = 2;
    CDlgPreferences dlg(prefs);
    auto* page = new CapoPage(5, true);
    dlg.AddPage(QStringLiteral("&Capo"), page);
    EXPECT_EQ(page->m_nShown, 2);
    EXPECT_EQ(page->accessibleName(), QStringLiteral("Capo"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result().nCapo, 5);
}

TEST(PreferencesDialog, APageThatDoesNotReadKeepsTheDialogOpenOnItAndChangesNothing)
{
    Preferences prefs;
    prefs.nCapo = 2;
    CDlgPreferences dlg(prefs);
    dlg.AddPage(QStringLiteral("First"), new CapoPage(7, true));
    dlg.AddPage(QStringLiteral("Second"), new CapoPage(9, false));
    dlg.findChild<QTabWidget*>("pages")->setCurrentIndex(0);
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.findChild<QTabWidget*>("pages")->currentIndex(), 1);
    EXPECT_EQ(dlg.findChild<QLabel*>("error")->text(), QStringLiteral("The capo does not read."));
    EXPECT_EQ(dlg.Result().nCapo, 2);  // not even the first page's 7
}
