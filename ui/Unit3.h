// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: a difficulty preset, and the game window's colour and font choosers.
#pragma once

#include "game/Game.h"
#include "ui/Form.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class TForm3 : public Form {
    Q_OBJECT
public:
    TForm3();

    QLabel* Label1;
    QPushButton* Button1;  // OK
    QPushButton* Button2;  // Barva pozadí
    QPushButton* Button3;  // Font písma
    QRadioButton* RadioButton1;  // Lehká
    QRadioButton* RadioButton2;  // Střední
    QRadioButton* RadioButton3;  // Těžká
    QRadioButton* RadioButton4;  // Hard core

private:
    QRadioButton* difficultyButton(game::Difficulty difficulty) const
    {
        return difficultyButtons_[static_cast<int>(difficulty)];
    }
    void Button1Click();
    void Button2Click();
    void Button3Click();
    game::Difficulty chosenDifficulty() const;

    std::array<QRadioButton*, game::DifficultyCount> difficultyButtons_{};
};

extern TForm3* Form3;
