// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an X window manager still holds one of our windows.
#pragma once

#include <xcb/xcb.h>

#include <functional>

class QWidget;

// A window manager holds `window` while it keeps it to show (WM_STATE other than withdrawn: shown, minimized, on
// another desktop) or has it in a frame of its own (its parent is not the root). False when the window no longer
// exists. Letting go of a window, a window manager says so in WM_STATE and gives it back to the root window.
// `wmState` is the atom WM_STATE (`atomNamed`).
bool heldByWindowManager(xcb_connection_t* connection, xcb_atom_t wmState, xcb_window_t window);

// Runs `then` once no window manager holds `window`, which has just been hidden for good: at once without one, or
// on another window system than X11. A window manager may still be handling the window's unmapping when the program
// goes on, and one that then meets the window destroyed may fail (mutter 43 ends, and its X server with it), so a
// window is freed only after this.
void afterWindowManagerLetsGo(QWidget& window, std::function<void()> then);
