// SPDX-License-Identifier: GPL-3.0-or-later
// A GUI timer with the rules the game relies on: a 32-bit interval, no restart for an equal one, none at 0.
#pragma once

#include "game/Controls.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>

// Ticks every `interval` milliseconds while on. Setting an equal interval or switching on a running timer
// changes nothing; a different interval restarts a running countdown; an interval of 0 never ticks; intervals
// beyond Qt's int range are waited out in chunks, never cut short.
class GuiTimer : public QObject, public game::Timer {
    Q_OBJECT
public:
    // Qt's timers take an int, so a long interval is waited out in alarms of at most `longestAlarm`.
    static constexpr std::chrono::milliseconds LongestAlarm{1 << 30};

    explicit GuiTimer(std::uint32_t interval, QObject* parent = nullptr,
                      std::chrono::milliseconds longestAlarm = LongestAlarm);

    bool isEnabled() const override { return on_; }
    void setEnabled(bool on) override;
    std::uint32_t interval() const override { return interval_; }
    void setInterval(std::uint32_t milliseconds) override;

signals:
    void tick();

private:
    void startCountdown();
    void armForRemainder();
    void onAlarm();

    QTimer alarm_;
    QDeadlineTimer deadline_;
    std::chrono::milliseconds longestAlarm_;
    std::uint32_t interval_;
    bool on_ = false;
};
