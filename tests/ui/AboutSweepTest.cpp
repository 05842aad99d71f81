// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's sweep arithmetic: the end points of its runs, its colours, and its limits.
#include "ui/AboutSweep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<std::int32_t, std::int32_t>;

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

std::vector<Point> runUntilFinished(AboutSweep& sweep)
{
    std::vector<Point> ends;
    do {
        const SweepStroke stroke = sweep.tick();
        ends.emplace_back(stroke.x, stroke.y);
    } while (!sweep.finished());
    return ends;
}

struct FirstRun {
    const char* name;
    std::int32_t startSweepY;
    std::vector<Point> firstEnds;
    Point secondToLastEnd;
    Point lastEnd;
};

}  // namespace

// A first click plays 150 segments whose ends follow SweepX² / (SweepY + 1) from where SweepY stood.
TEST(AboutSweep, FirstRunEndsWhereItsStartingSweepYLeadsIt)
{
    const FirstRun runs[] = {
        {"never closed", 0, {{4, 1}, {3, 2}, {9, 3}, {6, 4}, {14, 5}, {9, 6}}, {317, 149}, {283, 150}},
        {"closed once", 1, {{2, 1}, {5, 2}, {6, 3}, {9, 4}, {10, 5}, {13, 6}}, {298, 149}, {301, 150}},
    };
    for (const FirstRun& run : runs) {
        SCOPED_TRACE(run.name);
        AboutSweep sweep{0, run.startSweepY};
        const std::vector<Point> ends = runUntilFinished(sweep);
        ASSERT_EQ(ends.size(), 150u);
        EXPECT_EQ(std::vector<Point>(ends.begin(), ends.begin() + 6), run.firstEnds);
        EXPECT_EQ(ends[148], run.secondToLastEnd);
        EXPECT_EQ(ends[149], run.lastEnd);
        EXPECT_EQ(sweep.SweepX, 300);
    }
}

// After a finished run every click plays one segment; a close in between has set SweepY to 1.
TEST(AboutSweep, ClickAfterFinishedRunDrawsOneSegment)
{
    const struct {
        std::int32_t sweepY;
        Point end;
    } cases[] = {{283, {321, 151}}, {1, {45602, 151}}};
    for (const auto& c : cases) {
        AboutSweep sweep{300, c.sweepY};
        const SweepStroke stroke = sweep.tick();
        EXPECT_EQ(Point(stroke.x, stroke.y), c.end);
        EXPECT_TRUE(sweep.finished());
    }
}

// The pen colour is SweepX × 9125 with red in the lowest byte, wrapping round within 24 bits.
TEST(AboutSweep, ColourIsSweepXTimes9125WithinTwentyFourBits)
{
    const struct {
        std::int32_t sweepXBefore;
        std::uint32_t colour;
    } cases[] = {
        {0, 0x00474A},         // SweepX 2: red 0x4A, green 0x47
        {298, 0x29C55C},       // SweepX 300, the last of the first run
        {1836, 16771750},      // SweepX 1838, the last colour below 2^24
        {1838, 12784},         // SweepX 1840 wraps round
        {Largest - 1, 0xFFB8B6},  // SweepX at its limit
    };
    for (const auto& c : cases) {
        AboutSweep sweep{c.sweepXBefore, 0};
        EXPECT_EQ(sweep.tick().colour, c.colour) << "SweepX before " << c.sweepXBefore;
    }
}

// However many clicks come, SweepX stops at the largest even int and SweepY saturates, never dividing by 0.
TEST(AboutSweep, EndlessClicksStayWithinThirtyTwoBits)
{
    const struct {
        const char* name;
        AboutSweep before;
        AboutSweep after;
    } cases[] = {
        {"last exact square", {46338, 0}, {46340, 2147395600}},
        {"first square past the int range", {46340, 0}, {46342, Largest}},
        {"SweepX at its limit stays", {Largest - 1, 0}, {Largest - 1, Largest}},
        {"SweepY at its limit divides by 2^31", {Largest - 1, Largest}, {Largest - 1, 2147483644}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AboutSweep sweep = c.before;
        const SweepStroke stroke = sweep.tick();
        EXPECT_EQ(sweep.SweepX, c.after.SweepX);
        EXPECT_EQ(sweep.SweepY, c.after.SweepY);
        EXPECT_EQ(Point(stroke.x, stroke.y), Point(c.after.SweepY, c.after.SweepX / 2));
    }
}
