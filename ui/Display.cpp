// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens, chosen before Qt starts, and one plain line when there is none to open.
#include "ui/Display.h"

#include "ui/Terminal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

QString environment(const char* name) { return qEnvironmentVariable(name); }

// The value after `option` on the command line as Qt reads its own options: with one dash or two, the last one
// given counts, and an empty one counts too.
std::optional<QString> optionValue(int argc, char* argv[], const char* option)
{
    std::optional<QString> value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* given = argv[i];
        if (given[0] == '-' && given[1] == '-')
            ++given;
        if (std::strcmp(given, option) == 0)
            value = QString::fromLocal8Bit(argv[i + 1]);
    }
    return value;
}

// The window systems Qt is to try in turn, how the player named them ("-platform " or "QT_QPA_PLATFORM="), and
// the displays they would open.
QString platforms;
QString platformsNamedBy;
QString xDisplay;
QString waylandDisplay;

// What could not be opened when no window system of `platforms` started: each one's display, in the order tried.
QString unopened()
{
    QStringList missing;
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString name = platform.section(u':', 0, 0).toLower();
        if (name == u"xcb")
            missing.append(QStringLiteral("displej X ") +
                           (xDisplay.isEmpty() ? QStringLiteral("(DISPLAY není nastaven)") : quoted(xDisplay)));
        else if (name.startsWith(u"wayland"))
            missing.append(QStringLiteral("displej Wayland ") +
                           quoted(waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay));
        else
            missing.append(QStringLiteral("okenní systém ") + quoted(platform));
    }
    if (missing.isEmpty())
        return platformsNamedBy + quoted(platforms) + QStringLiteral(" neuvádí žádný okenní systém");
    return QStringLiteral("nelze otevřít ") + missing.join(QStringLiteral(" ani "));
}

// Qt's messages while it starts are held back: shown once it has started, or, when it cannot start on any display
// (its one fatal message), replaced by a single line saying which displays could not be opened.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtMessages = nullptr;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        say(unopened());
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, message});
}

}  // namespace

QString xDisplayNamed(int argc, char* argv[])
{
    const QString option = optionValue(argc, argv, "-display").value_or(QString());
    return option.isEmpty() ? environment("DISPLAY") : option;
}

std::optional<WindowSystem> chooseDisplay(int argc, char* argv[], const Desktop& desktop)
{
    xDisplay = xDisplayNamed(argc, argv);
    waylandDisplay = environment("WAYLAND_DISPLAY");
    const std::optional<QString> platformOption = optionValue(argc, argv, "-platform");
    platformsNamedBy = platformOption ? QStringLiteral("-platform ") : QStringLiteral("QT_QPA_PLATFORM=");
    platforms = platformOption.value_or(environment("QT_QPA_PLATFORM"));
    // Qt passes over an empty QT_QPA_PLATFORM, but takes an empty -platform for the player's choice; blanks set in a
    // script count as empty.
    if (!platformOption && platforms.trimmed().isEmpty()) {
        if (xDisplay.isEmpty() && waylandDisplay.isEmpty()) {
            say(QStringLiteral("není nastaven žádný displej (ani DISPLAY, ani WAYLAND_DISPLAY): hra potřebuje "
                               "grafické prostředí"));
            return std::nullopt;
        }
        // The window system the scale policy chooses first, the other one where it does not start.
        QStringList tried;
        if (!xDisplay.isEmpty())
            tried.append(QStringLiteral("xcb"));
        if (!waylandDisplay.isEmpty())
            tried.insert(windowSystemFor(desktop) == WindowSystem::Wayland ? 0 : tried.size(),
                         QStringLiteral("wayland"));
        platforms = tried.join(u';');
        qputenv("QT_QPA_PLATFORM", platforms.toLocal8Bit());
    }
    qtMessages = qInstallMessageHandler(startupMessages);
    return platforms.trimmed().startsWith(u"wayland", Qt::CaseInsensitive) ? WindowSystem::Wayland : WindowSystem::X;
}

void displayOpened()
{
    qInstallMessageHandler(qtMessages);
    for (const HeldMessage& held : heldMessages)
        qtMessages(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    heldMessages.clear();
}
