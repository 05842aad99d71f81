// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: a difficulty preset, and the game window's colour and font choosers.
#include "ui/Unit3.h"

#include "ui/Application.h"
#include "ui/SettingsLayout.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

TForm3* Form3 = nullptr;

TForm3::TForm3() : Form(QStringLiteral("Nastavení"), settings::Frame)
{
    setFont(designFont(MsSansSerif, 13));
    setBackgroundColour(palette().color(QPalette::Button));
    auto place = [](QWidget* control, const layout::Rect& geometry, int fontSize) {
        control->setGeometry(designedRect(geometry));
        control->setFont(designFont(MsSansSerif, fontSize));
    };
    auto button = [this, &place](const QString& caption, const layout::Rect& geometry, void (TForm3::*handler)()) {
        auto* created = new QPushButton(caption, client());
        place(created, geometry, 17);
        connect(created, &QPushButton::clicked, this, unlessBlocked(handler));
        return created;
    };
    // Created in tab order: OK, the two choosers, then the difficulties.
    Button1 = button(QStringLiteral("OK"), settings::Ok, &TForm3::Button1Click);
    Button2 = button(QStringLiteral("Barva pozadí"), settings::BackgroundColour, &TForm3::Button2Click);
    Button3 = button(QStringLiteral("Font písma"), settings::TileFont, &TForm3::Button3Click);
    // One radio button for each row of the difficulty table, in its order.
    for (int row = 0; row < game::DifficultyCount; ++row) {
        difficultyButtons_[row] = new QRadioButton(QString::fromUtf8(game::Presets[row].settingsCaption), client());
        place(difficultyButtons_[row], settings::difficultyButton(row), 17);
    }
    RadioButton1 = difficultyButton(game::Difficulty::Easy);
    RadioButton2 = difficultyButton(game::Difficulty::Medium);
    RadioButton3 = difficultyButton(game::Difficulty::Hard);
    RadioButton4 = difficultyButton(game::Difficulty::HardCore);
    difficultyButton(game::DesignedDifficulty)->setChecked(true);
    Label1 = new QLabel(QStringLiteral("Obtížnost"), client());
    place(Label1, settings::Heading, 23);
    // A screen reader names a radio button's group by the label of the button; the label goes with the check, to
    // the button Tab enters the group at.
    for (QRadioButton* difficulty : difficultyButtons_)
        connect(difficulty, &QRadioButton::toggled, Label1, [this, difficulty](bool checked) {
            if (checked)
                Label1->setBuddy(difficulty);
        });
    Label1->setBuddy(difficultyButton(game::DesignedDifficulty));
}

// The preset applies once the window has gone; the close button alone applies nothing.
void TForm3::Button1Click()
{
    close();
    Form1->rules().applyPreset(chosenDifficulty());
}

void TForm3::Button2Click() { Form1->chooseBackgroundColour(*this); }

void TForm3::Button3Click() { Form1->chooseTileFont(*this); }

// The group always has one button checked: the designed one until the player checks another.
game::Difficulty TForm3::chosenDifficulty() const
{
    const auto checked = std::find_if(difficultyButtons_.begin(), difficultyButtons_.end(),
                                      [](const QRadioButton* button) { return button->isChecked(); });
    return game::Presets[checked - difficultyButtons_.begin()].difficulty;
}
