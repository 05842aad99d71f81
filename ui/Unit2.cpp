// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window shown at start: "Start", "Nastavení" and "Konec".
#include "ui/Unit2.h"

#include "ui/Application.h"
#include "ui/MainMenuLayout.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/WindowManagerHold.h"

#include <QPushButton>

TForm2* Form2 = nullptr;

TForm2::TForm2() : Form(QStringLiteral("Hlavní menu"), mainMenu::Frame)
{
    setFont(designFont(MsSansSerif, 13));
    setBackgroundColour(palette().color(QPalette::Button));
    auto button = [this](const QString& caption, const layout::Rect& geometry, void (TForm2::*handler)()) {
        auto* created = new QPushButton(caption, client());
        created->setFont(designFont(MsSansSerif, 23));
        created->setGeometry(designedRect(geometry));
        connect(created, &QPushButton::clicked, this, unlessBlocked(handler));
        return created;
    };
    // Created in tab order: Start, Konec, Nastavení.
    Button1 = button(QStringLiteral("Start"), mainMenu::Start, &TForm2::Button1Click);
    Button2 = button(QStringLiteral("Konec"), mainMenu::Quit, &TForm2::Button2Click);
    Button3 = button(QStringLiteral("Nastavení"), mainMenu::Settings, &TForm2::Button3Click);
}

// The main menu gives way to the game for good, so its window-system window and back buffer go too, once the
// window manager is done with them; the widget stays, and closing it still ends the run.
void TForm2::Button1Click()
{
    Form1->show();
    hide();
    afterWindowManagerLetsGo(*this, [this] { destroy(); });
}

void TForm2::Button2Click() { close(); }

void TForm2::Button3Click() { Form3->showModal(*this); }
