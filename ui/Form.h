// SPDX-License-Identifier: GPL-3.0-or-later
// A window as designed: caption, screen position, outer size, font and a client area of placed controls.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>

class QScrollArea;

// Controls sit at design coordinates on client(); a window smaller than its controls scrolls, a larger one
// shows background around them. Closing only hides the window and runs FormClose.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(const QString& caption, QPoint position, QSize outerSize);

    // The surface the controls are placed on, below any menu bar.
    QWidget* client() const { return client_; }

    // Shows the window and waits, dispatching events, until it is closed.
    void showModal();

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;

signals:
    void closed();

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitClientToControls();
    void fitOuterSize();

    QScrollArea* scrollArea_;
    QWidget* client_;
    QPoint position_;
    QSize outerSize_;
    bool placed_ = false;
    bool framed_ = false;
};
