// SPDX-License-Identifier: GPL-3.0-or-later
// The place of an uncovered square on the board, kept for screen readers once its tile is gone.
#pragma once

#include <QLabel>

class QAbstractButton;

// Stands where its tile stands, under it, and shows (to screen readers only: it draws nothing and lets every
// click through to the picture) while the tile is hidden, so that a row read across the board keeps six places.
class UncoveredSquare final : public QLabel {
public:
    explicit UncoveredSquare(QAbstractButton& tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& tile_;
};
