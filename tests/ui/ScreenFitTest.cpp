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
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Sizes are in device-independent pixels: at a scale factor of 2, a 1920×1080 screen offers at
// most 960×540 here.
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
        const QRect viewport = scrollArea->viewport()->rect();
        // A control larger than the view, a picture on a tiny screen, fills it.
        QVERIFY2(inViewport.intersected(viewport).size() == control->size().boundedTo(viewport.size()),
                 qPrintable(control->objectName()));
    }
    scrollArea->horizontalScrollBar()->setValue(0);
    scrollArea->verticalScrollBar()->setValue(0);
}

// The dialog's frame lies inside the screen's free area, and each of its buttons can be scrolled wholly into view.
void checkDialogWithinReach(QWidget& dialog)
{
    QVERIFY2(available().contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1: %2×%3").arg(dialog.windowTitle()).arg(dialog.frameGeometry().width()).arg(
                 dialog.frameGeometry().height())));
    auto* scrollArea = dialog.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        QRect inDialog(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        if (scrollArea) {
            scrollArea->ensureWidgetVisible(button, 0, 0);
            inDialog = QRect(button->mapTo(scrollArea->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(scrollArea->viewport()->rect().contains(inDialog), qPrintable(button->text()));
        } else {
            QVERIFY2(dialog.rect().contains(inDialog), qPrintable(button->text()));
        }
    }
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void frameOnScreenMovesAndShrinksOnlyAsNeeded_data();
    void frameOnScreenMovesAndShrinksOnlyAsNeeded();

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
    // A screen at a vanishing scale is wider and taller in logical pixels than an int can count.
    const QRect vast(QPoint(-2000000000, -2000000000), QPoint(2000000000, 2000000000));
    QTest::newRow("on a vast screen") << QRect(660, 331, 355, 368) << vast << QRect(660, 331, 355, 368);
    QTest::newRow("vast, on a small screen") << vast << small << QRect(0, 0, 800, 600);
}

void ScreenFitTest::frameOnScreenMovesAndShrinksOnlyAsNeeded()
{
    QFETCH(QRect, designed);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    // The fetched `available` hides the helper of that name, so the row's screen is used and not
    // the real one.
    QCOMPARE(frameOnScreen(designed, available), placed);
}

void ScreenFitTest::everyWindowWithinReach()
{
    // No show() here: the main menu must already be on screen after createWindows().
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
