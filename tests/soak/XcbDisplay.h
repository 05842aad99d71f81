// SPDX-License-Identifier: GPL-3.0-or-later
// A plain X client for the tools that watch the program from outside: its windows, their titles, and events.
#pragma once

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace xclient {

// Replies and events come from xcb in malloc'ed memory that the caller frees.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

using Event = Reply<xcb_generic_event_t>;
using Clock = std::chrono::steady_clock;

// Events sent by another client carry this bit on top of their type.
constexpr std::uint8_t SentEventBit = 0x80;

inline std::uint8_t eventType(const xcb_generic_event_t& event) { return event.response_type & ~SentEventBit; }

class Display {
public:
    // Connects to the display named by $DISPLAY.
    Display() : connection_(xcb_connect(nullptr, &screenNumber_))
    {
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int skipped = 0; skipped < screenNumber_; ++skipped)
            xcb_screen_next(&screens);
        screen_ = screens.data;
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool isOpen() const { return screen_ != nullptr; }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return screen_->root; }

    xcb_atom_t atom(const std::string& name) const
    {
        const auto reply = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The window's UTF-8 title (_NET_WM_NAME): Qt writes it at once, while the older WM_NAME may lag behind.
    std::string title(xcb_window_t window) const
    {
        const auto reply = owned(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024), nullptr));
        if (!reply)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    // With no window manager, every window the program shows is a child of the root.
    std::vector<xcb_window_t> topLevels() const
    {
        const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root()), nullptr));
        if (!tree)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        return {children, children + xcb_query_tree_children_length(tree.get())};
    }

    void watchRoot(std::uint32_t eventMask) const
    {
        xcb_change_window_attributes(connection_, root(), XCB_CW_EVENT_MASK, &eventMask);
        xcb_flush(connection_);
    }

    // The next event, or none once the deadline has passed.
    Event nextEvent(Clock::time_point deadline) const
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return owned(event);
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_))
                return owned<xcb_generic_event_t>(nullptr);
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&socket, 1, static_cast<int>(left.count()));
        }
    }

private:
    int screenNumber_ = 0;
    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
};

}  // namespace xclient
