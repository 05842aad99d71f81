// SPDX-License-Identifier: GPL-3.0-or-later
// A GUI timer with the rules the game relies on: a 32-bit interval, no restart for an equal one, none at 0.
#include "ui/GuiTimer.h"

#include <algorithm>

GuiTimer::GuiTimer(std::uint32_t interval, QObject* parent, std::chrono::milliseconds longestAlarm)
    : QObject(parent), longestAlarm_(longestAlarm), interval_(interval)
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &GuiTimer::onAlarm);
}

void GuiTimer::setEnabled(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    if (on_)
        startCountdown();
    else
        alarm_.stop();
}

void GuiTimer::setInterval(std::uint32_t milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (on_)
        startCountdown();
}

void GuiTimer::startCountdown()
{
    alarm_.stop();
    if (interval_ == 0)
        return;
    deadline_ = QDeadlineTimer(qint64{interval_}, Qt::PreciseTimer);
    armForRemainder();
}

void GuiTimer::armForRemainder()
{
    const qint64 remaining = std::max<qint64>(deadline_.remainingTime(), 0);
    alarm_.start(static_cast<int>(std::min<qint64>(remaining, longestAlarm_.count())));
}

void GuiTimer::onAlarm()
{
    if (!deadline_.hasExpired()) {
        armForRemainder();
        return;
    }
    // The next period starts now, before the handler runs, so the handler may change or stop it.
    startCountdown();
    emit tick();
}
