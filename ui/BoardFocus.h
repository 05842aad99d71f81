// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus on the game board: it follows the clickable tile, and a screen reader hears each change.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <span>
#include <vector>

class PictureBox;
class QMainWindow;
class TileButton;

// While the player is on the board (its window active, no menu or modal window open), the focus stands on the
// clickable tile, so that Space or Enter presses it. A screen reader hears the tile as it would any newly focused
// control, and only when it changed or the window has just been activated (a screen reader then stands on the
// window): its number, after the news when there is any (what the last press did, the pause, the level begun, the
// difficulty chosen). A mouse player sees no focus ring for it: the focus is moved as a program moves it, not as the
// keyboard does. With the picture uncovered no tile is left: back in the window, a screen reader hears the picture.
//
// News that comes while the player is off the board (a menu or a modal window open, the window inactive) waits for
// their return and is told then, with the tile clickable at that moment. Told, it stays with its tile until a screen
// reader has read it, and a moment more, so that a review of the board a moment later reads the tile as its number.
class BoardFocus final : public QObject {
public:
    // `tiles` in index order; `pictures`, one of which lies under them.
    BoardFocus(QMainWindow& window, std::span<TileButton* const> tiles, std::span<PictureBox* const> pictures);

    // After a click on `pressed`: the number of the tile clickable now, after how many are left if its square was
    // uncovered.
    void afterPress(const TileButton& pressed);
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
    TileButton* clickableTile() const;
    int coveringTileCount() const;
    void followLater();
    void follow(const QString& news);
    void present(TileButton& tile, bool heardBefore);
    void presentPicture();
    void hear(QObject* focused);
    void tellNews(TileButton& tile, const QString& news);
    void carryNews(TileButton& tile, const QString& news);
    void takeNewsAway();

    QMainWindow& window_;
    // Copies: the window's own lists are gone before this object, while the tiles may still report focus changes.
    std::vector<TileButton*> tiles_;
    std::vector<PictureBox*> pictures_;
    int openMenus_ = 0;
    // The window was activated since the focus last followed: a screen reader stands on the window.
    bool windowAnnounced_ = false;
    // The tile a screen reader last heard as focused, and the number it heard.
    QPointer<TileButton> heard_;
    QString heardNumber_;
    // The tile the focus last followed: in a pause, when none is clickable, news is told there.
    QPointer<TileButton> followed_;
    // News not yet told: it came while the player was off the board.
    QString waiting_;
    // The last news told, on which tile and since when: a tick right after it, while the screen reader may still
    // be saying it, tells it again with the tile's new number rather than cut it short.
    QString lastNews_;
    QPointer<TileButton> lastNewsTile_;
    QElapsedTimer toldAt_;
    // The tile that carries news now, and the moment after a screen reader last read it, at whose end it goes.
    QPointer<TileButton> newsTile_;
    QTimer newsRead_;
};
