// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager has put around a top-level X window, measured where the size it reports is not that
// of the frame it draws.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// KWin 5.27 on Wayland, where X windows are drawn at the desktop's scale ("apply scaling themselves"), reports
// its frame's extents in its own units, the X pixels divided by that scale, while the frame window it puts the
// window in is the full size: at 200 % a 37 px title bar reported, 74 X px drawn. `reported` are the extents the
// window manager reports, `measured` those of the frame window the window is inside, both in X pixels, `scale` the
// X pixels per unit of the desktop. The measured frame counts only where the reported one is exactly it divided by
// the scale; any other disagreement is left as reported: mutter's frame window includes invisible borders for
// resizing, which are not part of the frame's size. (Weston reports no extents: its frame window includes a shadow,
// and Qt measures the frame there itself.)
std::optional<QMargins> frameMisreportedByScale(const QMargins& reported, const QMargins& measured, double scale);

// The frame around `window`, a top-level widget shown on X, in its device-independent pixels, where the window
// manager misreports it as above; nothing where the reported frame is to be trusted, where no frame window is
// there (yet) or off X.
std::optional<QMargins> misreportedFrame(const QWidget& window);
