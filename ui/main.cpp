// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: set up Qt, create the four windows and run until the main menu window closes.
#include "ui/Application.h"
#include "ui/Display.h"
#include "ui/Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!chooseDisplay(argc, argv))
        return 1;
    prepareDisplay();
    QApplication application(argc, argv);
    displayOpened();
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.kachlikovna.kachlikovna"));
    setUpApplication(application);
    createWindows();
    const int status = QApplication::exec();
    destroyWindows();
    return status;
}
