// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens, chosen before Qt starts, and one plain line when there is none to open.
#include "ui/Display.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char ProgramName[] = "kachlikovna";
constexpr char DefaultWaylandDisplay[] = "wayland-0";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value after `option` on the command line as Qt reads its own options: with one dash or two, the last one
// given counts.
std::optional<std::string> optionValue(int argc, char* argv[], const char* option)
{
    std::optional<std::string> value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* given = argv[i];
        if (given[0] == '-' && given[1] == '-')
            ++given;
        if (std::strcmp(given, option) == 0)
            value = argv[i + 1];
    }
    return value;
}

// The X server asked while the game decides stays connected until Qt has connected too: a server whose only
// client leaves resets, and Qt would knock during the reset.
xcb_connection_t* heldXConnection = nullptr;

bool xServerAnswers(const std::string& display)
{
    if (heldXConnection)
        return true;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    heldXConnection = connection;
    return true;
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

// The displays a run can open, as the player's environment and command line name them.
struct Displays {
    std::string x;        // DISPLAY or -display
    std::string wayland;  // WAYLAND_DISPLAY
};

Displays displaysOf(int argc, char* argv[])
{
    return {optionValue(argc, argv, "-display").value_or(environment("DISPLAY")), environment("WAYLAND_DISPLAY")};
}

// What the game could not open on `platform` (a window system as Qt names it, options after a colon), or nothing
// when it answers or is one the game does not check.
std::optional<std::string> unanswered(const std::string& platform, const Displays& displays)
{
    std::string name = platform.substr(0, platform.find(':'));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "xcb") {
        const std::string display = displays.x.empty() ? "(DISPLAY není nastaven)" : quoted(displays.x);
        return xServerAnswers(displays.x) ? std::nullopt : std::optional("displej X " + display);
    }
    if (name.rfind("wayland", 0) == 0) {
        const std::string display = displays.wayland.empty() ? DefaultWaylandDisplay : displays.wayland;
        return compositorAnswers(display) ? std::nullopt : std::optional("displej Wayland " + quoted(display));
    }
    return std::nullopt;
}

// The player's own choice, one window system or several to try in turn: it stands if any of them answers.
bool chosenDisplayAnswers(const std::string& platforms, const Displays& displays)
{
    std::string missing;
    for (std::size_t start = 0; start <= platforms.size();) {
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        const std::optional<std::string> failed = unanswered(platforms.substr(start, end - start), displays);
        if (!failed)
            return true;
        missing += (missing.empty() ? "" : " ani ") + *failed;
        start = end + 1;
    }
    say("nelze otevřít " + missing);
    return false;
}

// No choice of the player's: X where it answers, else Wayland where it answers, else a word on what is missing.
std::optional<std::string> pickDisplay(const Displays& displays)
{
    if (!displays.x.empty() && !unanswered("xcb", displays))
        return "xcb";
    if (!displays.wayland.empty() && !unanswered("wayland", displays))
        return "wayland";
    if (displays.x.empty() && displays.wayland.empty())
        say("není nastaven žádný displej (ani DISPLAY, ani WAYLAND_DISPLAY): hra potřebuje grafické prostředí");
    else if (displays.wayland.empty())
        say("nelze otevřít displej X " + quoted(displays.x));
    else if (displays.x.empty())
        say("nelze otevřít displej Wayland " + quoted(displays.wayland));
    else
        say("nelze otevřít displej X " + quoted(displays.x) + " ani displej Wayland " + quoted(displays.wayland));
    return std::nullopt;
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

}  // namespace

bool chooseDisplay(int argc, char* argv[])
{
    const Displays displays = displaysOf(argc, argv);
    chosenPlatform = optionValue(argc, argv, "-platform").value_or(environment("QT_QPA_PLATFORM"));
    if (chosenPlatform.empty()) {
        const std::optional<std::string> picked = pickDisplay(displays);
        if (!picked)
            return false;
        chosenPlatform = *picked;
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(chosenPlatform));
    } else if (!chosenDisplayAnswers(chosenPlatform, displays)) {
        return false;
    }
    qtMessages = qInstallMessageHandler(startupMessages);
    return true;
}

void displayOpened()
{
    qInstallMessageHandler(qtMessages);
    if (heldXConnection)
        xcb_disconnect(heldXConnection);
    heldXConnection = nullptr;
}
