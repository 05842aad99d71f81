// The game window's widgets as the rules see them: tiles, pictures, menu marks and the message box.
#include "ui/Controls.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

MenuMark::MenuMark(QAction& action, bool checked, std::function<void()> command) : action_(action)
{
    action_.setCheckable(true);
    action_.setChecked(checked);
    QObject::connect(&action_, &QAction::triggered, &action_, [this, command = std::move(command)] {
        // Qt has already flipped the mark on the way here; the program alone decides it.
        action_.setChecked(!action_.isChecked());
        command();
    });
}

void MessageBox::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), QString::fromStdString(text), QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

QString applicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
