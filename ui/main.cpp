// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: answer the command line, set up Qt, create the four windows and run until the main menu window
// closes.
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Display.h"
#include "ui/Program.h"
#include "ui/DesktopScale.h"
#include "ui/Terminal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    leaveOutFloodingWarnings();
    const Desktop desktop = probeDesktop(xDisplayNamed(argc, argv));
    const std::optional<WindowSystem> system = chooseDisplay(argc, argv, desktop);
    if (!system)
        return 1;
    prepareScale(desktop, *system);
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
