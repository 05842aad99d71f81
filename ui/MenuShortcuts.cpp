// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items that tell a screen reader their shortcuts.
#include "ui/MenuShortcuts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// A menu item of a popup menu, presented as Qt presents one, with its key binding in three parts.
class ShortcutMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Takes references, so both objects exist at the start; either may be destroyed while a screen
    // reader still holds this item.
    ShortcutMenuItem(QAction& action, QMenu& menu) : action_(&action), menu_(&menu) {}

    // False as soon as the action or the menu is destroyed, since each QPointer then turns null.
    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text text) const override
    {
        if (!action_)
            return QString();
        // The ampersand marking the mnemonic is not read out: "&Open" is named "Open".
        if (text == QAccessible::Name)
            return QString(action_->text()).remove(u'&');
        if (text == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }

    QRect rect() const override
    {
        // A closed menu has no place on the screen, so its items report an empty rectangle.
        if (!isValid() || !menu_->isVisible())
            return QRect();
        // The action's geometry is relative to the menu; only the corner needs mapping to the
        // screen, the size stays.
        const QRect inMenu = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(inMenu.topLeft()), inMenu.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        // The check above leaves action_ non-null here, so a menu with no active action never
        // counts as focus.
        state.focused = menu_->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part has its own address, which a
        // plain void pointer to this object would lose.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && action_ && action_->isEnabled())
            action_->trigger();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action != pressAction() || !action_)
            return {};
        // An item "&Open" with Ctrl+O gives "Alt+O", an empty part and "Ctrl+O"; the empty middle
        // keeps the shortcut in third place.
        return {QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText), QString(),
                action_->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// Qt asks this for an object's interface; null leaves the object to Qt's other factories. Items
// without a shortcut and those opening a submenu are left so. Qt's accessibility cache owns the
// item returned.
QAccessibleInterface* menuItemAccessible(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->shortcut().isEmpty() || action->menu())
        return nullptr;
    // An action may sit in several widgets; the first popup menu found becomes the item's parent
    // and gives its position.
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new ShortcutMenuItem(*action, *menu);
    return nullptr;
}

}  // namespace

void tellMenuShortcutsToScreenReaders()
{
    // A static's initialiser runs once, so repeated calls install the factory a single time.
    static const bool told = [] {
        QAccessible::installFactory(menuItemAccessible);
        return true;
    }();
    Q_UNUSED(told);
}
