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

// How long news stays with its tile after it was told: a screen reader reads a report a moment after it is sent,
// and a tick within that moment would otherwise take the news away first.
constexpr qint64 FreshNewsMilliseconds = 1000;

QString joined(const QString& earlier, const QString& later)
{
    return earlier.isEmpty() ? later : later.isEmpty() ? earlier : earlier + QStringLiteral(". ") + later;
}

}  // namespace

BoardFocus::BoardFocus(QMainWindow& window, std::span<QPushButton* const> tiles)
    : QObject(&window), window_(window), tiles_(tiles.begin(), tiles.end())
{
    window_.installEventFilter(this);
    for (QMenu* menu : window_.findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] { ++openMenus_; });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            --openMenus_;
            followLater();
        });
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
    // A press that uncovers a square says how many tiles are left. Any other press is answered by the number of the
    // tile clickable now, the pressed one's or another's, and nothing more: the player presses again only once it
    // is said, and a longer answer would let the growth tick outrun them.
    // The last one uncovers the picture, which the congratulation tells.
    const int left = coveringTileCount();
    if (left > 0)
        follow(pressed.isHidden() ? QStringLiteral("Zbývá %1").arg(left) : QString());
}

void BoardFocus::afterChange() { follow(QString()); }

void BoardFocus::afterLevelStart(int level, bool newGame)
{
    const QString begun = QStringLiteral("level %1, obrázek %1").arg(level);
    follow(newGame ? QStringLiteral("Nová hra, ") + begun : begun.at(0).toUpper() + begun.mid(1));
}

void BoardFocus::afterDifficulty(const QString& caption) { follow(QStringLiteral("Obtížnost ") + caption); }

void BoardFocus::afterPause(bool paused) { follow(paused ? QStringLiteral("Pauza") : QStringLiteral("Pauza skončila")); }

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
    waiting_ = joined(waiting_, news);
    // Back on the board, the window's activation or the menu's closing calls again, and the news is told then.
    if (!isPlayerOnBoard())
        return;
    QString told = std::exchange(waiting_, QString());
    QPushButton* tile = clickableTile();
    if (!tile) {
        // In a pause no tile is clickable: the news goes on the tile the player was on.
        if (!told.isEmpty() && followed_ && !followed_->isHidden()) {
            tellNews(*followed_, told, false);
            present(*followed_, true);
        }
        return;
    }
    const bool heardBefore = tile == heard_;
    const bool changed = !heardBefore || tile->text() != heardNumber_ || !told.isEmpty();
    // A tick right after news on this tile tells it again with the tile's new number.
    const bool retold = told.isEmpty() && toldNews_ == tile && toldAt_.elapsed() < FreshNewsMilliseconds;
    tellNews(*tile, retold ? tile->accessibleDescription() : told, retold);
    followed_ = tile;
    if (changed)
        present(*tile, heardBefore);
    else if (QApplication::focusWidget() != tile)
        tile->setFocus(Qt::OtherFocusReason);
}

void BoardFocus::present(QPushButton& tile, bool heardBefore)
{
    tile.setFocus(Qt::OtherFocusReason);
    // The focus came back to the tile the screen reader stands on: only a new identity makes it read it again.
    if (heardBefore)
        presentAgain(tile);
    hear(&tile);
}

void BoardFocus::hear(QPushButton* tile)
{
    heard_ = isTile(tile) ? tile : nullptr;
    heardNumber_ = heard_ ? heard_->text() : QString();
}

void BoardFocus::tellNews(QPushButton& tile, const QString& news, bool retold)
{
    // Older news leaves its tile once it has been read, or when newer news comes.
    const bool read = !toldAt_.isValid() || toldAt_.elapsed() >= FreshNewsMilliseconds;
    if (toldNews_ && toldNews_ != &tile && (read || !news.isEmpty())) {
        toldNews_->setAccessibleDescription(QString());
        toldNews_ = nullptr;
    }
    if (tile.accessibleDescription() != news)
        tile.setAccessibleDescription(news);
    if (news.isEmpty() && toldNews_ == &tile)
        toldNews_ = nullptr;
    else if (!news.isEmpty() && !retold) {
        toldNews_ = &tile;
        toldAt_.start();
    }
}
