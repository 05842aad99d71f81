// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules cost per click, per growth tick and per activation, over a million of each, in a game played on
// "hard core" by a fast player on the fake board of the rules' tests.
#include "tests/game/FakeBoard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>

namespace {

enum class Event { Click, GrowthTick, RotationTick };

// A fast player on hard core: four clicks to each growth tick and each rotation tick.
constexpr std::array<Event, 10> Round{Event::GrowthTick, Event::Click,        Event::Click, Event::Click,
                                      Event::Click,      Event::RotationTick, Event::Click, Event::Click,
                                      Event::Click,      Event::Click};

using Seconds = std::chrono::duration<double>;

// The game as it goes on around the events a benchmark times.
class Play {
public:
    Play() { board_.game.chooseDifficulty(game::Difficulty::HardCore); }

    // Delivers the round's events until the next one is of the timed kind, as the player and the timers would.
    void advanceTo(Event timed)
    {
        for (;; next_ = (next_ + 1) % Round.size()) {
            if (!enabledTile())
                goOnAfterUncoveredPicture();
            if (Round[next_] == timed)
                return;
            deliver(Round[next_], enabledTile());
        }
    }

    // Delivers the next event and returns how long the rules took over it.
    Seconds timeNextEvent()
    {
        // The window knows which button was clicked without looking for it.
        fake::Tile* clicked = enabledTile();
        const auto start = std::chrono::steady_clock::now();
        deliver(Round[next_], clicked);
        const Seconds spent = std::chrono::steady_clock::now() - start;
        next_ = (next_ + 1) % Round.size();
        return spent;
    }

private:
    void deliver(Event event, fake::Tile* clicked)
    {
        switch (event) {
        case Event::Click:
            board_.game.Button1Click(*clicked);
            break;
        case Event::GrowthTick:
            board_.game.Timer1Timer();
            break;
        case Event::RotationTick:
            board_.game.Timer2Timer();
            break;
        }
    }

    fake::Tile* enabledTile()
    {
        const auto found = std::find_if(board_.tiles.begin(), board_.tiles.end(),
                                        [](const fake::Tile& tile) { return tile.enabled; });
        return found == board_.tiles.end() ? nullptr : &*found;
    }

    // The player dismisses the congratulation and goes on to the next picture, on hard core again.
    void goOnAfterUncoveredPicture()
    {
        board_.messages.shown.clear();
        board_.game.Vylevel1Click();
        board_.game.chooseDifficulty(game::Difficulty::HardCore);
    }

    fake::Board board_;
    std::size_t next_ = 0;
};

void timeEach(benchmark::State& state, Event timed)
{
    Play play;
    for (auto _ : state) {
        play.advanceTo(timed);
        state.SetIterationTime(play.timeNextEvent().count());
    }
}

constexpr benchmark::IterationCount MillionEvents = 1'000'000;

}  // namespace

BENCHMARK_CAPTURE(timeEach, click, Event::Click)
    ->UseManualTime()
    ->Iterations(MillionEvents)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(timeEach, growth_tick, Event::GrowthTick)
    ->UseManualTime()
    ->Iterations(MillionEvents)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(timeEach, activation, Event::RotationTick)
    ->UseManualTime()
    ->Iterations(MillionEvents)
    ->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
