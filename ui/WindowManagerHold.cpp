// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an X window manager still holds one of our windows.
#include "ui/WindowManagerHold.h"

#include "ui/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

namespace {

// WM_STATE of a window the window manager has let go of.
constexpr std::uint32_t WithdrawnState = 0;
// The X server marks an event that a client sent, rather than one it generated, in the event's type.
constexpr std::uint8_t SentByAClient = 0x80;

bool keptToShow(xcb_connection_t* connection, xcb_atom_t wmState, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), &error));
    std::free(error);
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4 &&
           *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) != WithdrawnState;
}

bool framed(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), &error));
    std::free(error);
    return tree && tree->parent != tree->root;
}

// Waits, beside the hidden window, for the window manager to let go of it: each change of its WM_STATE, its parent
// or its mapping is a moment to look again.
class LetGoWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    LetGoWatch(QWidget& window, xcb_connection_t* connection, std::function<void()> then)
        : QObject(&window),
          connection_(connection),
          wmState_(atomNamed(connection, "WM_STATE")),
          window_(xcb_window_t(window.internalWinId())),
          then_(std::move(then))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void lookAgain()
    {
        if (heldByWindowManager(connection_, wmState_, window_))
            return;
        // Once only, and away from the window manager's event in hand.
        QCoreApplication::instance()->removeNativeEventFilter(this);
        QMetaObject::invokeMethod(this, [this] {
            then_();
            deleteLater();
        }, Qt::QueuedConnection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~SentByAClient) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (change->window == window_ && change->atom == wmState_)
                    lookAgain();
                break;
            }
            case XCB_REPARENT_NOTIFY:
                if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window_)
                    lookAgain();
                break;
            case XCB_UNMAP_NOTIFY:
                if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_)
                    lookAgain();
                break;
            default:
                break;
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t wmState_;
    xcb_window_t window_;
    std::function<void()> then_;
};

}  // namespace

bool heldByWindowManager(xcb_connection_t* connection, xcb_atom_t wmState, xcb_window_t window)
{
    return keptToShow(connection, wmState, window) || framed(connection, window);
}

void afterWindowManagerLetsGo(QWidget& window, std::function<void()> then)
{
    if (QGuiApplication::platformName() != u"xcb" || !window.internalWinId()) {
        then();
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    (new LetGoWatch(window, x11->connection(), std::move(then)))->lookAgain();
}
