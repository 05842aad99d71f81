// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's design: its frame on the screen, grown from the board, and where the pictures lie under it.
#pragma once

#include "game/Game.h"
#include "ui/BoardGeometry.h"
#include "ui/Layout.h"

#include <array>

namespace gameWindow {

// The picture area, and the narrower area of the picture drawn from its corner, which leaves a strip of background
// at the board's left edge.
constexpr layout::Rect PictureArea{board::Left, board::Top, board::Extent, board::Extent};
constexpr int CornerPictureInset = 8;
constexpr layout::Rect CornerPictureArea{PictureArea.left + CornerPictureInset, PictureArea.top,
                                         PictureArea.width - CornerPictureInset, PictureArea.height};

// Where a level's picture lies: centred on its area, or drawn from the area's corner.
struct PicturePlace {
    layout::Rect area;
    bool fromCorner;
};
constexpr PicturePlace CentredPicture{PictureArea, false};
// The pictures of levels 1 to 6; picture 4 is drawn from its corner, a strip right of the others.
constexpr std::array PicturePlaces{
    CentredPicture, CentredPicture, CentredPicture, PicturePlace{CornerPictureArea, true}, CentredPicture,
    CentredPicture,
};
static_assert(PicturePlaces.size() == game::PictureCount, "every level's picture has its place");

// The background right of and below the board, the frame, caption and menu bar included.
constexpr layout::Size BeyondBoard{84, 113};
constexpr layout::Frame Frame{{382, 180}, layout::outerSizeAround({PictureArea}, BeyondBoard)};

}  // namespace gameWindow
