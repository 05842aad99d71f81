// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping windows within reach on the screen they open on, whatever its size or scale.
#include "ui/ScreenPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The start of a span of `length` moved as little as needed to lie within [`first`, `first` + `room`).
int fitSpan(int start, int length, int first, int room) { return std::clamp(start, first, first + room - length); }

// Qt centres a dialog over its parent, which near a screen's edge can leave part of it beyond the edge.
class DialogsOnScreen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                keepOnScreen(*dialog);
        return false;
    }

private:
    static void keepOnScreen(QWidget& window)
    {
        const QRect frame = window.frameGeometry();
        const QRect placed = frameOnScreen(frame, availableAreaAt(frame));
        if (placed == frame)
            return;
        window.resize(window.size() - (frame.size() - placed.size()));
        window.move(placed.topLeft());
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

void keepDialogsOnScreen(QApplication& application)
{
    application.installEventFilter(new DialogsOnScreen(&application));
}
