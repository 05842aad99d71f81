// The About window: the maker's credits and a line-drawing animation in its picture area.
#include "ui/Unit4.h"

#include "ui/Application.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : Form(QStringLiteral("Form4"), QPoint(602, 210), QSize(391, 352))
{
    setFont(designFont(MsSansSerif, 13));
    setBackgroundColour(palette().color(QPalette::Button));
}
