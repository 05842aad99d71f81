// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard player get: spoken names and places, and a game played by Tab and Space.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QWindow>

#include <functional>

namespace {

QString spoken(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

QAccessible::Role roleOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->role(); }

bool announcedClickable(QWidget* tile)
{
    const QAccessible::State state = QAccessible::queryAccessibleInterface(tile)->state();
    return !state.disabled && !state.invisible;
}

// The one tile a player may click now, or none.
QAbstractButton* clickableTile()
{
    for (int index = 1; index <= game::TileCount; ++index)
        if (QAbstractButton* tile = Form1->tileButton(index); !tile->isHidden() && tile->isEnabled())
            return tile;
    return nullptr;
}

// A key as the player presses it: delivered to whatever has the keyboard focus in the active window.
void press(Qt::Key key)
{
    QWindow* active = QGuiApplication::focusWindow();
    QVERIFY2(active, "no window has the keyboard");
    QTest::keyClick(active, key);
}

void stopGameTimers()
{
    Form1->Timer1->setEnabled(false);
    Form1->Timer2->setEnabled(false);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void everyControlHasASpokenName_data();
    void everyControlHasASpokenName();
    void tileNameFollowsItsCaption();
    void tileDescriptionGivesItsPlace();
    void onlyTheClickableTileIsAnnouncedEnabled();
    void picturesAndTheAboutWindowAreNamedAndDescribed();
    void keyboardPlaysALevelWithTabAndSpace();
    void focusLeavesTheNextClickableTileToBeFound();
};

void AccessibilityTest::everyControlHasASpokenName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main menu") << QStringLiteral("Form2");
    QTest::newRow("game") << QStringLiteral("Form1");
    QTest::newRow("settings") << QStringLiteral("Form3");
    QTest::newRow("About") << QStringLiteral("Form4");
}

void AccessibilityTest::everyControlHasASpokenName()
{
    // A screen reader speaks a name for every control; a button or label speaks its own text.
    QFETCH(QString, window);
    const QHash<QString, Form*> windows{{"Form1", Form1}, {"Form2", Form2}, {"Form3", Form3}, {"Form4", Form4}};
    const QList<QWidget*> controls = windows.value(window)->client()->findChildren<QWidget*>();
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        const QString name = spoken(control, QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), control->metaObject()->className());
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(name, button->text().remove(u'&'));
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(name, label->text());
    }
}

void AccessibilityTest::tileNameFollowsItsCaption()
{
    // A tile's spoken name is its number, whatever the rules have made of it.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    for (int tick = 0; tick < 40; ++tick)
        emit Form1->Timer1->tick();
    int raised = 0;
    for (int index = 1; index <= game::TileCount; ++index) {
        QAbstractButton* tile = Form1->tileButton(index);
        raised += tile->text() != QStringLiteral("1");
        QCOMPARE(spoken(tile, QAccessible::Name), tile->text());
    }
    QVERIFY(raised > 0);
}

void AccessibilityTest::tileDescriptionGivesItsPlace()
{
    // Each tile tells its place as row and column, counted from the top left.
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 6; ++column) {
            QWidget* tile = Form1->tileButton(TileAt[row - 1][column - 1]);
            const QString place = QStringLiteral("řádek %1, sloupec %2").arg(row).arg(column);
            QCOMPARE(spoken(tile, QAccessible::Description), place);
            QCOMPARE(roleOf(tile), QAccessible::Button);
        }
}

void AccessibilityTest::onlyTheClickableTileIsAnnouncedEnabled()
{
    // The state a screen reader reads marks exactly the tile the rules let the player click, as play moves it.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    for (int move = 0; move < 12; ++move) {
        QAbstractButton* clickable = clickableTile();
        QVERIFY(clickable);
        for (int index = 1; index <= game::TileCount; ++index) {
            QWidget* tile = Form1->tileButton(index);
            QCOMPARE(announcedClickable(tile), tile == clickable);
        }
        if (move % 2)
            emit Form1->Timer2->tick();
        else
            clickable->click();
    }
}

void AccessibilityTest::picturesAndTheAboutWindowAreNamedAndDescribed()
{
    // The level pictures and the About drawing area speak as pictures, with a name and a description; the About
    // window, captioned "Form4" as designed, is named by the command that opens it.
    for (int index = 1; index <= game::PictureCount; ++index) {
        PictureBox* picture = Form1->picture(index);
        QCOMPARE(spoken(picture, QAccessible::Name), QStringLiteral("Obrázek %1").arg(index));
        QVERIFY(spoken(picture, QAccessible::Description).contains(QString::number(index)));
        QCOMPARE(roleOf(picture), QAccessible::Graphic);
    }
    QVERIFY(!spoken(Form4->Image1, QAccessible::Name).isEmpty());
    QVERIFY(!spoken(Form4->Image1, QAccessible::Description).isEmpty());
    QCOMPARE(roleOf(Form4->Image1), QAccessible::Graphic);
    QCOMPARE(Form4->windowTitle(), QStringLiteral("Form4"));
    QCOMPARE(spoken(Form4, QAccessible::Name), QStringLiteral("O programu"));
}

void AccessibilityTest::keyboardPlaysALevelWithTabAndSpace()
{
    // "Start" has the focus first; in the game Tab reaches the clickable tile and Space clicks it, tile after tile
    // until the picture is uncovered.
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QCOMPARE(QApplication::focusWidget(), Form2->Button1);
    press(Qt::Key_Space);
    QVERIFY(Form1->isVisible());
    stopGameTimers();
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    // Enter dismisses the congratulation; a box that stays is closed so that the test fails instead of waiting.
    bool dismissedByEnter = false;
    const ModalAnswer pressEnter([&dismissedByEnter](QWidget& congratulation) {
        QTest::keyClick(&congratulation, Qt::Key_Return);
        dismissedByEnter = !congratulation.isVisible();
        congratulation.close();
    });
    for (int uncovered = 1; uncovered <= game::TileCount; ++uncovered) {
        QAbstractButton* clicked = clickableTile();
        QVERIFY(clicked);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), clicked);
        press(Qt::Key_Space);
        QVERIFY(clicked->isHidden());
        QCOMPARE(gameState().visibleTiles, game::TileCount - uncovered);
    }
    QVERIFY(dismissedByEnter);
    QVERIFY(Form1->rules().levelWon());
}

void AccessibilityTest::focusLeavesTheNextClickableTileToBeFound()
{
    // The player must find the one tile drawn normally: the focus never jumps to the tile that has become
    // clickable after a click, a rotation tick or the end of a pause, yet Tab or Backtab reaches it as the one
    // stop of the window.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const std::function<void()> moves[] = {
        [] { clickableTile()->click(); },
        [] { emit Form1->Timer2->tick(); },
        [] {
            Form1->Pauza1Click();
            QVERIFY(!clickableTile());
            Form1->Pauza1Click();
        },
    };
    for (int round = 0; round < 4; ++round)
        for (const auto& move : moves) {
            emit Form1->Timer1->tick();
            press(round % 2 ? Qt::Key_Backtab : Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), clickableTile());
            move();
            QVERIFY(clickableTile());
            QVERIFY(QApplication::focusWidget() != clickableTile());
        }
}

WIDGET_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
