// SPDX-License-Identifier: GPL-3.0-or-later
// A long random game on the fake window that checks, after every event, what must always hold on the board.
#include "tests/game/FakeBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using fake::Board;
using game::Difficulty;
using game::PictureCount;
using game::TileCount;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// About a second of play in an optimised build; KACHLIKOVNA_SOAK_EVENTS asks for a longer game.
constexpr std::uint64_t DefaultEventCount = 300'000;
// The player's choices come from their own generator, so the game's draws stay the game's.
constexpr std::uint32_t PlayerSeed = 0x4B616368;

enum class Event {
    Click,
    GrowthTick,
    RotationTick,
    PauseToggle,
    NewGame,
    HigherLevel,
    Easy,
    Medium,
    Hard,
    HardCore,
    Preset,
};

// How often the player does each thing. Clicks dominate so that pictures keep getting uncovered; new games
// are rare so that runs of won levels reach picture 6; a pause toggle is common enough that a paused or
// bare board gets its ticks and un-pausing soon.
struct EventWeight {
    Event event;
    double weight;
    const char* name;
};
constexpr std::array<EventWeight, 11> EventWeights{{
    {Event::Click, 800, "click"},
    {Event::GrowthTick, 60, "growth tick"},
    {Event::RotationTick, 60, "rotation tick"},
    {Event::PauseToggle, 30, "pause toggle"},
    {Event::NewGame, 2, "new game"},
    {Event::HigherLevel, 15, "higher level"},
    {Event::Easy, 5, "easy"},
    {Event::Medium, 5, "medium"},
    {Event::Hard, 5, "hard"},
    {Event::HardCore, 5, "hard core"},
    {Event::Preset, 5, "preset"},
}};

const char* nameOf(Event event)
{
    for (const EventWeight& each : EventWeights)
        if (each.event == event)
            return each.name;
    return "?";
}

// Now and then the player leaves the board to the timers for a stretch of ticks, mostly growth, so that numbers
// climb to two and three digits before the clicks bring them down again.
constexpr double StepAwayChance = 1.0 / 20'000;
constexpr int ShortestAway = 500;
constexpr int LongestAway = 6'000;
constexpr double GrowthShareWhileAway = 0.8;

// A rule that never ends would hold the soak until the test's timeout; an event still running after this long ends
// the soak at once, naming the event.
constexpr unsigned StuckEventSeconds = 20;
volatile std::sig_atomic_t eventInPlay = 0;

// Plain write(2), as a signal handler may call; a lost line would not change the exit status.
void writeToStandardError(const char* text)
{
    const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
    static_cast<void>(written);
}

extern "C" void reportStuckEvent(int)
{
    writeToStandardError("soak: this event never ended: ");
    writeToStandardError(nameOf(static_cast<Event>(eventInPlay)));
    writeToStandardError("\n");
    _exit(1);
}

// Arms the alarm anew for every event and disarms it once the play is over.
class StuckEventAlarm {
public:
    StuckEventAlarm() { std::signal(SIGALRM, reportStuckEvent); }
    ~StuckEventAlarm() { alarm(0); }
    StuckEventAlarm(const StuckEventAlarm&) = delete;
    StuckEventAlarm& operator=(const StuckEventAlarm&) = delete;

    void playing(Event event)
    {
        eventInPlay = static_cast<std::sig_atomic_t>(event);
        alarm(StuckEventSeconds);
    }
};

// A caption's number, only when the caption is exactly the decimal the rules write ("7", never "07" or "+7").
std::optional<std::int32_t> numberIn(const std::string& caption)
{
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), number);
    if (error != std::errc{} || end != caption.data() + caption.size() || std::to_string(number) != caption)
        return std::nullopt;
    return number;
}

// The board as the player sees it between two events.
struct Snapshot {
    std::array<std::string, TileCount> captions;
    std::array<std::int32_t, TileCount> numbers{};  // 0 where a caption holds no number
    std::array<bool, TileCount> visible{};
    std::array<bool, TileCount> enabled{};
    int level = 0;
    bool levelWon = false;
    bool paused = false;
    bool timersOn = false;
    std::array<bool, game::DifficultyCount> difficultyMarks{};
    int speedStep = 0;

    explicit Snapshot(const Board& board)
        : level(board.game.level()),
          levelWon(board.game.levelWon()),
          paused(board.game.isPaused()),
          timersOn(board.timer1.on),
          speedStep(board.game.speedStep())
    {
        for (int row = 0; row < game::DifficultyCount; ++row)
            difficultyMarks[row] = board.difficultyMarks[row].checked;
        for (int i = 0; i < TileCount; ++i) {
            captions[i] = board.tiles[i].text;
            numbers[i] = numberIn(captions[i]).value_or(0);
            visible[i] = board.tiles[i].visible;
            enabled[i] = board.tiles[i].enabled;
        }
    }

    bool anyVisible() const { return std::find(visible.begin(), visible.end(), true) != visible.end(); }
    int enabledCount() const { return static_cast<int>(std::count(enabled.begin(), enabled.end(), true)); }
    bool sameTiles(const Snapshot& other) const { return captions == other.captions && visible == other.visible; }
    std::int32_t highest() const { return *std::max_element(numbers.begin(), numbers.end()); }

    // Whether the caption last in text order shows less than the highest number, as "9" beside "10" does.
    bool textOrderMisleads() const
    {
        return numberIn(*std::max_element(captions.begin(), captions.end())) != highest();
    }
};

// Tile numbers for messages, in the game's 1 … 36.
std::string listOf(const std::array<bool, TileCount>& which)
{
    std::ostringstream text;
    for (int i = 0; i < TileCount; ++i)
        if (which[i])
            text << ' ' << i + 1;
    return "{" + text.str() + " }";
}

// What holds after every event, whatever it was.
AssertionResult alwaysHolds(const Board& board, const Snapshot& now, std::size_t uncoveringClicks)
{
    for (int i = 0; i < TileCount; ++i) {
        if (now.numbers[i] < 1)
            return AssertionFailure() << "tile " << i + 1 << " shows \"" << now.captions[i] << "\"";
        if (!now.visible[i] && now.captions[i] != "1")
            return AssertionFailure() << "hidden tile " << i + 1 << " shows \"" << now.captions[i] << "\"";
        if (now.enabled[i] && !now.visible[i])
            return AssertionFailure() << "hidden tile " << i + 1 << " is enabled";
    }
    if (now.level < 1 || now.level > PictureCount)
        return AssertionFailure() << "level " << now.level;
    if (board.visiblePictures() != std::vector<int>{now.level})
        return AssertionFailure() << "level " << now.level << " but another picture set is shown";
    if (board.timer1.ms != board.timer2.ms)
        return AssertionFailure() << "intervals " << board.timer1.ms << " and " << board.timer2.ms;
    if (board.timer1.on != board.timer2.on)
        return AssertionFailure() << "one timer runs without the other";
    if (board.messages.shown.size() != uncoveringClicks)
        return AssertionFailure() << board.messages.shown.size() << " messages after " << uncoveringClicks
                                  << " clicks that uncovered a picture";
    if (!now.anyVisible() && now.enabledCount() != 0)
        return AssertionFailure() << "tiles " << listOf(now.enabled) << " enabled over an uncovered picture";
    return AssertionSuccess();
}

// After an activation: exactly one tile enabled, covering and carrying the highest number on the board.
AssertionResult oneHighestTileEnabled(const Snapshot& now)
{
    if (now.enabledCount() != 1)
        return AssertionFailure() << "enabled tiles " << listOf(now.enabled) << ", expected exactly one";
    const int chosen = static_cast<int>(std::find(now.enabled.begin(), now.enabled.end(), true) - now.enabled.begin());
    const std::int32_t highest = now.highest();
    if (now.numbers[chosen] != highest)
        return AssertionFailure() << "enabled tile " << chosen + 1 << " shows " << now.numbers[chosen]
                                  << " below the highest " << highest;
    return AssertionSuccess();
}

// A rotation tick, or un-pausing: choose again among the tiles, changing none of them.
AssertionResult activated(const Snapshot& before, const Snapshot& after)
{
    if (!after.sameTiles(before))
        return AssertionFailure() << "an activation changed a tile's number or visibility";
    if (!after.anyVisible())
        return after.enabledCount() == 0 ? AssertionSuccess()
                                         : AssertionFailure() << "enabled tile over an uncovered picture";
    return oneHighestTileEnabled(after);
}

// The click's own tile counts down, or goes at 1; every other tile keeps its number and visibility.
AssertionResult clickedTileCountedDown(const Snapshot& before, const Snapshot& after, int clicked)
{
    const int c = clicked - 1;
    for (int i = 0; i < TileCount; ++i)
        if (i != c && (after.captions[i] != before.captions[i] || after.visible[i] != before.visible[i]))
            return AssertionFailure() << "clicking tile " << clicked << " changed tile " << i + 1;
    if (before.numbers[c] == 1 && after.visible[c])
        return AssertionFailure() << "tile " << clicked << " at 1 still covers after its click";
    if (before.numbers[c] > 1 && (!after.visible[c] || after.numbers[c] != before.numbers[c] - 1))
        return AssertionFailure() << "tile " << clicked << " at " << before.numbers[c] << " shows \""
                                  << after.captions[c] << "\" after its click";
    return AssertionSuccess();
}

// The last covering tile went: timers stopped, nothing clickable, the level's congratulation shown, level won.
AssertionResult pictureUncovered(const Board& board, const Snapshot& after)
{
    if (after.enabledCount() != 0)
        return AssertionFailure() << "tiles " << listOf(after.enabled) << " enabled over the uncovered picture";
    if (after.timersOn)
        return AssertionFailure() << "timers still run over the uncovered picture";
    if (!after.levelWon)
        return AssertionFailure() << "uncovered picture without LevelWon";
    if (board.messages.shown.empty() || board.messages.shown.back() != game::congratulation(after.level))
        return AssertionFailure() << "no congratulation for level " << after.level;
    return AssertionSuccess();
}

// A growth tick raises exactly one covering tile by one and leaves which tile is enabled alone.
AssertionResult grewOneTile(const Snapshot& before, const Snapshot& after)
{
    if (after.enabled != before.enabled || after.visible != before.visible)
        return AssertionFailure() << "a growth tick changed which tiles are enabled or covering";
    int raised = 0;
    for (int i = 0; i < TileCount; ++i) {
        if (after.captions[i] == before.captions[i])
            continue;
        if (!after.visible[i] || after.numbers[i] != before.numbers[i] + 1)
            return AssertionFailure() << "growth took tile " << i + 1 << " from \"" << before.captions[i]
                                      << "\" to \"" << after.captions[i] << "\"";
        ++raised;
    }
    const int expected = before.anyVisible() ? 1 : 0;
    if (raised != expected)
        return AssertionFailure() << "a growth tick raised " << raised << " tiles, expected " << expected;
    return AssertionSuccess();
}

// Pausing stops the timers and disables every tile; un-pausing runs them and activates a tile.
AssertionResult pauseToggled(const Snapshot& before, const Snapshot& after)
{
    if (after.paused == before.paused)
        return AssertionFailure() << "the pause mark did not change";
    if (after.timersOn == after.paused)
        return AssertionFailure() << (after.paused ? "timers run while paused" : "timers stopped after un-pausing");
    if (!after.paused)
        return activated(before, after);
    if (!after.sameTiles(before))
        return AssertionFailure() << "pausing changed a tile";
    if (after.enabledCount() != 0)
        return AssertionFailure() << "tiles " << listOf(after.enabled) << " enabled while paused";
    return AssertionSuccess();
}

// New game and higher level: every tile back at 1 and covering, tile 1 enabled, the timers running.
// A reset leaves every other tile enabled or not as it was: the tile enabled before stays enabled beside tile 1.
AssertionResult boardReset(const Snapshot& before, const Snapshot& after)
{
    for (int i = 0; i < TileCount; ++i) {
        if (after.captions[i] != "1" || !after.visible[i])
            return AssertionFailure() << "tile " << i + 1 << " after a reset: \"" << after.captions[i] << "\"";
        if (i > 0 && after.enabled[i] != before.enabled[i])
            return AssertionFailure() << "a reset " << (after.enabled[i] ? "enabled" : "disabled") << " tile " << i + 1;
    }
    if (!after.enabled[0])
        return AssertionFailure() << "tile 1 not enabled after a reset";
    if (!after.timersOn)
        return AssertionFailure() << "timers stopped after a reset";
    if (after.paused != before.paused)
        return AssertionFailure() << "a reset changed the pause mark";
    return AssertionSuccess();
}

AssertionResult newGameStarted(const Snapshot& before, const Snapshot& after)
{
    if (after.level != 1)
        return AssertionFailure() << "new game on level " << after.level;
    if (after.levelWon != before.levelWon)
        return AssertionFailure() << "new game changed LevelWon";
    return boardReset(before, after);
}

// "Higher level" moves on to the next picture (6 wraps to 1) only after this one was uncovered.
AssertionResult levelRaised(const Snapshot& before, const Snapshot& after)
{
    const int expected = before.levelWon ? before.level % PictureCount + 1 : before.level;
    if (after.level != expected)
        return AssertionFailure() << "higher level from " << before.level << (before.levelWon ? " (won)" : "")
                                  << " gave " << after.level;
    if (after.levelWon)
        return AssertionFailure() << "LevelWon survived higher level";
    return boardReset(before, after);
}

// A difficulty command or preset checks its own mark, sets its step, and leaves the play alone.
AssertionResult difficultyChosen(const Snapshot& before, const Snapshot& after, Difficulty difficulty)
{
    const int row = static_cast<int>(difficulty);
    for (int each = 0; each < game::DifficultyCount; ++each)
        if (after.difficultyMarks[each] != (each == row))
            return AssertionFailure() << "difficulty mark " << each << " after choosing " << row;
    if (after.speedStep != game::presetOf(difficulty).speedStep)
        return AssertionFailure() << "step " << after.speedStep << " after choosing " << row;
    if (!after.sameTiles(before) || after.enabled != before.enabled || after.level != before.level ||
        after.timersOn != before.timersOn || after.paused != before.paused)
        return AssertionFailure() << "choosing a difficulty changed the play";
    return AssertionSuccess();
}

// What the soak got to, so a run that never reached the interesting states fails instead of passing idly.
struct Reached {
    std::uint64_t events = 0;
    std::size_t uncoveringClicks = 0;
    std::bitset<PictureCount> levelsSeen;
    std::bitset<PictureCount> levelsUncovered;
    std::uint64_t ticksOverBareBoard = 0;
    std::uint64_t pauseTogglesOverBareBoard = 0;
    std::uint64_t newGamesLeavingTwoEnabled = 0;
    std::uint64_t higherLevelsLeavingTwoEnabled = 0;
    std::int32_t highestNumber = 1;
    std::uint64_t choicesWhereTextOrderMisleads = 0;

    std::string summary() const
    {
        std::ostringstream text;
        text << "soak: " << events << " events, " << uncoveringClicks << " pictures uncovered, levels seen";
        for (int level = 1; level <= PictureCount; ++level)
            if (levelsSeen[level - 1])
                text << ' ' << level;
        text << ", uncovered on levels";
        for (int level = 1; level <= PictureCount; ++level)
            if (levelsUncovered[level - 1])
                text << ' ' << level;
        text << ", " << ticksOverBareBoard << " ticks and " << pauseTogglesOverBareBoard
             << " pause toggles over a bare board, " << newGamesLeavingTwoEnabled << " new games and "
             << higherLevelsLeavingTwoEnabled << " higher levels leaving two tiles enabled, highest number "
             << highestNumber << ", " << choicesWhereTextOrderMisleads
             << " choices where the last caption in text order was not the highest number";
        return text.str();
    }
};

// The player at the window: picks what may happen next, makes it happen, and checks the outcome.
class Soak {
public:
    explicit Soak(std::uint32_t seed) : player_(seed)
    {
        std::vector<double> weights;
        for (const EventWeight& each : EventWeights)
            weights.push_back(each.weight);
        eventDraw_ = std::discrete_distribution<int>(weights.begin(), weights.end());
        reached_.levelsSeen.set(board_.game.level() - 1);
    }

    AssertionResult playOneEvent()
    {
        const Event event = chooseEvent();
        stuckEventAlarm_.playing(event);
        const Snapshot before(board_);
        const int clicked = event == Event::Click ? chooseEnabledTile(before) : 0;
        perform(event, clicked);
        const Snapshot after(board_);
        note(event, before, after);
        rememberRecent(event);

        AssertionResult outcome = outcomeOf(event, before, after, clicked);
        if (outcome)
            outcome = alwaysHolds(board_, after, reached_.uncoveringClicks);
        if (!outcome)
            outcome << "\n  at event " << reached_.events << " (" << nameOf(event)
                    << (clicked ? " on tile " + std::to_string(clicked) : std::string{}) << "), recent events:"
                    << recentEvents();
        return outcome;
    }

    const Reached& reached() const { return reached_; }

private:
    // Clicks reach only an enabled tile of a running game; ticks come only from a running timer.
    bool canHappen(Event event) const
    {
        switch (event) {
        case Event::Click:
            return !board_.game.isPaused() && !board_.enabledTiles().empty();
        case Event::GrowthTick:
            return board_.timer1.on;
        case Event::RotationTick:
            return board_.timer2.on;
        default:
            return true;
        }
    }

    Event chooseEvent()
    {
        if (awayTicksLeft_ == 0 && stepAway_(player_))
            awayTicksLeft_ = awayLength_(player_);
        if (awayTicksLeft_ > 0) {
            --awayTicksLeft_;
            if (board_.timer1.on)
                return growthWhileAway_(player_) ? Event::GrowthTick : Event::RotationTick;
            awayTicksLeft_ = 0;  // with the timers stopped nothing happens; the player comes back at once
        }
        for (;;) {
            const Event event = EventWeights[eventDraw_(player_)].event;
            if (canHappen(event))
                return event;
        }
    }

    // After a reset two tiles may be enabled; the player may click either.
    int chooseEnabledTile(const Snapshot& now)
    {
        std::vector<int> enabled;
        for (int i = 0; i < TileCount; ++i)
            if (now.enabled[i])
                enabled.push_back(i + 1);
        return enabled[std::uniform_int_distribution<std::size_t>(0, enabled.size() - 1)(player_)];
    }

    Difficulty chooseDifficulty()
    {
        return static_cast<Difficulty>(std::uniform_int_distribution<int>(0, game::DifficultyCount - 1)(player_));
    }

    void perform(Event event, int clicked)
    {
        game::Game& game = board_.game;
        switch (event) {
        case Event::Click: game.Button1Click(board_.tile(clicked)); break;
        case Event::GrowthTick: game.Timer1Timer(); break;
        case Event::RotationTick: game.Timer2Timer(); break;
        case Event::PauseToggle: game.Pauza1Click(); break;
        case Event::NewGame: game.Novhra1Click(); break;
        case Event::HigherLevel: game.Vylevel1Click(); break;
        case Event::Easy: game.chooseDifficulty(game::Difficulty::Easy); break;
        case Event::Medium: game.chooseDifficulty(game::Difficulty::Medium); break;
        case Event::Hard: game.chooseDifficulty(game::Difficulty::Hard); break;
        case Event::HardCore: game.chooseDifficulty(game::Difficulty::HardCore); break;
        case Event::Preset: game.applyPreset(presetChoice_ = chooseDifficulty()); break;
        }
    }

    AssertionResult outcomeOf(Event event, const Snapshot& before, const Snapshot& after, int clicked) const
    {
        switch (event) {
        case Event::Click: {
            AssertionResult counted = clickedTileCountedDown(before, after, clicked);
            if (!counted)
                return counted;
            return after.anyVisible() ? oneHighestTileEnabled(after) : pictureUncovered(board_, after);
        }
        case Event::GrowthTick: return grewOneTile(before, after);
        case Event::RotationTick: return activated(before, after);
        case Event::PauseToggle: return pauseToggled(before, after);
        case Event::NewGame: return newGameStarted(before, after);
        case Event::HigherLevel: return levelRaised(before, after);
        case Event::Easy: return difficultyChosen(before, after, Difficulty::Easy);
        case Event::Medium: return difficultyChosen(before, after, Difficulty::Medium);
        case Event::Hard: return difficultyChosen(before, after, Difficulty::Hard);
        case Event::HardCore: return difficultyChosen(before, after, Difficulty::HardCore);
        case Event::Preset: return difficultyChosen(before, after, presetChoice_);
        }
        return AssertionFailure() << "unknown event";
    }

    void note(Event event, const Snapshot& before, const Snapshot& after)
    {
        ++reached_.events;
        reached_.levelsSeen.set(after.level - 1);
        const bool bare = !before.anyVisible();
        if (event == Event::Click && !after.anyVisible()) {
            ++reached_.uncoveringClicks;
            reached_.levelsUncovered.set(after.level - 1);
        }
        if (bare && (event == Event::GrowthTick || event == Event::RotationTick))
            ++reached_.ticksOverBareBoard;
        if (bare && event == Event::PauseToggle)
            ++reached_.pauseTogglesOverBareBoard;
        if (after.enabledCount() == 2) {
            reached_.newGamesLeavingTwoEnabled += event == Event::NewGame;
            reached_.higherLevelsLeavingTwoEnabled += event == Event::HigherLevel;
        }
        reached_.highestNumber = std::max(reached_.highestNumber, after.highest());
        if (choseATile(event, after) && after.textOrderMisleads())
            ++reached_.choicesWhereTextOrderMisleads;
    }

    // Clicks, rotation ticks and un-pausing choose the clickable tile among those with the highest number.
    static bool choseATile(Event event, const Snapshot& after)
    {
        const bool chooses = event == Event::Click || event == Event::RotationTick ||
                             (event == Event::PauseToggle && !after.paused);
        return chooses && after.anyVisible();
    }

    void rememberRecent(Event event)
    {
        recent_[recentNext_] = event;
        recentNext_ = (recentNext_ + 1) % recent_.size();
        recentCount_ = std::min(recentCount_ + 1, recent_.size());
    }

    std::string recentEvents() const
    {
        std::string text;
        for (std::size_t back = recentCount_; back > 0; --back)
            text += std::string(" ") + nameOf(recent_[(recentNext_ + recent_.size() - back) % recent_.size()]) + ";";
        return text;
    }

    Board board_;
    std::mt19937 player_;
    std::discrete_distribution<int> eventDraw_;
    std::bernoulli_distribution stepAway_{StepAwayChance};
    std::uniform_int_distribution<int> awayLength_{ShortestAway, LongestAway};
    std::bernoulli_distribution growthWhileAway_{GrowthShareWhileAway};
    int awayTicksLeft_ = 0;
    StuckEventAlarm stuckEventAlarm_;
    Difficulty presetChoice_ = Difficulty::Easy;
    Reached reached_;
    std::array<Event, 12> recent_{};
    std::size_t recentNext_ = 0;
    std::size_t recentCount_ = 0;
};

// The number of events to play: the default, or KACHLIKOVNA_SOAK_EVENTS when set; nothing when that is no count.
std::optional<std::uint64_t> eventCount()
{
    const char* text = std::getenv("KACHLIKOVNA_SOAK_EVENTS");
    if (text == nullptr || *text == '\0')
        return DefaultEventCount;
    const std::string value(text);
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (error != std::errc{} || end != value.data() + value.size() || count == 0)
        return std::nullopt;
    return count;
}

TEST(Soak, RandomPlayKeepsTheBoardSound)
{
    const std::optional<std::uint64_t> count = eventCount();
    ASSERT_TRUE(count.has_value()) << "KACHLIKOVNA_SOAK_EVENTS must be a positive whole number";

    Soak soak(PlayerSeed);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t event = 0; event < *count; ++event)
        ASSERT_TRUE(soak.playOneEvent()) << "player seed " << PlayerSeed;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    const Reached& reached = soak.reached();
    std::cout << reached.summary() << ", " << took.count() << " s" << std::endl;

    // A soak that never got to these states proved nothing about them.
    EXPECT_TRUE(reached.levelsSeen.all()) << reached.summary();
    EXPECT_TRUE(reached.levelsUncovered.all()) << reached.summary();
    EXPECT_GT(reached.ticksOverBareBoard, 0u) << reached.summary();
    EXPECT_GT(reached.pauseTogglesOverBareBoard, 0u) << reached.summary();
    EXPECT_GT(reached.newGamesLeavingTwoEnabled, 0u) << reached.summary();
    EXPECT_GT(reached.higherLevelsLeavingTwoEnabled, 0u) << reached.summary();
    EXPECT_GT(reached.choicesWhereTextOrderMisleads, 0u) << reached.summary();
}

}  // namespace
