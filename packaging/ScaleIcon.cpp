// SPDX-License-Identifier: GPL-3.0-or-later
// Icon maker: draws the pixel-art icon at every size a desktop asks for, and as an SVG of square pixels.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// How much of source pixel `source` (a unit cell) the target pixel spanning [from, to) in source units covers.
double overlap(int source, double from, double to)
{
    return std::max(0.0, std::min<double>(source + 1, to) - std::max<double>(source, from));
}

// One target pixel: the original's pixels it covers, each weighted by the area it covers. A target pixel lying
// inside one original pixel takes its colour exactly, so whole-number enlargements are pure square blocks.
QRgb coveredColour(const QImage& art, double scale, int x, int y)
{
    const double left = x / scale, right = (x + 1) / scale, top = y / scale, bottom = (y + 1) / scale;
    double red = 0, green = 0, blue = 0, alpha = 0, area = 0;
    for (int sy = int(top); sy < std::min<double>(bottom, art.height()); ++sy)
        for (int sx = int(left); sx < std::min<double>(right, art.width()); ++sx) {
            const double weight = overlap(sx, left, right) * overlap(sy, top, bottom);
            const QRgb pixel = art.pixel(sx, sy);
            red += weight * qRed(pixel);
            green += weight * qGreen(pixel);
            blue += weight * qBlue(pixel);
            alpha += weight * qAlpha(pixel);
            area += weight;
        }
    const auto channel = [area](double sum) { return int(sum / area + 0.5); };
    return qRgba(channel(red), channel(green), channel(blue), channel(alpha));
}

QImage drawnAtSize(const QImage& art, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    const double scale = double(size) / art.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.setPixel(x, y, coveredColour(art, scale, x, y));
    return icon;
}

// The art as vector squares, one per pixel, gathered by colour; crispEdges keeps a renderer from blurring seams.
QString asSvg(const QImage& art)
{
    QMap<QRgb, QString> squaresByColour;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(art.pixel(x, y)) > 0)
                squaresByColour[art.pixel(x, y)] +=
                    QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"1\" height=\"1\"/>").arg(x).arg(y);

    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << art.width() << "\" height=\"" << art.height()
        << "\" viewBox=\"0 0 " << art.width() << ' ' << art.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (auto colour = squaresByColour.cbegin(); colour != squaresByColour.cend(); ++colour) {
        out << "<g fill=\"" << QColor(colour.key()).name(QColor::HexRgb) << '"';
        if (qAlpha(colour.key()) < 255)
            out << " fill-opacity=\"" << QString::number(qAlpha(colour.key()) / 255.0, 'f', 3) << '"';
        out << ">" << colour.value() << "</g>\n";
    }
    out << "</svg>\n";
    return svg;
}

bool writeSvg(const QImage& art, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(asSvg(art).toUtf8()) >= 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ART.png TARGET_DIR [SIZE...]\n"
                             "  writes TARGET_DIR/icon-SIZE.png for each SIZE, and TARGET_DIR/icon.svg\n", argv[0]);
        return 2;
    }
    const QImage art = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (art.isNull() || art.width() != art.height()) {
        std::fprintf(stderr, "%s: %s is not a square image\n", argv[0], argv[1]);
        return 1;
    }
    const QString targetDir = QString::fromLocal8Bit(argv[2]);
    bool written = writeSvg(art, targetDir + QStringLiteral("/icon.svg"));
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size < 1) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString target = targetDir + QStringLiteral("/icon-%1.png").arg(size);
        written = drawnAtSize(art, size).save(target, "PNG") && written;
    }
    return written ? 0 : 1;
}
