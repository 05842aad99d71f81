// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the desktop's scale: every window drawn at the scale expected of the screen it opens on (given as
// DESKTOP_SCALE), every control in view without scrolling, each picture pixel a whole square of screen pixels where
// the scale is whole, and the tiles covering exactly their squares of the picture at any scale.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/FontDialog.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

namespace {

constexpr int CoveringPicture = 1;
// Picture 1 lies centred in its control: its corner is this far above and left of the control's.
constexpr QPoint PictureCorner{-7, -7};

qreal expectedScale() { return qEnvironmentVariable("DESKTOP_SCALE").toDouble(); }

QImage grabbed(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The board as the player sees it, with the given tiles and pictures shown.
QImage boardShowing(bool tiles, bool picture)
{
    for (int index = 1; index <= game::TileCount; ++index)
        Form1->tileButton(index)->setVisible(tiles);
    Form1->picture(CoveringPicture)->setVisible(picture);
    return grabbed(Form1->client());
}

// The device pixels that lie wholly inside a rectangle of design pixels.
QRect wholePixelsInside(const QRectF& design, qreal scale)
{
    const QRectF device(design.topLeft() * scale, design.size() * scale);
    const QPoint topLeft(int(std::ceil(device.left())), int(std::ceil(device.top())));
    const QPoint bottomRight(int(std::floor(device.right())) - 1, int(std::floor(device.bottom())) - 1);
    return {topLeft, bottomRight};
}

// The first pixel of `shown` within `area` that `expected` rejects, or nothing.
std::optional<QString> firstRejected(const QImage& shown, const QRect& area,
                                     const std::function<bool(QPoint, QRgb)>& expected)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!expected({x, y}, shown.pixel(x, y)))
                return QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(shown.pixel(x, y), 8, 16, QChar(u'0'));
    return std::nullopt;
}

// The image with `area`, in its own pixels, blanked: what lies around the area.
QImage around(QImage image, const QRect& area)
{
    image.setDevicePixelRatio(1);
    QPainter(&image).fillRect(area, Qt::black);
    return image;
}

}  // namespace

class DesktopScaleTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { destroyWindows(); }

    void everyWindowAtTheDesktopScale();
    void fontChooserAtTheSizeItAsksFor();
    void picturePixelsAreWholeSquares();
    void coveredBoardHidesThePicture();
    void uncoveredTileShowsItsSquare_data();
    void uncoveredTileShowsItsSquare();
};

void DesktopScaleTest::init()
{
    createWindows();
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    // A still board: no tick may change a tile while a test looks at it.
    Form1->Timer1->setEnabled(false);
    Form1->Timer2->setEnabled(false);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void DesktopScaleTest::everyWindowAtTheDesktopScale()
{
    // Each window takes the scale of the desktop it opens on, with its designed controls in view as they are.
    for (Form* window : std::initializer_list<Form*>{Form1, Form2, Form3, Form4}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->devicePixelRatioF(), expectedScale());
        const auto* scrollArea = window->findChild<QScrollArea*>();
        QVERIFY(scrollArea);
        QVERIFY2(!scrollArea->horizontalScrollBar()->isVisible() && !scrollArea->verticalScrollBar()->isVisible(),
                 qPrintable(window->windowTitle()));
    }
}

void DesktopScaleTest::fontChooserAtTheSizeItAsksFor()
{
    // The font chooser opens at the size its lists ask for, as far as the screen holds it: Qt's own first size,
    // two thirds of the screen at most, squeezes them at twice the scale.
    QSize opened;
    QSize askedFor;
    QRect screen;
    {
        const ModalAnswer answer([&](QWidget& chooser) {
            opened = chooser.size();
            askedFor = chooser.sizeHint();
            screen = chooser.screen()->availableGeometry();
            static_cast<QDialog&>(chooser).reject();
        });
        Form1->FontDialog1().execute(*Form1);
    }
    QVERIFY(!opened.isEmpty());
    QCOMPARE(opened, askedFor.boundedTo(screen.size()));
}

void DesktopScaleTest::picturePixelsAreWholeSquares()
{
    // At a whole scale n, each pixel of the picture is an n × n square of its own colour: sharp, not blurred.
    const qreal scale = expectedScale();
    if (scale != std::round(scale))
        QSKIP("a fractional scale resamples the picture");
    const int side = int(scale);
    PictureBox* control = Form1->picture(CoveringPicture);
    const QImage source = QImage(QStringLiteral(":/picture%1.jpg").arg(CoveringPicture)).convertToFormat(QImage::Format_RGB32);
    const QImage shown = grabbed(control);
    const auto unsharp = firstRejected(shown, shown.rect(), [&](QPoint device, QRgb colour) {
        return colour == source.pixel(QPoint(device.x() / side, device.y() / side) - PictureCorner);
    });
    QVERIFY2(!unsharp, qPrintable(unsharp.value_or(QString())));
}

void DesktopScaleTest::coveredBoardHidesThePicture()
{
    // With every tile on the board, not one pixel of the picture shows between or beside them.
    const QImage withoutPicture = boardShowing(true, false);
    const QImage covered = boardShowing(true, true);
    const auto leak = firstRejected(covered, covered.rect(), [&](QPoint device, QRgb colour) {
        return colour == withoutPicture.pixel(device);
    });
    QVERIFY2(!leak, qPrintable(leak.value_or(QString())));
}

void DesktopScaleTest::uncoveredTileShowsItsSquare_data()
{
    QTest::addColumn<int>("tile");
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            QTest::addRow("row %d, column %d", row + 1, column + 1) << TileAt[row][column];
}

void DesktopScaleTest::uncoveredTileShowsItsSquare()
{
    // A removed tile shows the picture within its square and changes nothing beyond it; on the one pixel wide
    // edge it shares with a neighbour, the neighbour's frame or the picture.
    QFETCH(int, tile);
    const qreal scale = expectedScale();
    const QImage picture = boardShowing(false, true);
    const QImage covered = boardShowing(true, true);
    Form1->tileButton(tile)->hide();
    const QRect square = Form1->tileButton(tile)->geometry();
    const QRect inside = wholePixelsInside(QRectF(square).adjusted(1, 1, -1, -1), scale);
    const QRect touched = QRectF(QPointF(square.topLeft()) * scale, QSizeF(square.size()) * scale).toAlignedRect();
    const QImage shown = grabbed(Form1->client());
    QVERIFY2(around(shown, touched) == around(covered, touched), "the board changed beyond the tile's square");
    const auto wrong = firstRejected(shown, touched, [&](QPoint device, QRgb colour) {
        if (inside.contains(device))
            return colour == picture.pixel(device);
        return colour == picture.pixel(device) || colour == covered.pixel(device);
    });
    QVERIFY2(!wrong, qPrintable(wrong.value_or(QString())));
}

WIDGET_TEST_MAIN(DesktopScaleTest)
#include "DesktopScaleTest.moc"
