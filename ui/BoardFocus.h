// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus on the game board: it follows the clickable tile, and a screen reader hears each change.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <span>
#include <vector>

class QPushButton;
class QMainWindow;

// While the player is on the board (its window active, no menu or modal window open), the focus stands on the
// clickable tile, so that Space or Enter presses it. A screen reader hears the tile as it would any newly focused
// control, and only when it changed: its number, after the news when there is any (what the last press did, the
// pause, the level begun, the difficulty chosen). A mouse player sees no focus ring for it: the focus is moved as a
// program moves it, not as the keyboard does.
//
// News that comes while the player is off the board (a menu or a modal window open, the window inactive) waits for
// their return and is told then, with the tile clickable at that moment.
class BoardFocus final : public QObject {
public:
    // `tiles` in index order.
    BoardFocus(QMainWindow& window, std::span<QPushButton* const> tiles);

    // After a click on `pressed`: the number of the tile clickable now, after how many are left if its square was
    // uncovered.
    void afterPress(const QPushButton& pressed);
    // After a tick: the clickable tile, if it moved or changed its number.
    void afterChange();
    // After a new game (`newGame`) or "Vyšší level": the level begun, and its picture.
    void afterLevelStart(int level, bool newGame);
    // After a difficulty was chosen, with its caption.
    void afterDifficulty(const QString& caption);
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
    void present(QPushButton& tile, bool heardBefore);
    void hear(QPushButton* tile);
    void tellNews(QPushButton& tile, const QString& news, bool retold);

    QMainWindow& window_;
    // A copy: the window's own list is gone before this object, while the tiles may still report focus changes.
    std::vector<QPushButton*> tiles_;
    int openMenus_ = 0;
    // The tile a screen reader last heard as focused, and the number it heard.
    QPointer<QPushButton> heard_;
    QString heardNumber_;
    // The tile the focus last followed: in a pause, when none is clickable, news is told there.
    QPointer<QPushButton> followed_;
    // News not yet told: it came while the player was off the board.
    QString waiting_;
    // The tile that carries the last news told, and since when: a tick right after it tells it again rather than
    // take it away before the screen reader has read it.
    QPointer<QPushButton> toldNews_;
    QElapsedTimer toldAt_;
};
