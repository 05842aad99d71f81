// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard use that every window shares: Enter presses the focused push button, Tab enters a radio group at its
// checked button, F10 opens a menu bar, and a menu opened by Alt and its letter stays open.
#include "ui/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Qt lets Enter press a button only where it may become a dialog's default; here Enter presses the button the
// player is on, and only that one, in any window.
class EnterPressesFocusedButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(*static_cast<QKeyEvent*>(event)))
            return false;
        auto* button = qobject_cast<QPushButton*>(receiver);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        // One press, one click: a held Enter would otherwise go on clicking, into whatever the click brings up.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            button->click();
        return true;
    }
};

class EnterIgnored final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event));
    }
};

// Only the checked button of the group is a Tab stop; the others still take the focus by a click or an arrow key.
void tabStopAtChecked(const QList<QRadioButton*>& group)
{
    for (QRadioButton* button : group)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// A menu opened while Alt is down takes no Alt press until Alt has been released: the press it would take is the
// one that opened it.
class OwnAltIgnored final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Show:
                altDown_ = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
                break;
            case QEvent::KeyPress:
                return altDown_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
            case QEvent::KeyRelease:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
                    altDown_ = false;
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool altDown_ = false;
};

}  // namespace

void pressFocusedButtonOnEnter(QApplication& application)
{
    application.installEventFilter(new EnterPressesFocusedButton(&application));
}

void ignoreEnterIn(QWidget& control) { control.installEventFilter(new EnterIgnored(&control)); }

void enterRadioGroupsAtCheckedButton(QWidget& surface)
{
    // Radio buttons that share a parent form one group.
    QList<QRadioButton*> group;
    for (QRadioButton* button : surface.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (button->autoExclusive())
            group.append(button);
    for (QRadioButton* button : group)
        QObject::connect(button, &QAbstractButton::toggled, button, [group] { tabStopAtChecked(group); });
    tabStopAtChecked(group);
}

void openMenuBarOnF10(QMenuBar& menuBar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar.window());
    QObject::connect(f10, &QShortcut::activated, &menuBar, [&menuBar] {
        if (!menuBar.actions().isEmpty())
            menuBar.setActiveAction(menuBar.actions().first());
    });
}

void keepMenusOpenForTheirOwnAlt(QMenuBar& menuBar)
{
    for (QAction* action : menuBar.actions())
        if (QMenu* menu = action->menu())
            menu->installEventFilter(new OwnAltIgnored(menu));
}
