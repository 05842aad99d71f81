// SPDX-License-Identifier: GPL-3.0-or-later
// The place of an uncovered square on the board, kept for screen readers once its tile is gone.
#include "ui/UncoveredSquare.h"

#include "ui/Announcement.h"

#include <QAbstractButton>
#include <QEvent>

UncoveredSquare::UncoveredSquare(QAbstractButton& tile) : QLabel(tile.parentWidget()), tile_(tile)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(tile.geometry());
    stackUnder(&tile);
    setAccessibleName(QStringLiteral("odkryto"));
    setVisible(tile.isHidden());
    tile.installEventFilter(this);
}

bool UncoveredSquare::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent) {
        setVisible(tile_.isHidden());
        // Whichever of the two now stands on the board is new to a screen reader that read it hidden.
        presentShownAgain(tile_.isHidden() ? static_cast<QWidget&>(*this) : tile_);
    }
    return false;
}
