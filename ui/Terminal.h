// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says on the terminal: its own one-line messages in one voice, and Qt's less the one that floods.
#pragma once

#include <QString>

// One line on standard error, "kachlikovna: " and the text.
void say(const QString& line);

// A value the player gave, in Czech quotes, cut to a readable length and kept on one line.
QString quoted(const QString& value);

// At most `length` characters of `value`, an ellipsis marking a cut; control characters, a line break among them,
// shown as a replacement mark.
QString shortened(const QString& value, int length);

// From here to the end of the run, Qt's warning that a font lacks a script's OpenType tables is left out: the font
// chooser gives it for nearly every face and script it shows, hundreds of lines that tell a player nothing. Every
// other message goes on to the handler that was in place before.
void leaveOutFontScriptWarnings();
