// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says on the terminal: its own one-line messages in one voice, and Qt's less the one that floods.
#include "ui/Terminal.h"

#include <QStringView>
#include <QtGlobal>

#include <cstdio>

namespace {

// Long enough for any display name, window system or number a player types; a value longer than this was not typed.
constexpr int QuotedLength = 60;

QtMessageHandler earlierMessages = nullptr;

bool isFontScriptWarning(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && QStringView(message).trimmed().startsWith(u"OpenType support missing for ");
}

void withoutFontScriptWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isFontScriptWarning(type, message))
        earlierMessages(type, context, message);
}

// At most `length` characters of `value`, the last an ellipsis where it is cut.
QString shortened(const QString& value, int length)
{
    QString shown = value;
    if (shown.size() > length) {
        // One character fewer than allowed, for the ellipsis, and never half of a surrogate pair.
        qsizetype cut = length - 1;
        if (shown.at(cut - 1).isHighSurrogate())
            --cut;
        shown = shown.left(cut) + u'…';
    }
    for (QChar& character : shown)
        if (character.category() == QChar::Other_Control)
            character = QChar::ReplacementCharacter;
    return shown;
}

}  // namespace

void say(const QString& line) { std::fprintf(stderr, "%s: %s\n", ProgramName, qPrintable(line)); }

QString quoted(const QString& value) { return u'„' + shortened(value, QuotedLength) + u'“'; }

void leaveOutFontScriptWarnings()
{
    earlierMessages = qInstallMessageHandler(withoutFontScriptWarnings);
}
