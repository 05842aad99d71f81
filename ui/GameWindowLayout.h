// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's design: its frame on the screen, grown from the board, and where the pictures lie under it.
#pragma once

#include "ui/BoardGeometry.h"
#include "ui/Layout.h"

namespace gameWindow {

// The picture area, and the narrower area of the picture drawn from its corner a strip of background to the right.
constexpr layout::Rect PictureArea{board::Left, board::Top, board::Extent, board::Extent};
constexpr int CornerPictureInset = 8;
constexpr layout::Rect CornerPictureArea{PictureArea.left + CornerPictureInset, PictureArea.top,
                                         PictureArea.width - CornerPictureInset, PictureArea.height};

// The background right of and below the board, the frame, caption and menu bar included.
constexpr layout::Size BeyondBoard{84, 113};
constexpr layout::Frame Frame{{382, 180}, layout::outerSizeAround({PictureArea}, BeyondBoard)};

}  // namespace gameWindow
