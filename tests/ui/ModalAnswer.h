// SPDX-License-Identifier: GPL-3.0-or-later
// Answering a modal window from inside its own event loop, as a player would.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

// Runs `answer` on the next modal window once it is on screen, for as long as this object lives. The code that
// opened the window goes on once `answer` has closed it; an answer may itself open and answer a further modal
// window. A test that fails before its window opens ends the watch with its scope, so no answer outlives the
// locals it refers to.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget&)> answer) : poll_(std::make_unique<QTimer>())
    {
        QTimer* poll = poll_.get();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            poll->stop();
            answer(*modal);
        });
        poll->start(1);
    }

    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

private:
    std::unique_ptr<QTimer> poll_;
};

// Activates `window` and waits until it has the keyboard, so that the keys sent next reach it. A modal window counts
// as active as soon as the window it belongs to is, before the keyboard has come to it: QTest's wait for an active
// window returns at once then, and keys sent at that moment go to the window behind.
[[nodiscard]] inline bool activateForKeys(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}
