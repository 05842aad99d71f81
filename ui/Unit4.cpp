// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the maker's credits and a line-drawing animation in its picture area.
#include "ui/Unit4.h"

#include "ui/AboutLayout.h"
#include "ui/Application.h"

#include <QLabel>
#include <QPushButton>

TForm4* Form4 = nullptr;

namespace {

constexpr int PenWidth = 5;
constexpr std::uint32_t AnimationInterval = 100;

// A sweep colour keeps red in its lowest byte and blue in its highest.
QColor penColour(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

}  // namespace

TForm4::TForm4()
    : Form(QStringLiteral("Form4"), about::Frame),
      Image1(new DrawingArea(client())),
      Label1(new QLabel(QStringLiteral("Vývojáři Kachlíkovny"), client())),
      Label3(new QLabel(QStringLiteral("2026"), client())),
      Label2(new QLabel(QStringLiteral("© 2026, GPLv3+"), client())),
      Button1(new QPushButton(QStringLiteral("OK"), client())),
      Timer1(new GuiTimer(AnimationInterval, this))
{
    setFont(designFont(MsSansSerif, 13));
    setBackgroundColour(palette().color(QPalette::Button));
    // The caption is the design's own; a screen reader names the window by the command that opens it.
    setAccessibleName(QStringLiteral("O programu"));
    // Read with the window's name when it opens, before the focus reaches its OK button.
    setAccessibleDescription(QStringList{Label1->text(), Label3->text(), Label2->text()}.join(QStringLiteral(", ")));
    Image1->setGeometry(designedRect(about::DrawingArea));
    Image1->setAccessibleName(QStringLiteral("Kreslicí plocha"));
    Image1->setAccessibleDescription(QStringLiteral("Kliknutím se na ploše začnou kreslit barevné čáry"));
    connect(Image1, &DrawingArea::clicked, this, &TForm4::Image1Click);

    Label1->setFont(designFont(MsSansSerif, 18));
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label2->setFont(designFont(MsSansSerif, 12));
    // The labels size themselves to their text from their designed corners: never resized, each is fitted to
    // its text when the window is first shown, so building the hidden window measures no text.
    Label1->move(designedPoint(about::MakerCorner));
    Label3->move(designedPoint(about::YearCorner));
    Label2->move(designedPoint(about::RightsCorner));

    Button1->setGeometry(designedRect(about::Ok));
    connect(Button1, &QPushButton::clicked, this, unlessBlocked(&TForm4::Button1Click));
    connect(Timer1, &GuiTimer::tick, this, &TForm4::Timer1Timer);
}

void TForm4::Button1Click() { close(); }

// However the window closes, the next sweep starts from SweepY 1.
void TForm4::FormClose() { sweep_.SweepY = 1; }

void TForm4::Image1Click()
{
    Canvas& canvas = Image1->canvas();
    canvas.setPenWidth(PenWidth);
    canvas.moveTo({0, 0});
    Timer1->setEnabled(true);
}

void TForm4::Timer1Timer()
{
    const SweepStroke stroke = sweep_.tick();
    Canvas& canvas = Image1->canvas();
    canvas.setPenColour(penColour(stroke.colour));
    canvas.lineTo({stroke.x, stroke.y});
    if (sweep_.finished())
        Timer1->setEnabled(false);
}
