// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks do to a program from outside on the X display: start and stop it, move the pointer, press
// buttons and keys through XTest, and hear of its drawing through the DAMAGE extension.
#pragma once

#include "tests/soak/XcbDisplay.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace xdriver {

// A program started for measurement; it is stopped when this goes.
class Process {
public:
    // Runs the program with this process's environment and, when given, a different session bus address.
    explicit Process(const std::string& program, const std::optional<std::string>& sessionBus = std::nullopt)
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
            if (!sessionBus || std::string(*variable).rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0)
                variables.emplace_back(*variable);
        if (sessionBus)
            variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + *sessionBus);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0)
            throw std::runtime_error("cannot start " + program);
    }
    ~Process()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
};

// The pointer and the keyboard, faked through XTest as if a player used them.
class Input {
public:
    explicit Input(const xclient::Display& display) : display_(display) {}

    // Moves the pointer over a point of the window, in the window's own coordinates.
    void moveTo(xcb_window_t window, int x, int y) const
    {
        xcb_connection_t* connection = display_.connection();
        const auto place = xclient::owned(xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, window, display_.root(), static_cast<std::int16_t>(x),
                                      static_cast<std::int16_t>(y)),
            nullptr));
        if (!place)
            throw std::runtime_error("the window to point at is gone");
        fake(XCB_MOTION_NOTIFY, 0, place->dst_x, place->dst_y);
    }

    // Out of the way of every window, so no hover effect is drawn.
    void park() const { fake(XCB_MOTION_NOTIFY, 0, 0, 0); }

    void press() const { fake(XCB_BUTTON_PRESS, LeftButton); }
    void release() const { fake(XCB_BUTTON_RELEASE, LeftButton); }

    // Moves over the point and presses and releases the left button at once.
    void click(xcb_window_t window, int x, int y) const
    {
        moveTo(window, x, y);
        press();
        release();
    }

    // Presses and releases the key that types this key symbol.
    void typeKey(xcb_keysym_t symbol) const
    {
        const xcb_keycode_t key = keycodeOf(symbol);
        fake(XCB_KEY_PRESS, key);
        fake(XCB_KEY_RELEASE, key);
    }

private:
    static constexpr std::uint8_t LeftButton = 1;

    // Each request is flushed at once: the moment it leaves is the moment the benchmark times from.
    void fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) const
    {
        xcb_test_fake_input(display_.connection(), type, detail, XCB_CURRENT_TIME, display_.root(), x, y, 0);
        xcb_flush(display_.connection());
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t symbol) const
    {
        xcb_connection_t* connection = display_.connection();
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto mapping = xclient::owned(xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr));
        if (!mapping)
            throw std::runtime_error("no keyboard mapping");
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKey = mapping->keysyms_per_keycode;
        for (int key = 0; key < count; ++key)
            for (int column = 0; column < perKey; ++column)
                if (symbols[key * perKey + column] == symbol)
                    return static_cast<xcb_keycode_t>(setup->min_keycode + key);
        throw std::runtime_error("no key types this symbol");
    }

    const xclient::Display& display_;
};

// Drawing into a window and its children, as the DAMAGE extension reports it: once per batch of drawing until
// acknowledged (NON_EMPTY), or every drawn rectangle on its own (RAW_RECTANGLES).
class Damage {
public:
    Damage(const xclient::Display& display, xcb_drawable_t drawable, xcb_damage_report_level_t level)
        : connection_(display.connection()), damage_(xcb_generate_id(connection_))
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!extension || !extension->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        notifyEvent_ = static_cast<std::uint8_t>(extension->first_event + XCB_DAMAGE_NOTIFY);
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        xcb_damage_create(connection_, damage_, drawable, level);
        xcb_flush(connection_);
    }
    ~Damage() { xcb_damage_destroy(connection_, damage_); }
    Damage(const Damage&) = delete;
    Damage& operator=(const Damage&) = delete;

    bool isNotify(const xcb_generic_event_t& event) const
    {
        return xclient::eventType(event) == notifyEvent_ &&
               reinterpret_cast<const xcb_damage_notify_event_t&>(event).damage == damage_;
    }

    // Takes the damage seen so far as known: the next drawing is reported by a new event.
    void acknowledge() const
    {
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
    xcb_damage_damage_t damage_;
    std::uint8_t notifyEvent_ = 0;
};

}  // namespace xdriver
