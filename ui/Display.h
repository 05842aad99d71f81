// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens, chosen before Qt starts, and one plain line when there is none to open.
#pragma once

// Picks the window system for this run, unless the player chose one (QT_QPA_PLATFORM or -platform): an X server
// wherever one answers, XWayland included, so that the windows open at their designed places in the desktop's own
// frames; a Wayland compositor only where no X server answers. Returns false, having said on standard error in one
// line which display could not be opened, when there is none to open.
bool chooseDisplay(int argc, char* argv[]);

// Qt has started on the chosen display: from here on its messages are its own again. Until then a failure of Qt's
// to start on it ends the program with status 1 and one line, instead of an abort.
void displayOpened();
