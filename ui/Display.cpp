// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens, chosen before Qt starts, and one plain line when there is none to open.
#include "ui/Display.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char ProgramName[] = "kachlikovna";
constexpr char DefaultWaylandDisplay[] = "wayland-0";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value after `option` on the command line, as Qt reads its own options, or nothing.
const char* optionValue(int argc, char* argv[], const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    return nullptr;
}

bool xServerAnswers(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// A Wayland display is a socket, named absolutely or in the user's runtime folder.
std::string waylandSocketPath(const std::string& display)
{
    if (!display.empty() && display.front() == '/')
        return display;
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::string() : runtime + '/' + display;
}

bool compositorAnswers(const std::string& display)
{
    const std::string path = waylandSocketPath(display);
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

void say(const std::string& line) { std::fprintf(stderr, "%s: %s\n", ProgramName, line.c_str()); }

std::string quoted(const std::string& display) { return "„" + display + "“"; }

std::string xDisplayOf(int argc, char* argv[])
{
    const char* option = optionValue(argc, argv, "-display");
    return option ? option : environment("DISPLAY");
}

std::string waylandDisplay()
{
    const std::string display = environment("WAYLAND_DISPLAY");
    return display.empty() ? DefaultWaylandDisplay : display;
}

std::string chosenPlatform;
QtMessageHandler qtMessages = nullptr;

// While Qt starts, a fatal message of its own (a window system it cannot start) ends the run plainly.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtMessages(type, context, message);
        return;
    }
    say("okenní systém „" + chosenPlatform + "“ se nepodařilo spustit");
    std::_Exit(1);
}

// The player's own choice of window system is checked for a display as far as it is one we know.
bool chosenDisplayAnswers(const std::string& platform, int argc, char* argv[])
{
    const std::string name = platform.substr(0, platform.find(':'));
    if (name == "xcb") {
        const std::string display = xDisplayOf(argc, argv);
        if (xServerAnswers(display))
            return true;
        say(display.empty() ? "displej X není nastaven (proměnná DISPLAY je prázdná)"
                            : "nelze otevřít displej X " + quoted(display));
        return false;
    }
    if (name.rfind("wayland", 0) == 0) {
        if (compositorAnswers(waylandDisplay()))
            return true;
        say("nelze otevřít displej Wayland " + quoted(waylandDisplay()));
        return false;
    }
    return true;
}

// No choice of the player's: X where it answers, else Wayland where it answers, else a word on what is missing.
bool pickDisplay(int argc, char* argv[])
{
    const std::string x = xDisplayOf(argc, argv);
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (!x.empty() && xServerAnswers(x)) {
        chosenPlatform = "xcb";
    } else if (!wayland.empty() && compositorAnswers(wayland)) {
        chosenPlatform = "wayland";
    } else {
        if (x.empty() && wayland.empty())
            say("není nastaven žádný displej (ani DISPLAY, ani WAYLAND_DISPLAY): hra potřebuje grafické prostředí");
        else if (wayland.empty())
            say("nelze otevřít displej X " + quoted(x));
        else if (x.empty())
            say("nelze otevřít displej Wayland " + quoted(wayland));
        else
            say("nelze otevřít displej X " + quoted(x) + " ani displej Wayland " + quoted(wayland));
        return false;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(chosenPlatform));
    return true;
}

}  // namespace

bool chooseDisplay(int argc, char* argv[])
{
    const char* option = optionValue(argc, argv, "-platform");
    chosenPlatform = option ? option : environment("QT_QPA_PLATFORM");
    const bool opened = chosenPlatform.empty() ? pickDisplay(argc, argv)
                                               : chosenDisplayAnswers(chosenPlatform, argc, argv);
    if (opened)
        qtMessages = qInstallMessageHandler(startupMessages);
    return opened;
}

void displayOpened() { qInstallMessageHandler(qtMessages); }
