// SPDX-License-Identifier: GPL-3.0-or-later
// Every window within reach on the screen it opens on: at its designed place where it fits, moved or shrunk where
// it does not, and every control reachable. Run on an ordinary desktop, a small screen and scaled screens.
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Form.h"
#include "ui/ScreenPlacement.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QColorDialog>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The frame lies inside the screen's free area, and each control can be scrolled wholly into view.
void checkWithinReach(Form& window, const QRect& designedFrame)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4×%5")
                                                         .arg(window.windowTitle())
                                                         .arg(frame.x())
                                                         .arg(frame.y())
                                                         .arg(frame.width())
                                                         .arg(frame.height())));
    if (available().contains(designedFrame))
        QCOMPARE(frame, designedFrame);

    auto* scrollArea = window.findChild<QScrollArea*>();
    QVERIFY(scrollArea);
    for (QWidget* control : window.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        scrollArea->ensureWidgetVisible(control, 0, 0);
        const QRect inViewport(control->mapTo(scrollArea->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(scrollArea->viewport()->rect().contains(inViewport), qPrintable(control->objectName()));
    }
    scrollArea->horizontalScrollBar()->setValue(0);
    scrollArea->verticalScrollBar()->setValue(0);
}

// An empty value stands for a variable the player did not set.
void setOrUnset(const char* variable, const QByteArray& value)
{
    if (value.isEmpty())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

void checkDialogWithinReach(QWidget& dialog)
{
    QVERIFY2(available().contains(dialog.frameGeometry()), qPrintable(dialog.windowTitle()));
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void frameOnScreenMovesAndShrinksOnlyAsNeeded_data();
    void frameOnScreenMovesAndShrinksOnlyAsNeeded();
    void playerScalingIsKept_data();
    void playerScalingIsKept();

    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }
    void everyWindowWithinReach();
    void choosersWithinReach();
};

void ScreenFitTest::frameOnScreenMovesAndShrinksOnlyAsNeeded_data()
{
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect desktop(0, 0, 1920, 1080);
    const QRect small(0, 0, 800, 600);
    const QRect belowPanel(0, 32, 800, 568);
    QTest::newRow("fits: as designed") << QRect(660, 331, 355, 368) << desktop << QRect(660, 331, 355, 368);
    QTest::newRow("past the right and bottom edges") << QRect(660, 331, 355, 368) << small << QRect(445, 232, 355, 368);
    QTest::newRow("past the bottom edge only") << QRect(382, 180, 565, 570) << small << QRect(235, 30, 565, 570);
    QTest::newRow("under a top panel") << QRect(382, 10, 100, 100) << belowPanel << QRect(382, 32, 100, 100);
    QTest::newRow("left of a screen to the right") << QRect(10, 10, 100, 100) << QRect(1920, 0, 800, 600)
                                                  << QRect(1920, 10, 100, 100);
    QTest::newRow("taller than the screen") << QRect(382, 180, 565, 570) << QRect(0, 0, 960, 540)
                                            << QRect(382, 0, 565, 540);
    QTest::newRow("larger both ways") << QRect(100, 100, 1000, 700) << small << QRect(0, 0, 800, 600);
}

void ScreenFitTest::frameOnScreenMovesAndShrinksOnlyAsNeeded()
{
    QFETCH(QRect, designed);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(frameOnScreen(designed, available), placed);
}

void ScreenFitTest::playerScalingIsKept_data()
{
    QTest::addColumn<QByteArray>("enabled");
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<QByteArray>("enabledAfter");
    QTest::newRow("nothing set: the desktop's scale") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("player's factor: in place of the desktop's") << QByteArray() << QByteArray("1.5") << QByteArray("0");
    QTest::newRow("player turned scaling off") << QByteArray("0") << QByteArray() << QByteArray("0");
    QTest::newRow("player's factor on the desktop's") << QByteArray("1") << QByteArray("1.5") << QByteArray("1");
}

void ScreenFitTest::playerScalingIsKept()
{
    // The desktop's scale is followed unless the player says otherwise; a factor of the player's own replaces it
    // unless the player also asked for the desktop's scale.
    QFETCH(QByteArray, enabled);
    QFETCH(QByteArray, factor);
    QFETCH(QByteArray, enabledAfter);
    const QByteArray enabledBefore = qgetenv("QT_ENABLE_HIGHDPI_SCALING");
    const QByteArray factorBefore = qgetenv("QT_SCALE_FACTOR");
    const auto restore = qScopeGuard([&] {
        setOrUnset("QT_ENABLE_HIGHDPI_SCALING", enabledBefore);
        setOrUnset("QT_SCALE_FACTOR", factorBefore);
    });
    setOrUnset("QT_ENABLE_HIGHDPI_SCALING", enabled);
    setOrUnset("QT_SCALE_FACTOR", factor);
    prepareDisplay();
    QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), enabledAfter);
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
}

void ScreenFitTest::everyWindowWithinReach()
{
    checkWithinReach(*Form2, QRect(660, 331, 355, 368));
    Form1->show();
    checkWithinReach(*Form1, QRect(382, 180, 565, 570));
    // The menu bar stays in view above the board however small the window.
    QCOMPARE(Form1->menuBar()->mapTo(Form1, QPoint(0, 0)).y(), 0);
    Form3->show();
    checkWithinReach(*Form3, QRect(685, 158, 263, 428));
    Form4->show();
    checkWithinReach(*Form4, QRect(602, 210, 391, 352));
}

void ScreenFitTest::choosersWithinReach()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    {
        const ModalAnswer check([](QWidget& chooser) {
            checkDialogWithinReach(chooser);
            static_cast<QDialog&>(chooser).reject();
        });
        Form1->ColorDialog1().execute(*Form1);
    }
    const ModalAnswer check([](QWidget& chooser) {
        checkDialogWithinReach(chooser);
        static_cast<QDialog&>(chooser).reject();
    });
    Form1->FontDialog1().execute(*Form1);
}

WIDGET_TEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
