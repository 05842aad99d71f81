// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus on the game board: it follows the clickable tile, and a screen reader hears each change.
#include "ui/BoardFocus.h"

#include "ui/Announcement.h"
#include "ui/PictureBox.h"
#include "ui/TileButton.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// How long a tick after news tells it again: about as long as a screen reader takes to say it.
constexpr qint64 FreshNewsMilliseconds = 1000;
// How long news stays after a screen reader last read it: it reads a report several times in a row (to log, to
// speak and to show it in braille), and a review of the board comes only once the report has been said.
constexpr int ReadingNewsMilliseconds = 500;

QString joined(const QString& earlier, const QString& later)
{
    return earlier.isEmpty() ? later : later.isEmpty() ? earlier : earlier + QStringLiteral(". ") + later;
}

}  // namespace

BoardFocus::BoardFocus(QMainWindow& window, std::span<TileButton* const> tiles,
                       std::span<PictureBox* const> pictures)
    : QObject(&window), window_(window), tiles_(tiles.begin(), tiles.end()), pictures_(pictures.begin(), pictures.end())
{
    newsRead_.setSingleShot(true);
    newsRead_.setInterval(ReadingNewsMilliseconds);
    connect(&newsRead_, &QTimer::timeout, this, &BoardFocus::takeNewsAway);
    for (TileButton* tile : tiles_)
        connect(tile, &TileButton::newsHeard, this, [this, tile] {
            if (tile == newsTile_)
                newsRead_.start();
        });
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
            hear(now);
        // The menu bar, left by the keyboard, gives the focus back to a tile that may no longer be clickable.
        if (before && !isTile(before) && (!now || isTile(now)))
            followLater();
    });
}

void BoardFocus::afterPress(const TileButton& pressed)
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
    if (event->type() == QEvent::WindowActivate) {
        // A screen reader announces the window activated and stands on it, not on the tile the window's focus
        // comes back to.
        windowAnnounced_ = true;
        followLater();
    } else if (event->type() == QEvent::KeyPress)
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

TileButton* BoardFocus::clickableTile() const
{
    const auto clickable = std::find_if(tiles_.begin(), tiles_.end(), [](const TileButton* tile) {
        return !tile->isHidden() && tile->isEnabled();
    });
    return clickable == tiles_.end() ? nullptr : *clickable;
}

int BoardFocus::coveringTileCount() const
{
    return int(std::count_if(tiles_.begin(), tiles_.end(), [](const TileButton* tile) {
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
    const QString told = std::exchange(waiting_, QString());
    const bool windowAnnounced = std::exchange(windowAnnounced_, false);
    if (windowAnnounced)
        hear(nullptr);
    TileButton* tile = clickableTile();
    if (!tile) {
        // In a pause no tile is clickable: the news goes on the tile the player was on.
        if (!told.isEmpty() && followed_ && !followed_->isHidden()) {
            tellNews(*followed_, told);
            present(*followed_, true);
        } else if (windowAnnounced && coveringTileCount() == 0)
            presentPicture();
        return;
    }
    const bool heardBefore = tile == heard_;
    const bool changed = !heardBefore || tile->text() != heardNumber_ || !told.isEmpty();
    // News already on the tile stays there until it has been read: a screen reader reads the name only once it
    // gets to the report, which may be after several more. A tick right after news tells it again, with the tile's
    // new number, rather than cut it short.
    if (!told.isEmpty())
        tellNews(*tile, told);
    else if (changed && lastNewsTile_ == tile && toldAt_.elapsed() < FreshNewsMilliseconds)
        carryNews(*tile, lastNews_);
    followed_ = tile;
    if (changed)
        present(*tile, heardBefore);
    else if (QApplication::focusWidget() != tile)
        tile->setFocus(Qt::OtherFocusReason);
}

void BoardFocus::present(TileButton& tile, bool heardBefore)
{
    // Qt reports the focus only when it moves.
    const bool reported = QApplication::focusWidget() != &tile;
    tile.setFocus(Qt::OtherFocusReason);
    // The focus came back to the tile the screen reader stands on, or never left it: only a new identity makes a
    // screen reader read it again.
    if (heardBefore || !reported)
        presentAgain(tile);
    hear(&tile);
}

void BoardFocus::presentPicture()
{
    // Not a control to focus: a screen reader takes it as where the player is all the same, rather than the
    // window, on which it would take the first control focused after a key for where it already was.
    const auto shown = std::find_if(pictures_.begin(), pictures_.end(), [](const PictureBox* picture) {
        return picture->isVisible();
    });
    if (shown != pictures_.end())
        presentAgain(**shown);
}

void BoardFocus::hear(QObject* focused)
{
    heard_ = isTile(focused) ? static_cast<TileButton*>(focused) : nullptr;
    heardNumber_ = heard_ ? heard_->text() : QString();
}

void BoardFocus::tellNews(TileButton& tile, const QString& news)
{
    carryNews(tile, news);
    lastNews_ = news;
    lastNewsTile_ = &tile;
    toldAt_.start();
}

void BoardFocus::carryNews(TileButton& tile, const QString& news)
{
    // Older news, read or not, gives way to newer.
    if (newsTile_ && newsTile_ != &tile)
        newsTile_->setNews(QString());
    tile.setNews(news);
    newsTile_ = &tile;
    newsRead_.stop();
}

void BoardFocus::takeNewsAway()
{
    newsRead_.stop();
    if (newsTile_)
        newsTile_->setNews(QString());
    newsTile_ = nullptr;
}
