// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping windows within reach on their screen, whatever its size or scale, and as it changes.
#pragma once

#include <QRect>
#include <QSize>

class QApplication;
class QDialog;
class QWidget;

// Where a window's outer frame goes on a screen whose free area (the screen less its panels) is `available`:
// where designed if it fits there, else moved as little as needed to fit, and shrunk to the free area if even
// that is not enough.
QRect frameOnScreen(const QRect& designed, const QRect& available);

// The free area of the screen a window at `frame` opens on: the one holding most of it, else the primary one.
QRect availableAreaAt(const QRect& frame);

// From now on the shown `window` is kept within the free area of its screen whenever that area changes (a screen
// unplugged or resized, a panel added) or the window goes to another screen: moved as little as needed, its outer
// size the `wanted` one as far as it fits. At no other time is it moved.
void keepWithinScreen(QWidget& window, QSize wanted);

// Lets `dialog`, laid out by its own layout, shrink below that layout's smallest size where it is kept within a
// screen too small for it: from then on its controls are scrolled into view. With room for it, it stays as it is.
void scrollWhenShrunk(QDialog& dialog);

// From now on a dialog (a chooser, a message box) that would open partly off its screen is moved, and if need be
// shrunk, to lie within it, and kept there as the screen changes.
void keepDialogsOnScreen(QApplication& application);
