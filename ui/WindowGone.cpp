// SPDX-License-Identifier: GPL-3.0-or-later
// A modal window that the window system takes away is closed, as by its close button, so that the game goes on.
#include "ui/WindowGone.h"

#include "ui/WindowManagerHold.h"
#include "ui/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The X server marks an event that a client sent, rather than one it generated, in the event's type.
constexpr std::uint8_t SentByAClient = 0x80;

// An event's sequence number is that of the last request of ours the server had handled when it sent the event,
// counted in 16 bits.
bool sentBefore(std::uint16_t event, std::uint16_t request) { return std::int16_t(std::uint16_t(event - request)) < 0; }

class WindowWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    WindowWatch(xcb_connection_t* connection, QObject* parent)
        : QObject(parent), connection_(connection), wmState_(atomNamed(connection, "WM_STATE"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void watch(QWidget& modal)
    {
        std::erase_if(watched_, [](const Watched& watched) { return !watched.modal; });
        if (std::any_of(watched_.begin(), watched_.end(), [&modal](const Watched& w) { return w.modal == &modal; }))
            return;
        watched_.push_back(Watched{&modal, std::nullopt, false});
        modal.installEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Only the server's own reports count: any client may send an event that looks like one.
        if (event->response_type & SentByAClient)
            return false;
        switch (event->response_type) {
            case XCB_DESTROY_NOTIFY:
                if (Watched* watched = shown(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window))
                    takenAway(*watched);
                break;
            case XCB_UNMAP_NOTIFY:
                if (Watched* watched = shown(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window))
                    if (!(watched->ownUnmapBefore && sentBefore(event->sequence, *watched->ownUnmapBefore))) {
                        watched->unmappedByOthers = true;
                        judge(*watched);
                    }
                break;
            case XCB_MAP_NOTIFY:
                if (Watched* watched = shown(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window)) {
                    watched->unmappedByOthers = false;
                    if (watched->ownUnmapBefore && !sentBefore(event->sequence, *watched->ownUnmapBefore))
                        watched->ownUnmapBefore.reset();
                }
                break;
            case XCB_REPARENT_NOTIFY:
                if (Watched* watched = shown(reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window);
                    watched && watched->unmappedByOthers)
                    judge(*watched);
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (change->atom == wmState_)
                    if (Watched* watched = shown(change->window); watched && watched->unmappedByOthers)
                        judge(*watched);
                break;
            }
            default:
                break;
        }
        return false;
    }

protected:
    // The program's own hiding of a window unmaps it too: the request sent right after it tells that unmapping
    // from one by another client, however late the server's report of it is read.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            for (Watched& watched : watched_)
                if (watched.modal == object) {
                    const xcb_get_input_focus_cookie_t marker = xcb_get_input_focus(connection_);
                    xcb_discard_reply(connection_, marker.sequence);
                    watched.ownUnmapBefore = std::uint16_t(marker.sequence);
                    watched.unmappedByOthers = false;
                }
        return false;
    }

private:
    struct Watched {
        QPointer<QWidget> modal;
        std::optional<std::uint16_t> ownUnmapBefore;
        bool unmappedByOthers = false;
    };

    // The watched window shown on `window`, if any.
    Watched* shown(xcb_window_t window)
    {
        for (Watched& watched : watched_)
            if (watched.modal && watched.modal->isVisible() && watched.modal->internalWinId() == window)
                return &watched;
        return nullptr;
    }

    // Unmapped by another client: gone, unless a window manager keeps it to show again (minimized, or on another
    // desktop) or has just taken it into a frame of its own (one that starts while the window is open unmaps it to
    // do so, before it sets WM_STATE). A window manager that lets go of it says so in WM_STATE and gives it back to
    // the root window, each of which brings us back here.
    void judge(Watched& watched)
    {
        if (!heldByWindowManager(connection_, wmState_, xcb_window_t(watched.modal->internalWinId())))
            takenAway(watched);
    }

    // Closed at once, as its close button closes it, so that whatever the server reports next reaches a window no
    // longer blocked.
    static void takenAway(Watched& watched) { watched.modal->close(); }

    xcb_connection_t* connection_;
    xcb_atom_t wmState_;
    std::vector<Watched> watched_;
};

}  // namespace

void closeWhenGone(QWidget& modal)
{
    if (QGuiApplication::platformName() != u"xcb")
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // One watch for the run, ending with the application.
    static QPointer<WindowWatch> watch;
    if (!watch)
        watch = new WindowWatch(x11->connection(), qApp);
    watch->watch(modal);
}
