// SPDX-License-Identifier: GPL-3.0-or-later
// The life of the four windows: created once at start, in order, and kept until the program ends.
#pragma once

// Creates the main menu, game, settings and About windows and shows the main menu. Closing the main menu
// window ends the event loop with status 0.
void createWindows();

// Destroys the four windows, in reverse order of creation.
void destroyWindows();
