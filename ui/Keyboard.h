// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard use that every window shares: Enter presses the focused push button, Tab enters a radio group at its
// checked button, F10 opens a menu bar, and a menu opened by Alt and its letter stays open.
#pragma once

class QApplication;
class QMenuBar;
class QWidget;

// From now on Enter, main or keypad, presses the push button that has the keyboard focus, in every window; with the
// focus anywhere else it does nothing of its own. No button is a default button.
void pressFocusedButtonOnEnter(QApplication& application);

// Enter does nothing in `control`, whatever the control would do with it by itself: a list or a field, which
// Enter would otherwise let confirm a whole dialog.
void ignoreEnterIn(QWidget& control);

// Tab stops in each group of radio buttons on `surface` at its checked button only, whichever that is; the arrow
// keys then move the check within the group, and Tab leaves it.
void enterRadioGroupsAtCheckedButton(QWidget& surface);

// F10 opens the first menu of `menuBar` while its window is active, as desktop programs do; the arrow keys then
// go through the menus.
void openMenuBarOnF10(QMenuBar& menuBar);

// A menu of `menuBar` opened by Alt and its letter stays open when the press of that Alt reaches it after it opened.
// An Alt press closes an open menu; and while a screen reader runs, Qt holds each key until the screen reader has
// seen it, then hands it on to the window, by when the letter has opened the menu, which takes the key.
void keepMenusOpenForTheirOwnAlt(QMenuBar& menuBar);
