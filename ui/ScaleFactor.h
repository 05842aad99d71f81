// SPDX-License-Identifier: GPL-3.0-or-later
// The player's QT_SCALE_FACTOR, checked before Qt reads it: Qt takes any number, and a few make no window at all.
#pragma once

#include <QString>

#include <optional>

// The scales a player can ask for: from a quarter of the design, still readable on a dense screen, to eight times.
inline constexpr double SmallestScale = 0.25;
inline constexpr double LargestScale = 8.0;

// The scale a QT_SCALE_FACTOR value asks for, with a decimal point or a Czech decimal comma; none when it is not a
// number between SmallestScale and LargestScale.
std::optional<double> scaleAskedFor(const QString& value);

// Hands Qt the player's scale with a decimal point; a value that is not a scale is said in one line and dropped,
// and the game starts at the default scale.
void checkScaleFactor();
