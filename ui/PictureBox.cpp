// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: one embedded JPEG drawn centred or from its top-left corner, decoded when first shown.
#include "ui/PictureBox.h"

#include "ui/BoardGeometry.h"

#include <QPainter>

PictureBox::PictureBox(const QString& resource, Placement placement, QWidget* parent)
    : QWidget(parent), resource_(resource), placement_(placement)
{
}

QPoint PictureBox::pictureOrigin() const
{
    if (placement_ == Placement::TopLeft)
        return {0, 0};
    // Integer division truncates toward zero: (385 − 400) / 2 is −7.
    return {(width() - board::PictureSide) / 2, (height() - board::PictureSide) / 2};
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Six pictures but one on show: decode each only when it is first drawn.
    if (picture_.isNull())
        picture_.load(resource_);
    QPainter painter(this);
    painter.drawImage(pictureOrigin(), picture_);
}
