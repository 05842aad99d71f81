// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's widgets as the rules see them: tiles, pictures, menu marks and the message box.
#pragma once

#include "game/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QWidget>

#include <functional>

// A tile over a push button: the caption is the button's text.
class TileControl final : public game::Tile {
public:
    explicit TileControl(QAbstractButton& button) : button_(button) {}
    std::string caption() const override { return button_.text().toStdString(); }
    void setCaption(const std::string& caption) override { button_.setText(QString::fromStdString(caption)); }
    // The tile's own flag, not whether the window happens to be on screen.
    bool isVisible() const override { return !button_.isHidden(); }
    void setVisible(bool visible) override { button_.setVisible(visible); }
    bool isEnabled() const override { return button_.isEnabled(); }
    void setEnabled(bool enabled) override { button_.setEnabled(enabled); }

private:
    QAbstractButton& button_;
};

// A level's picture over its widget.
class PictureControl final : public game::Picture {
public:
    explicit PictureControl(QWidget& widget) : widget_(widget) {}
    bool isVisible() const override { return !widget_.isHidden(); }
    void setVisible(bool visible) override;

private:
    QWidget& widget_;
};

// A menu item whose check mark only the program sets: choosing the item runs its command and leaves the mark.
class MenuItemMark final : public game::MenuMark {
public:
    MenuItemMark(QAction& action, bool checked, std::function<void()> command);
    // The action's connection calls back into this object: it stays where it was made.
    MenuItemMark(const MenuItemMark&) = delete;
    MenuItemMark& operator=(const MenuItemMark&) = delete;
    ~MenuItemMark() override { QObject::disconnect(connection_); }
    bool isChecked() const override { return action_.isChecked(); }
    void setChecked(bool checked) override { action_.setChecked(checked); }

private:
    QAction& action_;
    QMetaObject::Connection connection_;
};

// The congratulation: a modal box centred on the screen, no icon, one OK button, over the window it blocks.
class ModalMessageBox final : public game::MessageBox {
public:
    explicit ModalMessageBox(QWidget& blocked) : blocked_(blocked) {}
    void showMessage(const std::string& text) override;

private:
    QWidget& blocked_;
};

// The title every message box carries: the program file's name up to its first dot, every letter after the
// first in lower case.
QString applicationTitle();

// The same title for a program file at `filePath`: "/opt/KACHLIKOVNA.BIN" gives "Kachlikovna".
QString applicationTitleFor(const QString& filePath);
