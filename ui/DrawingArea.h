// SPDX-License-Identifier: GPL-3.0-or-later
// A picture area without a picture: a drawing surface made at first use, a pen that remembers where it stands,
// and a click event.
#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

// The drawing surface of a picture area, the size of the area when it was made, white at first. Points outside
// it are clipped.
class Canvas {
public:
    Canvas(QSize size, std::function<void()> changed);

    const QImage& image() const { return image_; }
    const QPen& pen() const { return pen_; }
    QPoint penPosition() const { return penPosition_; }

    void setPenWidth(int width) { pen_.setWidth(width); }
    void setPenColour(const QColor& colour) { pen_.setColor(colour); }
    void moveTo(QPoint point) { penPosition_ = point; }
    // Draws from the pen's position to `point`, where the pen then stays.
    void lineTo(QPoint point);

private:
    QImage image_;
    QPen pen_;
    QPoint penPosition_;
    std::function<void()> changed_;
};

class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent);

    // The surface, made when first asked for; until then the area shows the window behind it.
    Canvas& canvas();
    bool hasCanvas() const { return canvas_.has_value(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<Canvas> canvas_;
};
