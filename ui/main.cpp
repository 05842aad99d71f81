// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: answer the command line, set up Qt, create the four windows and run until the main menu window
// closes.
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Display.h"
#include "ui/Program.h"
#include "ui/ScaleFactor.h"
#include "ui/Terminal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    leaveOutFloodingWarnings();
    if (!chooseDisplay(argc, argv))
        return 1;
    checkScaleFactor();
    prepareDisplay();
    QApplication application(argc, argv);
    displayOpened();
    passOverUnknownOptions(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.kachlikovna.kachlikovna"));
    setUpApplication(application);
    createWindows();
    const int status = QApplication::exec();
    destroyWindows();
    return status;
}
