// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's widgets as the rules see them: tiles, pictures, menu marks and the message box.
#include "ui/ControlAdapters.h"

#include "ui/Announcement.h"

#include "ui/Form.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A message box that stands in the middle of the screen; it knows its size only once it is being shown.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
};

}  // namespace

void PictureControl::setVisible(bool visible)
{
    const bool shownAgain = visible && widget_.isHidden();
    widget_.setVisible(visible);
    if (shownAgain)
        presentShownAgain(widget_);
}

MenuItemMark::MenuItemMark(QAction& action, bool checked, std::function<void()> command) : action_(action)
{
    action_.setCheckable(true);
    action_.setChecked(checked);
    connection_ = QObject::connect(&action_, &QAction::triggered, &action_, [this, command = std::move(command)] {
        // Qt has already flipped the mark on the way here; the program alone decides it.
        action_.setChecked(!action_.isChecked());
        command();
    });
}

void ModalMessageBox::showMessage(const std::string& text)
{
    CentredMessageBox box(QMessageBox::NoIcon, applicationTitle(), QString::fromStdString(text), QMessageBox::Ok);
    // One plain OK button: no stock icon beside it, whatever the style's habit.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    openOverBlockedWindow(box, blocked_);
    box.exec();
}

QString applicationTitle() { return applicationTitleFor(QCoreApplication::applicationFilePath()); }

QString applicationTitleFor(const QString& filePath)
{
    const QString name = QFileInfo(filePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
