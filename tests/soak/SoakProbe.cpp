// The soak's eyes on the running game: its windows, whether they still answer, and which tile may be clicked.
//   soak_probe window TITLE             print the id of the shown window with this title; fail if there is none
//   soak_probe menu                     succeed while a popup menu is open
//   soak_probe ping WINDOW TIMEOUT_MS   print the round trip of a _NET_WM_PING in ms; fail if none comes back in time
//   soak_probe enabled-tile WINDOW      print the window coordinates of the clickable tile's centre; fail if none
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The board as the game window lays it out below its menu bar; the menu bar's height is measured on Xvfb with the
// fonts the build installs, and a few pixels either way still land inside the same 65-pixel tile.
constexpr int MenuBarHeight = 20;
constexpr int BoardLeft = 96;
constexpr int BoardTop = 72 + MenuBarHeight;
constexpr int TilePitch = 64;
constexpr int TileSize = 65;
constexpr int BoardSide = 6;
// Button face is sampled this far inside each tile's corners, clear of borders and of any number's glyph.
constexpr int CornerInset = 8;
// A tile's number is drawn black only while the tile is enabled; greyed otherwise.
constexpr int FewestGlyphPixels = 20;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, netWmName, utf8, 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

enum class Kind { Window, Popup };

// Whether a top-level is on screen, and as what: popup menus bypass the window manager, windows do not.
bool isShown(xcb_connection_t* connection, xcb_window_t window, Kind kind)
{
    const auto attributes =
        owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           (attributes->override_redirect != 0) == (kind == Kind::Popup);
}

std::vector<xcb_window_t> topLevels(xcb_connection_t* connection, xcb_screen_t* screen)
{
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Qt writes the UTF-8 title (_NET_WM_NAME) at once, while the older WM_NAME may lag behind: match the first.
int printWindowTitled(xcb_connection_t* connection, xcb_screen_t* screen, const std::string& title)
{
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    for (const xcb_window_t window : topLevels(connection, screen)) {
        if (isShown(connection, window, Kind::Window) && windowTitle(connection, window, netWmName, utf8) == title) {
            std::printf("%u\n", window);
            return EXIT_SUCCESS;
        }
    }
    return EXIT_FAILURE;
}

int anyMenuOpen(xcb_connection_t* connection, xcb_screen_t* screen)
{
    for (const xcb_window_t window : topLevels(connection, screen))
        if (isShown(connection, window, Kind::Popup))
            return EXIT_SUCCESS;
    return EXIT_FAILURE;
}

// Waits for the next event, giving up when the deadline passes.
xcb_generic_event_t* nextEvent(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return event;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection))
            return nullptr;
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(left.count()));
    }
}

bool isPingReply(const xcb_generic_event_t* event, xcb_atom_t ping, xcb_window_t window)
{
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    return message->data.data32[0] == ping && message->data.data32[2] == window;
}

// A window manager's hang check: the program's GUI thread sends the ping back to the root window.
int ping(xcb_connection_t* connection, xcb_screen_t* screen, xcb_window_t window, int timeoutMs)
{
    // Qt sends the answer with the masks StructureNotify and SubstructureRedirect; the first is ours to select.
    const std::uint32_t watchRoot = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &watchRoot);
    const xcb_atom_t ping = atom(connection, "_NET_WM_PING");

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = ping;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = window;

    const auto sent = std::chrono::steady_clock::now();
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const auto deadline = sent + std::chrono::milliseconds(timeoutMs);
    while (xcb_generic_event_t* event = nextEvent(connection, deadline)) {
        const bool answered = isPingReply(event, ping, window);
        std::free(event);
        if (answered) {
            const std::chrono::duration<double, std::milli> roundTrip = std::chrono::steady_clock::now() - sent;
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
    Reply<xcb_get_image_reply_t> reply_;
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

int glyphPixels(const Snapshot& snapshot, int left, int top)
{
    int count = 0;
    for (int y = top + CornerInset; y < top + TileSize - CornerInset; ++y)
        for (int x = left + CornerInset; x < left + TileSize - CornerInset; ++x)
            count += isBlack(snapshot.at(x, y));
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
            const int glyph = glyphPixels(snapshot, left, top);
            if (glyph > mostGlyph) {
                mostGlyph = glyph;
                found = Place{left + TileSize / 2, top + TileSize / 2};
            }
        }
    return found;
}

int printEnabledTile(xcb_connection_t* connection, xcb_window_t window)
{
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || geometry->width < BoardLeft + BoardSide * TilePitch + 1 ||
        geometry->height < BoardTop + BoardSide * TilePitch + 1) {
        std::fprintf(stderr, "window %u is not the game window\n", window);
        return EXIT_FAILURE;
    }
    const Snapshot snapshot(connection, window, geometry->width, geometry->height);
    if (!snapshot.valid()) {
        std::fprintf(stderr, "cannot read the pixels of window %u\n", window);
        return EXIT_FAILURE;
    }
    const std::optional<Place> tile = enabledTile(snapshot);
    if (!tile)
        return EXIT_FAILURE;
    std::printf("%d %d\n", tile->x, tile->y);
    return EXIT_SUCCESS;
}

int usage()
{
    std::fprintf(stderr, "usage: soak_probe window TITLE | menu | ping WINDOW TIMEOUT_MS | enabled-tile WINDOW\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    const auto window = static_cast<xcb_window_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 0);

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return EXIT_FAILURE;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber; ++skipped)
        xcb_screen_next(&screens);

    int status = 0;
    if (command == "menu" && argc == 2)
        status = anyMenuOpen(connection, screens.data);
    else if (command == "window" && argc == 3)
        status = printWindowTitled(connection, screens.data, argv[2]);
    else if (command == "ping" && argc == 4)
        status = ping(connection, screens.data, window, std::atoi(argv[3]));
    else if (command == "enabled-tile" && argc == 3)
        status = printEnabledTile(connection, window);
    else
        status = usage();
    xcb_disconnect(connection);
    return status;
}
