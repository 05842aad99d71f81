// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: 36 tiles over the level's picture, the two game timers and the game menu.
#pragma once

#include "game/Game.h"
#include "ui/ColorDialog.h"
#include "ui/ControlAdapters.h"
#include "ui/FontDialog.h"
#include "ui/Form.h"
#include "ui/GuiTimer.h"
#include "ui/PictureBox.h"
#include "ui/TileButton.h"

#include <QPushButton>

#include <array>
#include <optional>

class BoardFocus;
class QMenu;

class TForm1 : public Form {
    Q_OBJECT
public:
    TForm1();

    game::Game& rules() { return *game_; }

    TileButton* tileButton(int index) const { return tileButtons_[index - 1]; }
    PictureBox* picture(int index) const { return pictures_[index - 1]; }

    // The menu items' commands, each run by its item; public so that a test can run one as the item would.
    void Konec1Click();
    void Novhra1Click();
    void Vylevel1Click();
    void Pauza1Click();
    // The difficulty items' command: lehká, střední, těžká or hard core as the item's row of the table says.
    void chooseDifficulty(game::Difficulty difficulty);
    void Barvapozad1Click();
    void Fontpsma1Click();
    void Oprogramu1Click();

    // Gives tiles 1 … 36, hidden ones too, in index order, one font with its colour and script.
    void setTileFont(const TextFont& textFont);

    // The appearance choosers without a pause around them, opened over `blocked`, the window whose command asks for
    // them: the chosen colour or font applies once confirmed.
    void chooseBackgroundColour(QWidget& blocked);
    void chooseTileFont(QWidget& blocked);

    GuiTimer* Timer1;  // growth
    GuiTimer* Timer2;  // rotation

    // The choosers keep their last confirmed value for the whole run. Each is built on its first use: Qt's colour
    // dialog and font list are slow to build and would weigh on every start.
    ColorDialog& ColorDialog1();
    FontDialog& FontDialog1();

    QMenu* Soubor1;
    QAction* Novhra1;
    QAction* Vylevel1;
    QAction* Konec1;
    QMenu* Hra1;
    QAction* Pauza1;
    QMenu* Obtnost1;
    QAction* lehk1;
    QAction* stedn1;
    QAction* tk1;
    QAction* hardcore1;
    QAction* difficultyItem(game::Difficulty difficulty) const
    {
        return difficultyItems_[static_cast<int>(difficulty)];
    }
    QMenu* Nastaven1;
    QAction* Barvapozad1;
    QAction* Fontpsma1;
    QAction* Oprogramu1;

protected:
    void FormShow() override;

private:
    void FormCreate();
    void createMenu();
    void createPictures();
    void createTiles();
    void Button1Click(int index);
    void Timer1Timer();
    void Timer2Timer();

    std::array<TileButton*, game::TileCount> tileButtons_{};
    std::array<PictureBox*, game::PictureCount> pictures_{};
    // Emplaced in place and never moved: the rules keep pointers to them.
    std::array<std::optional<TileControl>, game::TileCount> tileControls_;
    std::array<std::optional<PictureControl>, game::PictureCount> pictureControls_;
    std::optional<MenuItemMark> pauseMark_;
    std::array<QAction*, game::DifficultyCount> difficultyItems_{};
    std::array<std::optional<MenuItemMark>, game::DifficultyCount> difficultyMarks_;
    ModalMessageBox messageBox_;
    std::optional<game::Game> game_;
    ColorDialog* colorDialog_ = nullptr;
    FontDialog* fontDialog_ = nullptr;
    BoardFocus* boardFocus_ = nullptr;
};

extern TForm1* Form1;
