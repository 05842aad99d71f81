// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping windows within reach on their screen, whatever its size or scale, and as it changes.
#include "ui/ScreenPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The length of the span from `first` to `last`: a screen at an absurd scale can be wider than an int holds, which
// QRect::size() would overflow on.
qint64 spanLength(int first, int last) { return qint64(last) - first + 1; }

// The start of a span of `length` moved as little as needed to lie within [`first`, `first` + `room`).
int fitSpan(int start, qint64 length, int first, qint64 room)
{
    return int(std::clamp<qint64>(start, first, std::max<qint64>(first, first + room - length)));
}

// The length of a frame's side on a side of the free area: as designed where it fits, else the free area's.
int fitLength(int designedFirst, int designedLast, int first, int last)
{
    return int(std::clamp<qint64>(std::min(spanLength(designedFirst, designedLast), spanLength(first, last)), 0,
                                  std::numeric_limits<int>::max()));
}

// The logical length of a screen's side that windows can cover with whole screen pixels. At a fractional scale
// Qt rounds the side to logical pixels, which may be up to half a logical pixel longer than the screen, and rounds
// a window's place and size to screen pixels apart: a window at the far edge would then overhang it by a row.
int coverableLength(int length, qreal ratio)
{
    if (ratio == std::round(ratio))
        return length;
    // The fewest screen pixels the side can have, less the one that rounding the place and the size may add.
    const double fewestPixels = std::ceil((length - 0.5) * ratio);
    return std::max(0, int(std::floor((fewestPixels - 1) / ratio)));
}

// The free area of `screen` that windows can cover with whole screen pixels.
QRect freeArea(const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    return QRect(area.topLeft(), QSize(coverableLength(area.width(), ratio), coverableLength(area.height(), ratio)));
}

// Marks a dialog that may scroll its controls.
constexpr char ScrollsWhenShrunk[] = "scrollsWhenShrunk";

// A dialog's scroll area asks for the room its controls ask for: at that size no scroll bar shows.
class DialogScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

// A dialog marked so, at its first need to be smaller than its layout allows, has its controls moved onto a
// scrolled surface. Only then: a dialog with room for it stays exactly as Qt built it.
void scrollControls(QWidget& window, QSize size)
{
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (!dialog || !dialog->property(ScrollsWhenShrunk).toBool() || !dialog->layout() ||
        size.expandedTo(dialog->minimumSizeHint()) == size)
        return;
    dialog->setProperty(ScrollsWhenShrunk, false);
    // The layout, and the controls it places, move from the dialog to the scrolled surface.
    auto* controls = new QWidget;
    controls->setLayout(dialog->layout());
    auto* scrollArea = new DialogScrollArea(dialog);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the scroll area is no stop of its own.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(controls);
    auto* dialogLayout = new QVBoxLayout(dialog);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addWidget(scrollArea);
    // The bounds the old layout set on the dialog go with it.
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialogLayout->activate();
    scrollArea->show();
}

// Moves, and if need be shrinks, `window` so that its outer frame lies where `placed` says.
void setFrame(QWidget& window, const QRect& frame, const QRect& placed)
{
    if (placed == frame)
        return;
    scrollControls(window, window.size() - (frame.size() - placed.size()));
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
        setFrame(window_, frame, frameOnScreen(QRect(frame.topLeft(), wanted_), freeArea(*window_.screen())));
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

void scrollWhenShrunk(QDialog& dialog) { dialog.setProperty(ScrollsWhenShrunk, true); }

QRect frameOnScreen(const QRect& designed, const QRect& available)
{
    const int width = fitLength(designed.left(), designed.right(), available.left(), available.right());
    const int height = fitLength(designed.top(), designed.bottom(), available.top(), available.bottom());
    return QRect(fitSpan(designed.x(), width, available.x(), spanLength(available.left(), available.right())),
                 fitSpan(designed.y(), height, available.y(), spanLength(available.top(), available.bottom())), width,
                 height);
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
    return screen ? freeArea(*screen) : frame;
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
