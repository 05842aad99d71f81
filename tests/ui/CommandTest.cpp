// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of every window pressed as a player presses it, with what the player then sees; the windows' own
// menus and buttons say which commands there are.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QColorDialog>
#include <QComboBox>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

enum class Window { Game, MainMenu, Settings, About };

// One command: where it is, what play comes before it, how the player answers the modal window it opens (if it
// opens one), and what the player sees afterwards.
struct Command {
    const char* name;
    Window window;
    const char* caption;
    std::function<void()> before;
    std::function<void(QWidget&)> answer;
    std::function<void()> seen;
    bool endsProgram = false;
};

const QColor ChosenColour(0x12, 0x34, 0x56);

QString plain(QString caption) { return caption.remove(u'&'); }

// The menu item of the game window, or the push or radio button of `window`, that reads `caption`.
QAction* menuItem(const QString& caption)
{
    for (QAction* entry : Form1->menuBar()->actions()) {
        if (plain(entry->text()) == caption && !entry->menu())
            return entry;
        if (entry->menu())
            for (QAction* item : entry->menu()->actions())
                if (plain(item->text()) == caption)
                    return item;
    }
    return nullptr;
}

QAbstractButton* button(QWidget& window, const QString& caption)
{
    for (QAbstractButton* each : window.findChildren<QAbstractButton*>())
        if (plain(each->text()) == caption)
            return each;
    return nullptr;
}

// A click where a player aims: a push button anywhere, a radio button on its mark, which takes the click where the
// rest of its designed width may not.
void click(QAbstractButton& pressed)
{
    if (qobject_cast<QRadioButton*>(&pressed))
        QTest::mouseClick(&pressed, Qt::LeftButton, {}, QPoint(8, pressed.height() / 2));
    else
        QTest::mouseClick(&pressed, Qt::LeftButton);
}

Form& windowOf(Window window)
{
    switch (window) {
    case Window::Game: return *Form1;
    case Window::MainMenu: return *Form2;
    case Window::Settings: return *Form3;
    case Window::About: return *Form4;
    }
    return *Form1;
}

constexpr std::array EveryWindow{Window::Game, Window::MainMenu, Window::Settings, Window::About};

const char* nameOf(Window window)
{
    switch (window) {
    case Window::Game: return "the game window";
    case Window::MainMenu: return "the main menu";
    case Window::Settings: return "the settings window";
    case Window::About: return "the About window";
    }
    return "";
}

// The captions of the items of `menu` that run a command, those of its submenus included.
void collectMenuCommands(const QList<QAction*>& items, QStringList& captions)
{
    for (QAction* item : items)
        if (item->menu())
            collectMenuCommands(item->menu()->actions(), captions);
        else if (!item->isSeparator())
            captions.append(plain(item->text()));
}

bool isTile(const QAbstractButton* button)
{
    for (int index = 1; index <= game::TileCount; ++index)
        if (Form1->tileButton(index) == button)
            return true;
    return false;
}

// The commands a player finds in `window`: its menu's items and the buttons on it, the board's tiles aside (they
// are the play, not commands).
QStringList commandsOffered(Window window)
{
    Form& form = windowOf(window);
    QStringList captions;
    if (const auto* menuBar = form.findChild<QMenuBar*>())
        collectMenuCommands(menuBar->actions(), captions);
    for (const QAbstractButton* each : form.client()->findChildren<QAbstractButton*>())
        if (!isTile(each))
            captions.append(plain(each->text()));
    return captions;
}

// Presses the command as the player does: the item chosen from its menu, the button clicked with the mouse.
void press(const Command& command)
{
    const std::optional<ModalAnswer> answer =
        command.answer ? std::optional<ModalAnswer>(std::in_place, command.answer) : std::nullopt;
    if (command.window == Window::Game) {
        QAction* item = menuItem(QString::fromUtf8(command.caption));
        QVERIFY2(item, command.caption);
        item->trigger();
        return;
    }
    QAbstractButton* pressed = button(windowOf(command.window), QString::fromUtf8(command.caption));
    QVERIFY2(pressed, command.caption);
    click(*pressed);
}

// Whether the last command pressed inside a modal window left it open.
bool leftOpen = false;

// The settings and About windows are modal: their commands are pressed while they are open, and a window the
// command left open is closed afterwards.
void pressInsideModal(const Command& command, const std::function<void()>& open)
{
    const ModalAnswer inside([&](QWidget& window) {
        if (command.before)
            command.before();
        press(command);
        leftOpen = window.isVisible();
        if (leftOpen)
            window.close();
    });
    open();
}

void startGame() { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }

void clickClickableTile()
{
    for (int index = 1; index <= game::TileCount; ++index)
        if (QAbstractButton* tile = Form1->tileButton(index); !tile->isHidden() && tile->isEnabled()) {
            tile->click();
            return;
        }
}

std::vector<int> shownPictures()
{
    std::vector<int> shown;
    for (int index = 1; index <= game::PictureCount; ++index)
        if (!Form1->picture(index)->isHidden())
            shown.push_back(index);
    return shown;
}

// The board as a fresh level leaves it: every tile back at 1 over the picture of `level`, the timers running.
void freshBoardOver(int picture)
{
    const GameState state = gameState();
    QCOMPARE(state.visibleTiles, game::TileCount);
    for (int index = 1; index <= game::TileCount; ++index)
        QCOMPARE(Form1->tileButton(index)->text(), QStringLiteral("1"));
    QCOMPARE(shownPictures(), std::vector<int>{picture});
    QVERIFY(Form1->tileButton(1)->isEnabled());
    QVERIFY(state.timersOn);
}

// Of the four difficulty items only `caption` is checked, and both timers tick at `interval`.
void difficultyShown(const QString& caption, std::uint32_t interval)
{
    for (QAction* item : Form1->Obtnost1->actions())
        QCOMPARE(item->isChecked(), plain(item->text()) == caption);
    QCOMPARE(Form1->Timer1->interval(), interval);
    QCOMPARE(Form1->Timer2->interval(), interval);
}

// The game window's background, as the whole window shows it left of the board.
QColor backgroundShown()
{
    const QImage window = Form1->grab().toImage();
    return window.pixelColor(Form1->client()->mapTo(Form1, QPoint(20, 200)));
}

void confirmColour(QWidget& window)
{
    auto& chooser = static_cast<QColorDialog&>(window);
    chooser.setCurrentColor(ChosenColour);
    clickButton(chooser, QStringLiteral("OK"));
}

void confirmRedFont(QWidget& window)
{
    auto& chooser = static_cast<FontDialog&>(window);
    chooser.colourBox()->setCurrentIndex(chooser.colourBox()->findText(QStringLiteral("Červená")));
    clickButton(chooser, QStringLiteral("OK"));
}

// Whether any pixel of the clickable tile is red: its number, in the chosen colour.
bool clickableTileShowsRed()
{
    QWidget* clickable = nullptr;
    for (int index = 1; index <= game::TileCount; ++index)
        if (QWidget* tile = Form1->tileButton(index); !tile->isHidden() && tile->isEnabled())
            clickable = tile;
    if (!clickable)
        return false;
    const QImage tile = clickable->grab().toImage();
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (const QColor pixel = tile.pixelColor(x, y);
                pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
                return true;
    return false;
}

// What the player saw while a modal window was open, read from inside it.
struct WhileOpen {
    QString title;
    bool timersOn = true;
} whileOpen;

void lookAndClose(QWidget& window)
{
    whileOpen = {window.windowTitle(), gameState().timersOn};
    window.close();
}

void closedWithGameRunning()
{
    QVERIFY(!leftOpen);
    QVERIFY(gameState().timersOn);
}

// Only `caption` of the settings window's difficulties is checked.
void radioShown(const QString& caption)
{
    for (QRadioButton* radio : Form3->findChildren<QRadioButton*>())
        QCOMPARE(radio->isChecked(), radio->text() == caption);
}

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        // The game window's menu.
        {"Nová hra on level 2", Window::Game, "Nová hra",
         [] {
             uncoverPicture();
             Form1->rules().Vylevel1Click();
             clickClickableTile();
         },
         {}, [] { freshBoardOver(1); }},
        {"Vyšší level after a win", Window::Game, "Vyšší level", uncoverPicture, {}, [] { freshBoardOver(2); }},
        {"Vyšší level without a win", Window::Game, "Vyšší level", clickClickableTile, {},
         [] { freshBoardOver(1); }},
        {"Konec", Window::Game, "Konec", {}, {},
         [] {
             QVERIFY(!Form1->isVisible());
             QVERIFY(!Form2->isVisible());
         },
         true},
        {"Pauza", Window::Game, "Pauza", {}, {},
         [] {
             QVERIFY(Form1->Pauza1->isChecked());
             QCOMPARE(gameState().enabledTiles, 0);
             QVERIFY(!gameState().timersOn);
         }},
        {"Pauza again", Window::Game, "Pauza", [] { Form1->rules().Pauza1Click(); }, {},
         [] {
             QVERIFY(!Form1->Pauza1->isChecked());
             QCOMPARE(gameState().enabledTiles, 1);
             QVERIFY(gameState().timersOn);
         }},
        {"lehká", Window::Game, "lehká", {}, {}, [] { difficultyShown(QStringLiteral("lehká"), 10000); }},
        {"střední", Window::Game, "střední", {}, {}, [] { difficultyShown(QStringLiteral("střední"), 5000); }},
        {"těžká after hard core", Window::Game, "těžká",
         [] { Form1->rules().chooseDifficulty(game::Difficulty::HardCore); }, {},
         [] { difficultyShown(QStringLiteral("těžká"), 2000); }},
        {"hard core", Window::Game, "hard core", {}, {}, [] { difficultyShown(QStringLiteral("hard core"), 1000); }},
        {"Barva pozadí", Window::Game, "Barva pozadí", {}, confirmColour,
         [] {
             QCOMPARE(backgroundShown(), ChosenColour);
             QVERIFY(gameState().timersOn);
         }},
        {"Font písma", Window::Game, "Font písma", {}, confirmRedFont,
         [] {
             QVERIFY(gameState().timersOn);
             QVERIFY(clickableTileShowsRed());
         }},
        {"O programu", Window::Game, "O programu", {}, lookAndClose,
         [] {
             QCOMPARE(whileOpen.title, Form4->windowTitle());
             QVERIFY(!whileOpen.timersOn);
             QVERIFY(gameState().timersOn);
         }},

        // The main menu.
        {"Start", Window::MainMenu, "Start", {}, {},
         [] {
             QVERIFY(Form1->isVisible());
             QVERIFY(!Form2->isVisible());
             QVERIFY(gameState().timersOn);
         }},
        {"Nastavení", Window::MainMenu, "Nastavení", {}, lookAndClose,
         [] { QCOMPARE(whileOpen.title, QStringLiteral("Nastavení")); }},
        {"Konec of the main menu", Window::MainMenu, "Konec", {}, {}, [] { QVERIFY(!Form2->isVisible()); }, true},

        // The settings window.
        {"OK applies Střední", Window::Settings, "OK",
         [] { click(*button(*Form3, QStringLiteral("Střední"))); }, {},
         [] {
             QVERIFY(!leftOpen);
             difficultyShown(QStringLiteral("střední"), 5000);
         }},
        {"Barva pozadí of the settings", Window::Settings, "Barva pozadí", {}, confirmColour,
         [] {
             startGame();
             QCOMPARE(backgroundShown(), ChosenColour);
         }},
        {"Font písma of the settings", Window::Settings, "Font písma", {}, confirmRedFont,
         [] {
             startGame();
             QVERIFY(clickableTileShowsRed());
         }},
        {"Lehká", Window::Settings, "Lehká", {}, {}, [] { radioShown(QStringLiteral("Lehká")); }},
        {"Střední", Window::Settings, "Střední", {}, {}, [] { radioShown(QStringLiteral("Střední")); }},
        {"Těžká after Lehká", Window::Settings, "Těžká",
         [] { click(*button(*Form3, QStringLiteral("Lehká"))); }, {},
         [] { radioShown(QStringLiteral("Těžká")); }},
        {"Hard core", Window::Settings, "Hard core", {}, {}, [] { radioShown(QStringLiteral("Hard core")); }},

        // The About window.
        {"OK of the About window", Window::About, "OK", {}, {}, closedWithGameRunning},
    };
    return table;
}

}  // namespace

class CommandTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        createWindows();
        whileOpen = {};
        leftOpen = false;
    }
    void cleanup() { destroyWindows(); }

    void everyCommandActs_data();
    void everyCommandActs();
    void everyCommandHasARow_data();
    void everyCommandHasARow();
};

void CommandTest::everyCommandActs_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(commands().size()); ++row)
        QTest::newRow(commands()[row].name) << row;
}

void CommandTest::everyCommandActs()
{
    QFETCH(int, row);
    const Command& command = commands()[row];
    switch (command.window) {
    case Window::Game:
    case Window::MainMenu:
        if (command.window == Window::Game)
            startGame();
        if (command.before)
            command.before();
        if (command.endsProgram)
            QCOMPARE(runEventLoopAfter([&] { press(command); }), 0);
        else
            press(command);
        break;
    case Window::Settings:
        pressInsideModal(command, [] { QTest::mouseClick(Form2->Button3, Qt::LeftButton); });
        break;
    case Window::About:
        startGame();
        pressInsideModal(command, [] { Form1->Oprogramu1->trigger(); });
        break;
    }
    if (!QTest::currentTestFailed())
        command.seen();
}

void CommandTest::everyCommandHasARow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    createWindows();
    for (Window window : EveryWindow)
        for (const QString& caption : commandsOffered(window))
            QTest::addRow("%s: %s", nameOf(window), qPrintable(caption)) << int(window) << caption;
    destroyWindows();
}

void CommandTest::everyCommandHasARow()
{
    // Each command a window offers is pressed above: a command added to a window needs its row in the table.
    QFETCH(int, window);
    QFETCH(QString, caption);
    const bool hasRow = std::any_of(commands().begin(), commands().end(), [&](const Command& command) {
        return int(command.window) == window && QString::fromUtf8(command.caption) == caption;
    });
    QVERIFY2(hasRow, qPrintable(QStringLiteral("%1 offers \"%2\", which no row of the table presses")
                                    .arg(QString::fromUtf8(nameOf(Window(window))), caption)));
}

WIDGET_TEST_MAIN(CommandTest)
#include "CommandTest.moc"
