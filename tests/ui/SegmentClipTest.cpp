// SPDX-License-Identifier: GPL-3.0-or-later
// Clipping a segment to a box: the part inside, in the segment's own direction.
#include "ui/SegmentClip.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The About window's surface, 345 × 153, widened by its 5-pixel pen.
constexpr PlaneBox Surface{-5, -5, 349, 157};

void expectSegment(const std::optional<PlaneSegment>& clipped, const PlaneSegment& expected)
{
    ASSERT_TRUE(clipped.has_value());
    EXPECT_DOUBLE_EQ(clipped->from.x, expected.from.x);
    EXPECT_DOUBLE_EQ(clipped->from.y, expected.from.y);
    EXPECT_DOUBLE_EQ(clipped->to.x, expected.to.x);
    EXPECT_DOUBLE_EQ(clipped->to.y, expected.to.y);
}

}  // namespace

// A segment that ends outside the box is cut at the box's edge, keeping its slope and direction.
TEST(SegmentClip, KeepsThePartInsideTheBox)
{
    const struct {
        const char* name;
        PlaneSegment segment;
        PlaneSegment inside;
    } cases[] = {
        {"wholly inside", {{0, 0}, {321, 151}}, {{0, 0}, {321, 151}}},
        {"far end cut", {{0, 0}, {45602, 151}}, {{0, 0}, {349, 349.0 * 151 / 45602}}},
        {"end at the int limit", {{0, 0}, {2147483647, 0}}, {{0, 0}, {349, 0}}},
        {"coming in from outside", {{1000, 10}, {0, 10}}, {{349, 10}, {0, 10}}},
        {"vertical through both edges", {{10, -100}, {10, 300}}, {{10, -5}, {10, 157}}},
        {"single point inside", {{7, 7}, {7, 7}}, {{7, 7}, {7, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSegment(clipSegment(c.segment, Surface), c.inside);
    }
}

// A segment that passes the box by gives nothing to draw.
TEST(SegmentClip, MissesGiveNothing)
{
    const PlaneSegment misses[] = {
        {{-10, 0}, {-10, 100}},     // parallel, left of the box
        {{400, -50}, {1000, 200}},  // right of the box
        {{300, -100}, {400, -6}},   // across the corner's outside
    };
    for (const PlaneSegment& segment : misses)
        EXPECT_FALSE(clipSegment(segment, Surface).has_value());
}
