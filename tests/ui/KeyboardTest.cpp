// SPDX-License-Identifier: GPL-3.0-or-later
// Playing by keyboard alone: Enter presses the focused button and nothing else, Tab enters the difficulty group at
// its checked button, a whole level can be played from start-up with Space alone, and the game menu is reached by
// Alt letters, F10 and shortcuts.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/FontDialog.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>

namespace {

// Keys go to the window as the window system delivers them, on to whichever control has the focus.
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

QPushButton* buttonCaptioned(const QWidget& window, const QString& caption)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

int shownTiles()
{
    int shown = 0;
    for (int index = 1; index <= game::TileCount; ++index)
        shown += !Form1->tileButton(index)->isHidden();
    return shown;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void aWholeLevelWithSpaceAlone();
    void eachMenuHasItsOwnAltLetters();
    void menusOpenByAltLetterAndF10_data();
    void menusOpenByAltLetterAndF10();
    void anOpenMenuKeepsTheKeyboardWhileTheTimersTick();
    void shortcutsRunTheirCommands_data();
    void shortcutsRunTheirCommands();

    void noButtonIsADefaultButton();
    void enterPressesTheFocusedButtonInEveryWindow();
    void enterWithTheFocusOffAButtonDoesNothing();
    void enterInTheFontChooserActsOnTheFocusedButtonOnly();
    void tabEntersTheDifficultyGroupAtItsCheckedButton();
    void aWholeLevelByKeyboardFromStartUp();
};

void KeyboardTest::noButtonIsADefaultButton()
{
    // Enter belongs to the focused button: no button of ours stands ready to take it from elsewhere.
    QList<QWidget*> windows{Form1, Form2, Form3, Form4, &Form1->FontDialog1()};
    for (QWidget* window : windows)
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window))
                continue;  // Qt's font list keeps its own buttons, hidden
            QVERIFY2(!button->isDefault(), qPrintable(button->text()));
            QVERIFY2(!button->autoDefault(), qPrintable(button->text()));
        }
}

void KeyboardTest::enterPressesTheFocusedButtonInEveryWindow()
{
    // Main menu: Enter on "Nastavení" opens the settings window; there Enter on "OK" applies the preset.
    QVERIFY(activateForKeys(*Form2));
    Form2->Button3->setFocus();
    bool settingsOpened = false;
    {
        const ModalAnswer answer([&](QWidget& window) {
            // A failed check below still closes the window, so that the test fails instead of waiting.
            const auto closeWhatIsLeftOpen = qScopeGuard([&window] {
                if (window.isVisible())
                    window.close();
            });
            settingsOpened = &window == Form3;
            QVERIFY(activateForKeys(*Form3));
            Form3->Button1->setFocus();
            press(*Form3, Qt::Key_Return);
        });
        press(*Form2, Qt::Key_Return);
    }
    QVERIFY(settingsOpened);
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form1->rules().speedStep(), 2);

    // The About window: Enter (from the keypad too) on "OK" closes it.
    Form4->show();
    QVERIFY(activateForKeys(*Form4));
    Form4->Button1->setFocus();
    press(*Form4, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!Form4->isVisible());

    // The game window: Enter on the focused clickable tile clicks it, and tile 1 at 1 is uncovered.
    Form1->show();
    QVERIFY(activateForKeys(*Form1));
    Form1->tileButton(1)->setFocus();
    press(*Form1, Qt::Key_Return);
    QVERIFY(Form1->tileButton(1)->isHidden());
}

void KeyboardTest::enterWithTheFocusOffAButtonDoesNothing()
{
    // On a radio button Enter neither checks it nor presses "OK": the window stays, the preset stays unapplied.
    Form3->show();
    QVERIFY(activateForKeys(*Form3));
    Form3->RadioButton3->setFocus();
    press(*Form3, Qt::Key_Return);
    QVERIFY(Form3->isVisible());
    QVERIFY(Form3->RadioButton3->isChecked());
    QCOMPARE(Form1->rules().speedStep(), 0);
}

void KeyboardTest::enterInTheFontChooserActsOnTheFocusedButtonOnly()
{
    FontDialog& chooser = Form1->FontDialog1();
    bool stayedOpenOnTheList = false;
    const ModalAnswer answer([&](QWidget&) {
        QVERIFY(activateForKeys(chooser));
        QAbstractItemView* list = chooser.fontList()->findChild<QAbstractItemView*>();
        QVERIFY(list);
        list->setFocus();
        press(chooser, Qt::Key_Return);
        stayedOpenOnTheList = chooser.isVisible();
        buttonCaptioned(chooser, QStringLiteral("Zrušit"))->setFocus();
        press(chooser, Qt::Key_Return);
    });
    QVERIFY(!chooser.execute(*Form1));
    QVERIFY(stayedOpenOnTheList);
}

void KeyboardTest::tabEntersTheDifficultyGroupAtItsCheckedButton()
{
    Form3->show();
    QVERIFY(activateForKeys(*Form3));

    // From "Font písma" Tab lands on the checked "Těžká", not on the first of the group.
    Form3->Button3->setFocus();
    press(*Form3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form3->RadioButton3);

    // Down moves the focus and the check together; Tab then leaves the group.
    press(*Form3, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Form3->RadioButton4);
    QVERIFY(Form3->RadioButton4->isChecked());
    QVERIFY(!Form3->RadioButton3->isChecked());
    press(*Form3, Qt::Key_Tab);
    QVERIFY(!qobject_cast<QRadioButton*>(QApplication::focusWidget()));

    // Back into the group, by Shift+Tab too, at the button checked now.
    Form3->Button1->setFocus();
    press(*Form3, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Form3->RadioButton4);

    // A check moved by the mouse moves the Tab stop with it.
    QTest::mouseClick(Form3->RadioButton1, Qt::LeftButton);
    Form3->Button3->setFocus();
    press(*Form3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form3->RadioButton1);
}

void KeyboardTest::aWholeLevelByKeyboardFromStartUp()
{
    // From start-up, Enter on "Start" (the main menu's first stop), then Tab to the clickable tile and Space or
    // Enter on it, until the picture is uncovered; Enter then closes the congratulation.
    QVERIFY(activateForKeys(*Form2));
    QCOMPARE(QApplication::focusWidget(), Form2->Button1);
    press(*Form2, Qt::Key_Return);
    QVERIFY(Form1->isVisible());
    QVERIFY(activateForKeys(*Form1));

    QString congratulation;
    const ModalAnswer answer([&](QWidget& window) {
        congratulation = static_cast<QMessageBox&>(window).text();
        press(window, Qt::Key_Return);
    });
    // The timers run as in play; a press is judged only when no tick came between look and press.
    int ticks = 0;
    QObject::connect(Form1->Timer1, &GuiTimer::tick, [&ticks] { ++ticks; });
    QObject::connect(Form1->Timer2, &GuiTimer::tick, [&ticks] { ++ticks; });
    constexpr int MostKeys = 2000;
    for (int keys = 0; keys < MostKeys && !Form1->rules().levelWon(); keys += 2) {
        press(*Form1, Qt::Key_Tab);
        auto* tile = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY2(tile && tile->isEnabled() && !tile->isHidden(), "Tab did not reach the clickable tile");
        const int before = shownTiles();
        const int number = tile->text().toInt();
        const int ticksBefore = ticks;
        press(*Form1, keys % 4 == 0 ? Qt::Key_Space : Qt::Key_Return);
        if (ticks == ticksBefore)
            QVERIFY(tile->isHidden() ? shownTiles() == before - 1 : tile->text().toInt() == number - 1);
    }
    QVERIFY(Form1->rules().levelWon());
    QCOMPARE(shownTiles(), 0);
    QVERIFY(!congratulation.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void KeyboardTest::aWholeLevelWithSpaceAlone()
{
    // After "Start" the focus is always on the clickable tile: Space alone uncovers the picture, with the timers
    // running as in play, and Enter closes the congratulation.
    QVERIFY(activateForKeys(*Form2));
    press(*Form2, Qt::Key_Space);
    QVERIFY(activateForKeys(*Form1));
    const ModalAnswer answer([](QWidget& window) { press(window, Qt::Key_Return); });
    for (int keys = 0; keys < 2000 && !Form1->rules().levelWon(); ++keys) {
        QCoreApplication::processEvents();
        press(*Form1, Qt::Key_Space);
    }
    QVERIFY(Form1->rules().levelWon());
    QCOMPARE(shownTiles(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void KeyboardTest::eachMenuHasItsOwnAltLetters()
{
    // Every entry of the bar and of each menu has an Alt letter, and no two of one menu share theirs.
    QList<QList<QAction*>> menus{Form1->menuBar()->actions()};
    for (QAction* entry : Form1->menuBar()->actions())
        if (entry->menu())
            menus.append(entry->menu()->actions());
    for (const QList<QAction*>& menu : menus) {
        QSet<QKeySequence> letters;
        for (QAction* item : menu) {
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            QVERIFY2(!letter.isEmpty(), qPrintable(item->text()));
            QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
            letters.insert(letter);
        }
    }
}

void KeyboardTest::menusOpenByAltLetterAndF10_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("menu");
    QTest::newRow("F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << QStringLiteral("Soubor1");
    QTest::newRow("Alt+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("Soubor1");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("Hra1");
    QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("Obtnost1");
    QTest::newRow("Alt+N") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("Nastaven1");
}

void KeyboardTest::menusOpenByAltLetterAndF10()
{
    // In the game window F10 opens the first menu and Alt with an underlined letter its own.
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, menu);
    const QHash<QString, QMenu*> menus{
        {"Soubor1", Form1->Soubor1}, {"Hra1", Form1->Hra1}, {"Obtnost1", Form1->Obtnost1}, {"Nastaven1", Form1->Nastaven1}};
    Form2->Button1->click();
    QVERIFY(activateForKeys(*Form1));
    press(*Form1, Qt::Key(key), modifiers);
    QTRY_COMPARE(QApplication::activePopupWidget(), menus.value(menu));
    QApplication::activePopupWidget()->close();
}

void KeyboardTest::anOpenMenuKeepsTheKeyboardWhileTheTimersTick()
{
    // With a menu open by F10, ticks that move or raise the clickable tile leave the keyboard in the menu; once
    // the menu is closed, the focus is on the tile clickable then.
    Form2->Button1->click();
    QVERIFY(activateForKeys(*Form1));
    press(*Form1, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), Form1->Soubor1);
    QWidget* inMenu = QApplication::focusWidget();
    for (int tick = 0; tick < 20; ++tick) {
        emit Form1->Timer1->tick();
        emit Form1->Timer2->tick();
        QCOMPARE(QApplication::activePopupWidget(), Form1->Soubor1);
        // The tile the menu was opened from may lose the focus, being disabled; no other tile takes it.
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == inMenu);
    }
    press(*Form1->Soubor1, Qt::Key_Escape);
    press(*Form1, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    auto* tile = static_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(tile->isEnabled() && !tile->isHidden());
}

void KeyboardTest::shortcutsRunTheirCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("pausedAfter");
    QTest::addColumn<int>("tilesAfter");
    // Played on level 1 to the end: a new game starts over there, the next level goes on to 2, both covering the
    // picture again; a pause leaves the board as it was.
    QTest::newRow("Ctrl+N new game") << QKeySequence(Qt::CTRL | Qt::Key_N) << 1 << false << game::TileCount;
    QTest::newRow("Ctrl+L next level") << QKeySequence(Qt::CTRL | Qt::Key_L) << 2 << false << game::TileCount;
    QTest::newRow("P pauses") << QKeySequence(Qt::Key_P) << 1 << true << 0;
    QTest::newRow("Pause pauses") << QKeySequence(Qt::Key_Pause) << 1 << true << 0;
}

void KeyboardTest::shortcutsRunTheirCommands()
{
    // The commands used during play have keys of their own in the game window.
    QFETCH(QKeySequence, keys);
    QFETCH(int, levelAfter);
    QFETCH(bool, pausedAfter);
    QFETCH(int, tilesAfter);
    Form2->Button1->click();
    uncoverPicture();
    QVERIFY(activateForKeys(*Form1));
    QTest::keySequence(Form1->windowHandle(), keys);
    QCOMPARE(Form1->rules().level(), levelAfter);
    QCOMPARE(Form1->rules().isPaused(), pausedAfter);
    QCOMPARE(shownTiles(), tilesAfter);
}

WIDGET_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
