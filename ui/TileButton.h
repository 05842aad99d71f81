// SPDX-License-Identifier: GPL-3.0-or-later
// A tile of the board: a square button whose frame meets its neighbours' frames edge to edge.
#pragma once

#include <QPushButton>

// The style's buttons have rounded corners, which leave a dot where four overlapping tiles meet, and take their
// frame from the colour of the surface under them. A tile draws a square face and frame in its own button colour,
// whatever the window's background, and its number as the style does: black when enabled, greyed when disabled.
//
// To a screen reader a tile is its number, pressable, without a role word: the focus follows the clickable tile at
// every tick, and "2 push button" at each would take more time to say than the ticks leave. News for the player
// (what the last press did, the level begun) is spoken before the number, as the tile's name, until it is taken
// away; the tile's place is where a screen reader's review of the window finds it, in its row.
class TileButton : public QPushButton {
    Q_OBJECT
public:
    explicit TileButton(const QString& number, QWidget* parent);

    const QString& news() const { return news_; }
    void setNews(const QString& news) { news_ = news; }

signals:
    // A screen reader read the tile's name with its news.
    void newsHeard();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString news_;
};
