// SPDX-License-Identifier: GPL-3.0-or-later
// Build helper: enlarges the pixel-art icon by a whole factor, every pixel becoming a square block, so menus show it crisp.
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.png FACTOR TARGET.png\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int factor = QString::fromLocal8Bit(argv[2]).toInt();
    if (icon.isNull() || factor < 1) {
        std::fprintf(stderr, "%s: cannot read %s or bad factor %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    // Nearest-neighbour scaling: no blending, so the enlarged icon has exactly the original's colours.
    const QImage enlarged = icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return enlarged.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
