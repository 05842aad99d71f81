// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes a window's design is drawn in, in design pixels and without Qt: the windows, the tests, the file the
// test scripts read and the benchmark all place and find the controls by the same numbers.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace layout {

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

// A control's place in its window's client area: its top-left corner and its size.
struct Rect {
    int left;
    int top;
    int width;
    int height;

    // The first column and the first row past the control.
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    // Where a click aims, rounded toward the top left.
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
};

// A window's outer frame on the screen as designed.
struct Frame {
    Point position;
    Size outerSize;
};

// The outer size of a window whose controls reach as far as the farthest of `controls`, with `beyond` right of
// and below them: the background the design leaves there, its frame, caption and menu bar included.
constexpr Size outerSizeAround(std::initializer_list<Rect> controls, Size beyond)
{
    int right = 0;
    int bottom = 0;
    for (const Rect& control : controls) {
        right = std::max(right, control.right());
        bottom = std::max(bottom, control.bottom());
    }
    return {right + beyond.width, bottom + beyond.height};
}

}  // namespace layout
