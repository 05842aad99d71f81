// SPDX-License-Identifier: GPL-3.0-or-later
// A modal window that the window system takes away is closed, as by its close button, so that the game goes on.
#pragma once

class QWidget;

// From now on, whenever `modal` is shown and the X server destroys its window, or unmaps it for good (no window
// manager is there to show it again, or the window manager lets go of it), `modal` is closed as by its close button:
// its modal loop ends and the windows behind it take the player's input again. A window the window manager merely
// hides, minimized or on another virtual desktop, stays open. Other window systems cannot take a window away from
// the program.
void closeWhenGone(QWidget& modal);
