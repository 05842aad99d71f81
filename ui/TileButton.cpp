// SPDX-License-Identifier: GPL-3.0-or-later
// A tile of the board: a square button whose frame meets its neighbours' frames edge to edge.
#include "ui/TileButton.h"

#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The tile as a screen reader sees it: named by its number, after the tile's news, and
// pressed by the screen reader's own "press" action as by Space. Its role is one that screen readers do not name
// aloud.
class TileAccessible final : public QAccessibleWidget {
public:
    explicit TileAccessible(QPushButton& tile) : QAccessibleWidget(&tile, QAccessible::Whitespace) {}

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Name) {
            const QString& news = tile().news();
            if (news.isEmpty())
                return tile().text();
            emit tile().newsHeard();
            return news + QStringLiteral(". ") + tile().text();
        }
        return QAccessibleWidget::text(text);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        // As Qt's own buttons do: the press shows and acts a moment later, after the screen reader has its answer
        // (a press that uncovers the picture opens a modal window).
        if (action == pressAction())
            tile().animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TileButton& tile() const { return *static_cast<TileButton*>(widget()); }
};

QAccessibleInterface* tileAccessible(const QString&, QObject* object)
{
    auto* tile = dynamic_cast<TileButton*>(object);
    return tile ? new TileAccessible(*tile) : nullptr;
}

// A ring one pixel wide along the inside of `outer`. Filled rather than stroked, a design pixel stays whole at any
// scale: a stroke lies half a design pixel off the grid once the pixel is two screen pixels wide.
void fillRing(QPainter& painter, const QRect& outer, const QColor& colour)
{
    const int width = outer.width();
    const int height = outer.height();
    painter.fillRect(QRect(outer.left(), outer.top(), width, 1), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom(), width, 1), colour);
    painter.fillRect(QRect(outer.left(), outer.top() + 1, 1, height - 2), colour);
    painter.fillRect(QRect(outer.right(), outer.top() + 1, 1, height - 2), colour);
}

// The frame runs along the tile's outermost pixels, so that the pixel row two neighbours share is frame in both.
void drawFrame(QPainter& painter, const QRect& tile, const QColor& face) { fillRing(painter, tile, face.darker(140)); }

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
    fillRing(painter, tile.adjusted(1, 1, -1, -1), highlight);
    fillRing(painter, tile.adjusted(2, 2, -2, -2), highlight);
}

}  // namespace

TileButton::TileButton(const QString& number, QWidget* parent) : QPushButton(parent)
{
    static const bool presented = [] {
        QAccessible::installFactory(tileAccessible);
        return true;
    }();
    Q_UNUSED(presented);
    // Only now is this a tile to the factory: a screen reader asking while the button was being built was given a
    // plain push button, which is let go.
    if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(this); built && !dynamic_cast<TileAccessible*>(built))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
    setText(number);
}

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
