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

// One row of the difficulty table: its captions in the game menu and in the settings window, the interval on
// level 1, and how much each level takes off it (in 100 ms).
struct Preset {
    Difficulty difficulty;
    const char* menuCaption;
    const char* settingsCaption;
    std::int32_t baseInterval;
    std::int32_t speedStep;
};

// The one table of difficulties: the menu items, the settings window's radio buttons and the marks follow it.
constexpr std::array Presets{
    Preset{Difficulty::Easy, "lehká", "Lehká", 10000, 5},
    Preset{Difficulty::Medium, "střední", "Střední", 5000, 4},
    Preset{Difficulty::Hard, "těžká", "Těžká", 2000, 2},
    Preset{Difficulty::HardCore, "hard core", "Hard core", 1000, 1},
};
constexpr int DifficultyCount = static_cast<int>(Presets.size());

constexpr bool rowsInDifficultyOrder()
{
    for (int row = 0; row < DifficultyCount; ++row)
        if (Presets[row].difficulty != static_cast<Difficulty>(row))
            return false;
    return true;
}
static_assert(rowsInDifficultyOrder(), "the row of each difficulty stands at its own place in Presets");

// The difficulty the game menu marks and the settings window checks before the player chooses one; its intervals
// hold from the start, but not its step, which stays 0 until a difficulty is chosen.
constexpr Difficulty DesignedDifficulty = Difficulty::Hard;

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
    // Throws std::invalid_argument naming the first control left unbound.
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

    // A difficulty command of the menu (lehká, střední, těžká, hard core): marks, step, and both intervals for the
    // current level.
    void chooseDifficulty(Difficulty difficulty);
    // The settings window's preset: marks, both intervals at the base, step.
    void applyPreset(Difficulty difficulty);

    void Novhra1Click();
    void Vylevel1Click();
    void Pauza1Click();

    // The About window holds the game while it is open: both timers off when it opens, both on when it closes,
    // whatever the pause mark or the board.
    void aboutOpened();
    void aboutClosed();

    bool isPaused() const { return pauseMark_.isChecked(); }

    // Tile `index` (1 … 36) and picture `index` (1 … 6), in the game's own numbering.
    Tile& tile(int index) const { return *Tiles[index - 1]; }
    Picture& picture(int index) const { return *Pictures[index - 1]; }

    // Whether tile `index` carried the highest number at the last choice of a tile.
    bool isMarked(int index) const { return MaxMarks[index - 1]; }
    int level() const { return Level; }
    bool levelWon() const { return LevelWon; }
    int speedStep() const { return SpeedStep; }
    std::uint32_t randomSeed() const { return RandomSeed; }

private:
    // The tests' way to start the rules from any point of a game; only the tests define it.
    friend struct GameSetUp;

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

    std::array<Tile*, TileCount> Tiles;
    std::array<Picture*, PictureCount> Pictures;
    std::array<bool, TileCount> MaxMarks{};
    int Level = 1;
    bool LevelWon = false;
    int SpeedStep = 0;
    std::uint32_t RandomSeed = 0;
};

}  // namespace game
