// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the maker's credits and a line-drawing animation in its picture area.
#pragma once

#include "ui/AboutSweep.h"
#include "ui/DrawingArea.h"
#include "ui/Form.h"
#include "ui/GuiTimer.h"

class QLabel;
class QPushButton;

class TForm4 : public Form {
    Q_OBJECT
public:
    TForm4();

    const AboutSweep& sweep() const { return sweep_; }

    void Button1Click();
    // A click on the picture area: the pen back at the corner and the animation running.
    void Image1Click();
    // Animation tick: one more segment of the sweep.
    void Timer1Timer();

    DrawingArea* Image1;
    QLabel* Label1;  // the maker's name
    QLabel* Label3;  // the year
    QLabel* Label2;  // the rights notice
    QPushButton* Button1;  // OK
    GuiTimer* Timer1;  // the animation's, apart from the game's

protected:
    void FormClose() override;

private:
    AboutSweep sweep_;
};

extern TForm4* Form4;
