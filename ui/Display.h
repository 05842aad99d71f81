// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens, chosen before Qt starts, and one plain line when there is none to open.
#pragma once

// Picks the window systems Qt tries for this run, unless the player chose them (QT_QPA_PLATFORM or -platform): an
// X server first, XWayland included, so that the windows open at their designed places in the desktop's own
// frames; a Wayland compositor where no X server answers. Returns false, having said so in one line on standard
// error, when no display is set at all. From here until displayOpened(), Qt's messages are held back, and if Qt
// cannot start on any of them the program ends with status 1 and one line naming the displays, instead of an abort.
bool chooseDisplay(int argc, char* argv[]);

// Qt has started: the messages it gave while starting are shown, and from here on they are its own again.
void displayOpened();
