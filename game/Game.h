// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the tile board and the course of play around it: levels, difficulty, pause and tick timing.
#pragma once

#include "game/Controls.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

constexpr int TileCount = 36;
constexpr int PictureCount = 6;

enum class Difficulty { Easy, Medium, Hard, HardCore };
constexpr int DifficultyCount = 4;

// One row of the difficulty table: the interval on level 1 and how much each level takes off it (in 100 ms).
struct Preset {
    std::int32_t baseInterval;
    std::int32_t speedStep;
};

constexpr std::array<Preset, DifficultyCount> Presets{{
    {10000, 5},  // lehká
    {5000, 4},   // střední
    {2000, 2},   // těžká
    {1000, 1},   // hard core
}};

constexpr const Preset& presetOf(Difficulty difficulty) { return Presets[static_cast<int>(difficulty)]; }

// The controls the rules work on, bound once when the game window is created.
struct Controls {
    std::array<Tile*, TileCount> tiles{};           // BitBtn1 … BitBtn36
    std::array<Picture*, PictureCount> pictures{};  // Image1 … Image6
    Timer* growthTimer = nullptr;                   // Timer1
    Timer* rotationTimer = nullptr;                 // Timer2
    MenuMark* pauseMark = nullptr;                  // Pauza1
    std::array<MenuMark*, DifficultyCount> difficultyMarks{};  // lehk1, stedn1, tk1, hardcore1
    MessageBox* messageBox = nullptr;
};

// The interval for a level when a difficulty is chosen there: base − (level − 1) × 100 × step.
std::uint32_t intervalForLevel(Difficulty difficulty, int level);

// An interval shortened by one "Vyšší level" played on `level`, in wrapping 32-bit arithmetic.
std::uint32_t shortenedInterval(std::uint32_t interval, int level, int speedStep);

// The congratulation shown when the picture of `level` is uncovered.
std::string congratulation(int level);

class Game {
public:
    explicit Game(const Controls& controls);

    // The game window's creation: pause mark cleared, level 1, only tile 1 clickable.
    void create();

    // The game's only source of chance: a linear congruential draw in 0 … n − 1.
    int NextRandom(int n);

    // Activation and rotation tick: enable one visible tile among those with the highest number.
    void Timer2Timer();
    // A click on the enabled tile: count it down or uncover its square, then activate the next tile.
    void Button1Click(Tile& tile);
    // Growth tick: raise one covering tile.
    void Timer1Timer();

    void lehk1Click() { chooseDifficulty(Difficulty::Easy); }
    void stedn1Click() { chooseDifficulty(Difficulty::Medium); }
    void tk1Click() { chooseDifficulty(Difficulty::Hard); }
    void hardcore1Click() { chooseDifficulty(Difficulty::HardCore); }
    // A difficulty command of the menu: marks, step, and both intervals for the current level.
    void chooseDifficulty(Difficulty difficulty);
    // The settings window's preset: marks, both intervals at the base, step.
    void applyPreset(Difficulty difficulty);

    void Novhra1Click();
    void Vylevel1Click();
    void Pauza1Click();

    bool isPaused() const { return pauseMark_.isChecked(); }

    // Tile `index` (1 … 36) and picture `index` (1 … 6), in the game's own numbering.
    Tile& tile(int index) const { return *Tiles[index - 1]; }
    Picture& picture(int index) const { return *Pictures[index - 1]; }

    std::array<Tile*, TileCount> Tiles;
    std::array<Picture*, PictureCount> Pictures;
    std::array<bool, TileCount> MaxMarks{};
    int Level = 1;
    bool LevelWon = false;
    int SpeedStep = 0;
    std::uint32_t RandomSeed = 0;

private:
    void markHighestTiles();
    void disableAllTiles();
    bool anyTileVisible() const;
    bool isClickable(int index) const;
    int drawTileIndex();
    // Draws until a visible tile with the highest number comes up, and enables it.
    void enableDrawnHighestTile();
    void resetBoard();
    void switchTimers(bool on);
    void setIntervals(std::uint32_t milliseconds);
    void setDifficultyMarks(Difficulty difficulty);
    void uncoverPicture();

    Timer& growthTimer_;
    Timer& rotationTimer_;
    MenuMark& pauseMark_;
    std::array<MenuMark*, DifficultyCount> difficultyMarks_;
    MessageBox& messageBox_;
};

}  // namespace game
