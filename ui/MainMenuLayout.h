// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window's design: its three buttons and its frame on the screen, grown from them.
#pragma once

#include "ui/Layout.h"

namespace mainMenu {

constexpr layout::Rect Start{112, 32, 121, 41};
constexpr layout::Rect Settings{112, 88, 121, 41};  // "Nastavení"
constexpr layout::Rect Quit{112, 248, 121, 41};     // "Konec"

// The background right of and below the buttons, the frame and caption included.
constexpr layout::Size BeyondButtons{122, 79};
constexpr layout::Frame Frame{{660, 331}, layout::outerSizeAround({Start, Settings, Quit}, BeyondButtons)};

}  // namespace mainMenu
