// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's colour chooser: Qt's colour dialog that opens at the colour last confirmed.
#pragma once

#include <QColor>
#include <QColorDialog>

class ColorDialog : public QColorDialog {
    Q_OBJECT
public:
    explicit ColorDialog(QWidget* parent);

    // Opens modally over `blocked` at the colour last confirmed, black the first time; true when the player confirms
    // a colour.
    bool execute(QWidget& blocked);
    QColor colour() const { return colour_; }

private:
    QColor colour_ = Qt::black;
};
