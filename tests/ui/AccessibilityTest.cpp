// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard player get: spoken names and places, and a game played by Tab and Space.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/FontDialog.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QMenu>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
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

// What a screen reader says of the focused tile: its number, after any news.
QString focusedTileSays()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? spoken(focused, QAccessible::Name) : QString();
}

void stopGameTimers()
{
    Form1->Timer1->setEnabled(false);
    Form1->Timer2->setEnabled(false);
}

// "Start", and the game window active with its timers stopped, once the level's beginning has been told.
void startOnTheBoard()
{
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTRY_COMPARE(focusedTileSays(), QStringLiteral("Level 1, obrázek 1. 1"));
}

// Counts the times a tile of the game window takes the keyboard focus, from start() on.
class TileFocusCount final : public QObject {
public:
    void start()
    {
        for (int index = 1; index <= game::TileCount; ++index)
            Form1->tileButton(index)->installEventFilter(this);
    }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::FocusIn;
        return false;
    }

private:
    int count_ = 0;
};

// As Qt's bridge to a screen reader does while one runs: each key the window system gives is held until the screen
// reader has seen it, `delay` milliseconds here, then handed on to the object it first went to, its window.
class KeysHeldForAScreenReader final : public QObject {
public:
    explicit KeysHeldForAScreenReader(int delay) : delay_(delay) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !event->spontaneous())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* later = new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text());
        QTimer::singleShot(delay_, this, [to = QPointer<QObject>(target), later] {
            if (to)
                QCoreApplication::postEvent(to, later);
            else
                delete later;
        });
        return true;
    }

private:
    int delay_;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void everyControlHasASpokenName_data();
    void everyControlHasASpokenName();
    void tileNameFollowsItsCaption();
    void aTileIsSpokenAsItsNumberAndPressed();
    void onlyTheClickableTileIsAnnouncedEnabled();
    void picturesAndTheAboutWindowAreNamedAndDescribed();
    void keyboardPlaysALevelWithTabAndSpace();
    void focusFollowsTheClickableTile();
    void aModalWindowKeepsItsFocusWhileTheTimersTick();
    void theFocusedTileTellsWhatHappened();
    void newsStaysWithItsTileUntilItIsRead();
    void theLevelAndTheDifficultyAreTold();
    void newsOffTheBoardWaitsForThePlayersReturn();
    void aDifficultyChosenByKeysIsToldOnTheBoard();
    void aMenuOpenedByItsLetterStaysOpenUnderAScreenReader_data();
    void aMenuOpenedByItsLetterStaysOpenUnderAScreenReader();
    void aChangedFocusedTileIsPresentedAsNew();
    void theUncoveredPictureIsPresentedWhenTheWindowIsBack();
    void anUnchangedClickableTileIsNotPresentedAgain();
    void anUncoveredSquareKeepsItsPlace();
    void theDifficultyLabelNamesItsGroup();
    void theAboutWindowTellsItsCredits();
    void theFontChooserOpensAtTheListOfFonts();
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
        if (auto* label = qobject_cast<QLabel*>(control); label && label->accessibleName().isEmpty())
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

void AccessibilityTest::aTileIsSpokenAsItsNumberAndPressed()
{
    // A tile speaks as its number with no role word and no description (the ticks leave no time for more), and
    // a screen reader's press action presses it.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    for (int index = 1; index <= game::TileCount; ++index) {
        QWidget* tile = Form1->tileButton(index);
        QCOMPARE(roleOf(tile), QAccessible::Whitespace);
        QCOMPARE(spoken(tile, QAccessible::Description), QString());
    }
    QAbstractButton* tile = clickableTile();
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(tile)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(tile->isHidden());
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

void AccessibilityTest::focusFollowsTheClickableTile()
{
    // Whatever made another tile clickable, or changed the clickable one, the focus stands on the tile clickable
    // now, so Space presses it; the program moved it, so a mouse player sees no focus ring.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a click", [] { clickableTile()->click(); }},
        {"a rotation tick", [] { emit Form1->Timer2->tick(); }},
        {"a growth tick", [] { emit Form1->Timer1->tick(); }},
        {"the end of a pause", [] {
             Form1->Pauza1Click();
             Form1->Pauza1Click();
         }},
        {"Nová hra", [] { Form1->Novhra1Click(); }},
        {"Vyšší level", [] { Form1->Vylevel1Click(); }},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& [change, make] : changes) {
            make();
            stopGameTimers();
            QVERIFY2(clickableTile(), change);
            QVERIFY2(QApplication::focusWidget() == clickableTile(), change);
        }
    QVERIFY(!Form1->testAttribute(Qt::WA_KeyboardFocusChange));
}

void AccessibilityTest::aModalWindowKeepsItsFocusWhileTheTimersTick()
{
    // The About window (and any modal window) keeps the keyboard while ticks move the clickable tile behind it.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    TileFocusCount tilesFocused;
    bool ticked = false;
    const ModalAnswer tickThenClose([&](QWidget& about) {
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Some window systems hand the activation back to the window behind a modal one early: even then the
        // board takes no keyboard focus while the modal window is open.
        QApplication::setActiveWindow(Form1);
        tilesFocused.start();
        for (int tick = 0; tick < 5; ++tick) {
            emit Form1->Timer2->tick();
            emit Form1->Timer1->tick();
        }
        QCoreApplication::processEvents();
        ticked = true;
        about.close();
    });
    Form1->Oprogramu1Click();
    QVERIFY(ticked);
    QCOMPARE(tilesFocused.count(), 0);
}

void AccessibilityTest::theFocusedTileTellsWhatHappened()
{
    // The focused tile says what the last press or the pause did, before its number; a press that counts a tile
    // down is answered by the number of the tile clickable now, and only one tile carries news.
    startOnTheBoard();
    const auto onlyFocusedTells = [] {
        for (int index = 1; index <= game::TileCount; ++index)
            if (QAbstractButton* tile = Form1->tileButton(index); tile != QApplication::focusWidget())
                QCOMPARE(spoken(tile, QAccessible::Name), tile->text());
    };
    // Tile 1, at 1, goes; 35 are left.
    clickableTile()->click();
    QCOMPARE(focusedTileSays(), QStringLiteral("Zbývá 35. 1"));
    onlyFocusedTells();

    // A tile lowered from 3 to 2 while another at 3 is left: the other is clickable, and says its number.
    QAbstractButton* pressed = clickableTile();
    QAbstractButton* other = Form1->tileButton(pressed == Form1->tileButton(2) ? 3 : 2);
    pressed->setText(QStringLiteral("3"));
    other->setText(QStringLiteral("3"));
    pressed->click();
    QCOMPARE(clickableTile(), other);
    QCOMPARE(focusedTileSays(), QStringLiteral("3"));

    // Alone at the top, the pressed tile stays clickable and says its new number.
    other->click();
    QCOMPARE(clickableTile(), other);
    QCOMPARE(focusedTileSays(), QStringLiteral("2"));

    Form1->Pauza1Click();
    QVERIFY(!clickableTile());
    QCOMPARE(spoken(other, QAccessible::Name), QStringLiteral("Pauza. 2"));
    Form1->Pauza1Click();
    stopGameTimers();
    QCOMPARE(focusedTileSays(), QStringLiteral("Pauza skončila. %1").arg(clickableTile()->text()));
    onlyFocusedTells();
}

void AccessibilityTest::newsStaysWithItsTileUntilItIsRead()
{
    // A screen reader reads a report a moment after it is sent, and several times: the news stays with its tile,
    // whatever the ticks do, until a screen reader has stopped reading it for a moment; then a review of the board
    // reads the tile as its number. A tick right after the press tells the news again with the tile's raised number.
    startOnTheBoard();
    clickableTile()->click();
    QAbstractButton* told = clickableTile();
    while (clickableTile() == told)
        emit Form1->Timer2->tick();
    QTest::qWait(700);
    QCOMPARE(spoken(told, QAccessible::Name), QStringLiteral("Zbývá 35. 1"));
    QCOMPARE(focusedTileSays(), QStringLiteral("1"));
    QTest::qWait(200);
    QCOMPARE(spoken(told, QAccessible::Name), QStringLiteral("Zbývá 35. 1"));
    QTest::qWait(1000);
    QCOMPARE(spoken(told, QAccessible::Name), told->text());

    told = clickableTile();
    told->click();
    told = clickableTile();
    QCOMPARE(focusedTileSays(), QStringLiteral("Zbývá 34. 1"));
    told->setText(QStringLiteral("2"));
    emit Form1->Timer2->tick();
    QCOMPARE(clickableTile(), told);
    QCOMPARE(focusedTileSays(), QStringLiteral("Zbývá 34. 2"));
    // Read once, the news is not yet said: a tick that changes nothing leaves it.
    emit Form1->Timer2->tick();
    QCOMPARE(clickableTile(), told);
    QCOMPARE(focusedTileSays(), QStringLiteral("Zbývá 34. 2"));
}

void AccessibilityTest::theLevelAndTheDifficultyAreTold()
{
    // The level and its picture are told when a level begins, a new game says it is one, and a difficulty chosen
    // is confirmed, each on the tile the keyboard stands on.
    startOnTheBoard();
    const std::pair<std::function<void()>, QString> told[] = {
        {[] { Form1->chooseDifficulty(game::Difficulty::Easy); }, QStringLiteral("Obtížnost lehká. %1")},
        {[] {
             uncoverPicture();
             // As a window manager does once the congratulation has gone.
             Form1->activateWindow();
             QVERIFY(QTest::qWaitForWindowActive(Form1));
             Form1->Vylevel1Click();
         },
         QStringLiteral("Level 2, obrázek 2. 1")},
        {[] { Form1->Vylevel1Click(); }, QStringLiteral("Level 2, obrázek 2. 1")},
        {[] { Form1->chooseDifficulty(game::Difficulty::HardCore); }, QStringLiteral("Obtížnost hard core. %1")},
        {[] { Form1->Novhra1Click(); }, QStringLiteral("Nová hra, level 1, obrázek 1. 1")},
    };
    for (const auto& [make, says] : told) {
        make();
        stopGameTimers();
        // After the congratulation the window is active again a moment later.
        QTRY_COMPARE(focusedTileSays(), says.contains(u'%') ? says.arg(clickableTile()->text()) : says);
    }
}

void AccessibilityTest::newsOffTheBoardWaitsForThePlayersReturn()
{
    // While a menu opened by F10 holds the keyboard nothing on the board is presented, whatever the ticks do; news
    // that came meanwhile is told when the player is back on the board.
    startOnTheBoard();
    TileFocusCount tilesFocused;
    tilesFocused.start();
    press(Qt::Key_F10);
    QVERIFY(QTest::qWaitForWindowExposed(Form1->Soubor1));
    QAbstractButton* before = clickableTile();
    const auto identity = [before] { return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(before)); };
    const QAccessible::Id heard = identity();
    for (int tick = 0; tick < 6; ++tick) {
        emit Form1->Timer2->tick();
        emit Form1->Timer1->tick();
        QCoreApplication::processEvents();
    }
    // The clickable tile raised too, as a growth tick may.
    clickableTile()->setText(QStringLiteral("9"));
    emit Form1->Timer1->tick();
    QCoreApplication::processEvents();
    Form1->Novhra1Click();
    stopGameTimers();
    QCoreApplication::processEvents();
    QCOMPARE(tilesFocused.count(), 0);
    QCOMPARE(identity(), heard);
    Form1->Soubor1->hide();
    QTRY_COMPARE(focusedTileSays(), QStringLiteral("Nová hra, level 1, obrázek 1. 1"));
    QCOMPARE(QApplication::focusWidget(), clickableTile());
}

void AccessibilityTest::aChangedFocusedTileIsPresentedAsNew()
{
    // A screen reader reads a focus report only for an object other than the one it is on, and Qt does not tell
    // it a new number in a form it can speak: the focused tile, raised by a tick, takes a new identity (and is
    // reported focused under it, which the AT-SPI test hears), while a tick elsewhere leaves it as it was.
    // Coming back to the window is the same.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QAbstractButton* focused = clickableTile();
    QCOMPARE(QApplication::focusWidget(), focused);
    const auto identity = [focused] { return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(focused)); };
    const QAccessible::Id before = identity();
    while (focused->text() == QStringLiteral("1")) {
        emit Form1->Timer1->tick();
        if (focused->text() == QStringLiteral("1"))
            QCOMPARE(identity(), before);
    }
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(identity() != before);

    // Back in the game window, a screen reader stands on the window, which it announces; the focused tile, which
    // Qt does not report again, takes a new identity to be heard.
    const QAccessible::Id beforeLeaving = identity();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QCOMPARE(identity(), beforeLeaving);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTRY_VERIFY(identity() != beforeLeaving);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void AccessibilityTest::theUncoveredPictureIsPresentedWhenTheWindowIsBack()
{
    // Once the picture is uncovered no tile is left to stand on: back in the game window after the congratulation,
    // a screen reader is told of the picture (a new identity, reported focused), rather than left on the window,
    // where it would take the tile focused by Ctrl+L for one it had already read.
    startOnTheBoard();
    QWidget* shown = Form1->picture(1);
    const auto identity = [shown] { return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(shown)); };
    uncoverPicture();
    const QAccessible::Id before = identity();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTRY_VERIFY(identity() != before);
}

void AccessibilityTest::aDifficultyChosenByKeysIsToldOnTheBoard()
{
    // Alt+O and a letter choose a difficulty, right after Ctrl+N as well: the menu closes, the keyboard is back on
    // the clickable tile, and the choice is told there.
    startOnTheBoard();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_N, Qt::ControlModifier);
    stopGameTimers();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(Form1->Obtnost1->isVisible());
    QTest::qWait(200);
    QVERIFY(Form1->Obtnost1->isVisible());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_L);
    QTRY_VERIFY(!Form1->Obtnost1->isVisible());
    QTRY_COMPARE(focusedTileSays(), QStringLiteral("Obtížnost lehká. %1").arg(clickableTile()->text()));
    QCOMPARE(QApplication::focusWidget(), clickableTile());
}

void AccessibilityTest::aMenuOpenedByItsLetterStaysOpenUnderAScreenReader_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("keys handed on at once") << 0;
    QTest::newRow("keys handed on late") << 150;
}

void AccessibilityTest::aMenuOpenedByItsLetterStaysOpenUnderAScreenReader()
{
    // Alt+O opens the menu at once, and the press of Alt comes after it, handed on by the screen reader's bridge:
    // the menu stays open for its letter.
    QFETCH(int, delay);
    startOnTheBoard();
    const KeysHeldForAScreenReader held(delay);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(Form1->Obtnost1->isVisible());
    QTest::qWait(delay + 200);
    QVERIFY(Form1->Obtnost1->isVisible());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_L);
    QTRY_COMPARE(focusedTileSays(), QStringLiteral("Obtížnost lehká. %1").arg(clickableTile()->text()));
    // Alt pressed anew in an open menu still closes it.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(Form1->Obtnost1->isVisible());
    QTest::qWait(delay + 200);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Alt);
    QTRY_VERIFY(!Form1->Obtnost1->isVisible());
}

void AccessibilityTest::anUnchangedClickableTileIsNotPresentedAgain()
{
    // A rotation tick that leaves the same tile clickable at the same number tells a screen reader nothing new: the
    // tile keeps its identity, which a screen reader has read already.
    startOnTheBoard();
    // Once the level's news has been read, it is not told again.
    QTest::qWait(1100);
    QAbstractButton* focused = clickableTile();
    focused->setText(QStringLiteral("2"));
    emit Form1->Timer2->tick();
    QCOMPARE(clickableTile(), focused);
    QCOMPARE(QApplication::focusWidget(), focused);
    const QAccessible::Id heard = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(focused));
    for (int tick = 0; tick < 5; ++tick) {
        emit Form1->Timer2->tick();
        QCOMPARE(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(focused)), heard);
        QCOMPARE(focusedTileSays(), QStringLiteral("2"));
    }
}

void AccessibilityTest::anUncoveredSquareKeepsItsPlace()
{
    // Where a tile has gone, a screen reader finds its square named as uncovered, at the tile's place, so a row
    // read across the board keeps its six places; it takes no click from the picture under it.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    QAbstractButton* tile = clickableTile();
    const auto squareAt = [tile] {
        for (QLabel* label : Form1->client()->findChildren<QLabel*>())
            if (label->geometry() == tile->geometry())
                return label;
        return static_cast<QLabel*>(nullptr);
    };
    QLabel* square = squareAt();
    QVERIFY(square);
    QVERIFY(square->isHidden());
    tile->click();
    QVERIFY(tile->isHidden());
    QVERIFY(!square->isHidden());
    QCOMPARE(spoken(square, QAccessible::Name), QStringLiteral("odkryto"));
    QVERIFY(square->testAttribute(Qt::WA_TransparentForMouseEvents));
    Form1->Novhra1Click();
    QVERIFY(square->isHidden());
}

void AccessibilityTest::theDifficultyLabelNamesItsGroup()
{
    // A screen reader names a radio button's group by its label: "Obtížnost" labels the checked button, where
    // Tab enters the group, whichever that is.
    const auto labelOf = [](QWidget* radio) {
        const auto relations = QAccessible::queryAccessibleInterface(radio)->relations(QAccessible::Label);
        return relations.isEmpty() ? nullptr : relations.first().first->object();
    };
    QCOMPARE(labelOf(Form3->RadioButton3), Form3->Label1);
    for (QRadioButton* radio : {Form3->RadioButton1, Form3->RadioButton4, Form3->RadioButton2}) {
        radio->setChecked(true);
        QCOMPARE(labelOf(radio), Form3->Label1);
    }
}

void AccessibilityTest::theAboutWindowTellsItsCredits()
{
    // The credits are the window's description, read with its name when it opens.
    const QString description = spoken(Form4, QAccessible::Description);
    for (QLabel* label : {Form4->Label1, Form4->Label3, Form4->Label2})
        QVERIFY2(description.contains(label->text()), qPrintable(description));
}

void AccessibilityTest::theFontChooserOpensAtTheListOfFonts()
{
    // "Font písma" opens the chooser with the focus on the list of font faces, at the face chosen now.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    stopGameTimers();
    QString focusedFace;
    const ModalAnswer lookThenCancel([&focusedFace](QWidget& chooser) {
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        if (auto* list = qobject_cast<QListView*>(QApplication::focusWidget()))
            focusedFace = list->currentIndex().data().toString();
        clickButton(chooser, QStringLiteral("Zrušit"));
    });
    Form1->Fontpsma1Click();
    QCOMPARE(focusedFace, Form1->FontDialog1().fontList()->currentFont().family());
}

WIDGET_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
