// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board lies in the game window, in design pixels: written once, without Qt, so that the game window, the
// test probes and the benchmark place and find the tiles alike.
#pragma once

#include "game/Game.h"

namespace board {

constexpr int Side = 6;  // tiles in a row, and in a column
static_assert(Side * Side == game::TileCount, "the board is a square holding every tile");

constexpr int TileSize = 65;
// Neighbours overlap by one pixel, so that the grid covers the picture area exactly.
constexpr int TilePitch = TileSize - 1;
// The board's top-left corner in the game window's client area.
constexpr int Left = 96;
constexpr int Top = 72;
// The side of the square the tiles cover: the picture area.
constexpr int Extent = TilePitch * (Side - 1) + TileSize;

// The side of each level's picture, in picture pixels. A centred picture is cut evenly round the picture area, so
// it must be at least as large: a smaller one would leave squares that uncover nothing.
constexpr int PictureSide = 400;
static_assert(PictureSide >= Extent, "each level's picture covers the whole picture area");

// The corner of the tile in `column` and `row`, both counted from 0 at the top left, in the client area.
constexpr int tileLeft(int column) { return Left + TilePitch * column; }
constexpr int tileTop(int row) { return Top + TilePitch * row; }

// The tile index at each place of the board, row by row from the top left.
constexpr int TileAtPlace[Side][Side] = {
    {1, 3, 5, 7, 9, 11},
    {2, 4, 6, 8, 10, 12},
    {14, 15, 17, 19, 21, 23},
    {13, 16, 18, 20, 22, 24},
    {26, 27, 29, 31, 33, 35},
    {25, 28, 30, 32, 34, 36},
};

}  // namespace board
