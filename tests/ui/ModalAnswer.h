// SPDX-License-Identifier: GPL-3.0-or-later
// Answering a modal window from inside its own event loop, as a player would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs `answer` on the next modal window once it is on screen. The code that opened the window goes on once
// `answer` has closed it; an answer may itself open and answer a further modal window.
inline void answerModal(std::function<void(QWidget&)> answer)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(*modal);
    });
    poll->start(1);
}
