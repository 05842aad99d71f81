// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's sweep: how each animation tick moves SweepX and SweepY, and where and in what colour it draws.
#pragma once

#include <cstdint>

// One tick's stroke: the point the pen draws to, and its colour as 0xBBGGRR (red in the lowest byte).
struct SweepStroke {
    std::int32_t x;
    std::int32_t y;
    std::uint32_t colour;
};

// A click's animation ticks until SweepX reaches this.
constexpr std::int32_t SweepEnd = 300;

// SweepX grows by 2 a tick and is never reset; SweepY follows it as SweepX² / (SweepY + 1). Clicks may come
// without end, so every step stays defined: products are taken in 64 bits, SweepX stops growing at the largest
// even 32-bit number, SweepY saturates at the largest 32-bit number (it is never negative, so SweepY + 1 is never
// 0), and the colour keeps the low 24 bits of SweepX × 9125, wrapping round the colour cube.
struct AboutSweep {
    std::int32_t SweepX = 0;
    std::int32_t SweepY = 0;

    SweepStroke tick();
    bool finished() const { return SweepX >= SweepEnd; }
};
