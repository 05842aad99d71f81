// SPDX-License-Identifier: GPL-3.0-or-later
// The player's QT_SCALE_FACTOR, checked before Qt reads it: Qt takes any number, and a few make no window at all.
#include "ui/ScaleFactor.h"

#include "ui/Terminal.h"

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

namespace {

constexpr char ScaleVariable[] = "QT_SCALE_FACTOR";

}  // namespace

std::optional<double> scaleAskedFor(const QString& value)
{
    QString number = value.trimmed();
    if (number.count(u',') == 1 && !number.contains(u'.'))
        number.replace(u',', u'.');
    bool isNumber = false;
    const double scale = number.toDouble(&isNumber);
    // Not-a-number fails both comparisons.
    if (!isNumber || !(scale >= SmallestScale && scale <= LargestScale))
        return std::nullopt;
    return scale;
}

void checkScaleFactor()
{
    // Qt passes over an empty value as over none.
    const QString value = qEnvironmentVariable(ScaleVariable);
    if (value.trimmed().isEmpty())
        return;
    if (const std::optional<double> scale = scaleAskedFor(value)) {
        qputenv(ScaleVariable, QByteArray::number(*scale, 'g', QLocale::FloatingPointShortest));
        return;
    }
    const QLocale czech(QLocale::Czech);
    say(QStringLiteral("%1=%2 není číslo od %3 do %4: hra se spouští v běžné velikosti")
            .arg(QLatin1String(ScaleVariable), quoted(value), czech.toString(SmallestScale),
                 czech.toString(LargestScale)));
    qunsetenv(ScaleVariable);
}
