// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and driving the game window from a test: tile counts, timers, a whole picture uncovered, buttons.
#pragma once

#include "tests/ui/ModalAnswer.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <QWidget>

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

// Clicks the clickable tile until none covers the picture, and dismisses the congratulation.
inline void uncoverPicture()
{
    answerModal([](QWidget& congratulation) { congratulation.close(); });
    for (int click = 0; gameState().visibleTiles > 0 && click < 10000; ++click)
        for (int index = 1; index <= game::TileCount; ++index)
            if (QAbstractButton* tile = Form1->tileButton(index); !tile->isHidden() && tile->isEnabled()) {
                tile->click();
                break;
            }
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
