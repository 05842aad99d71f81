// SPDX-License-Identifier: GPL-3.0-or-later
// A window as designed: caption, screen position, outer size, font and a client area of placed controls.
#pragma once

#include "ui/Layout.h"

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <utility>

class QScrollArea;

// A designed rectangle, corner or size as Qt takes it.
constexpr QRect designedRect(const layout::Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }
constexpr QPoint designedPoint(const layout::Point& point) { return {point.x, point.y}; }
constexpr QSize designedSize(const layout::Size& size) { return {size.width, size.height}; }

// Readies `modal`, about to open modally over `blocked`, the window it is opened from, as a dialog of that window,
// the way Qt's own dialogs belong to their parent: when it closes, the window system hands the activation back to
// that window, so the player's first click there acts (Weston otherwise loses it). Which window is active at that
// moment does not matter: a screen reader's press, or a window that has not yet taken the keyboard, opens it over
// the same window. Every modal window opens so, and is closed should the window system take it away while it is
// open (closeWhenGone). The price: Weston places a window that belongs to another one itself, not where the
// program asks.
void openOverBlockedWindow(QWidget& modal, QWidget& blocked);

// Controls sit at design coordinates on client(); a window smaller than its controls scrolls, a larger one
// shows background around them. Closing only hides the window and runs FormClose.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(const QString& caption, const layout::Frame& designed);

    // The surface the controls are placed on, below any menu bar.
    QWidget* client() const { return client_; }

    // Shows the window over `blocked`, the window it is opened from, and waits, dispatching events, until it is
    // closed.
    void showModal(QWidget& blocked);

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;

    // True while a modal window other than this one is open: mouse and keyboard cannot reach this window then, and
    // nothing else may act on it either.
    bool isBlockedByModal() const;

    // A command of this window's controls that does nothing while the window is blocked, so a screen reader's
    // "press" on a control behind a modal window does what a click there does: nothing.
    template <class Command>
    auto unlessBlocked(Command command)
    {
        return [this, command = std::move(command)] {
            if (!isBlockedByModal())
                command();
        };
    }

    // The same for one of the window's own handlers.
    template <class Window>
    auto unlessBlocked(void (Window::*handler)())
    {
        return unlessBlocked([this, handler] { (static_cast<Window*>(this)->*handler)(); });
    }

signals:
    void closed();

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitClientToControls();
    void placeOnScreen();
    void fitOuterSize();

    QScrollArea* scrollArea_;
    QWidget* client_;
    QRect designedFrame_;
    QRect frame_;  // the designed frame as it fits the screen the window opens on
    bool placed_ = false;
    bool framed_ = false;
};
