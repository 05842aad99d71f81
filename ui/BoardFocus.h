// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus on the game board: it follows the clickable tile, and a screen reader hears each change.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <span>
#include <vector>

class QPushButton;
class QMainWindow;

// While the player is on the board (its window active, no menu or modal window open), the focus stands on the
// clickable tile, so that Space or Enter presses it. A screen reader hears the tile as it would any newly focused
// control: its number, its place and what the last press did. A mouse player sees no focus ring for it: the focus
// is moved as a program moves it, not as the keyboard does.
class BoardFocus final : public QObject {
public:
    // `tiles` in index order; each carries its place as its accessible description.
    BoardFocus(QMainWindow& window, std::span<QPushButton* const> tiles);

    // After a click on `pressed`: its new number, or that its square was uncovered and how many are left.
    void afterPress(const QPushButton& pressed);
    // After a tick, a new game or a new level: the clickable tile, if it moved or changed its number.
    void afterChange();
    // After the pause mark was set or cleared.
    void afterPause(bool paused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isPlayerOnBoard() const;
    bool isTile(const QObject* object) const;
    QPushButton* clickableTile() const;
    int coveringTileCount() const;
    void followLater();
    void follow(const QString& news);
    void hear(QPushButton* tile);
    void tellNews(QPushButton& tile, const QString& news);
    void describe(QPushButton& tile, const QString& news);

    QMainWindow& window_;
    // A copy: the window's own list is gone before this object, while the tiles may still report focus changes.
    std::vector<QPushButton*> tiles_;
    std::vector<QString> places_;  // parallel to tiles_
    int openMenus_ = 0;
    // The tile a screen reader last heard as focused, and the number it heard.
    QPointer<QPushButton> heard_;
    QString heardNumber_;
    // A tile whose description carries news besides its place.
    QPointer<QPushButton> toldNews_;
};
