// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's design: a heading over one radio button for each difficulty, the two choosers' buttons and
// OK below the last of them, and the window's frame grown from its controls.
#pragma once

#include "game/Game.h"
#include "ui/Layout.h"

namespace settings {

constexpr layout::Rect Heading{56, 24, 137, 33};  // "Obtížnost"

// The radio button of the difficulty table's `row`, counted from 0: the rows stand 32 pixels apart.
constexpr layout::Rect difficultyButton(int row) { return {56, 64 + 32 * row, 137, 33}; }
constexpr layout::Rect LastDifficultyButton = difficultyButton(game::DifficultyCount - 1);

// The buttons follow the last difficulty, however many the table has.
constexpr layout::Rect BackgroundColour{72, LastDifficultyButton.bottom() + 23, 113, 33};  // "Barva pozadí"
constexpr layout::Rect TileFont{72, BackgroundColour.top + 48, 113, 33};                 // "Font písma"
constexpr layout::Rect Ok{128, TileFont.bottom() + 31, 89, 25};

// The background right of and below the controls, the frame and caption included.
constexpr layout::Size BeyondControls{46, 75};
constexpr layout::Frame Frame{
    {685, 158},
    layout::outerSizeAround({Heading, LastDifficultyButton, BackgroundColour, TileFont, Ok}, BeyondControls)};

}  // namespace settings
