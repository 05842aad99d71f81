// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a click's latency: 36 push buttons on the game's grid, one enabled; a click disables the clicked
// button and enables another, the least that a window can do to move the clickable tile.
#include "bench/ButtonGrid.h"

#include <QApplication>

namespace {

// Any button but the one just clicked, so that the enabled button always moves.
QPushButton* anotherTile(const Tiles& tiles, const QPushButton* clicked)
{
    for (;;) {
        QPushButton* drawn = randomTile(tiles);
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
    window.resize(gameWindow::Frame.outerSize.width, gameWindow::Frame.outerSize.height);

    const Tiles tiles = createTiles(window);
    for (QPushButton* tile : tiles)
        QObject::connect(tile, &QPushButton::clicked, tile, [&tiles, tile] {
            tile->setEnabled(false);
            anotherTile(tiles, tile)->setEnabled(true);
        });

    window.show();
    return QApplication::exec();
}
