// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's floor windows share the game window's size and board: 36 numbered push buttons on its grid, the
// first enabled.
#pragma once

#include "ui/BoardGeometry.h"
#include "ui/GameWindowLayout.h"

#include <QFont>
#include <QPoint>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRect>
#include <QWidget>

#include <array>

constexpr int TileCount = game::TileCount;

using Tiles = std::array<QPushButton*, TileCount>;

inline QPushButton* randomTile(const Tiles& tiles) { return tiles[QRandomGenerator::global()->bounded(TileCount)]; }

// The buttons in the game's bold monospaced face, row by row, only the first enabled.
inline Tiles createTiles(QWidget& window)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(33);
    font.setBold(true);
    Tiles tiles{};
    for (int index = 0; index < TileCount; ++index) {
        auto* tile = new QPushButton(QStringLiteral("1"), &window);
        tile->setFont(font);
        const QPoint corner(board::tileLeft(index % board::Side), board::tileTop(index / board::Side));
        tile->setGeometry(QRect(corner, QSize(board::TileSize, board::TileSize)));
        tile->setEnabled(index == 0);
        tiles[index] = tile;
    }
    return tiles;
}
