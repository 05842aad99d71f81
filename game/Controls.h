// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the rules and the game window: the few controls the rules read and change.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A numbered tile over one square of the picture; its number lives in its caption.
class Tile {
public:
    virtual ~Tile() = default;
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Visible while the tile still covers its square, whether or not the window is shown.
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// A GUI timer whose ticks arrive as events on the one thread.
class Timer {
public:
    virtual ~Timer() = default;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual std::uint32_t interval() const = 0;
    virtual void setInterval(std::uint32_t milliseconds) = 0;
};

// One level's picture under the tiles.
class Picture {
public:
    virtual ~Picture() = default;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

// The check mark of a menu item.
class MenuMark {
public:
    virtual ~MenuMark() = default;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
};

// The window's modal message box; returns once the player has dismissed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void showMessage(const std::string& text) = 0;
};

}  // namespace game
