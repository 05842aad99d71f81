// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window shown at start: "Start", "Nastavení" and "Konec".
#pragma once

#include "ui/Form.h"

class QPushButton;

// The main menu's designed place and outer size: the first window, which every screen must hold.
inline constexpr QPoint MainMenuPlace{660, 331};
inline constexpr QSize MainMenuSize{355, 368};

class TForm2 : public Form {
    Q_OBJECT
public:
    TForm2();

    QPushButton* Button1;  // Start
    QPushButton* Button2;  // Konec
    QPushButton* Button3;  // Nastavení

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
};

extern TForm2* Form2;
