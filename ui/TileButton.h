// SPDX-License-Identifier: GPL-3.0-or-later
// A tile of the board: a square button whose frame meets its neighbours' frames edge to edge.
#pragma once

#include <QPushButton>

// The style's buttons have rounded corners, which leave a dot where four overlapping tiles meet, and take their
// frame from the colour of the surface under them. A tile draws a square face and frame in its own button colour,
// whatever the window's background, and its number as the style does: black when enabled, greyed when disabled.
class TileButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
