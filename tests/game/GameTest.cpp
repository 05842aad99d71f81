// SPDX-License-Identifier: GPL-3.0-or-later
// The board's rules and the course of play, played on a fake game window.
#include "tests/game/FakeBoard.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using fake::Board;
using IndexList = std::vector<int>;

// The seed after this many draws from start-up, to count the draws an operation took.
std::uint32_t seedAfterDraws(int draws)
{
    Board fresh;
    for (int i = 0; i < draws; ++i)
        fresh.game.NextRandom(game::TileCount);
    return fresh.game.randomSeed();
}

// The draw sequence is fixed: every run of the game sees the same chances.
TEST(NextRandom, FirstTenDrawsFromStartUp)
{
    Board board;
    IndexList draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(board.game.NextRandom(36));
    EXPECT_EQ(draws, (IndexList{0, 1, 30, 7, 9, 24, 11, 5, 13, 15}));
}

// A draw steps the seed (× 0x08088405 + 1, wrapping) and scales the new seed by n: the upper half of the product.
TEST(NextRandom, ScalesTheSteppedSeed)
{
    struct Case {
        std::uint32_t seed;
        int n;
        int draw;
        std::uint32_t nextSeed;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, 100, 96, 0xF7F77BFCu},
        {0x12345678u, 36, 28, 0xCB5B9059u},
        {0x80000000u, 7, 3, 0x80000001u},
        {1, 1000000, 31379, 0x08088406u},
    };
    for (const Case& c : cases) {
        Board board;
        board.setRandomSeed(c.seed);
        EXPECT_EQ(board.game.NextRandom(c.n), c.draw) << "seed " << c.seed;
        EXPECT_EQ(board.game.randomSeed(), c.nextSeed);
    }
}

// A control the window forgot to bind is named when the rules are made, not met as a null pointer in play.
TEST(Binding, NamesTheFirstUnboundControl)
{
    struct Case {
        void (*unbind)(game::Controls&);
        const char* message;
    };
    const Case cases[] = {
        {[](game::Controls& c) { c.tiles[6] = nullptr; }, "tile 7 of 36"},
        {[](game::Controls& c) { c.pictures[5] = nullptr; }, "picture 6 of 6"},
        {[](game::Controls& c) { c.growthTimer = nullptr; }, "growth timer"},
        {[](game::Controls& c) { c.rotationTimer = nullptr; }, "rotation timer"},
        {[](game::Controls& c) { c.pauseMark = nullptr; }, "pause mark"},
        {[](game::Controls& c) { c.difficultyMarks.back() = nullptr; }, "difficulty mark 4 of 4"},
        {[](game::Controls& c) { c.messageBox = nullptr; }, "message box"},
    };
    for (const Case& c : cases) {
        Board board;
        game::Controls controls = board.controls();
        c.unbind(controls);
        try {
            game::Game unbound(controls);
            ADD_FAILURE() << "no complaint about " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), std::string("game controls: ") + c.message + " is not bound");
        }
    }
}

// Creation leaves only tile 1 clickable, every tile at 1, level 1, not paused.
TEST(Create, StartsWithTileOneClickable)
{
    Board board;
    EXPECT_EQ(board.enabledTiles(), IndexList{1});
    EXPECT_FALSE(board.pause.checked);
    EXPECT_EQ(board.game.level(), 1);
    EXPECT_FALSE(board.game.levelWon());
    EXPECT_EQ(board.game.speedStep(), 0);
    for (const auto& tile : board.tiles) {
        EXPECT_EQ(tile.text, "1");
        EXPECT_TRUE(tile.visible);
    }
}

// On a fresh board every tile carries the maximum, so the first draw's tile is enabled.
TEST(Activation, FreshBoardEnablesTheFirstDraw)
{
    Board board;
    board.game.Timer2Timer();
    EXPECT_EQ(board.enabledTiles(), IndexList{1});
    board.game.Timer2Timer();
    EXPECT_EQ(board.enabledTiles(), IndexList{2});
    for (int index = 1; index <= game::TileCount; ++index)
        EXPECT_TRUE(board.game.isMarked(index)) << "tile " << index;
}

// Only a visible tile with the highest number may be enabled; drawing repeats until one is found.
TEST(Activation, EnablesOnlyAVisibleHighestTile)
{
    Board board;
    board.tile(20).text = "3";
    board.tile(7).text = "3";
    board.tile(7).visible = false;  // cannot happen in play, but the rule must still skip it
    for (int round = 0; round < 50; ++round) {
        board.game.Timer2Timer();
        EXPECT_EQ(board.enabledTiles(), IndexList{20});
    }
}

// With a single covering tile, every activation ends on it, whatever the draws.
TEST(Activation, SingleVisibleTileIsAlwaysChosen)
{
    Board board;
    board.uncoverAllBut({29});
    for (int round = 0; round < 20; ++round) {
        board.game.Timer2Timer();
        EXPECT_EQ(board.enabledTiles(), IndexList{29});
    }
}

// Hidden tiles hold "1" and count in the maximum, so visible tiles all at 1 give M = 1.
TEST(Activation, HiddenTilesCountAsOne)
{
    Board board;
    board.uncoverAllBut({3, 30});
    board.game.Timer2Timer();
    for (int index = 1; index <= 36; ++index)
        EXPECT_TRUE(board.game.isMarked(index)) << "tile " << index;
    EXPECT_EQ(board.enabledTiles().size(), 1u);
}

// The highest number is the largest in value, never the last in text order ("9" sorts after "10"), up to the
// largest number growth reaches. Each board has a single highest tile, so the choice cannot end anywhere else,
// whether it comes from a rotation tick or from a click.
TEST(Activation, HighestTileByValueNotByText)
{
    struct Number {
        int tile;
        std::int32_t number;
    };
    struct Case {
        std::vector<Number> numbers;
        int clicked;  // 0: a rotation tick makes the choice
        int highest;
    };
    const Case cases[] = {
        {{{4, 9}, {21, 10}}, 0, 21},
        {{{2, 2}, {1, 10}}, 0, 1},
        {{{3, 99}, {30, 100}}, 0, 30},
        {{{7, 1000000}, {8, 999999}, {9, 2}}, 0, 7},
        {{{11, 2147483647}, {12, 999999999}}, 0, 11},
        // Neighbours at the very top, where a number squeezed into a float would tie.
        {{{12, 2147483646}, {13, 2147483647}}, 0, 13},
        // The clicked tile counts down from 11 to 10 and still beats the 9 beside it.
        {{{5, 11}, {6, 9}}, 5, 5},
        // The clicked tile counts down from 10 to 9 and leaves the other 10 the highest.
        {{{35, 10}, {36, 10}}, 35, 36},
    };
    for (const Case& c : cases) {
        Board board;
        for (const Number& each : c.numbers)
            board.tile(each.tile).text = std::to_string(each.number);
        // Rotation ticks choose again and again over the same board; a second click would change it.
        const int rounds = c.clicked != 0 ? 1 : 20;
        for (int round = 0; round < rounds; ++round) {
            if (c.clicked != 0)
                board.game.Button1Click(board.tile(c.clicked));
            else
                board.game.Timer2Timer();
            ASSERT_EQ(board.enabledTiles(), IndexList{c.highest})
                << "highest tile " << c.highest << " at " << board.tile(c.highest).text << ", round " << round;
        }
        for (int index = 1; index <= game::TileCount; ++index)
            EXPECT_EQ(board.game.isMarked(index), index == c.highest) << "tile " << index;
    }
}

// The first click on tile 1 hides it; the click's draw finds tile 1 gone, the activation's draw gives tile 2.
TEST(Click, FirstClickOnTileOneLeadsToTileTwo)
{
    Board board;
    board.game.Button1Click(board.tile(1));
    EXPECT_FALSE(board.tile(1).visible);
    EXPECT_EQ(board.tile(1).text, "1");
    EXPECT_EQ(board.enabledTiles(), IndexList{2});
    EXPECT_EQ(board.game.randomSeed(), seedAfterDraws(2)) << "exactly two draws";
}

// A click counts a tile down by one; it is hidden only by a click while it shows 1.
TEST(Click, CountsDownBeforeHiding)
{
    Board board;
    board.tile(1).text = "2";
    board.game.Button1Click(board.tile(1));
    EXPECT_TRUE(board.tile(1).visible);
    EXPECT_EQ(board.tile(1).text, "1");
    board.game.Button1Click(board.tile(1));
    EXPECT_FALSE(board.tile(1).visible);
}

// After a click the same tile may be chosen again when it still carries the maximum.
TEST(Click, ClickedTileMayBeEnabledAgain)
{
    Board board;
    board.tile(5).text = "5";
    board.game.Button1Click(board.tile(5));
    EXPECT_EQ(board.tile(5).text, "4");
    EXPECT_EQ(board.enabledTiles(), IndexList{5});
}

// The last tile's click stops both timers, shows the message with the level, and only then sets LevelWon.
TEST(Click, UncoveringThePictureCongratulates)
{
    Board board;
    board.setLevel(3);
    board.timer1.on = board.timer2.on = true;
    board.uncoverAllBut({17});
    board.tile(17).enabled = true;
    bool timersOffWhileOpen = false;
    bool wonWhileOpen = true;
    board.messages.whileOpen = [&] {
        timersOffWhileOpen = !board.timer1.on && !board.timer2.on;
        wonWhileOpen = board.game.levelWon();
    };

    board.game.Button1Click(board.tile(17));

    ASSERT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.messages.shown[0],
              "Úspěšně jste odkryl obrázek č. 3. Pro odkrývání jiného obrázku vyberte vyšší level.");
    EXPECT_TRUE(timersOffWhileOpen);
    EXPECT_FALSE(wonWhileOpen);
    EXPECT_TRUE(board.game.levelWon());
    EXPECT_TRUE(board.enabledTiles().empty());
}

// Playing a whole picture by clicks alone takes one click per tile and one message.
TEST(Click, WholePictureWithoutTicks)
{
    Board board;
    int clicks = 0;
    while (!board.enabledTiles().empty()) {
        board.clickEnabledTile();
        ++clicks;
    }
    EXPECT_EQ(clicks, 36);
    EXPECT_EQ(board.messages.shown.size(), 1u);
}

// A growth tick raises one visible tile and leaves the enabled tile as it was.
TEST(Growth, RaisesOneVisibleTile)
{
    Board board;
    board.game.Timer1Timer();  // first draw 0: tile 1
    EXPECT_EQ(board.tile(1).text, "2");
    EXPECT_EQ(board.enabledTiles(), IndexList{1});
}

// A growth tick raises its drawn tile and takes no further draw: a tick that chose the clickable tile anew would
// enable the raised tile, the board's only highest one, and draw until it came up.
TEST(Growth, LeavesTheEnabledTileEnabled)
{
    // From start-up the draws give tiles 1, 2, 31, 8, 10, 25, …
    struct Case {
        std::vector<int> hidden;
        int enabled;
        int raised;
        int draws;
    };
    const Case cases[] = {
        {{}, 36, 1, 1},
        {{1, 2}, 14, 31, 3},
        {{1, 2, 31, 8, 10}, 6, 25, 6},
    };
    for (const Case& c : cases) {
        Board board;
        for (int index : c.hidden)
            board.tile(index).visible = false;
        board.tile(1).enabled = false;
        board.tile(c.enabled).enabled = true;

        board.game.Timer1Timer();

        EXPECT_EQ(board.tile(c.raised).text, "2");
        EXPECT_EQ(board.enabledTiles(), IndexList{c.enabled}) << "raised tile " << c.raised;
        EXPECT_EQ(board.game.randomSeed(), seedAfterDraws(c.draws)) << "raised tile " << c.raised;
    }
}

// A growth tick that draws a hidden tile draws again.
TEST(Growth, DrawsAgainOverHiddenTiles)
{
    Board board;
    board.tile(1).visible = false;  // first draw 0 → tile 1, hidden; second draw 1 → tile 2
    board.game.Timer1Timer();
    EXPECT_EQ(board.tile(1).text, "1");
    EXPECT_EQ(board.tile(2).text, "2");
}

// A tile at the largest 32-bit number stays there instead of overflowing.
TEST(Growth, StopsAtTheLargestNumber)
{
    Board board;
    board.uncoverAllBut({11});
    board.tile(11).text = "2147483647";
    board.game.Timer1Timer();
    EXPECT_EQ(board.tile(11).text, "2147483647");
    board.tile(11).text = "2147483646";
    board.game.Timer1Timer();
    EXPECT_EQ(board.tile(11).text, "2147483647");
}

// With the picture uncovered, ticks and un-pausing end at once and change nothing, not even the draws.
TEST(NoVisibleTile, TicksAndUnpauseChangeNothing)
{
    Board board;
    board.uncoverPicture();
    const std::uint32_t seed = board.game.randomSeed();

    board.game.Timer1Timer();
    board.game.Timer2Timer();
    board.game.Pauza1Click();
    board.game.Pauza1Click();

    EXPECT_EQ(board.game.randomSeed(), seed);
    EXPECT_TRUE(board.enabledTiles().empty());
    for (const auto& tile : board.tiles)
        EXPECT_EQ(tile.text, "1");
    EXPECT_TRUE(board.timer1.on);  // the second toggle runs the timers again, over no tile
}

// Pausing switches the timers off and disables every tile; un-pausing enables one at once.
TEST(Pause, TogglesTimersAndTiles)
{
    Board board;
    board.timer1.on = board.timer2.on = true;

    board.game.Pauza1Click();
    EXPECT_TRUE(board.pause.checked);
    EXPECT_FALSE(board.timer1.on);
    EXPECT_FALSE(board.timer2.on);
    EXPECT_TRUE(board.enabledTiles().empty());

    board.game.Pauza1Click();
    EXPECT_FALSE(board.pause.checked);
    EXPECT_TRUE(board.timer1.on);
    EXPECT_TRUE(board.timer2.on);
    EXPECT_EQ(board.enabledTiles().size(), 1u);
}

// New game resets the board and shows picture 1 but keeps intervals, LevelWon, step and marks.
TEST(NewGame, ResetsBoardButKeepsPace)
{
    Board board;
    board.game.chooseDifficulty(game::Difficulty::Hard);
    board.setLevel(4);
    board.setLevelWon(true);
    board.picture(1).visible = false;
    board.picture(4).visible = true;
    board.timer1.ms = board.timer2.ms = 1400;
    board.tile(8).text = "9";
    board.tile(9).visible = false;
    board.pause.checked = true;

    board.game.Novhra1Click();

    EXPECT_EQ(board.game.level(), 1);
    EXPECT_EQ(board.visiblePictures(), IndexList{1});
    EXPECT_EQ(board.tile(8).text, "1");
    EXPECT_TRUE(board.tile(9).visible);
    EXPECT_TRUE(board.tile(1).enabled);
    EXPECT_TRUE(board.timer1.on && board.timer2.on);
    EXPECT_EQ(board.timer1.ms, 1400u);
    EXPECT_TRUE(board.game.levelWon());
    EXPECT_TRUE(board.pause.checked);

    board.game.Vylevel1Click();  // the kept LevelWon goes straight on to level 2
    EXPECT_EQ(board.game.level(), 2);
}

// Both resets enable tile 1 without disabling the tile enabled before, whether or not the level moves on.
TEST(Reset, KeepsTheEarlierEnabledTile)
{
    struct Case {
        void (game::Game::*command)();
        const char* name;
        bool levelWon;
    };
    const Case cases[] = {
        {&game::Game::Novhra1Click, "Nová hra", false},
        {&game::Game::Novhra1Click, "Nová hra", true},
        {&game::Game::Vylevel1Click, "Vyšší level", false},
        // LevelWon kept by "Nová hra" after an uncovered picture, while its new board is in play.
        {&game::Game::Vylevel1Click, "Vyšší level", true},
    };
    for (const Case& c : cases) {
        Board board;
        board.game.Timer2Timer();
        board.game.Timer2Timer();  // tile 2
        board.setLevelWon(c.levelWon);
        (board.game.*c.command)();
        EXPECT_EQ(board.enabledTiles(), (IndexList{1, 2})) << c.name << (c.levelWon ? " after a win" : "");
    }
}

// "Vyšší level" after an uncovered picture moves to the next picture; after picture 6 comes picture 1.
TEST(HigherLevel, AdvancesThroughSixPictures)
{
    Board board;
    for (int expected : {2, 3, 4, 5, 6, 1}) {
        board.uncoverPicture();
        board.game.Vylevel1Click();
        EXPECT_EQ(board.game.level(), expected);
        EXPECT_EQ(board.visiblePictures(), IndexList{expected});
        EXPECT_FALSE(board.game.levelWon());
        EXPECT_TRUE(board.timer1.on && board.timer2.on);
        EXPECT_EQ(board.tile(36).text, "1");
        EXPECT_TRUE(board.tile(36).visible);
    }
}

// Without an uncovered picture it restarts the same level, still shortening the intervals.
TEST(HigherLevel, WithoutWinRestartsTheLevel)
{
    Board board;
    board.game.chooseDifficulty(game::Difficulty::Easy);
    board.setLevel(3);
    board.game.chooseDifficulty(game::Difficulty::Easy);
    EXPECT_EQ(board.timer1.ms, 9000u);
    for (int use = 1; use <= 9; ++use)
        board.game.Vylevel1Click();
    EXPECT_EQ(board.game.level(), 3);
    EXPECT_EQ(board.timer1.ms, 0u);
    EXPECT_EQ(board.timer2.ms, 0u);
    board.game.Vylevel1Click();
    EXPECT_EQ(board.timer1.ms, 4294966296u);  // −1000 as the timers hold it
}

// Until a difficulty is chosen the step is 0 and "Vyšší level" never shortens the intervals.
TEST(HigherLevel, NoShorteningBeforeADifficulty)
{
    Board board;
    for (int level = 1; level <= 6; ++level) {
        board.uncoverPicture();
        board.game.Vylevel1Click();
    }
    EXPECT_EQ(board.timer1.ms, 2000u);
    EXPECT_EQ(board.timer2.ms, 2000u);
}

// Difficulty commands move the marks and compute from the base; nothing else changes.
TEST(Difficulty, CommandsSetMarksStepAndIntervals)
{
    struct Case {
        game::Difficulty difficulty;
        int step;
        std::uint32_t intervalOnLevel6;
    };
    const Case cases[] = {
        {game::Difficulty::Easy, 5, 7500},
        {game::Difficulty::Medium, 4, 3000},
        {game::Difficulty::Hard, 2, 1000},
        {game::Difficulty::HardCore, 1, 500},
    };
    for (const Case& c : cases) {
        Board board;
        board.setLevel(6);
        board.game.chooseDifficulty(c.difficulty);
        EXPECT_TRUE(board.mark(c.difficulty).checked);
        const auto checkedMarks = std::count_if(board.difficultyMarks.begin(), board.difficultyMarks.end(),
                                                [](const fake::MenuMark& mark) { return mark.checked; });
        EXPECT_EQ(checkedMarks, 1);
        EXPECT_EQ(board.game.speedStep(), c.step);
        EXPECT_EQ(board.timer1.ms, c.intervalOnLevel6);
        EXPECT_EQ(board.timer2.ms, c.intervalOnLevel6);
        EXPECT_FALSE(board.timer1.on);
        EXPECT_FALSE(board.pause.checked);
    }
}

// The settings preset ignores the level: both intervals at the base.
TEST(Difficulty, PresetUsesTheBaseInterval)
{
    Board board;
    board.setLevel(4);
    board.game.applyPreset(game::Difficulty::Easy);
    EXPECT_EQ(board.timer1.ms, 10000u);
    EXPECT_EQ(board.timer2.ms, 10000u);
    EXPECT_EQ(board.game.speedStep(), 5);
    EXPECT_TRUE(board.mark(game::Difficulty::Easy).checked);
    EXPECT_FALSE(board.mark(game::Difficulty::Hard).checked);
}

// The About window stops both timers while it is open and starts them when it closes, even in a pause, and even
// with the picture uncovered: no tile is enabled by it either way.
TEST(About, HoldsTheTimersWhileOpen)
{
    struct Case {
        const char* name;
        void (*before)(Board&);
    };
    const Case cases[] = {
        {"running", [](Board&) {}},
        {"paused", [](Board& board) { board.game.Pauza1Click(); }},
        {"picture uncovered", [](Board& board) { board.uncoverPicture(); }},
    };
    for (const Case& c : cases) {
        Board board;
        c.before(board);
        const IndexList enabled = board.enabledTiles();
        const bool paused = board.pause.checked;
        board.game.aboutOpened();
        EXPECT_FALSE(board.timer1.on || board.timer2.on) << c.name;
        board.game.aboutClosed();
        EXPECT_TRUE(board.timer1.on && board.timer2.on) << c.name;
        EXPECT_EQ(board.enabledTiles(), enabled) << c.name;
        EXPECT_EQ(board.pause.checked, paused) << c.name;
    }
}

}  // namespace
