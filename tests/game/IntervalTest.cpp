// SPDX-License-Identifier: GPL-3.0-or-later
// The tick intervals over four difficulties and seven levels, and their wrapping arithmetic.
#include "tests/game/FakeBoard.h"

#include <gtest/gtest.h>

namespace {

// A difficulty chosen on level 1, then each picture uncovered and "Vyšší level" chosen, gives these
// intervals on levels 1 … 6 and on level 1 again; negative ones arrive as 2^32 plus the value.
TEST(Intervals, ShrinkFromLevelToLevel)
{
    struct Row {
        game::Difficulty difficulty;
        std::array<std::int64_t, 7> intervals;
    };
    const Row table[] = {
        {game::Difficulty::Easy, {10000, 10000, 9500, 8500, 7000, 5000, 2500}},
        {game::Difficulty::Medium, {5000, 5000, 4600, 3800, 2600, 1000, -1000}},
        {game::Difficulty::Hard, {2000, 2000, 1800, 1400, 800, 0, -1000}},
        {game::Difficulty::HardCore, {1000, 1000, 900, 700, 400, 0, -500}},
    };
    for (const Row& row : table) {
        fake::Board board;
        board.game.chooseDifficulty(row.difficulty);
        for (std::size_t played = 0; played < row.intervals.size(); ++played) {
            const auto expected = static_cast<std::uint32_t>(row.intervals[played]);
            EXPECT_EQ(board.timer1.ms, expected) << "difficulty " << static_cast<int>(row.difficulty)
                                                 << ", level step " << played;
            EXPECT_EQ(board.timer2.ms, expected);
            board.uncoverPicture();
            board.game.Vylevel1Click();
        }
    }
}

// −1000 is handed to the timers as 4294966296.
TEST(Intervals, NegativeArrivesAsUnsigned)
{
    EXPECT_EQ(game::shortenedInterval(1000, 6, 4), 4294966296u);
}

// The 32-bit arithmetic wraps where signed arithmetic would overflow, however long it runs.
TEST(Intervals, WrapAtThe32BitBoundary)
{
    const std::uint32_t mostNegative = 0x80000000u;  // −2^31 as the timer holds it
    fake::Board board;
    board.game.chooseDifficulty(game::Difficulty::Easy);
    board.setLevel(6);
    board.timer1.ms = board.timer2.ms = mostNegative + 1000;
    board.game.Vylevel1Click();
    EXPECT_EQ(board.timer1.ms, 2147482148u);  // −2^31 − 1500 wraps to 2^31 − 1500
    EXPECT_EQ(board.timer2.ms, 2147482148u);
}

// The difficulty commands compute from the base on the current level.
TEST(Intervals, DifficultyOnALaterLevel)
{
    EXPECT_EQ(game::intervalForLevel(game::Difficulty::Hard, 6), 1000u);
    EXPECT_EQ(game::intervalForLevel(game::Difficulty::Easy, 3), 9000u);
    EXPECT_EQ(game::intervalForLevel(game::Difficulty::HardCore, 1), 1000u);
}

}  // namespace
