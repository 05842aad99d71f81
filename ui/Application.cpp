// SPDX-License-Identifier: GPL-3.0-or-later
// What the whole program sets up once: Czech for Qt's own texts, the design's font faces, and how the picture
// controls present themselves to a screen reader.
#include "ui/Application.h"

#include "ui/DrawingArea.h"
#include "ui/Keyboard.h"
#include "ui/PictureBox.h"
#include "ui/ScreenPlacement.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The level pictures and the About drawing area are pictures to a screen reader, not empty panels.
QAccessibleInterface* pictureAccessibility(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) ||
        className == QLatin1String(DrawingArea::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// Every window's icon, at each size built into the program (icon-SIZE.png): the sizes a desktop asks of a window,
// for the title bar, the task bar and the switcher. Each size is decoded and handed to the X server with every
// window before it is mapped, so the larger sizes of menus and launchers come from the installed icon theme
// through the desktop file instead.
QIcon programIcon()
{
    QIcon icon;
    for (const QString& name : QDir(QStringLiteral(":/")).entryList({QStringLiteral("icon-*.png")})) {
        const int side = name.section(u'-', 1).section(u'.', 0, 0).toInt();
        icon.addFile(QStringLiteral(":/") + name, QSize(side, side));
    }
    return icon;
}

}  // namespace

void setUpApplication(QApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The design's faces are rarely installed; these show every Czech letter and keep the design's widths.
    QFont::insertSubstitutions(Courier, {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(MsSansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    application.setFont(designFont(MsSansSerif, 13));
    application.setWindowIcon(programIcon());
    QAccessible::installFactory(pictureAccessibility);
    pressFocusedButtonOnEnter(application);
    keepDialogsOnScreen(application);
}

QFont designFont(const QString& face, int pixelSize, bool bold)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
