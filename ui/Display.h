// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens, chosen before Qt starts, and one plain line when there is none to open.
#pragma once

#include "ui/DesktopScale.h"

#include <QString>

#include <optional>

// The X server the game would open: -display's, else DISPLAY's.
QString xDisplayNamed(int argc, char* argv[]);

// Picks the window systems Qt tries for this run, unless the player chose them (QT_QPA_PLATFORM or -platform): the
// one windowSystemFor(desktop) says first, the other one after it. Returns the one tried first, or none, having
// said so in one line on standard error, when no display is set at all. From here until displayOpened(), Qt's messages are held back, and if Qt
// cannot start on any of them the program ends with status 1 and one line naming the displays, instead of an abort.
std::optional<WindowSystem> chooseDisplay(int argc, char* argv[], const Desktop& desktop);

// Qt has started: the messages it gave while starting are shown, and from here on they are its own again.
void displayOpened();
