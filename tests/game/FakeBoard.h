// SPDX-License-Identifier: GPL-3.0-or-later
// A do-nothing game window for the rules: plain controls that remember what the rules did to them.
#pragma once

#include "game/Game.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Puts the rules where a game played so far would have left them.
struct GameSetUp {
    static void setLevel(Game& game, int level) { game.Level = level; }
    static void setLevelWon(Game& game, bool won) { game.LevelWon = won; }
    static void setRandomSeed(Game& game, std::uint32_t seed) { game.RandomSeed = seed; }
};

}  // namespace game

namespace fake {

struct Tile : game::Tile {
    std::string text = "1";
    bool visible = true;
    bool enabled = true;

    std::string caption() const override { return text; }
    void setCaption(const std::string& caption) override { text = caption; }
    bool isVisible() const override { return visible; }
    void setVisible(bool v) override { visible = v; }
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool e) override { enabled = e; }
};

struct Timer : game::Timer {
    bool on = false;
    std::uint32_t ms = 2000;

    bool isEnabled() const override { return on; }
    void setEnabled(bool e) override { on = e; }
    std::uint32_t interval() const override { return ms; }
    void setInterval(std::uint32_t milliseconds) override { ms = milliseconds; }
};

struct Picture : game::Picture {
    bool visible = false;
    bool isVisible() const override { return visible; }
    void setVisible(bool v) override { visible = v; }
};

struct MenuMark : game::MenuMark {
    bool checked = false;
    bool isChecked() const override { return checked; }
    void setChecked(bool c) override { checked = c; }
};

struct MessageBox : game::MessageBox {
    std::vector<std::string> shown;
    // Runs while the message is "open", to look at the state the player sees behind it.
    std::function<void()> whileOpen;

    void showMessage(const std::string& text) override
    {
        shown.push_back(text);
        if (whileOpen)
            whileOpen();
    }
};

// The game window as designed, with the rules bound to it and created.
struct Board {
    std::array<Tile, game::TileCount> tiles;
    std::array<Picture, game::PictureCount> pictures;
    Timer timer1, timer2;
    MenuMark pause;
    std::array<MenuMark, game::DifficultyCount> difficultyMarks;  // in the order of the difficulty table
    MessageBox messages;
    game::Game game;

    Board() : game(controls())
    {
        pictures[0].visible = true;
        pause.checked = true;
        mark(game::DesignedDifficulty).checked = true;
        game.create();
    }

    Tile& tile(int index) { return tiles[index - 1]; }
    MenuMark& mark(game::Difficulty difficulty) { return difficultyMarks[static_cast<int>(difficulty)]; }

    void setLevel(int level) { game::GameSetUp::setLevel(game, level); }
    void setLevelWon(bool won) { game::GameSetUp::setLevelWon(game, won); }
    void setRandomSeed(std::uint32_t seed) { game::GameSetUp::setRandomSeed(game, seed); }
    Picture& picture(int index) { return pictures[index - 1]; }

    std::vector<int> enabledTiles() const
    {
        std::vector<int> result;
        for (int index = 1; index <= game::TileCount; ++index)
            if (tiles[index - 1].enabled)
                result.push_back(index);
        return result;
    }

    std::vector<int> visiblePictures() const
    {
        std::vector<int> result;
        for (int index = 1; index <= game::PictureCount; ++index)
            if (pictures[index - 1].visible)
                result.push_back(index);
        return result;
    }

    // Hides every tile but those listed, as earlier clicks would have.
    void uncoverAllBut(std::initializer_list<int> covering)
    {
        for (auto& each : tiles)
            each.visible = false;
        for (int index : covering)
            tile(index).visible = true;
    }

    // Clicks whichever tile is enabled, as the player would.
    void clickEnabledTile()
    {
        const auto enabled = enabledTiles();
        game.Button1Click(tile(enabled.at(0)));
    }

    // Plays the current picture to its end, answering every click with no tick in between.
    void uncoverPicture()
    {
        while (!enabledTiles().empty())
            clickEnabledTile();
    }

    // The board's controls as the game window binds its own.
    game::Controls controls()
    {
        game::Controls controls;
        for (int i = 0; i < game::TileCount; ++i)
            controls.tiles[i] = &tiles[i];
        for (int i = 0; i < game::PictureCount; ++i)
            controls.pictures[i] = &pictures[i];
        controls.growthTimer = &timer1;
        controls.rotationTimer = &timer2;
        controls.pauseMark = &pause;
        for (int i = 0; i < game::DifficultyCount; ++i)
            controls.difficultyMarks[i] = &difficultyMarks[i];
        controls.messageBox = &messages;
        return controls;
    }
};

}  // namespace fake
