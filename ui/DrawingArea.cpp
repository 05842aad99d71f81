// SPDX-License-Identifier: GPL-3.0-or-later
// A picture area without a picture: a drawing surface made at first use, a pen that remembers where it stands,
// and a click event.
#include "ui/DrawingArea.h"

#include "ui/SegmentClip.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QSize size, std::function<void()> changed)
    : image_(size, QImage::Format_RGB32),
      // A solid pen with round ends and joins, drawn with hard edges.
      pen_(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      changed_(std::move(changed))
{
    image_.fill(Qt::white);
}

void Canvas::lineTo(QPoint point)
{
    // End points may lie millions of pixels away; the painter only ever sees the part that can touch the surface.
    const double reach = pen_.widthF();
    const PlaneBox around{-reach, -reach, image_.width() - 1 + reach, image_.height() - 1 + reach};
    const PlaneSegment stroke{{double(penPosition_.x()), double(penPosition_.y())}, {double(point.x()), double(point.y())}};
    if (const std::optional<PlaneSegment> visible = clipSegment(stroke, around)) {
        QPainter painter(&image_);
        painter.setPen(pen_);
        painter.drawLine(QLineF(visible->from.x, visible->from.y, visible->to.x, visible->to.y));
        changed_();
    }
    penPosition_ = point;
}

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {}

Canvas& DrawingArea::canvas()
{
    if (!canvas_)
        canvas_.emplace(size(), [this] { update(); });
    return *canvas_;
}

void DrawingArea::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->image());
}

// A click is a press and a release on the area.
void DrawingArea::mousePressEvent(QMouseEvent* event) { event->accept(); }

void DrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
