// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a widget test: the program's own Qt set-up, then the test class.
#pragma once

#include "ui/Application.h"
#include "ui/DesktopScale.h"

#include <QApplication>
#include <QTest>

#define WIDGET_TEST_MAIN(TestClass)                \
    int main(int argc, char* argv[])               \
    {                                              \
        prepareScale(Desktop{}, WindowSystem::X);  \
        QApplication application(argc, argv);      \
        setUpApplication(application);             \
        TestClass test;                            \
        return QTest::qExec(&test, argc, argv);    \
    }
