// The settings window: a difficulty preset, and the game window's colour and font choosers.
#include "ui/Unit3.h"

#include "ui/Application.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : Form(QStringLiteral("Nastavení"), QPoint(685, 158), QSize(263, 428))
{
    setFont(designFont(MsSansSerif, 13));
    setBackgroundColour(palette().color(QPalette::Button));
}
