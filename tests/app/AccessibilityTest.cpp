// Every control of the main window and of every dialog says what it is to a
// screen reader: walked in-process through Qt's accessibility, as the AT-SPI
// bridge walks it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <set>

#include "app/AppFixture.h"
#include "support/FormControls.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << l.join(QStringLiteral(" | ")).toStdString();
}

namespace {
// The roles a user acts on; each needs a name of its own.
const std::set<QAccessible::Role> kControls = {
    QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::Slider,     QAccessible::SpinBox,      QAccessible::EditableText, QAccessible::MenuItem,
    QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Canvas,    QAccessible::Dialog,
    QAccessible::Window,     QAccessible::PageTab,      QAccessible::Link,        QAccessible::MenuBar,
    QAccessible::ToolBar};

// Every shown control below pRoot without a name, described for the message.
void CollectNameless(QAccessibleInterface* pRoot, QStringList& nameless, int nDepth = 0)
{
    if (!pRoot || !pRoot->isValid() || nDepth > 40)
        return;
    const QAccessible::State st = pRoot->state();
    if (st.invisible)
        return;
    const QAccessible::Role role = pRoot->role();
    if (kControls.count(role) && pRoot->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* pObject = pRoot->object();
        nameless << QStringLiteral("%1 (role %2)")
                        .arg(pObject ? pObject->objectName() + QLatin1Char(' ') + pObject->metaObject()->className()
                                     : QStringLiteral("?"))
                        .arg(int(role));
    }
    for (int i = 0; i < pRoot->childCount(); ++i)
        CollectNameless(pRoot->child(i), nameless, nDepth + 1);
}

QStringList NamelessIn(QWidget* pWindow)
{
    QStringList nameless;
    CollectNameless(QAccessible::queryAccessibleInterface(pWindow), nameless);
    return nameless;
}

// Opens a dialog through its menu item and walks it once it shows; the
// dialog is then closed. The walk's findings, or why there were none.
QStringList WalkDialogOf(QAction* pAction, QString* pTitle)
{
    QStringList nameless;
    bool bWalked = false;
    QTimer::singleShot(200, [&] {
        QWidget* pDialog = QApplication::activeModalWidget();
        if (!pDialog)
            return;
        bWalked = true;
        *pTitle = pDialog->windowTitle();
        nameless = NamelessIn(pDialog);
        if (auto* p = qobject_cast<QDialog*>(pDialog))
            p->reject();
    });
    pAction->trigger();
    if (!bWalked)
        nameless << QStringLiteral("no dialog came up for ") + pAction->text();
    return nameless;
}
}  // namespace

class Accessible : public App {};

TEST_F(Accessible, EveryControlOfTheMainWindowHasAName)
{
    CKivra01App& app = Run();
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->show();
    Settle();
    EXPECT_EQ(NamelessIn(pFrame), QStringList());
    // The menus are windows of their own: each item named by its text.
    for (QMenu* pMenu : pFrame->findChildren<QMenu*>()) {
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pMenu);
        ASSERT_NE(pIface, nullptr);
        QStringList nameless;
        for (int i = 0; i < pIface->childCount(); ++i) {
            QAccessibleInterface* pItem = pIface->child(i);
            if (pItem->role() != QAccessible::Separator && pItem->text(QAccessible::Name).isEmpty())
                nameless << QString::number(i);
        }
        EXPECT_EQ(nameless, QStringList()) << qPrintable(pMenu->title());
    }
}

TEST_F(Accessible, EachListSaysWhatItChooses)
{
    // A list named by its current entry ("C   - no sharps or flats") does
    // not say that it chooses the key.
    CKivra01App& app = Run();
    const struct {
        const char* list;
        const char* name;
    } lists[] = {{"key", "Key"},   {"pattern", "Pattern"}, {"scaleType", "Scale Type"}, {"mode", "Mode"},
                 {"from", "From"}, {"to", "To"},           {"sound", "Sound"}};
    for (const auto& l : lists) {
        QComboBox* pList = FormList(*app.GetView(), l.list);
        ASSERT_NE(pList, nullptr);
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pList);
        EXPECT_EQ(pIface->text(QAccessible::Name), QString::fromLatin1(l.name)) << l.list;
        EXPECT_FALSE(pIface->text(QAccessible::Description).isEmpty()) << l.list;
    }
}

TEST_F(Accessible, EveryDialogHasNamedControls)
{
    CKivra01App& app = Run();
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->show();
    Settle();
    // The modal dialogs the menus open (the file choosers and the print
    // dialogs are Qt's own).
    for (QAction* pAction : {pFrame->Action("guitarNeck"), pFrame->Action("tuning"), pFrame->Action("capo"),
                             pFrame->Action("speedTrainer"), pFrame->Action("about")}) {
        QString title;
        const QStringList nameless = WalkDialogOf(pAction, &title);
        EXPECT_EQ(nameless, QStringList()) << qPrintable(title);
    }
    // The windows that stay open beside the form.
    pFrame->Action("scaleInfo")->trigger();
    pFrame->Action("helpTopics")->trigger();
    Settle();
    int nWalked = 0;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (pWindow != pFrame && pWindow->isVisible() && qobject_cast<QDialog*>(pWindow)) {
            ++nWalked;
            EXPECT_EQ(NamelessIn(pWindow), QStringList()) << qPrintable(pWindow->windowTitle());
            pWindow->close();
        }
    EXPECT_EQ(nWalked, 2);
}
