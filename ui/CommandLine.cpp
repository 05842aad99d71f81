// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own command line: a usage text and the version, answered without a display, and a word on the rest.
#include "ui/CommandLine.h"

#include "ui/DesktopScale.h"
#include "ui/Terminal.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

enum class Request { Usage, Version };

// A line names the first few of many: a whole file list pasted onto the command line would flood it.
constexpr qsizetype NamedOptions = 5;

// The request of one argument, if it is one of the game's own.
std::optional<Request> requestOf(const char* argument)
{
    if (std::strcmp(argument, "-h") == 0)
        return Request::Usage;
    if (argument[0] == '-' && argument[1] == '-')
        ++argument;
    if (std::strcmp(argument, "-help") == 0)
        return Request::Usage;
    if (std::strcmp(argument, "-version") == 0)
        return Request::Version;
    return std::nullopt;
}

QString usage()
{
    const QLocale czech(QLocale::Czech);
    return QStringLiteral(
               "Použití: %1 [VOLBA…]\n"
               "Odkryjte obrázek skrytý pod očíslovanými kachlíky.\n"
               "\n"
               "  -h, --help     vypíše tuto nápovědu a skončí\n"
               "  --version      vypíše verzi a skončí\n"
               "\n"
               "Platí i volby Qt, například -platform, -display, -style a -geometry.\n"
               "Velikost oken mění proměnná QT_SCALE_FACTOR, číslo od %2 do %3, například\n"
               "QT_SCALE_FACTOR=1,5 %1\n")
        .arg(QLatin1String(ProgramName), czech.toString(SmallestScale), czech.toString(LargestScale));
}

// The version as packagers read it: the program's name and the project's version, set by the build.
QString version() { return QLatin1String(ProgramName) + QStringLiteral(" " KACHLIKOVNA_VERSION "\n"); }

// Standard output may be a closed pipe or a full disk: the answer counts only once it is written.
int print(const QString& text)
{
    std::fputs(qPrintable(text), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    say(QStringLiteral("nelze psát na standardní výstup"));
    return 1;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (const std::optional<Request> request = requestOf(argv[i]))
            return print(*request == Request::Usage ? usage() : version());
    return std::nullopt;
}

void passOverUnknownOptions(int argc, char* argv[])
{
    QStringList unknown;
    for (int i = 1; i < argc; ++i)
        unknown.append(QString::fromLocal8Bit(argv[i]));
    if (!unknown.isEmpty())
        say(unknownOptionsLine(unknown));
}

QString unknownOptionsLine(const QStringList& options)
{
    QStringList named;
    for (const QString& option : options.first(std::min(options.size(), NamedOptions)))
        named.append(quoted(option));
    if (options.size() > NamedOptions)
        named.append(QStringLiteral("… (celkem %1)").arg(options.size()));
    const QString line = options.size() == 1
                             ? QStringLiteral("hra přeskakuje neznámou volbu %1 (seznam voleb vypíše %2 --help)")
                             : QStringLiteral("hra přeskakuje neznámé volby %1 (seznam voleb vypíše %2 --help)");
    return line.arg(named.join(QStringLiteral(", ")), QLatin1String(ProgramName));
}
