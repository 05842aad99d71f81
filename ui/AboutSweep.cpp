// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's sweep: how each animation tick moves SweepX and SweepY, and where and in what colour it draws.
#include "ui/AboutSweep.h"

#include <algorithm>
#include <limits>

namespace {
constexpr std::int64_t LargestSweepY = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LargestSweepX = LargestSweepY - 1;  // the largest even one
constexpr std::int64_t ColourStep = 9125;
constexpr std::int64_t ColourMask = 0xFFFFFF;
}  // namespace

SweepStroke AboutSweep::tick()
{
    if (SweepX < LargestSweepX)
        SweepX += 2;
    const std::int64_t x = SweepX;
    const auto colour = static_cast<std::uint32_t>((x * ColourStep) & ColourMask);
    SweepY = static_cast<std::int32_t>(std::min(x * x / (std::int64_t{SweepY} + 1), LargestSweepY));
    return {SweepY, SweepX / 2, colour};
}
