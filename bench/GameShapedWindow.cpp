// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the game window: 36 numbered buttons over one JPEG and two 2000 ms timers whose ticks raise a
// number and move the one enabled button, the least that a window showing this game can do.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

constexpr int TileCount = 36;
constexpr int TilesPerRow = 6;
constexpr int TileSize = 65;
constexpr int TilePitch = 64;
constexpr QPoint BoardOrigin{96, 72};
constexpr int TickInterval = 2000;

using Tiles = std::array<QPushButton*, TileCount>;

QPushButton* randomTile(const Tiles& tiles) { return tiles[QRandomGenerator::global()->bounded(TileCount)]; }

Tiles createTiles(QWidget& window)
{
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
    return tiles;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("game-shaped window"));
    window.resize(565, 570);

    auto* picture = new QLabel(&window);
    picture->setGeometry(BoardOrigin.x(), BoardOrigin.y(), 385, 385);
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
