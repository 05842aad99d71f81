// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: one embedded JPEG drawn centred or from its top-left corner, decoded when first shown.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Centred, TopLeft };

    PictureBox(const QString& resource, Placement placement, QWidget* parent);

    // Where the picture's top-left corner lies within the control.
    QPoint pictureOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    Placement placement_;
    QImage picture_;
};
