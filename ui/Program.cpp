// SPDX-License-Identifier: GPL-3.0-or-later
// The life of the four windows: created once at start, in order, and kept until the program ends.
#include "ui/Program.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QCoreApplication>

void createWindows()
{
    // The first window created is the main window: closing it ends the program.
    Form2 = new TForm2;
    QObject::connect(Form2, &Form::closed, [] { QCoreApplication::exit(0); });
    Form1 = new TForm1;
    // Closing the game window ends the program too.
    QObject::connect(Form1, &Form::closed, Form2, &QWidget::close);
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form2->show();
}

void destroyWindows()
{
    delete Form4;
    delete Form3;
    delete Form1;
    delete Form2;
    Form4 = nullptr;
    Form3 = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
}
