// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the tile board and the course of play around it: levels, difficulty, pause and tick timing.
#include "game/Game.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

// Runs a game of numbered tiles covering a picture: timer ticks and clicks change the numbers in
// the tile captions, and one tile holding the highest number is enabled for clicking. A growth
// tick raises a random visible tile; a click lowers the clicked tile, or hides it at 1. Rotation
// ticks and clicks then share one order: disable all tiles, recompute MaxMarks, draw until a
// visible marked tile comes up. Hiding the last tile stops both timers, shows the message and sets
// LevelWon, which lets Vylevel1Click advance the level. All draws share RandomSeed, so an extra
// draw changes the ones after it.
constexpr std::uint32_t RandomMultiplier = 0x08088405;
constexpr std::int32_t HighestNumber = std::numeric_limits<std::int32_t>::max();

// A tile's number is its caption; the rules wrote every caption, so it always parses.
std::int32_t numberOf(const Tile& tile)
{
    const std::string caption = tile.caption();
    // The zero matters: from_chars leaves the number untouched when nothing can be parsed.
    std::int32_t number = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), number);
    return number;
}

void setNumber(Tile& tile, std::int32_t number) { tile.setCaption(std::to_string(number)); }

// A control left unbound would otherwise surface as a null pointer somewhere in play; it is named at once instead.
void requireBound(const void* control, const std::string& name)
{
    if (!control)
        throw std::invalid_argument("game controls: " + name + " is not bound");
}

template <class Control, std::size_t Count>
void requireBound(const std::array<Control*, Count>& controls, const std::string& name)
{
    for (std::size_t index = 0; index < Count; ++index)
        requireBound(controls[index], name + " " + std::to_string(index + 1) + " of " + std::to_string(Count));
}

// Hands its argument back so that the check can run inside the constructor's initializer list.
const Controls& bound(const Controls& controls)
{
    requireBound(controls.tiles, "tile");
    requireBound(controls.pictures, "picture");
    requireBound(controls.growthTimer, "growth timer");
    requireBound(controls.rotationTimer, "rotation timer");
    requireBound(controls.pauseMark, "pause mark");
    requireBound(controls.difficultyMarks, "difficulty mark");
    requireBound(controls.messageBox, "message box");
    return controls;
}

// Level shortening, (level − 1) × 100 × step, as the two's-complement amount the timers subtract.
std::uint32_t levelShortening(int level, int speedStep)
{
    return static_cast<std::uint32_t>(level - 1) * 100u * static_cast<std::uint32_t>(speedStep);
}

}  // namespace

// Easy on level 3 gives 10000 − 2 × 100 × 5 = 9000 ms.
std::uint32_t intervalForLevel(Difficulty difficulty, int level)
{
    const Preset& preset = presetOf(difficulty);
    return static_cast<std::uint32_t>(preset.baseInterval) - levelShortening(level, preset.speedStep);
}

std::uint32_t shortenedInterval(std::uint32_t interval, int level, int speedStep)
{
    // Unsigned subtraction wraps modulo 2^32: the signed 32-bit result, handed over unchanged.
    return interval - levelShortening(level, speedStep);
}

std::string congratulation(int level)
{
    return "Úspěšně jste odkryl obrázek č. " + std::to_string(level) +
           ". Pro odkrývání jiného obrázku vyberte vyšší level.";
}

// Members are initialized in declaration order, so growthTimer_ must stay the first one declared:
// its initializer checks all controls before any pointer is dereferenced.
Game::Game(const Controls& controls)
    : growthTimer_(*bound(controls).growthTimer),
      rotationTimer_(*controls.rotationTimer),
      pauseMark_(*controls.pauseMark),
      difficultyMarks_(controls.difficultyMarks),
      messageBox_(*controls.messageBox),
      Tiles(controls.tiles),
      Pictures(controls.pictures)
{
}

void Game::create()
{
    pauseMark_.setChecked(false);
    Level = 1;
    LevelWon = false;
    for (int index = 2; index <= TileCount; ++index)
        tile(index).setEnabled(false);
}

int Game::NextRandom(int n)
{
    // The seed wraps modulo 2^32, and the high half of seed × n is the result. From seed 0 with n
    // = 36, the first seed is 1 and gives 0; the next is 134775814, whose product 4851929304 gives
    // 1.
    RandomSeed = RandomSeed * RandomMultiplier + 1;
    const std::uint64_t scaled = std::uint64_t{RandomSeed} * static_cast<std::uint32_t>(n);
    return static_cast<int>(scaled >> 32);
}

void Game::markHighestTiles()
{
    // Hidden tiles are counted too. They went at caption 1, so they cannot outrank a visible tile
    // numbered 1 or more.
    std::array<std::int32_t, TileCount> numbers;
    for (int index = 1; index <= TileCount; ++index)
        numbers[index - 1] = numberOf(tile(index));
    const std::int32_t highest = std::max(0, *std::max_element(numbers.begin(), numbers.end()));
    for (int index = 1; index <= TileCount; ++index)
        MaxMarks[index - 1] = numbers[index - 1] == highest;
}

void Game::disableAllTiles()
{
    for (int index = 1; index <= TileCount; ++index)
        tile(index).setEnabled(false);
}

bool Game::anyTileVisible() const
{
    return std::any_of(Tiles.begin(), Tiles.end(), [](const Tile* t) { return t->isVisible(); });
}

// Reads the marks of the last markHighestTiles call; growth since then does not show in them.
bool Game::isClickable(int index) const { return tile(index).isVisible() && MaxMarks[index - 1]; }

int Game::drawTileIndex() { return NextRandom(TileCount) + 1; }

void Game::Timer2Timer()
{
    // With the picture uncovered there is nothing to choose from; drawing on would never end.
    if (!anyTileVisible())
        return;
    disableAllTiles();
    markHighestTiles();
    enableDrawnHighestTile();
}

// Needs at least one tile that is both visible and marked, or the loop never ends; callers check
// for a visible tile and refresh the marks first.
void Game::enableDrawnHighestTile()
{
    // Nothing on the board changes between attempts, so the tiles are disabled and marked once; every attempt
    // still costs exactly one draw.
    for (;;) {
        const int index = drawTileIndex();
        if (isClickable(index)) {
            tile(index).setEnabled(true);
            return;
        }
    }
}

void Game::Button1Click(Tile& clicked)
{
    // A tile hidden at 1 keeps that caption until resetBoard.
    if (clicked.caption() == "1")
        clicked.setVisible(false);
    else
        setNumber(clicked, numberOf(clicked) - 1);

    disableAllTiles();
    markHighestTiles();
    if (!anyTileVisible()) {
        uncoverPicture();
        return;
    }
    enableDrawnHighestTile();
}

void Game::uncoverPicture()
{
    // The timers stop before the modal box opens, so they do not tick behind it, and LevelWon
    // stays false until the box is dismissed.
    growthTimer_.setEnabled(false);
    rotationTimer_.setEnabled(false);
    messageBox_.showMessage(congratulation(Level));
    LevelWon = true;
}

void Game::Timer1Timer()
{
    if (!anyTileVisible())
        return;
    // Hidden tiles are drawn and rejected, so one tick may use several draws; the check above
    // guarantees a tile to stop at.
    for (;;) {
        Tile& drawn = tile(drawTileIndex());
        if (drawn.isVisible()) {
            // A tile at the largest number stays there rather than overflow.
            const std::int32_t number = numberOf(drawn);
            if (number < HighestNumber)
                setNumber(drawn, number + 1);
            return;
        }
    }
}

void Game::setDifficultyMarks(Difficulty difficulty)
{
    for (int row = 0; row < DifficultyCount; ++row)
        difficultyMarks_[row]->setChecked(row == static_cast<int>(difficulty));
}

void Game::setIntervals(std::uint32_t milliseconds)
{
    growthTimer_.setInterval(milliseconds);
    rotationTimer_.setInterval(milliseconds);
}

void Game::chooseDifficulty(Difficulty difficulty)
{
    setDifficultyMarks(difficulty);
    SpeedStep = presetOf(difficulty).speedStep;
    setIntervals(intervalForLevel(difficulty, Level));
}

// Unlike chooseDifficulty, this ignores the current level: Easy applied on level 3 sets 10000 ms,
// not 9000.
void Game::applyPreset(Difficulty difficulty)
{
    setDifficultyMarks(difficulty);
    setIntervals(intervalForLevel(difficulty, 1));
    SpeedStep = presetOf(difficulty).speedStep;
}

void Game::switchTimers(bool on)
{
    growthTimer_.setEnabled(on);
    rotationTimer_.setEnabled(on);
}

void Game::resetBoard()
{
    for (int index = 1; index <= TileCount; ++index)
        setNumber(tile(index), 1);
    for (int index = 1; index <= TileCount; ++index)
        tile(index).setVisible(true);
}

void Game::Novhra1Click()
{
    resetBoard();
    switchTimers(true);
    tile(1).setEnabled(true);
    for (Picture* each : Pictures)
        each->setVisible(false);
    picture(1).setVisible(true);
    Level = 1;
}

void Game::Vylevel1Click()
{
    resetBoard();
    switchTimers(true);
    // Shortens the running interval, using the level before it advances: with step 4 on level 3,
    // 800 ms come off whatever the timer holds now.
    growthTimer_.setInterval(shortenedInterval(growthTimer_.interval(), Level, SpeedStep));
    rotationTimer_.setInterval(shortenedInterval(rotationTimer_.interval(), Level, SpeedStep));
    tile(1).setEnabled(true);
    if (LevelWon) {
        // Wraps from the last picture to the first: 6 % 6 + 1 = 1, and picture 6 is the one to
        // hide. Going from 1 to 2 hides picture 1.
        Level = Level % PictureCount + 1;
        picture(Level == 1 ? PictureCount : Level - 1).setVisible(false);
        picture(Level).setVisible(true);
        LevelWon = false;
    }
}

void Game::aboutOpened() { switchTimers(false); }

void Game::aboutClosed() { switchTimers(true); }

void Game::Pauza1Click()
{
    pauseMark_.setChecked(!pauseMark_.isChecked());
    const bool running = !pauseMark_.isChecked();
    switchTimers(running);
    // Pausing disabled all tiles, so resuming chooses one at once rather than leaving nothing to
    // click until the next rotation tick.
    if (running)
        Timer2Timer();
    else
        disableAllTiles();
}

}  // namespace game
