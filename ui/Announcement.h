// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a screen reader of a change to the control it is already on, or to one it saw hidden.
#pragma once

class QWidget;

// Presents `control` to screen readers as newly focused, with its name and description as they are now. A screen
// reader skips a focus report for the object it is on, and Qt 6.4 sends name and description changes in a form
// Orca 43 cannot speak; so the control takes a new identity on the accessibility bus first, which a screen reader
// takes for a new object and reads whole.
void presentAgain(QWidget& control);

// Gives `control`, just shown again, a new identity on the accessibility bus. A screen reader keeps the states it
// read of an object while it was hidden, and Qt 6.4 tells it of a show only that the object is showing, never that
// it is visible: Orca's flat review passes over an object that is not both, and so over the row it stands in.
void presentShownAgain(QWidget& control);
