// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's font chooser: face, size and style from Qt's font list, with a text colour and a script.
#include "ui/FontDialog.h"

#include "ui/Form.h"
#include "ui/FontStyleName.h"
#include "ui/Keyboard.h"
#include "ui/ScreenPlacement.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr char ScriptProperty[] = "script";

struct NamedColour {
    const char* name;
    QRgb rgb;
};

// The sixteen basic colours, dark ones first.
constexpr std::array<NamedColour, 16> ClassicColours{{
    {"Černá", 0x000000},
    {"Tmavě červená", 0x800000},
    {"Tmavě zelená", 0x008000},
    {"Olivová", 0x808000},
    {"Tmavě modrá", 0x000080},
    {"Fialová", 0x800080},
    {"Modrozelená", 0x008080},
    {"Šedá", 0x808080},
    {"Stříbrná", 0xC0C0C0},
    {"Červená", 0xFF0000},
    {"Zelená", 0x00FF00},
    {"Žlutá", 0xFFFF00},
    {"Modrá", 0x0000FF},
    {"Purpurová", 0xFF00FF},
    {"Azurová", 0x00FFFF},
    {"Bílá", 0xFFFFFF},
}};
constexpr int ClassicColourCount = int(ClassicColours.size());

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// The font as Qt's list names it: the installed face with its style name, in points. Handed a font without a
// style name, the list would preselect its first style, often bold italic, instead of the font's own.
QFont listedFont(const QFont& font)
{
    const QFontInfo resolved(font);
    QFont listed(resolved.family());
    listed.setStyleName(resolved.styleName());
    listed.setPointSize(resolved.pointSize());
    listed.setUnderline(font.underline());
    listed.setStrikeOut(font.strikeOut());
    return listed;
}

// Qt's style list holds the fonts' own style names, and finds the chosen font by them: this model keeps them so and
// only shows them in Czech, to the eye, to the list's type-ahead and to a screen reader alike.
class CzechStyleNames : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant own = QStringListModel::data(index, role);
        if (role != Qt::DisplayRole || !own.isValid())
            return own;
        return czechStyleName(own.toString());
    }
};

// Qt's font list has a read-only line above its face list and above its style list, each handing the focus on to
// its list.
QList<QLineEdit*> listLines(const QFontDialog& fontList)
{
    QList<QLineEdit*> lines;
    for (QLineEdit* line : fontList.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (line->isReadOnly() && qobject_cast<QListView*>(line->focusProxy()))
            lines.append(line);
    return lines;
}

// Both lines show the style names in Czech from here on; a Qt built otherwise keeps its own names.
void showStylesInCzech(QFontDialog& fontList)
{
    const QList<QLineEdit*> listLines = ::listLines(fontList);
    if (listLines.size() != 2)
        return;
    QLineEdit* styleLine = listLines[1];
    auto* styleList = static_cast<QListView*>(styleLine->focusProxy());
    const auto* ownNames = qobject_cast<QStringListModel*>(styleList->model());
    if (!ownNames)
        return;
    // Qt reads its list's model as a plain string list, which this one still is.
    styleList->setModel(new CzechStyleNames(ownNames->stringList(), &fontList));
    // Qt writes the chosen style's name into the line and never reads it back; it has written one already.
    QObject::connect(styleLine, &QLineEdit::textChanged, styleLine, [styleLine](const QString& name) {
        if (const QString czech = czechStyleName(name); czech != name)
            styleLine->setText(czech);
    });
    styleLine->setText(czechStyleName(styleLine->text()));
}

}  // namespace

void setScript(QWidget& widget, QFontDatabase::WritingSystem script) { widget.setProperty(ScriptProperty, int(script)); }

QFontDatabase::WritingSystem scriptOf(const QWidget& widget)
{
    return static_cast<QFontDatabase::WritingSystem>(widget.property(ScriptProperty).toInt());
}

FontDialog::FontDialog(const TextFont& initial, QWidget* parent)
    : QDialog(parent),
      fontList_(new QFontDialog(this)),
      scriptBox_(fontList_->findChild<QComboBox*>()),
      sample_(fontList_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))),
      colourBox_(new QComboBox(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      cancelButton_(new QPushButton(QStringLiteral("Zrušit"), this)),
      chosen_(initial)
{
    setWindowTitle(QStringLiteral("Písmo"));
    fontList_->setWindowFlags(Qt::Widget);
    fontList_->setSizeGripEnabled(false);
    fontList_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    showStylesInCzech(*fontList_);
    // Enter presses only a focused button, so it confirms nothing from the lists and fields. Escape there cancels;
    // the list then hides itself, but stays part of us.
    for (QWidget* control : fontList_->findChildren<QWidget*>())
        if (qobject_cast<QAbstractItemView*>(control) || qobject_cast<QLineEdit*>(control))
            ignoreEnterIn(*control);
    connect(fontList_, &QDialog::finished, this, [this](int result) {
        fontList_->show();
        done(result);
    });
    createColourBox();
    // No default button: Enter presses only the button that has the focus.
    okButton_->setAutoDefault(false);
    cancelButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* colourLabel = new QLabel(QStringLiteral("&Barva:"), this);
    colourLabel->setBuddy(colourBox_);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(colourLabel);
    bottomRow->addWidget(colourBox_);
    bottomRow->addStretch();
    bottomRow->addWidget(okButton_);
    bottomRow->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontList_);
    layout->addLayout(bottomRow);
    scrollWhenShrunk(*this);
    // The size its controls ask for: left to itself, Qt would open it at no more than two thirds of the screen,
    // which at twice the scale squeezes the lists into a few rows. A screen too small for it still shrinks it.
    resize(sizeHint());
}

void FontDialog::createColourBox()
{
    for (const NamedColour& named : ClassicColours) {
        const QColor colour(named.rgb);
        colourBox_->addItem(swatch(colour), QString::fromUtf8(named.name), colour);
    }
    // The sample shows the text in the colour it will have.
    connect(colourBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!sample_)
            return;
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::Text, colourBox_->currentData().value<QColor>());
        sample_->setPalette(palette);
    });
}

bool FontDialog::execute(QWidget& blocked)
{
    showChosen();
    // The chooser opens at its first choice, the list of fonts, as the player reads it from the top.
    if (const QList<QLineEdit*> lines = listLines(*fontList_); !lines.isEmpty())
        lines.first()->focusProxy()->setFocus();
    openOverBlockedWindow(*this, blocked);
    if (exec() != Accepted)
        return false;
    chosen_ = confirmed();
    return true;
}

void FontDialog::showChosen()
{
    // The family list follows the script box only when the box is activated, so the script goes in first.
    if (scriptBox_) {
        scriptBox_->setCurrentIndex(chosen_.script);
        emit scriptBox_->activated(chosen_.script);
    }
    fontList_->setCurrentFont(listedFont(chosen_.font));
    offered_ = fontList_->currentFont();
    showColour(chosen_.colour);
}

void FontDialog::showColour(const QColor& colour)
{
    for (int index = 0; index < ClassicColourCount; ++index)
        if (colourBox_->itemData(index).value<QColor>().rgb() == colour.rgb()) {
            colourBox_->setCurrentIndex(index);
            return;
        }
    // A colour outside the sixteen, such as the desktop's own text colour, gets a place of its own at the end.
    if (colourBox_->count() > ClassicColourCount)
        colourBox_->removeItem(ClassicColourCount);
    colourBox_->addItem(swatch(colour), QStringLiteral("Vlastní"), colour);
    colourBox_->setCurrentIndex(ClassicColourCount);
}

TextFont FontDialog::confirmed() const
{
    TextFont result = chosen_;
    // The list speaks of the resolved face in points; an untouched list leaves our own font exactly as it was.
    if (const QFont current = fontList_->currentFont(); current != offered_)
        result.font = current;
    result.colour = colourBox_->currentData().value<QColor>();
    // The script box is Qt's own; should a Qt lack it, the script stays as it was.
    if (scriptBox_)
        result.script = static_cast<QFontDatabase::WritingSystem>(std::max(scriptBox_->currentIndex(), 0));
    return result;
}
