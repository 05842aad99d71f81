// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager has put around a top-level X window, measured where the size it reports is not that
// of the frame it draws.
#include "ui/WindowFrame.h"

#include "ui/XcbReply.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The extents the window manager reports for `window` (_NET_FRAME_EXTENTS: left, right, top, bottom), if any.
std::optional<QMargins> reportedExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 4 * 4)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The top-level window the window manager has put `window` in, if it has.
std::optional<xcb_window_t> frameWindow(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_window_t frame = window;
    for (;;) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return frame == window ? std::nullopt : std::optional(frame);
        frame = tree->parent;
    }
}

// The margins between `window` and the frame window around it, in X pixels.
std::optional<QMargins> measuredExtents(xcb_connection_t* connection, xcb_window_t window, xcb_window_t frame)
{
    const XcbReply<xcb_get_geometry_reply_t> inner(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const XcbReply<xcb_get_geometry_reply_t> outer(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    const XcbReply<xcb_translate_coordinates_reply_t> corner(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, frame, 0, 0), nullptr));
    if (!inner || !outer || !corner)
        return std::nullopt;
    const int left = corner->dst_x, top = corner->dst_y;
    return QMargins(left, top, outer->width - left - inner->width, outer->height - top - inner->height);
}

}  // namespace

std::optional<QMargins> frameMisreportedByScale(const QMargins& reported, const QMargins& measured, double scale)
{
    if (reported == measured)
        return std::nullopt;
    const auto divided = [scale](int side) { return int(std::lround(side / scale)); };
    if (divided(measured.left()) != reported.left() || divided(measured.top()) != reported.top() ||
        divided(measured.right()) != reported.right() || divided(measured.bottom()) != reported.bottom())
        return std::nullopt;
    return measured;
}

std::optional<QMargins> misreportedFrame(const QWidget& window)
{
    if (QGuiApplication::platformName() != u"xcb")
        return std::nullopt;
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto client = xcb_window_t(window.internalWinId());
    const std::optional<QMargins> reported = reportedExtents(connection, client);
    const std::optional<xcb_window_t> frame = frameWindow(connection, client);
    if (!reported || !frame)
        return std::nullopt;
    const std::optional<QMargins> measured = measuredExtents(connection, client, *frame);
    const double scale = window.devicePixelRatioF();
    const std::optional<QMargins> misreported = measured ? frameMisreportedByScale(*reported, *measured, scale)
                                                         : std::nullopt;
    if (!misreported)
        return std::nullopt;
    // Device-independent pixels, as Qt's own frame margins are; the frame's sides are whole ones where the scale is.
    const auto independent = [scale](int side) { return int(std::lround(side / scale)); };
    return QMargins(independent(misreported->left()), independent(misreported->top()),
                    independent(misreported->right()), independent(misreported->bottom()));
}
