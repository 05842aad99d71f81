// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a click's latency: 36 push buttons on the game's grid, one enabled; a click disables the clicked
// button and enables another, the least that a window can do to move the clickable tile.
#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWidget>

#include <array>

namespace {

constexpr int TileCount = 36;
constexpr int TilesPerRow = 6;
constexpr int TileSize = 65;
constexpr int TilePitch = 64;
constexpr QPoint BoardOrigin{96, 72};

using Tiles = std::array<QPushButton*, TileCount>;

// Any button but the one just clicked, so that the enabled button always moves.
QPushButton* anotherTile(const Tiles& tiles, const QPushButton* clicked)
{
    for (;;) {
        QPushButton* drawn = tiles[QRandomGenerator::global()->bounded(TileCount)];
        if (drawn != clicked)
            return drawn;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("button grid"));
    window.resize(565, 570);

    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(33);
    font.setBold(true);
    Tiles tiles{};
    for (int index = 0; index < TileCount; ++index) {
        auto* tile = new QPushButton(QStringLiteral("1"), &window);
        tile->setFont(font);
        const QPoint place(TilePitch * (index % TilesPerRow), TilePitch * (index / TilesPerRow));
        tile->setGeometry(QRect(BoardOrigin + place, QSize(TileSize, TileSize)));
        tile->setEnabled(index == 0);
        tiles[index] = tile;
    }
    for (QPushButton* tile : tiles)
        QObject::connect(tile, &QPushButton::clicked, tile, [&tiles, tile] {
            tile->setEnabled(false);
            anotherTile(tiles, tile)->setEnabled(true);
        });

    window.show();
    return QApplication::exec();
}
