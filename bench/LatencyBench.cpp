// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a click on the clickable tile to the next clickable tile on the screen, in the game on "hard core"
// with both timers running and in a floor of 36 bare push buttons, clicked in turns. Everything is seen from
// outside: the clickable tile is read from the window's pixels (its number black, the others greyed), the click is
// faked through XTest, and the drawing is heard through the DAMAGE extension. Prints p50, p90, p99 and the worst.
//   latency_bench CLICKS GAME BUTTON_GRID_WINDOW
#include "bench/XDriver.h"
#include "ui/BoardGeometry.h"
#include "ui/GameWindowLayout.h"
#include "ui/MainMenuLayout.h"
#include "ui/SettingsLayout.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using xclient::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int BoardSide = board::Side;
constexpr int TileCount = game::TileCount;
using board::TilePitch;
using board::TileSize;
constexpr int BoardLeft = board::Left;
constexpr int BoardTop = board::Top;  // below the client area's top, which a menu bar may push down
constexpr int BoardExtent = board::Extent;

// A tile's number is drawn black while it is clickable and grey (190 in the Fusion style) while it is not.
constexpr int DarkestGreyedInk = 64;
// A tile's face beside its number is a light, pure grey from top to bottom, plain, hovered or pressed; a photograph
// is neither so pure nor so even, and where it is clipped to white it is all white.
constexpr std::array<int, 2> FaceColumns{3, 61};
constexpr int FaceTop = 4, FaceBottom = 60;
constexpr int DarkestFace = 200;
constexpr int InkMargin = 8;  // the number lies this far inside the tile's edges

constexpr auto LongestWaitForWindow = std::chrono::seconds(20);
constexpr auto LongestWaitForDrawing = std::chrono::seconds(1);
// Drawing has come to rest when nothing more is drawn for this long.
constexpr auto Quiet = std::chrono::milliseconds(15);
constexpr auto SettleTime = std::chrono::milliseconds(300);
constexpr auto LongestRun = std::chrono::minutes(15);
constexpr int MostLookingsWithoutTile = 500;
constexpr auto LookAgainAfter = std::chrono::milliseconds(10);

// Points in the game's windows to click: the middles of its buttons by their design places, and menu entries where
// the Fusion style draws them.
constexpr layout::Point SettingsButton = mainMenu::Settings.centre();  // main menu "Nastavení"
constexpr layout::Point StartButton = mainMenu::Start.centre();
constexpr layout::Point HardCoreRadio =
    settings::difficultyButton(static_cast<int>(game::Difficulty::HardCore)).centre();
constexpr layout::Point SettingsOk = settings::Ok.centre();
constexpr int FileMenuX = 25, FileMenuY = 9;  // game menu bar "Soubor"
constexpr int NewGameItemX = 40, NewGameItemY = 11;                            // its first item, "Nová hra"
// The floor stands right of the game's windows, so that neither covers the other.
constexpr int rightEdge(const layout::Frame& window) { return window.position.x + window.outerSize.width; }
constexpr int FloorLeft =
    std::max({rightEdge(mainMenu::Frame), rightEdge(settings::Frame), rightEdge(gameWindow::Frame)}) + 15;
constexpr int FloorTop = 180;

constexpr double OneFrame = 1000.0 / 60.0;  // milliseconds of one frame at 60 Hz
constexpr xcb_keysym_t ReturnKey = 0xff0d;
constexpr std::uint8_t DamageNotifyMore = 0x80;

struct Rectangle {
    int x, y, width, height;

    bool intersects(const Rectangle& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

struct Colour {
    int red, green, blue;

    int luminance() const { return (red + green + blue) / 3; }
    bool same(const Colour& other) const { return red == other.red && green == other.green && blue == other.blue; }
    bool isGrey() const { return red == green && green == blue; }
};

// Pixels of a rectangle of a window, as the X server holds them: 32 bits a pixel, blue first.
class Pixels {
public:
    Pixels(const xclient::Display& display, xcb_window_t window, Rectangle area) : width_(area.width)
    {
        xcb_connection_t* connection = display.connection();
        const auto image = xclient::owned(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(area.x),
                          static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
                          static_cast<std::uint16_t>(area.height), ~0u),
            nullptr));
        if (!image)
            throw std::runtime_error("cannot read the window's pixels");
        const std::uint8_t* data = xcb_get_image_data(image.get());
        bytes_.assign(data, data + xcb_get_image_data_length(image.get()));
        if (bytes_.size() != static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4)
            throw std::runtime_error("the screen is not 32 bits a pixel");
    }

    Colour at(int x, int y) const
    {
        const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)) * 4;
        return {bytes_[offset + 2], bytes_[offset + 1], bytes_[offset]};
    }

    bool sameIn(const Pixels& other, Rectangle area) const
    {
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (!at(x, y).same(other.at(x, y)))
                    return false;
        return true;
    }

private:
    int width_;
    std::vector<std::uint8_t> bytes_;
};

// A tile by its place on the board, 0 to 35 row by row from the top left; in board coordinates.
Rectangle tileArea(int place)
{
    return {TilePitch * (place % BoardSide), TilePitch * (place / BoardSide), TileSize, TileSize};
}

// Inside the edges it shares with its neighbours.
Rectangle tileInside(int place)
{
    const Rectangle area = tileArea(place);
    return {area.x + 1, area.y + 1, area.width - 2, area.height - 2};
}

enum class Look { Clickable, Greyed, Uncovered };

bool isCovered(const Pixels& board, int place)
{
    const Rectangle area = tileArea(place);
    bool allWhite = true;
    for (const int column : FaceColumns)
        for (int y = FaceTop; y <= FaceBottom; ++y) {
            const Colour face = board.at(area.x + column, area.y + y);
            if (!face.isGrey() || face.red < DarkestFace)
                return false;
            allWhite = allWhite && face.red == 255;
        }
    return !allWhite;
}

int darkestInk(const Pixels& board, int place)
{
    const Rectangle area = tileArea(place);
    int darkest = 255;
    for (int y = area.y + InkMargin; y < area.y + area.height - InkMargin; ++y)
        for (int x = area.x + InkMargin; x < area.x + area.width - InkMargin; ++x)
            darkest = std::min(darkest, board.at(x, y).luminance());
    return darkest;
}

// One outcome of a click. A click is left out when the tile was not held down at its release, so that it could
// click nothing: a tick moved the choice or let the button go first, or the press was not drawn.
enum class Outcome { Measured, NoClickableTile, LeftOut, NotShown, PictureUncovered };

struct Click {
    Outcome outcome;
    double milliseconds = 0;
};

struct Drawn {
    Clock::time_point when;
    Rectangle area;  // in window coordinates
};

// One window of 36 tiles under measurement: the game's window or the floor.
class Board {
public:
    Board(const xclient::Display& display, const xdriver::Input& input, xcb_window_t window, bool isGame)
        : display_(display), input_(input), window_(window), isGame_(isGame),
          damage_(display, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES)
    {
        std::this_thread::sleep_for(SettleTime);
        top_ = findBoardTop();
        const Pixels board = look();
        for (int place = 0; place < TileCount; ++place)
            if (lookOf(board, place) == Look::Uncovered)
                throw std::runtime_error("a tile of a new board does not look like a tile");
    }

    Click click()
    {
        forgetDrawing();
        const std::optional<int> clickable = onlyClickable(look());
        if (!clickable)
            return {Outcome::NoClickableTile};
        const Rectangle target = tileArea(*clickable);
        input_.moveTo(window_, BoardLeft + target.x + target.width / 2, top_ + BoardTop + target.y + target.height / 2);
        waitForRest();
        // Under the pointer, the tile must still be clickable: a tick may have moved the choice meanwhile.
        const Pixels before = look();
        if (darkestInk(before, *clickable) >= DarkestGreyedInk)
            return {Outcome::LeftOut};
        input_.press();
        waitForDrawing();
        waitForRest();
        // Held down, the tile looks pressed and still shows its number black. A tick that greyed it, or disabled it
        // and chose it again, has let the button go, and the release would click nothing; so has a tick whose
        // drawing comes between this look and the release.
        const Pixels pressed = look();
        if (darkestInk(pressed, *clickable) >= DarkestGreyedInk || pressed.sameIn(before, tileInside(*clickable)) ||
            forgetDrawing()) {
            input_.release();
            return {Outcome::LeftOut};
        }
        input_.release();
        return awaitNextClickable(Clock::now(), before, *clickable);
    }

    // After the last tile: the congratulation is answered and "Nová hra" chosen from the game's menu.
    void startNewGame(xcb_window_t message) const
    {
        std::this_thread::sleep_for(SettleTime);
        xcb_get_geometry_cookie_t cookie = xcb_get_geometry(display_.connection(), message);
        const auto geometry = xclient::owned(xcb_get_geometry_reply(display_.connection(), cookie, nullptr));
        if (geometry)
            input_.moveTo(message, geometry->width / 2, geometry->height / 2);
        input_.typeKey(ReturnKey);
        std::this_thread::sleep_for(SettleTime);
        input_.click(window_, FileMenuX, FileMenuY);
        const xcb_window_t menu = waitForMap(display_, std::nullopt);
        std::this_thread::sleep_for(SettleTime);
        input_.click(menu, NewGameItemX, NewGameItemY);
        std::this_thread::sleep_for(SettleTime);
    }

    // The next window mapped on the screen, with this title if one is given.
    static xcb_window_t waitForMap(const xclient::Display& display, const std::optional<std::string>& title)
    {
        const auto deadline = Clock::now() + LongestWaitForWindow;
        while (const xclient::Event event = display.nextEvent(deadline)) {
            if (xclient::eventType(*event) != XCB_MAP_NOTIFY)
                continue;
            const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
            if (!title || display.title(window) == *title)
                return window;
        }
        throw std::runtime_error("no window \"" + title.value_or("") + "\" was mapped");
    }

private:
    Pixels look() const { return Pixels(display_, window_, {BoardLeft, top_ + BoardTop, BoardExtent, BoardExtent}); }

    // The client area's top: the first row from which the top-left tile's upper edge stands out of the window's
    // background at its left margin.
    int findBoardTop() const
    {
        constexpr int Highest = TilePitch;
        const Pixels strip(display_, window_, {0, BoardTop, BoardLeft + TileSize, Highest});
        for (int top = 0; top < Highest; ++top) {
            const Colour background = strip.at(0, top);
            for (int x = BoardLeft + InkMargin; x < BoardLeft + TileSize - InkMargin; ++x)
                if (!strip.at(x, top).same(background))
                    return top;
        }
        throw std::runtime_error("no board found in the window");
    }

    static Look lookOf(const Pixels& board, int place)
    {
        if (!isCovered(board, place))
            return Look::Uncovered;
        return darkestInk(board, place) < DarkestGreyedInk ? Look::Clickable : Look::Greyed;
    }

    std::optional<int> onlyClickable(const Pixels& board) const
    {
        std::optional<int> found;
        for (int place = 0; place < TileCount; ++place)
            if (lookOf(board, place) == Look::Clickable) {
                if (found)
                    return std::nullopt;
                found = place;
            }
        return found;
    }

    // From the release to the first drawing into the tile that the screen then shows clickable. The drawing is
    // heard before it is seen: the pixels are read once a batch of drawing has been heard, and may show more.
    Click awaitNextClickable(Clock::time_point released, const Pixels& before, int clicked) const
    {
        std::vector<Drawn> drawn;
        std::optional<Rectangle> next;
        const auto deadline = released + LongestWaitForDrawing;
        while (const xclient::Event event = display_.nextEvent(deadline)) {
            if (xclient::eventType(*event) == XCB_MAP_NOTIFY && isGame_) {
                startNewGame(reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window);
                return {Outcome::PictureUncovered};
            }
            if (!damage_.isNotify(*event))
                continue;
            const auto& notify = reinterpret_cast<const xcb_damage_notify_event_t&>(*event);
            drawn.push_back({Clock::now(), {notify.area.x, notify.area.y, notify.area.width, notify.area.height}});
            if (!next && !(notify.level & DamageNotifyMore))
                next = nextClickableShown(before, clicked);
            if (!next)
                continue;
            for (const Drawn& each : drawn)
                if (each.area.intersects(*next))
                    return {Outcome::Measured, Milliseconds(each.when - released).count()};
        }
        // No new clickable tile drawn: the click was lost after all, or took longer than any player waits.
        return {Outcome::NotShown};
    }

    // Once the click has shown its effect, the one tile that is clickable now, in window coordinates. The clicked
    // tile must have changed: its number went down, it was uncovered, or it was greyed.
    std::optional<Rectangle> nextClickableShown(const Pixels& before, int clicked) const
    {
        const Pixels after = look();
        const std::optional<int> next = onlyClickable(after);
        if (!next || after.sameIn(before, tileInside(clicked)))
            return std::nullopt;
        Rectangle inside = tileInside(*next);
        inside.x += BoardLeft;
        inside.y += top_ + BoardTop;
        return inside;
    }

    // Until something is drawn into the window, or a while has passed.
    void waitForDrawing() const
    {
        const auto deadline = Clock::now() + LongestWaitForDrawing;
        while (const xclient::Event event = display_.nextEvent(deadline))
            if (damage_.isNotify(*event))
                return;
    }

    // Until nothing more is drawn into the window for a while.
    void waitForRest() const
    {
        auto quietUntil = Clock::now() + Quiet;
        while (const xclient::Event event = display_.nextEvent(quietUntil))
            if (damage_.isNotify(*event))
                quietUntil = Clock::now() + Quiet;
    }

    // What was drawn before is no news for the next click; says whether anything was drawn into this window.
    bool forgetDrawing() const
    {
        bool drawn = false;
        while (const xclient::Event event = display_.nextEvent(Clock::now()))
            drawn = drawn || damage_.isNotify(*event);
        return drawn;
    }

    const xclient::Display& display_;
    const xdriver::Input& input_;
    xcb_window_t window_;
    bool isGame_;
    xdriver::Damage damage_;
    int top_ = 0;
};

// The game from its main menu to its window on "hard core": "Nastavení", "Hard core", "OK", then "Start".
xcb_window_t openGameOnHardCore(const xclient::Display& display, const xdriver::Input& input)
{
    const xcb_window_t mainMenu = Board::waitForMap(display, "Hlavní menu");
    std::this_thread::sleep_for(SettleTime);
    input.click(mainMenu, SettingsButton.x, SettingsButton.y);
    const xcb_window_t settings = Board::waitForMap(display, "Nastavení");
    std::this_thread::sleep_for(SettleTime);
    input.click(settings, HardCoreRadio.x, HardCoreRadio.y);
    input.click(settings, SettingsOk.x, SettingsOk.y);
    std::this_thread::sleep_for(SettleTime);
    input.click(mainMenu, StartButton.x, StartButton.y);
    return Board::waitForMap(display, "Kachlíkovna");
}

xcb_window_t openFloor(const xclient::Display& display)
{
    const xcb_window_t window = Board::waitForMap(display, "button grid");
    const std::uint32_t place[] = {FloorLeft, FloorTop};
    xcb_configure_window(display.connection(), window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(display.connection());
    return window;
}

// What the clicks of one board came to.
struct Tally {
    std::vector<double> latencies;
    int leftOut = 0;
    int notShown = 0;
    int uncovered = 0;

    void add(const Click& click)
    {
        if (click.outcome == Outcome::Measured)
            latencies.push_back(click.milliseconds);
        else if (click.outcome == Outcome::LeftOut)
            ++leftOut;
        else if (click.outcome == Outcome::NotShown)
            ++notShown;
        else if (click.outcome == Outcome::PictureUncovered)
            ++uncovered;
    }
};

// Nearest rank: the smallest latency that this share of all clicks does not exceed.
double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

// Clicks both boards in turns, so that a change in the machine's load touches both alike.
void measure(Board& floor, Board& game, int clicks, Tally& floorTally, Tally& gameTally)
{
    const auto deadline = Clock::now() + LongestRun;
    int lookingsWithoutTile = 0;
    while (floorTally.latencies.size() < static_cast<std::size_t>(clicks) ||
           gameTally.latencies.size() < static_cast<std::size_t>(clicks)) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the clicks took too long");
        for (auto [board, tally] : {std::pair{&floor, &floorTally}, std::pair{&game, &gameTally}}) {
            if (tally->latencies.size() >= static_cast<std::size_t>(clicks))
                continue;
            const Click click = board->click();
            if (click.outcome == Outcome::NoClickableTile) {
                if (++lookingsWithoutTile > MostLookingsWithoutTile)
                    throw std::runtime_error("no clickable tile is seen on the screen");
                std::this_thread::sleep_for(LookAgainAfter);
                continue;
            }
            lookingsWithoutTile = 0;
            tally->add(click);
        }
    }
}

void printTable(const Tally& floor, const Tally& game)
{
    const double limit = std::min(1.2 * percentile(floor.latencies, 0.99), OneFrame);
    const bool met = percentile(game.latencies, 0.99) <= limit;
    std::printf("%-40s %12s %12s   %s\n", "release -> next clickable tile drawn", "36 buttons", "game", "target");
    for (const auto& [row, share] : {std::pair{"p50 (ms)", 0.5}, std::pair{"p90 (ms)", 0.9},
                                     std::pair{"p99 (ms)", 0.99}, std::pair{"worst (ms)", 1.0}}) {
        std::printf("%-40s %12.2f %12.2f", row, percentile(floor.latencies, share), percentile(game.latencies, share));
        if (share == 0.99)
            std::printf("   <= %.2f (1.2 x 36 buttons, under one 60 Hz frame): %s", limit, met ? "met" : "MISSED");
        std::printf("\n");
    }
    std::printf("%-40s %12zu %12zu\n", "clicks measured", floor.latencies.size(), game.latencies.size());
    std::printf("%-40s %12d %12d\n", "clicks left out: tile not held", floor.leftOut, game.leftOut);
    std::printf("%-40s %12d %12d\n", "clicks left out: nothing new in 1 s", floor.notShown, game.notShown);
    std::printf("%-40s %12s %12d\n", "clicks left out: the picture uncovered", "-", game.uncovered);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: latency_bench CLICKS GAME BUTTON_GRID_WINDOW\n");
        return 2;
    }
    const int clicks = std::atoi(argv[1]);
    const xclient::Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "cannot open the display\n");
        return EXIT_FAILURE;
    }
    display.watchRoot(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    try {
        const xdriver::Input input(display);
        input.park();
        const xdriver::Process floorProgram(argv[3]);
        Board floor(display, input, openFloor(display), false);
        const xdriver::Process gameProgram(argv[2]);
        Board game(display, input, openGameOnHardCore(display, input), true);
        Tally floorTally, gameTally;
        measure(floor, game, clicks, floorTally, gameTally);
        printTable(floorTally, gameTally);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "latency_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
