// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a segment down to a box, so that end points far outside a drawing never reach the painter.
#pragma once

#include <optional>

struct PlanePoint {
    double x;
    double y;
};

struct PlaneSegment {
    PlanePoint from;
    PlanePoint to;
};

// Edges included.
struct PlaneBox {
    double left;
    double top;
    double right;
    double bottom;
};

// The part of `segment` inside `box`, in the segment's own direction; nothing when it misses the box.
std::optional<PlaneSegment> clipSegment(const PlaneSegment& segment, const PlaneBox& box);
