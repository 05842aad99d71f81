// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a segment down to a box, so that end points far outside a drawing never reach the painter.
#include "ui/SegmentClip.h"

#include <algorithm>

namespace {

// The segment runs from → to as t goes 0 → 1. Each box edge keeps the side where p·t ≤ q, and so narrows the
// range of t that stays inside; false when nothing is left.
bool narrowToEdge(double p, double q, double& enter, double& leave)
{
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0)
        enter = std::max(enter, t);
    else
        leave = std::min(leave, t);
    return enter <= leave;
}

PlanePoint pointAt(const PlaneSegment& segment, double t)
{
    return {segment.from.x + t * (segment.to.x - segment.from.x), segment.from.y + t * (segment.to.y - segment.from.y)};
}

}  // namespace

std::optional<PlaneSegment> clipSegment(const PlaneSegment& segment, const PlaneBox& box)
{
    const double dx = segment.to.x - segment.from.x;
    const double dy = segment.to.y - segment.from.y;
    double enter = 0;
    double leave = 1;
    if (!narrowToEdge(-dx, segment.from.x - box.left, enter, leave) ||
        !narrowToEdge(dx, box.right - segment.from.x, enter, leave) ||
        !narrowToEdge(-dy, segment.from.y - box.top, enter, leave) ||
        !narrowToEdge(dy, box.bottom - segment.from.y, enter, leave))
        return std::nullopt;
    // Ends already inside stay exactly as they were.
    const PlanePoint from = enter > 0 ? pointAt(segment, enter) : segment.from;
    const PlanePoint to = leave < 1 ? pointAt(segment, leave) : segment.to;
    return PlaneSegment{from, to};
}
