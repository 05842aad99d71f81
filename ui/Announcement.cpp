// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a screen reader of a change to the control it is already on.
#include "ui/Announcement.h"

#include <QAccessible>
#include <QWidget>

void presentAgain(QWidget& control)
{
    // The next query builds a fresh interface, with an identity of its own.
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessibleEvent focus(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
