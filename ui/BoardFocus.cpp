// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus on the game board: it follows the clickable tile, and a screen reader hears each change.
#include "ui/BoardFocus.h"

#include "ui/Announcement.h"

#include <QPushButton>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// The tile's place on the board, as the window described it, and news after it when there is any.
QString describedWith(const QString& place, const QString& news)
{
    return news.isEmpty() ? place : place + QStringLiteral(". ") + news;
}

}  // namespace

BoardFocus::BoardFocus(QMainWindow& window, std::span<QPushButton* const> tiles)
    : QObject(&window), window_(window), tiles_(tiles.begin(), tiles.end())
{
    for (QPushButton* tile : tiles_)
        places_.push_back(tile->accessibleDescription());
    window_.installEventFilter(this);
    for (QMenu* menu : window_.findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] { ++openMenus_; });
        connect(menu, &QMenu::aboutToHide, this, [this] { --openMenus_; });
    }
    // Left by a key, the menu bar gives the focus back to the tile it took it from, which may have stopped being
    // clickable, and then keeps it.
    window_.menuBar()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        // A focus lost to nothing is a disabled tile's: the screen reader still stands on it.
        if (now)
            hear(qobject_cast<QPushButton*>(now));
        // The menu bar, left by the keyboard, gives the focus back to a tile that may no longer be clickable.
        if (before && !isTile(before) && (!now || isTile(now)))
            followLater();
    });
}

void BoardFocus::afterPress(const QPushButton& pressed)
{
    if (pressed.isHidden()) {
        follow(QStringLiteral("Odkryto, zbývá %1").arg(coveringTileCount()));
        return;
    }
    // A press that leaves the tile clickable is heard in its number; otherwise the news tells it.
    const QPushButton* next = clickableTile();
    follow(next == &pressed ? QString() : QStringLiteral("Stisknutý kachlík má %1").arg(pressed.text()));
}

void BoardFocus::afterChange() { follow(QString()); }

void BoardFocus::afterPause(bool paused)
{
    if (!paused) {
        follow(QStringLiteral("Pauza skončila"));
        return;
    }
    // No tile is clickable in a pause: the news goes on the tile the player was on.
    if (isPlayerOnBoard() && heard_ && !heard_->isHidden()) {
        tellNews(*heard_, QStringLiteral("Pauza"));
        presentAgain(*heard_);
    }
}

bool BoardFocus::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::KeyPress)
        followLater();
    else if (event->type() == QEvent::WindowDeactivate)
        hear(nullptr);
    return false;
}

bool BoardFocus::isPlayerOnBoard() const
{
    // A menu opened from the menu bar by a key is not always Qt's active popup; and a modal window keeps the
    // keyboard even where a window system hands the activation back to the window behind it early.
    if (!window_.isActiveWindow() || openMenus_ > 0 || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return false;
    // The menu bar, entered by the keyboard, holds the focus without a popup, an entry lit; left, it may keep it.
    QWidget* focus = QApplication::focusWidget();
    return !focus || isTile(focus) || (focus == window_.menuBar() && !window_.menuBar()->activeAction());
}

bool BoardFocus::isTile(const QObject* object) const
{
    return std::find(tiles_.begin(), tiles_.end(), object) != tiles_.end();
}

QPushButton* BoardFocus::clickableTile() const
{
    const auto clickable = std::find_if(tiles_.begin(), tiles_.end(), [](const QPushButton* tile) {
        return !tile->isHidden() && tile->isEnabled();
    });
    return clickable == tiles_.end() ? nullptr : *clickable;
}

int BoardFocus::coveringTileCount() const
{
    return int(std::count_if(tiles_.begin(), tiles_.end(), [](const QPushButton* tile) {
        return !tile->isHidden();
    }));
}

// Once the window or the menu has settled the focus its own way.
void BoardFocus::followLater()
{
    QMetaObject::invokeMethod(this, [this] { follow(QString()); }, Qt::QueuedConnection);
}

void BoardFocus::follow(const QString& news)
{
    // Back on the board, the window's activation or the menu's closing calls again.
    if (!isPlayerOnBoard())
        return;
    QPushButton* tile = clickableTile();
    if (!tile)
        return;
    const bool heardBefore = tile == heard_;
    const bool unchanged = heardBefore && tile->text() == heardNumber_ && news.isEmpty();
    tellNews(*tile, news);
    tile->setFocus(Qt::OtherFocusReason);
    // The focus came back to the tile the screen reader stands on: only a new identity makes it read it again.
    if (heardBefore && !unchanged)
        presentAgain(*tile);
    hear(tile);
}

void BoardFocus::hear(QPushButton* tile)
{
    heard_ = isTile(tile) ? tile : nullptr;
    heardNumber_ = heard_ ? heard_->text() : QString();
}

void BoardFocus::tellNews(QPushButton& tile, const QString& news)
{
    if (toldNews_ && toldNews_ != &tile)
        describe(*toldNews_, QString());
    describe(tile, news);
    toldNews_ = news.isEmpty() ? nullptr : &tile;
}

void BoardFocus::describe(QPushButton& tile, const QString& news)
{
    const auto index = std::find(tiles_.begin(), tiles_.end(), &tile) - tiles_.begin();
    const QString description = describedWith(places_[std::size_t(index)], news);
    // Every change is an event to the screen readers, unchanged or not.
    if (tile.accessibleDescription() != description)
        tile.setAccessibleDescription(description);
}
