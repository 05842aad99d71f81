// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: a difficulty preset, and the game window's colour and font choosers.
#include "ui/Unit3.h"

#include "ui/Application.h"
#include "ui/ColorDialog.h"
#include "ui/FontDialog.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TForm3* Form3 = nullptr;

TForm3::TForm3() : Form(QStringLiteral("Nastavení"), QPoint(685, 158), QSize(263, 428))
{
    setFont(designFont(MsSansSerif, 13));
    setBackgroundColour(palette().color(QPalette::Button));
    auto place = [](QWidget* control, QRect geometry, int fontSize) {
        control->setGeometry(geometry);
        control->setFont(designFont(MsSansSerif, fontSize));
    };
    auto button = [this, &place](const QString& caption, QRect geometry, void (TForm3::*handler)()) {
        auto* created = new QPushButton(caption, client());
        place(created, geometry, 17);
        connect(created, &QPushButton::clicked, this, unlessBlocked(handler));
        return created;
    };
    auto radio = [this, &place](const QString& caption, int top) {
        auto* created = new QRadioButton(caption, client());
        place(created, QRect(56, top, 137, 33), 17);
        return created;
    };
    // Created in tab order: OK, the two choosers, then the difficulties.
    Button1 = button(QStringLiteral("OK"), QRect(128, 328, 89, 25), &TForm3::Button1Click);
    Button2 = button(QStringLiteral("Barva pozadí"), QRect(72, 216, 113, 33), &TForm3::Button2Click);
    Button3 = button(QStringLiteral("Font písma"), QRect(72, 264, 113, 33), &TForm3::Button3Click);
    RadioButton1 = radio(QStringLiteral("Lehká"), 64);
    RadioButton2 = radio(QStringLiteral("Střední"), 96);
    RadioButton3 = radio(QStringLiteral("Těžká"), 128);
    RadioButton4 = radio(QStringLiteral("Hard core"), 160);
    RadioButton3->setChecked(true);
    Label1 = new QLabel(QStringLiteral("Obtížnost"), client());
    place(Label1, QRect(56, 24, 137, 33), 23);
    // A screen reader names a radio button's group by the label of the button; the label goes with the check, to
    // the button Tab enters the group at.
    for (QRadioButton* difficulty : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(difficulty, &QRadioButton::toggled, Label1, [this, difficulty](bool checked) {
            if (checked)
                Label1->setBuddy(difficulty);
        });
    Label1->setBuddy(RadioButton3);
}

// The preset applies once the window has gone; the close button alone applies nothing.
void TForm3::Button1Click()
{
    close();
    Form1->rules().applyPreset(chosenDifficulty());
}

void TForm3::Button2Click()
{
    ColorDialog& chooser = Form1->ColorDialog1();
    if (chooser.execute())
        Form1->setBackgroundColour(chooser.colour());
}

void TForm3::Button3Click()
{
    FontDialog& chooser = Form1->FontDialog1();
    if (chooser.execute())
        Form1->setTileFont(chooser.textFont());
}

game::Difficulty TForm3::chosenDifficulty() const
{
    if (RadioButton1->isChecked())
        return game::Difficulty::Easy;
    if (RadioButton2->isChecked())
        return game::Difficulty::Medium;
    if (RadioButton3->isChecked())
        return game::Difficulty::Hard;
    return game::Difficulty::HardCore;
}
