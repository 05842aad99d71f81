// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says on the terminal: its own one-line messages in one voice, and Qt's less the ones that flood.
#pragma once

#include <QString>

// The name the program is started by, which opens each of its lines.
inline constexpr char ProgramName[] = "kachlikovna";

// One line on standard error, the program's name and the text.
void say(const QString& line);

// A value the player gave, in Czech quotes, cut to a readable length with an ellipsis marking the cut, and kept on
// one line: control characters, a line break among them, are shown as a replacement mark.
QString quoted(const QString& value);

// From here to the end of the run, two of Qt's warnings that come by the hundred are left out. That a font lacks a
// script's OpenType tables: the font chooser gives it for nearly every face and script it shows, and it tells a
// player nothing. That a key could not be passed to the accessibility bus because the bus has gone: one line says
// once that a screen reader no longer hears the game. Every other message goes on to the handler that was in
// place before.
void leaveOutFloodingWarnings();
