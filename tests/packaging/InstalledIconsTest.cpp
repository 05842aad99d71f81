// SPDX-License-Identifier: GPL-3.0-or-later
// The installed icons: the 32 × 32 original and its whole-number enlargements, pixel for pixel.
#include <QImage>
#include <QObject>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QTest>

class InstalledIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void iconIsTheOriginalEnlargedByWholePixels_data();
    void iconIsTheOriginalEnlargedByWholePixels();
};

namespace {

QString colourName(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

// Where the icon departs from the original enlarged `factor` times, or an empty text if it does not.
QString firstDifference(const QImage& icon, const QImage& original, int factor)
{
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb expected = original.pixel(x / factor, y / factor);
            if (icon.pixel(x, y) != expected)
                return QStringLiteral("pixel (%1, %2) is %3, the original's (%4, %5) is %6")
                    .arg(x).arg(y).arg(colourName(icon.pixel(x, y)))
                    .arg(x / factor).arg(y / factor).arg(colourName(expected));
        }
    return {};
}

} // namespace

void InstalledIconsTest::iconIsTheOriginalEnlargedByWholePixels_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32x32") << 32;
    QTest::newRow("64x64") << 64;
    QTest::newRow("128x128") << 128;
}

// Each icon in the theme is the original with every pixel made a square block of the same colour: no blending.
void InstalledIconsTest::iconIsTheOriginalEnlargedByWholePixels()
{
    QFETCH(int, size);
    const QImage original = QImage(QStringLiteral(SOURCE_ICON)).convertToFormat(QImage::Format_ARGB32);
    const QString path = QStringLiteral(ICON_THEME_DIR "/%1x%1/apps/" APP_ID ".png").arg(size);
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!original.isNull(), SOURCE_ICON);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));

    const QString difference = firstDifference(icon, original, size / original.width());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_APPLESS_MAIN(InstalledIconsTest)
#include "InstalledIconsTest.moc"
