// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's eyes on the running game: its windows, whether they still answer, and which tile may be clicked.
//   soak_probe window TITLE             print the id of the shown window with this title; fail if there is none
//   soak_probe menu                     succeed while a popup menu is open
//   soak_probe ping WINDOW TIMEOUT_MS   print the round trip of a _NET_WM_PING in ms; fail if none comes back in time
//   soak_probe enabled-tile WINDOW      print the window coordinates of the clickable tile's centre; fail if none
//   soak_probe fresh-board WINDOW       succeed when all 36 places show a covering tile with its number
#include "tests/soak/XcbDisplay.h"
#include "ui/BoardGeometry.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The board as the game window lays it out below its menu bar; the menu bar's height is measured on Xvfb with the
// fonts the build installs, and a few pixels either way still land inside the same tile.
constexpr int MenuBarHeight = 20;
constexpr int BoardLeft = board::Left;
constexpr int BoardTop = board::Top + MenuBarHeight;
using board::TilePitch;
using board::TileSize;
constexpr int BoardSide = board::Side;
// Button face is sampled this far inside each tile's corners, clear of borders and of any number's glyph.
constexpr int CornerInset = 8;
// A tile's number is drawn black only while the tile is enabled; greyed otherwise.
constexpr int FewestGlyphPixels = 20;

using xclient::Display;
using xclient::owned;

enum class Kind { Window, Popup };

// Whether a top-level is on screen, and as what: popup menus bypass the window manager, windows do not.
bool isShown(const Display& display, xcb_window_t window, Kind kind)
{
    const auto attributes = owned(xcb_get_window_attributes_reply(
        display.connection(), xcb_get_window_attributes(display.connection(), window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           (attributes->override_redirect != 0) == (kind == Kind::Popup);
}

int printWindowTitled(const Display& display, const std::string& title)
{
    for (const xcb_window_t window : display.topLevels()) {
        if (isShown(display, window, Kind::Window) && display.title(window) == title) {
            std::printf("%u\n", window);
            return EXIT_SUCCESS;
        }
    }
    return EXIT_FAILURE;
}

int anyMenuOpen(const Display& display)
{
    for (const xcb_window_t window : display.topLevels())
        if (isShown(display, window, Kind::Popup))
            return EXIT_SUCCESS;
    return EXIT_FAILURE;
}

bool isPingReply(const xcb_generic_event_t& event, xcb_atom_t ping, xcb_window_t window)
{
    if (xclient::eventType(event) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(&event);
    return message->data.data32[0] == ping && message->data.data32[2] == window;
}

// A window manager's hang check: the program's GUI thread sends the ping back to the root window.
int ping(const Display& display, xcb_window_t window, int timeoutMs)
{
    // Qt sends the answer with the masks StructureNotify and SubstructureRedirect; the first is ours to select.
    display.watchRoot(XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    const xcb_atom_t ping = display.atom("_NET_WM_PING");

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = display.atom("WM_PROTOCOLS");
    message.data.data32[0] = ping;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = window;

    const auto sent = xclient::Clock::now();
    xcb_send_event(display.connection(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(display.connection());
    const auto deadline = sent + std::chrono::milliseconds(timeoutMs);
    while (const xclient::Event event = display.nextEvent(deadline)) {
        if (isPingReply(*event, ping, window)) {
            const std::chrono::duration<double, std::milli> roundTrip = xclient::Clock::now() - sent;
            std::printf("%.1f\n", roundTrip.count());
            return EXIT_SUCCESS;
        }
    }
    std::fprintf(stderr, "no answer to a ping within %d ms\n", timeoutMs);
    return EXIT_FAILURE;
}

// The window's pixels as 32-bit BGRX, row by row.
class Snapshot {
public:
    Snapshot(xcb_connection_t* connection, xcb_window_t window, int width, int height)
        : width_(width),
          reply_(owned(xcb_get_image_reply(
              connection,
              xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(width),
                            static_cast<std::uint16_t>(height), ~0u),
              nullptr)))
    {
    }

    bool valid() const
    {
        return reply_ && reply_->depth == 24 && xcb_get_image_data_length(reply_.get()) >= width_ * 4;
    }

    struct Colour {
        int red, green, blue;
    };

    Colour at(int x, int y) const
    {
        const std::uint8_t* pixel = xcb_get_image_data(reply_.get()) + 4 * (y * width_ + x);
        return {pixel[2], pixel[1], pixel[0]};
    }

private:
    int width_;
    xclient::Reply<xcb_get_image_reply_t> reply_;
};

bool isButtonFace(Snapshot::Colour colour)
{
    const int lightest = std::max({colour.red, colour.green, colour.blue});
    const int darkest = std::min({colour.red, colour.green, colour.blue});
    return darkest > 200 && lightest - darkest < 12;
}

bool isBlack(Snapshot::Colour colour) { return std::max({colour.red, colour.green, colour.blue}) < 60; }

// A covering tile shows button face in all four corners; an uncovered one shows the picture there.
bool coversPicture(const Snapshot& snapshot, int left, int top)
{
    const int near = CornerInset;
    const int far = TileSize - 1 - CornerInset;
    return isButtonFace(snapshot.at(left + near, top + near)) && isButtonFace(snapshot.at(left + far, top + near)) &&
           isButtonFace(snapshot.at(left + near, top + far)) && isButtonFace(snapshot.at(left + far, top + far));
}

// A number's pixels, greyed or black: whatever is not the face around it.
bool isInk(Snapshot::Colour colour) { return !isButtonFace(colour); }

int pixelsInside(const Snapshot& snapshot, int left, int top, bool (*counted)(Snapshot::Colour))
{
    int count = 0;
    for (int y = top + CornerInset; y < top + TileSize - CornerInset; ++y)
        for (int x = left + CornerInset; x < left + TileSize - CornerInset; ++x)
            count += counted(snapshot.at(x, y));
    return count;
}

struct Place {
    int x, y;
};

// The covering tile with the most black in it, if any tile's number is black at all.
std::optional<Place> enabledTile(const Snapshot& snapshot)
{
    std::optional<Place> found;
    int mostGlyph = FewestGlyphPixels - 1;
    for (int row = 0; row < BoardSide; ++row)
        for (int column = 0; column < BoardSide; ++column) {
            const int left = BoardLeft + TilePitch * column;
            const int top = BoardTop + TilePitch * row;
            if (!coversPicture(snapshot, left, top))
                continue;
            const int glyph = pixelsInside(snapshot, left, top, isBlack);
            if (glyph > mostGlyph) {
                mostGlyph = glyph;
                found = Place{left + TileSize / 2, top + TileSize / 2};
            }
        }
    return found;
}

// A board fresh from "Start": every place shows a tile with a number on it.
bool wholeBoardCovered(const Snapshot& snapshot)
{
    for (int row = 0; row < BoardSide; ++row)
        for (int column = 0; column < BoardSide; ++column) {
            const int left = BoardLeft + TilePitch * column;
            const int top = BoardTop + TilePitch * row;
            if (!coversPicture(snapshot, left, top) || pixelsInside(snapshot, left, top, isInk) < FewestGlyphPixels)
                return false;
        }
    return true;
}

// The game window's pixels, if it is large enough to hold the board.
std::optional<Snapshot> boardSnapshot(const Display& display, xcb_window_t window)
{
    xcb_connection_t* connection = display.connection();
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || geometry->width < BoardLeft + BoardSide * TilePitch + 1 ||
        geometry->height < BoardTop + BoardSide * TilePitch + 1) {
        std::fprintf(stderr, "window %u is not the game window\n", window);
        return std::nullopt;
    }
    std::optional<Snapshot> snapshot(std::in_place, connection, window, geometry->width, geometry->height);
    if (!snapshot->valid()) {
        std::fprintf(stderr, "cannot read the pixels of window %u\n", window);
        return std::nullopt;
    }
    return snapshot;
}

int checkFreshBoard(const Display& display, xcb_window_t window)
{
    const std::optional<Snapshot> snapshot = boardSnapshot(display, window);
    return snapshot && wholeBoardCovered(*snapshot) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int printEnabledTile(const Display& display, xcb_window_t window)
{
    const std::optional<Snapshot> snapshot = boardSnapshot(display, window);
    if (!snapshot)
        return EXIT_FAILURE;
    const std::optional<Place> tile = enabledTile(*snapshot);
    if (!tile)
        return EXIT_FAILURE;
    std::printf("%d %d\n", tile->x, tile->y);
    return EXIT_SUCCESS;
}

int usage()
{
    std::fprintf(stderr, "usage: soak_probe window TITLE | menu | ping WINDOW TIMEOUT_MS | enabled-tile WINDOW | "
                         "fresh-board WINDOW\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    const auto window = static_cast<xcb_window_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 0);

    const Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "cannot open the display\n");
        return EXIT_FAILURE;
    }
    if (command == "menu" && argc == 2)
        return anyMenuOpen(display);
    if (command == "window" && argc == 3)
        return printWindowTitled(display, argv[2]);
    if (command == "ping" && argc == 4)
        return ping(display, window, std::atoi(argv[3]));
    if (command == "enabled-tile" && argc == 3)
        return printEnabledTile(display, window);
    if (command == "fresh-board" && argc == 3)
        return checkFreshBoard(display, window);
    return usage();
}
