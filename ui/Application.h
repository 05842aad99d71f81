// SPDX-License-Identifier: GPL-3.0-or-later
// What the whole program sets up once: Czech for Qt's own texts, the design's font faces, and how the picture
// controls present themselves to a screen reader.
#pragma once

#include <QFont>
#include <QString>

class QApplication;

// After it exists: Qt's dialogs and buttons speak Czech, the design's faces map to installed ones, and the
// picture controls speak as pictures.
void setUpApplication(QApplication& application);

// A font of the design, its size a character height in pixels.
QFont designFont(const QString& face, int pixelSize, bool bold = false);

// The design's faces.
inline const QString Courier = QStringLiteral("Courier");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");
