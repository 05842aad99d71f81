// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping windows within reach on the screen they open on, whatever its size or scale.
#pragma once

#include <QRect>

class QApplication;

// Where a window's outer frame goes on a screen whose free area (the screen less its panels) is `available`:
// where designed if it fits there, else moved as little as needed to fit, and shrunk to the free area if even
// that is not enough.
QRect frameOnScreen(const QRect& designed, const QRect& available);

// The free area of the screen a window at `frame` opens on: the one holding most of it, else the primary one.
QRect availableAreaAt(const QRect& frame);

// From now on a dialog (a chooser, a message box) that would open partly off its screen is moved, and if need be
// shrunk, to lie within it.
void keepDialogsOnScreen(QApplication& application);
