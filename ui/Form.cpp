// SPDX-License-Identifier: GPL-3.0-or-later
// A window as designed: caption, screen position, outer size, font and a client area of placed controls.
#include "ui/Form.h"

#include "ui/Keyboard.h"
#include "ui/ScreenPlacement.h"
#include "ui/WindowFrame.h"
#include "ui/WindowGone.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScrollArea>
#include <QWindow>

namespace {

// The scroll area's own size hint measures a line of the window's font, which would load the font configuration
// before the first window is mapped. A window here has its designed size, so the hint is simply its controls'
// extent.
class ClientScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget()->minimumSize(); }
};

}  // namespace

Form::Form(const QString& caption, const layout::Frame& designed)
    : scrollArea_(new ClientScrollArea(this)),
      client_(new QWidget),
      designedFrame_(designedPoint(designed.position), designedSize(designed.outerSize)),
      frame_(designedFrame_)
{
    setWindowTitle(caption);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control in the designed order; the scroll area is no stop of its own.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client_);
    client_->setAutoFillBackground(true);
    setCentralWidget(scrollArea_);
    // Until the window manager tells us its frame, the whole outer size is ours.
    resize(frame_.size());
    move(frame_.topLeft());
}

void openOverBlockedWindow(QWidget& modal, QWidget& blocked)
{
    // A window manager lets only a dialog belong to another window.
    if (modal.windowType() == Qt::Window)
        modal.setWindowFlag(Qt::Dialog);
    QWidget& owner = *blocked.window();
    // The owner is handed to the window system when the window is mapped, through its native window; a hidden
    // window is no owner the activation could go back to.
    modal.winId();
    modal.windowHandle()->setTransientParent(owner.isVisible() ? owner.windowHandle() : nullptr);
    closeWhenGone(modal);
}

void Form::showModal(QWidget& blocked)
{
    openOverBlockedWindow(*this, blocked);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::closed, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    setWindowModality(Qt::NonModal);
}

void Form::setBackgroundColour(const QColor& colour)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, colour);
    client_->setPalette(palette);
}

QColor Form::backgroundColour() const { return client_->palette().color(QPalette::Window); }

bool Form::isBlockedByModal() const
{
    // A window has no parent: any modal window but itself blocks it, a chooser it opened included.
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != this;
}

void Form::showEvent(QShowEvent* event)
{
    if (!placed_) {
        fitClientToControls();
        enterRadioGroupsAtCheckedButton(*client_);
        placeOnScreen();
        keepWithinScreen(*this, designedFrame_.size());
        placed_ = true;
    }
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    FormClose();
    emit closed();
}

bool Form::event(QEvent* event)
{
    // The frame's size is known once the window manager has framed the window: keep the designed outer size.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        fitOuterSize();
    return QMainWindow::event(event);
}

void Form::fitClientToControls()
{
    QRect controls;
    for (const QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls |= child->geometry();
    client_->setMinimumSize(controls.right() + 1, controls.bottom() + 1);
}

// The designed place on the screen the window opens on, as far as it fits there. Done at the first showing, when
// the screen is known, before the window is mapped.
void Form::placeOnScreen()
{
    frame_ = frameOnScreen(designedFrame_, availableAreaAt(designedFrame_));
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(frame_.size() - frame);
    move(frame_.topLeft());
}

void Form::fitOuterSize()
{
    if (framed_ || windowState() != Qt::WindowNoState)
        return;
    const QRect inner = geometry(), outer = frameGeometry();
    const QMargins reported(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
    if (reported.isNull())
        return;
    framed_ = true;
    // Qt places the window inside the frame it was told of; where the frame drawn is larger, the window goes in
    // by the difference, so that the frame's corner is the designed one.
    const QMargins frame = misreportedFrame(*this).value_or(reported);
    resize(frame_.size().shrunkBy(frame));
    move(frame_.topLeft() + QPoint(frame.left() - reported.left(), frame.top() - reported.top()));
}
