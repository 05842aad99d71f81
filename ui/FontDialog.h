// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's font chooser: face, size and style from Qt's font list, with a text colour and a script.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>

class QComboBox;
class QFontDialog;
class QLineEdit;
class QPushButton;

// A font as the tiles carry it: face, size and style, the colour of the text, and the script of its characters.
struct TextFont {
    QFont font;
    QColor colour;
    QFontDatabase::WritingSystem script = QFontDatabase::Any;
};

// Qt picks glyphs for any script by itself, so a widget's script is carried beside its font, not inside it.
void setScript(QWidget& widget, QFontDatabase::WritingSystem script);
QFontDatabase::WritingSystem scriptOf(const QWidget& widget);

// Qt's font dialog lacks a colour: this one sets Qt's font list, with its script box, above a choice of the
// sixteen classic colours and its own "OK" and "Zrušit".
class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(const TextFont& initial, QWidget* parent);

    // Opens modally over `blocked` at the font last confirmed; true when the player confirms.
    bool execute(QWidget& blocked);
    const TextFont& textFont() const { return chosen_; }

    QFontDialog* fontList() const { return fontList_; }
    QComboBox* scriptBox() const { return scriptBox_; }
    QComboBox* colourBox() const { return colourBox_; }

private:
    void createColourBox();
    void showChosen();
    void showColour(const QColor& colour);
    TextFont confirmed() const;

    QFontDialog* fontList_;
    QComboBox* scriptBox_;
    QLineEdit* sample_;
    QComboBox* colourBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    TextFont chosen_;
    QFont offered_;
};
