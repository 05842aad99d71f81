// SPDX-License-Identifier: GPL-3.0-or-later
// The installed icons: every size a desktop asks for, each true to the 32 × 32 pixel art, and the SVG of its pixels.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

class InstalledIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void iconIsThePixelArtAtItsSize_data();
    void iconIsThePixelArtAtItsSize();
    void scalableIconIsOneSquarePerPixel();
};

namespace {

QImage pixelArt()
{
    return QImage(QStringLiteral(SOURCE_ICON)).convertToFormat(QImage::Format_ARGB32);
}

QString colourName(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

// Whether `colour` lies, channel by channel, between the darkest and brightest of the art's pixels in `area`.
bool withinColoursOf(QRgb colour, const QImage& art, int left, int top, int right, int bottom)
{
    using Channel = int (*)(QRgb);
    for (Channel channel : {Channel(qRed), Channel(qGreen), Channel(qBlue), Channel(qAlpha)}) {
        int lowest = 255, highest = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                lowest = std::min(lowest, channel(art.pixel(x, y)));
                highest = std::max(highest, channel(art.pixel(x, y)));
            }
        if (channel(colour) < lowest || channel(colour) > highest)
            return false;
    }
    return true;
}

// Where the icon departs from the art, or an empty text if it does not. An icon pixel that lies inside one pixel
// of the art must have its colour exactly (so whole-number enlargements are square blocks, no blur); one that
// straddles several may mix only their colours, never a neighbour's from further away.
QString firstDeparture(const QImage& icon, const QImage& art)
{
    const double scale = double(icon.width()) / art.width();
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const int left = int(x / scale), top = int(y / scale);
            const int right = int(std::ceil((x + 1) / scale)) - 1, bottom = int(std::ceil((y + 1) / scale)) - 1;
            const QRgb colour = icon.pixel(x, y);
            const bool faithful = left == right && top == bottom ? colour == art.pixel(left, top)
                                                                 : withinColoursOf(colour, art, left, top, right, bottom);
            if (!faithful)
                return QStringLiteral("pixel (%1, %2) is %3, not drawn from the art's pixels (%4, %5) to (%6, %7)")
                    .arg(x).arg(y).arg(colourName(colour)).arg(left).arg(top).arg(right).arg(bottom);
        }
    return {};
}

} // namespace

void InstalledIconsTest::iconIsThePixelArtAtItsSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {ICON_SIZES})
        QTest::addRow("%dx%d", size, size) << size;
}

// The theme holds the icon at every size menus, task bars and switchers ask for, each drawn from the pixel art.
void InstalledIconsTest::iconIsThePixelArtAtItsSize()
{
    QFETCH(int, size);
    const QImage art = pixelArt();
    const QString path = QStringLiteral(ICON_THEME_DIR "/%1x%1/apps/" APP_ID ".png").arg(size);
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!art.isNull(), SOURCE_ICON);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));

    const QString departure = firstDeparture(icon, art);
    QVERIFY2(departure.isEmpty(), qPrintable(departure));
}

// The SVG draws each pixel of the art as a unit square of its colour, in the art's own coordinates, so it scales
// crisp to any size; every pixel is drawn exactly once.
void InstalledIconsTest::scalableIconIsOneSquarePerPixel()
{
    const QImage art = pixelArt();
    QFile file(QStringLiteral(ICON_THEME_DIR "/scalable/apps/" APP_ID ".svg"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));

    QImage drawn(art.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QString fill;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attribute = [&svg](const char* name) { return svg.attributes().value(QLatin1String(name)); };
        if (svg.name() == QLatin1String("svg")) {
            QCOMPARE(attribute("viewBox").toString(), QStringLiteral("0 0 %1 %2").arg(art.width()).arg(art.height()));
        } else if (svg.name() == QLatin1String("g")) {
            fill = attribute("fill").toString();
        } else if (svg.name() == QLatin1String("rect")) {
            const QRectF square(attribute("x").toDouble(), attribute("y").toDouble(), attribute("width").toDouble(),
                                attribute("height").toDouble());
            const int x = int(square.x()), y = int(square.y());
            QVERIFY2(square == QRectF(x, y, 1, 1) && art.rect().contains(x, y),
                     qPrintable(QStringLiteral("a shape that is no pixel of the art at %1, %2").arg(x).arg(y)));
            QVERIFY2(drawn.pixel(x, y) == 0, qPrintable(QStringLiteral("pixel %1, %2 drawn twice").arg(x).arg(y)));
            drawn.setPixel(x, y, QColor(fill).rgba());
        }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    const QString departure = firstDeparture(drawn, art);
    QVERIFY2(departure.isEmpty(), qPrintable(departure));
}

QTEST_APPLESS_MAIN(InstalledIconsTest)
#include "InstalledIconsTest.moc"
