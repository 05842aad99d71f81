// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own command line: a usage text and the version, answered without a display, and a word on the rest.
#pragma once

#include <QStringList>

#include <optional>

// With --help (-h) or --version anywhere on the command line, prints the usage text or the version to standard
// output and gives the program's exit status; otherwise none, and the game starts. Like Qt's own options, the
// long ones take one dash or two.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// What is left on the command line once Qt has taken its own options is unknown to the game and to Qt: it is
// named in one line on standard error, and the game starts without it.
void passOverUnknownOptions(int argc, char* argv[]);

// The line that names the options passed over.
QString unknownOptionsLine(const QStringList& options);
