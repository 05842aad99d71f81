// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping windows within reach on their screen, whatever its size or scale, and as it changes.
#include "ui/ScreenPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The start of a span of `length` moved as little as needed to lie within [`first`, `first` + `room`).
int fitSpan(int start, int length, int first, int room) { return std::clamp(start, first, first + room - length); }

// Moves, and if need be shrinks, `window` so that its outer frame lies where `placed` says.
void setFrame(QWidget& window, const QRect& frame, const QRect& placed)
{
    if (placed == frame)
        return;
    window.resize(window.size() - (frame.size() - placed.size()));
    window.move(placed.topLeft());
}

// Neither Qt nor every window manager moves a window when its screen shrinks or goes away, which can leave it, or
// the controls it holds, out of reach. A window hidden at the time is fitted when it shows again.
class ScreenFollower final : public QObject {
    Q_OBJECT
public:
    ScreenFollower(QWidget& window, QSize wanted) : QObject(&window), window_(window), wanted_(wanted)
    {
        window.installEventFilter(this);
        QWindow* handle = window.windowHandle();
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            watch(screen);
            fit();
        });
        watch(handle->screen());
    }

    void setWanted(QSize wanted) { wanted_ = wanted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && changedWhileHidden_) {
            changedWhileHidden_ = false;
            fit();
        }
        return false;
    }

private:
    void watch(QScreen* screen)
    {
        disconnect(areaChanged_);
        if (screen)
            areaChanged_ = connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFollower::fit);
    }

    void fit()
    {
        if (!window_.isVisible()) {
            changedWhileHidden_ = true;
            return;
        }
        const QRect frame = window_.frameGeometry();
        setFrame(window_, frame, frameOnScreen(QRect(frame.topLeft(), wanted_), window_.screen()->availableGeometry()));
    }

    QWidget& window_;
    QSize wanted_;
    QMetaObject::Connection areaChanged_;
    bool changedWhileHidden_ = false;
};

// Qt centres a dialog over its parent, which near a screen's edge can leave part of it beyond the edge.
class DialogsOnScreen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
                keepOnScreen(*dialog);
                keepWithinScreen(*dialog, dialog->frameGeometry().size());
            }
        return false;
    }

private:
    static void keepOnScreen(QWidget& window)
    {
        const QRect frame = window.frameGeometry();
        setFrame(window, frame, frameOnScreen(frame, availableAreaAt(frame)));
    }
};

}  // namespace

QRect frameOnScreen(const QRect& designed, const QRect& available)
{
    const QSize size = designed.size().boundedTo(available.size());
    return QRect(QPoint(fitSpan(designed.x(), size.width(), available.x(), available.width()),
                        fitSpan(designed.y(), size.height(), available.y(), available.height())),
                 size);
}

QRect availableAreaAt(const QRect& frame)
{
    // The screen holding most of the frame; off every screen, the primary one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    qint64 mostShared = 0;
    for (const QScreen* candidate : QGuiApplication::screens()) {
        const QRect shared = candidate->geometry().intersected(frame);
        if (qint64(shared.width()) * shared.height() > mostShared) {
            mostShared = qint64(shared.width()) * shared.height();
            screen = candidate;
        }
    }
    return screen ? screen->availableGeometry() : frame;
}

void keepWithinScreen(QWidget& window, QSize wanted)
{
    if (auto* follower = window.findChild<ScreenFollower*>(QString(), Qt::FindDirectChildrenOnly))
        follower->setWanted(wanted);
    else if (window.windowHandle())
        new ScreenFollower(window, wanted);
}

void keepDialogsOnScreen(QApplication& application)
{
    application.installEventFilter(new DialogsOnScreen(&application));
}

#include "ScreenPlacement.moc"
