// SPDX-License-Identifier: GPL-3.0-or-later
// A tile of the board: a square button whose frame meets its neighbours' frames edge to edge.
#include "ui/TileButton.h"

#include <QLinearGradient>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The frame runs along the tile's outermost pixels, so that the pixel row two neighbours share is frame in both.
void drawFrame(QPainter& painter, const QRect& tile, const QColor& face)
{
    painter.setPen(face.darker(140));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile.adjusted(0, 0, -1, -1));
}

// Raised, the face lightens toward the top as the style's buttons do; pressed, it sinks to one darker shade.
void drawFace(QPainter& painter, const QRect& tile, const QColor& face, bool pressed)
{
    if (pressed) {
        painter.fillRect(tile, face.darker(112));
        return;
    }
    QLinearGradient light(tile.topLeft(), tile.bottomLeft());
    light.setColorAt(0, face.lighter(106));
    light.setColorAt(1, face.darker(103));
    painter.fillRect(tile, light);
}

// A two-pixel ring of the highlight colour just inside the frame, which leaves the frame and the crossings as they
// are.
void drawFocus(QPainter& painter, const QRect& tile, const QColor& highlight)
{
    painter.setPen(highlight);
    painter.setBrush(Qt::NoBrush);
    const QRect frame = tile.adjusted(0, 0, -1, -1);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.drawRect(frame.adjusted(2, 2, -2, -2));
}

}  // namespace

void TileButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor face = palette().color(QPalette::Button);
    drawFace(painter, rect(), face, option.state & (QStyle::State_Sunken | QStyle::State_On));
    drawFrame(painter, rect(), face);
    // As the style does: the focus shows once the player has moved it by keyboard, not after every click.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
        drawFocus(painter, rect(), palette().color(QPalette::Highlight));
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
