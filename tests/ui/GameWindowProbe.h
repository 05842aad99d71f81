// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and driving the game window from a test: tile places and counts, timers, a whole picture uncovered,
// buttons.
#pragma once

#include "tests/ui/ModalAnswer.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Tile indices by place on the board, row by row from the top left: written out apart from the game window's
// own table, so that a slip in either shows.
inline constexpr int TileAt[6][6] = {
    {1, 3, 5, 7, 9, 11},
    {2, 4, 6, 8, 10, 12},
    {14, 15, 17, 19, 21, 23},
    {13, 16, 18, 20, 22, 24},
    {26, 27, 29, 31, 33, 35},
    {25, 28, 30, 32, 34, 36},
};

// The game as the player sees it.
struct GameState {
    bool paused;
    bool timersOn;
    int enabledTiles;
    int visibleTiles;
};

inline GameState gameState()
{
    GameState state{Form1->rules().isPaused(), Form1->Timer1->isEnabled() && Form1->Timer2->isEnabled(), 0, 0};
    for (int index = 1; index <= game::TileCount; ++index) {
        const QWidget* tile = Form1->tileButton(index);
        state.visibleTiles += !tile->isHidden();
        state.enabledTiles += !tile->isHidden() && tile->isEnabled();
    }
    return state;
}

// Clicks the clickable tile until none covers the picture; the congratulation is for a ModalAnswer to close.
inline void clickTilesUntilUncovered()
{
    for (int click = 0; gameState().visibleTiles > 0 && click < 10000; ++click)
        for (int index = 1; index <= game::TileCount; ++index)
            if (QAbstractButton* tile = Form1->tileButton(index); !tile->isHidden() && tile->isEnabled()) {
                tile->click();
                break;
            }
}

// The same, the congratulation dismissed.
inline void uncoverPicture()
{
    const ModalAnswer dismiss([](QWidget& congratulation) { congratulation.close(); });
    clickTilesUntilUncovered();
}

// Clicks the visible button of `window` captioned `caption`, as the player would; without one the window is
// closed, so that the test fails instead of waiting.
inline void clickButton(QWidget& window, const QString& caption)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().remove(u'&') == caption) {
            button->click();
            return;
        }
    window.close();
    QFAIL(qPrintable(QStringLiteral("no button \"%1\" in %2").arg(caption, window.windowTitle())));
}

// What the event loop returns when the guard, not the program, had to end it.
inline constexpr int GuardStatus = 99;

// Runs the program's event loop with `action` as its first event, until something ends the loop; a command that
// should end the program and does not is cut short after ten seconds.
inline int runEventLoopAfter(const std::function<void()>& action)
{
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(GuardStatus); });
    guard.start(10'000);
    return QApplication::exec();
}
