// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the end of the program: the four windows, the main menu, "Start", and which closings end the run.
#include "ui/Program.h"

#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> visible;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible.append(window);
    return visible;
}

void pressStart() { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void onlyTheMainMenuShowsAtStart();
    void everyWindowCarriesTheIconAtEverySize();
    void mainMenuButtonsAsDesigned_data();
    void mainMenuButtonsAsDesigned();
    void startShowsTheGameAndHidesTheMainMenu();
    void firstClickOnTileOneHidesItAndEnablesTileTwo();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
};

void StartupTest::onlyTheMainMenuShowsAtStart()
{
    // All four windows exist from the start, only "Hlavní menu" is shown, at its designed place and size.
    QVERIFY(Form1);
    QVERIFY(Form2);
    QVERIFY(Form3);
    QVERIFY(Form4);
    QCOMPARE(visibleWindows(), QList<QWidget*>{Form2});
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Hlavní menu"));
    QCOMPARE(Form2->frameGeometry(), QRect(660, 331, 355, 368));
    QCOMPARE(Form2->backgroundColour(), QApplication::palette().color(QPalette::Button));
    // The game waits for "Start": its timers are off at their designed interval.
    QVERIFY(!Form1->Timer1->isEnabled());
    QVERIFY(!Form1->Timer2->isEnabled());
    QCOMPARE(Form1->Timer1->interval(), 2000u);
    QCOMPARE(Form1->Timer2->interval(), 2000u);
}

void StartupTest::everyWindowCarriesTheIconAtEverySize()
{
    // A crisp icon for the title bar, the task bar and the switcher: each size drawn, not scaled from another.
    for (QWidget* window : QList<QWidget*>{Form1, Form2, Form3, Form4}) {
        const QIcon icon = window->windowIcon();
        for (const int side : {WINDOW_ICON_SIZES}) {
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
            QCOMPARE(icon.pixmap(QSize(side, side)).size(), QSize(side, side));
        }
    }
}

void StartupTest::mainMenuButtonsAsDesigned_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("tabOrder");
    QTest::newRow("Button1") << QStringLiteral("Start") << QRect(112, 32, 121, 41) << 0;
    QTest::newRow("Button3") << QStringLiteral("Nastavení") << QRect(112, 88, 121, 41) << 2;
    QTest::newRow("Button2") << QStringLiteral("Konec") << QRect(112, 248, 121, 41) << 1;
}

void StartupTest::mainMenuButtonsAsDesigned()
{
    // Each main menu button has its caption, place, 23 px font and tab order, and none is a default button.
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, tabOrder);
    const QList<QPushButton*> tabChain = {Form2->Button1, Form2->Button2, Form2->Button3};
    QPushButton* button = tabChain.at(tabOrder);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->parentWidget(), Form2->client());
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(QFontInfo(button->font()).pixelSize(), 23);
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    QPushButton* next = tabChain.at((tabOrder + 1) % tabChain.size());
    QWidget* following = button->nextInFocusChain();
    while (!tabChain.contains(following))
        following = following->nextInFocusChain();
    QCOMPARE(following, next);
}

void StartupTest::startShowsTheGameAndHidesTheMainMenu()
{
    // "Start" opens the game window at its designed place with both timers on and hides the main menu, whose
    // window-system window is freed for the rest of the run.
    pressStart();
    QCOMPARE(visibleWindows(), QList<QWidget*>{Form1});
    QVERIFY(!Form2->windowHandle());
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Kachlíkovna"));
    QCOMPARE(Form1->frameGeometry(), QRect(382, 180, 565, 570));
    QVERIFY(Form1->Timer1->isEnabled());
    QVERIFY(Form1->Timer2->isEnabled());
    // The board as created: all tiles show "1", only tile 1 is clickable, picture 1 lies underneath.
    for (int index = 1; index <= game::TileCount; ++index) {
        QCOMPARE(Form1->tileButton(index)->text(), QStringLiteral("1"));
        QVERIFY(Form1->tileButton(index)->isVisible());
        QCOMPARE(Form1->tileButton(index)->isEnabled(), index == 1);
    }
    for (int index = 1; index <= game::PictureCount; ++index)
        QCOMPARE(Form1->picture(index)->isVisible(), index == 1);
}

void StartupTest::firstClickOnTileOneHidesItAndEnablesTileTwo()
{
    // Clicking tile 1 before any tick hides it, and the draws that follow make tile 2 the clickable one.
    pressStart();
    QTest::mouseClick(Form1->tileButton(1), Qt::LeftButton);
    QVERIFY(Form1->tileButton(1)->isHidden());
    for (int index = 2; index <= game::TileCount; ++index)
        QCOMPARE(Form1->tileButton(index)->isEnabled(), index == 2);
}

void StartupTest::closingEndsTheProgram_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<std::function<void()>>("closing");
    QTest::newRow("game window closed") << true << std::function<void()>([] { Form1->close(); });
    QTest::newRow("game menu Konec") << true << std::function<void()>([] { Form1->Konec1->trigger(); });
    QTest::newRow("main menu closed") << false << std::function<void()>([] { Form2->close(); });
    QTest::newRow("main menu Konec") << false
                                     << std::function<void()>([] { QTest::mouseClick(Form2->Button2, Qt::LeftButton); });
}

void StartupTest::closingEndsTheProgram()
{
    // Closing the game window or the main menu closes the main menu, which ends the event loop with status 0.
    QFETCH(bool, started);
    QFETCH(std::function<void()>, closing);
    if (started)
        pressStart();
    const QSignalSpy mainMenuClosed(Form2, &Form::closed);
    QCOMPARE(runEventLoopAfter(closing), 0);
    QCOMPARE(mainMenuClosed.count(), 1);
    QCOMPARE(visibleWindows(), QList<QWidget*>{});
}

WIDGET_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
