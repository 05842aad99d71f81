// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says on the terminal: its own one-line messages in one voice, and Qt's less the ones that flood.
#include "ui/Terminal.h"

#include <QStringView>
#include <QtGlobal>

#include <cstdio>
#include <utility>

namespace {

// Long enough for any display name, window system or number a player types; a value longer than this was not typed.
constexpr int QuotedLength = 60;

QtMessageHandler earlierMessages = nullptr;

bool isFontScriptWarning(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && QStringView(message).trimmed().startsWith(u"OpenType support missing for ");
}

// Qt's screen-reader bridge passes every key through the accessibility bus, and warns of each one it could not pass.
// Once that bus has gone, that is every key of the game, and Qt 6.4 never joins a bus started anew: it keeps its
// connection to the one that went.
bool isLostAccessibilityBusWarning(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(u"QSpiApplication::keyEventError") &&
           message.contains(u"org.freedesktop.DBus.Error.Disconnected");
}

void withoutFloodingWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isFontScriptWarning(type, message))
        return;
    if (isLostAccessibilityBusWarning(type, message)) {
        static bool told = false;
        if (!std::exchange(told, true))
            say(QStringLiteral("spojení se sběrnicí přístupnosti skončilo: čtečka obrazovky hru znovu uslyší až po "
                               "novém spuštění hry"));
        return;
    }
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

void leaveOutFloodingWarnings()
{
    earlierMessages = qInstallMessageHandler(withoutFloodingWarnings);
}
