// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: 36 tiles over the level's picture, the two game timers and the game menu.
#include "ui/Unit1.h"

#include "ui/Application.h"
#include "ui/BoardFocus.h"
#include "ui/BoardGeometry.h"
#include "ui/GameWindowLayout.h"
#include "ui/Keyboard.h"
#include "ui/MenuShortcuts.h"
#include "ui/UncoveredSquare.h"
#include "ui/Unit4.h"

#include <QApplication>
#include <QMenuBar>

#include <functional>

TForm1* Form1 = nullptr;

namespace {

constexpr std::uint32_t DesignedInterval = 2000;

struct Place {
    int row;
    int column;
};

QPoint tilePosition(Place place) { return {board::tileLeft(place.column), board::tileTop(place.row)}; }

void placeTile(QPushButton& tile, Place place)
{
    tile.setGeometry(QRect(tilePosition(place), QSize(board::TileSize, board::TileSize)));
}

}  // namespace

TForm1::TForm1()
    : Form(QStringLiteral("Kachlíkovna"), gameWindow::Frame),
      Timer1(new GuiTimer(DesignedInterval, this)),
      Timer2(new GuiTimer(DesignedInterval, this)),
      messageBox_(*this)
{
    setFont(designFont(Courier, 13));
    // The menu bar speaks in the desktop's menu font, not the window's Courier. Set before its menus exist, the
    // font measures no menu title, so no font is loaded while the main menu is still on its way.
    menuBar()->setFont(QApplication::font());
    createMenu();
    // The board lies on the menu bar's colour, where the other windows use the buttons' face.
    setBackgroundColour(menuBar()->palette().color(QPalette::Window));
    createPictures();
    createTiles();
    boardFocus_ = new BoardFocus(*this, tileButtons_, pictures_);
    connect(Timer1, &GuiTimer::tick, this, &TForm1::Timer1Timer);
    connect(Timer2, &GuiTimer::tick, this, &TForm1::Timer2Timer);
    FormCreate();
}

void TForm1::createMenu()
{
    auto command = [this](auto* menu, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, unlessBlocked(handler));
        return action;
    };
    // A checkable item: its MenuItemMark runs the command and leaves the mark to the program.
    auto markedCommand = [](QMenu* menu, const QString& caption, bool checked, std::optional<MenuItemMark>& mark,
                            std::function<void()> command) {
        QAction* action = menu->addAction(caption);
        mark.emplace(*action, checked, std::move(command));
        return action;
    };

    // Each caption underlines the letter that reaches it with Alt; "Obtížnost" has the O, "O programu" the P.
    Soubor1 = menuBar()->addMenu(QStringLiteral("&Soubor"));
    Novhra1 = command(Soubor1, QStringLiteral("&Nová hra"), &TForm1::Novhra1Click);
    Novhra1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Vylevel1 = command(Soubor1, QStringLiteral("&Vyšší level"), &TForm1::Vylevel1Click);
    Vylevel1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Konec1 = command(Soubor1, QStringLiteral("&Konec"), &TForm1::Konec1Click);

    Hra1 = menuBar()->addMenu(QStringLiteral("&Hra"));
    Pauza1 = markedCommand(Hra1, QStringLiteral("&Pauza"), true, pauseMark_, unlessBlocked(&TForm1::Pauza1Click));
    Pauza1->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});

    // One item for each row of the difficulty table, in its order, each reached by its first letter.
    Obtnost1 = menuBar()->addMenu(QStringLiteral("&Obtížnost"));
    for (int row = 0; row < game::DifficultyCount; ++row) {
        const game::Difficulty difficulty = game::Presets[row].difficulty;
        difficultyItems_[row] = markedCommand(
            Obtnost1, u'&' + QString::fromUtf8(game::Presets[row].menuCaption), difficulty == game::DesignedDifficulty,
            difficultyMarks_[row], unlessBlocked([this, difficulty] { chooseDifficulty(difficulty); }));
    }
    lehk1 = difficultyItem(game::Difficulty::Easy);
    stedn1 = difficultyItem(game::Difficulty::Medium);
    tk1 = difficultyItem(game::Difficulty::Hard);
    hardcore1 = difficultyItem(game::Difficulty::HardCore);

    Nastaven1 = menuBar()->addMenu(QStringLiteral("&Nastavení"));
    Barvapozad1 = command(Nastaven1, QStringLiteral("&Barva pozadí"), &TForm1::Barvapozad1Click);
    Fontpsma1 = command(Nastaven1, QStringLiteral("&Font písma"), &TForm1::Fontpsma1Click);

    Oprogramu1 = command(menuBar(), QStringLiteral("O &programu"), &TForm1::Oprogramu1Click);
    openMenuBarOnF10(*menuBar());
    keepMenusOpenForTheirOwnAlt(*menuBar());
    tellMenuShortcutsToScreenReaders();
}

void TForm1::createPictures()
{
    for (int index = 1; index <= game::PictureCount; ++index) {
        const gameWindow::PicturePlace& place = gameWindow::PicturePlaces[index - 1];
        const auto placement = place.fromCorner ? PictureBox::Placement::TopLeft : PictureBox::Placement::Centred;
        auto* picture = new PictureBox(QStringLiteral(":/picture%1.jpg").arg(index), placement, client());
        picture->setObjectName(QStringLiteral("Image%1").arg(index));
        picture->setGeometry(designedRect(place.area));
        picture->setVisible(index == 1);
        picture->setAccessibleName(QStringLiteral("Obrázek %1").arg(index));
        picture->setAccessibleDescription(
            QStringLiteral("Obrázek %1. levelu, který se odkrývá pod kachlíky").arg(index));
        pictures_[index - 1] = picture;
        pictureControls_[index - 1].emplace(*picture);
    }
}

void TForm1::createTiles()
{
    const QFont tileFont = designFont(Courier, 33, true);
    // Created in index order, which is also their tab order.
    for (int index = 1; index <= game::TileCount; ++index) {
        auto* button = new TileButton(QStringLiteral("1"), client());
        button->setObjectName(QStringLiteral("BitBtn%1").arg(index));
        button->setFont(tileFont);
        connect(button, &QPushButton::clicked, this, unlessBlocked([this, index] { Button1Click(index); }));
        tileButtons_[index - 1] = button;
        tileControls_[index - 1].emplace(*button);
    }
    for (int row = 0; row < board::Side; ++row)
        for (int column = 0; column < board::Side; ++column)
            placeTile(*tileButton(board::TileAtPlace[row][column]), {row, column});
    for (QPushButton* tile : tileButtons_)
        new UncoveredSquare(*tile);
}

void TForm1::FormCreate()
{
    game::Controls controls;
    for (int i = 0; i < game::TileCount; ++i)
        controls.tiles[i] = &*tileControls_[i];
    for (int i = 0; i < game::PictureCount; ++i)
        controls.pictures[i] = &*pictureControls_[i];
    controls.growthTimer = Timer1;
    controls.rotationTimer = Timer2;
    controls.pauseMark = &*pauseMark_;
    for (int i = 0; i < game::DifficultyCount; ++i)
        controls.difficultyMarks[i] = &*difficultyMarks_[i];
    controls.messageBox = &messageBox_;
    game_.emplace(controls);
    game_->create();
}

void TForm1::FormShow()
{
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
    boardFocus_->afterLevelStart(game_->level(), false);
}

void TForm1::Button1Click(int index)
{
    game_->Button1Click(*tileControls_[index - 1]);
    boardFocus_->afterPress(*tileButton(index));
}

void TForm1::Timer1Timer()
{
    game_->Timer1Timer();
    boardFocus_->afterChange();
}

void TForm1::Timer2Timer()
{
    game_->Timer2Timer();
    boardFocus_->afterChange();
}

void TForm1::Konec1Click() { close(); }

void TForm1::Novhra1Click()
{
    game_->Novhra1Click();
    boardFocus_->afterLevelStart(game_->level(), true);
}

void TForm1::Vylevel1Click()
{
    game_->Vylevel1Click();
    boardFocus_->afterLevelStart(game_->level(), false);
}

void TForm1::Pauza1Click()
{
    game_->Pauza1Click();
    boardFocus_->afterPause(game_->isPaused());
}

void TForm1::chooseDifficulty(game::Difficulty difficulty)
{
    game_->chooseDifficulty(difficulty);
    boardFocus_->afterDifficulty(QString::fromUtf8(game::presetOf(difficulty).menuCaption));
}

ColorDialog& TForm1::ColorDialog1()
{
    if (!colorDialog_)
        colorDialog_ = new ColorDialog(this);
    return *colorDialog_;
}

FontDialog& TForm1::FontDialog1()
{
    if (!fontDialog_)
        fontDialog_ = new FontDialog({designFont(MsSansSerif, 13), palette().color(QPalette::WindowText)}, this);
    return *fontDialog_;
}

void TForm1::chooseBackgroundColour(QWidget& blocked)
{
    ColorDialog& chooser = ColorDialog1();
    if (chooser.execute(blocked))
        setBackgroundColour(chooser.colour());
}

void TForm1::chooseTileFont(QWidget& blocked)
{
    FontDialog& chooser = FontDialog1();
    if (chooser.execute(blocked))
        setTileFont(chooser.textFont());
}

// The appearance commands pause the game around their chooser; a game paused before ends paused again.
void TForm1::Barvapozad1Click()
{
    Pauza1Click();
    chooseBackgroundColour(*this);
    Pauza1Click();
}

void TForm1::Fontpsma1Click()
{
    Pauza1Click();
    chooseTileFont(*this);
    Pauza1Click();
}

void TForm1::setTileFont(const TextFont& textFont)
{
    for (QPushButton* tile : tileButtons_) {
        tile->setFont(textFont.font);
        // A disabled tile keeps its greyed number: that is how the player tells the clickable one.
        QPalette palette = tile->palette();
        palette.setColor(QPalette::Active, QPalette::ButtonText, textFont.colour);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, textFont.colour);
        tile->setPalette(palette);
        setScript(*tile, textFont.script);
    }
}

// However the About window closes, the game runs on.
void TForm1::Oprogramu1Click()
{
    game_->aboutOpened();
    Form4->showModal(*this);
    game_->aboutClosed();
}
