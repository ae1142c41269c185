/*
 * Answers accessibility queries about combo boxes. Qt tries the installed factory with the class
 * names of an object's inheritance chain, and a null answer leaves the object to other factories.
 * The interface keeps no state of its own and reads the list afresh at each query.
 */
#include "ui/ListAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {
class CListAccessible : public QAccessibleWidget {
public:
    explicit CListAccessible(QComboBox* pList) : QAccessibleWidget(pList, QAccessible::ComboBox) {}
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return List()->accessibleName().isEmpty() ? List()->currentText() : List()->accessibleName();
        case QAccessible::Value: return List()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }
    // The entries: the list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    // A null child, or one that is not the drop-down view, gives -1.
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        return pChild && pChild->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* ListFactory(const QString& className, QObject* pObject)
{
    // A class derived from QComboBox gets here too, when Qt comes to the base class's name; the
    // cast then confirms the object.
    if (className == QLatin1String("QComboBox") && pObject && pObject->isWidgetType())
        if (auto* pList = qobject_cast<QComboBox*>(pObject))
            return new CListAccessible(pList);
    return nullptr;
}
}  // namespace

void InstallListAccessibleFactory()
{
    // The static's initialiser runs once, so further calls do not install the factory again.
    static const bool s_bInstalled = [] {
        QAccessible::installFactory(ListFactory);
        return true;
    }();
    (void)s_bInstalled;
}
