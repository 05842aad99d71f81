// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a screen reader of a change to the control it is already on, or to one it saw hidden.
#include "ui/Announcement.h"

#include <QAccessible>
#include <QWidget>

void presentShownAgain(QWidget& control)
{
    // The next query builds a fresh interface, with an identity of its own.
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void presentAgain(QWidget& control)
{
    presentShownAgain(control);
    QAccessibleEvent focus(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
