#pragma once
// Configure > Preferences: the program's own preferences that need more than
// a menu check mark, a page each (the sound, the input, ...). The dialog
// edits a copy; OK asks every page to store its choices into the copy and
// hands it back only when every page could.
#include <QDialog>
#include <QString>

#include "document/Preferences.h"

class QLabel;
class QTabWidget;

// One page of the dialog. Load shows the preferences once, before the
// dialog opens; Store writes the page's choices, or says in strError what
// does not read and leaves prefs as it was.
class CPreferencesPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void Load(const Preferences& prefs) = 0;
    virtual bool Store(Preferences& prefs, QString& strError) const = 0;
};

class CDlgPreferences : public QDialog {
    Q_OBJECT
public:
    explicit CDlgPreferences(const Preferences& prefs, QWidget* pParent = nullptr);

    // Adds a page under its tab title (with a mnemonic, "&Sound"), shown
    // with the preferences the dialog was opened with; the dialog owns it.
    void AddPage(const QString& strTitle, CPreferencesPage* pPage);
    int PageCount() const;
    CPreferencesPage* Page(int i) const;

    // The preferences as OK left them (as opened until then).
    const Preferences& Result() const { return m_result; }

    // Brings a page to the front, as its tab would.
    void ShowPage(CPreferencesPage* pPage);

    void accept() override;

private:
    // The pages ("pages") and the line that says why OK was refused ("error").
    QTabWidget* m_tabs;
    QLabel* m_lblError;
    Preferences m_result;
};
