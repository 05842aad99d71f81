// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's design: the drawing area, the corners the credit lines grow from, OK, and the window's frame
// grown from them.
#pragma once

#include "ui/Layout.h"

namespace about {

constexpr layout::Rect DrawingArea{16, 16, 345, 153};
// Each credit line is as large as its text, from its corner.
constexpr layout::Point MakerCorner{88, 184};
constexpr layout::Point YearCorner{88, 216};
constexpr layout::Point RightsCorner{88, 240};
constexpr layout::Rect Ok{256, 272, 105, 25};

// The background right of and below the drawing area and OK, the frame and caption included.
constexpr layout::Size BeyondControls{30, 55};
constexpr layout::Frame Frame{{602, 210}, layout::outerSizeAround({DrawingArea, Ok}, BeyondControls)};

}  // namespace about
