// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the game window: 36 numbered buttons over one JPEG and two 2000 ms timers whose ticks raise a
// number and move the one enabled button, the least that a window showing this game can do.
#include "bench/ButtonGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

constexpr int TickInterval = 2000;

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("game-shaped window"));
    window.resize(gameWindow::Frame.outerSize.width, gameWindow::Frame.outerSize.height);

    auto* picture = new QLabel(&window);
    picture->setGeometry(board::Left, board::Top, board::Extent, board::Extent);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture1.jpg")));
    const Tiles tiles = createTiles(window);

    QTimer growth;
    QObject::connect(&growth, &QTimer::timeout, [&tiles] {
        QPushButton* tile = randomTile(tiles);
        tile->setText(QString::number(tile->text().toInt() + 1));
    });
    QTimer rotation;
    QObject::connect(&rotation, &QTimer::timeout, [&tiles] {
        for (QPushButton* tile : tiles)
            tile->setEnabled(false);
        randomTile(tiles)->setEnabled(true);
    });
    growth.start(TickInterval);
    rotation.start(TickInterval);

    window.show();
    return QApplication::exec();
}
