// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory: the least a Qt 6 Widgets program does to put one window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(355, 368);  // the size of the main menu window
    window.show();
    return QApplication::exec();
}
