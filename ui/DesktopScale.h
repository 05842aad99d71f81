// SPDX-License-Identifier: GPL-3.0-or-later
// The scale policy: how large the game is drawn on the desktop it starts on, through which window system it is
// drawn sharp there, and every scale setting of the player and the desktop checked before Qt reads it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

// The scales the game is drawn at: from a quarter of the design, still readable on a dense screen, to eight times.
inline constexpr double SmallestScale = 0.25;
inline constexpr double LargestScale = 8.0;

// The dpi at which a desktop draws at its design size.
inline constexpr double DesignDpi = 96.0;

// What the desktop tells about itself before Qt starts.
struct Desktop {
    bool x = false;          // an X server is named (DISPLAY or -display), XWayland among them
    bool wayland = false;    // a Wayland compositor is named (WAYLAND_DISPLAY)
    int outputScale = 1;     // the largest scale among the compositor's outputs
    double xDpi = DesignDpi; // the Xft.dpi the X server announces, possibly no sane number (NaN for no number)
    QString xDpiWritten;     // and as it is written there, to name it
    QSize xScreen;           // the X screen in pixels; empty where unknown
    QString session;         // XDG_CURRENT_DESKTOP, such as "GNOME" or "KDE"
};

enum class WindowSystem { X, Wayland };

// X where the compositor draws X clients at the screen's own pixels: where there is no compositor, its outputs are
// at scale 1, the desktop is GNOME, or the X side announces the scale in its dpi (Plasma's "apply scaling
// themselves"), so that the windows open at their designed places in the desktop's frames. Wayland where the
// compositor would stretch an X window (an output scale above 1 while the X side says about 96 dpi: Plasma's
// "scaled by the system", sway, Weston), or where no X server is named.
WindowSystem windowSystemFor(const Desktop& desktop);

// Plasma's dpi is its own scale factor and is taken as it is (144 dpi is 1.5 ×); other desktops' dpi is followed
// in whole steps, rounding up only from three quarters, so that GNOME's large text (120 dpi) keeps the design size.
bool takesDpiAsIs(const Desktop& desktop);

// The scale Qt draws at for an X side's dpi: at least 1, whole steps unless taken as it is; none for a dpi that is
// no positive finite number.
std::optional<double> scaleOfDpi(double dpi, bool asIs);

// The largest whole scale, up to LargestScale and at least 1, at which the first window, the main menu, fits a
// screen of `screen` pixels; LargestScale on a screen of unknown size.
double largestScaleFitting(QSize screen);

// The scale a QT_SCALE_FACTOR value asks for, with a decimal point or a Czech decimal comma; none when it is not a
// number between SmallestScale and LargestScale.
std::optional<double> scaleAskedFor(const QString& value);

// A QT_SCREEN_SCALE_FACTORS value as Qt reads it, a list of factors ("1.5;2") or of screens' names with theirs
// ("DP-1=1.5;HDMI-1=2"), each factor as scaleAskedFor takes it, written back with decimal points; none when an
// entry is not so.
std::optional<QByteArray> screenFactorsAskedFor(const QString& value);

// Before the QApplication exists, the game drawn through `system`: a blank scale variable counts as unset, a
// player's factor or a screen factor that is no scale is said in one line and dropped, the player's factor takes
// the desktop's place, the desktop's dpi is followed as takesDpiAsIs says, and a dpi that is no number, or would
// make the main menu larger than the screen, is said in one line and replaced by 1 or the largest scale that fits.
void prepareScale(const Desktop& desktop, WindowSystem system);

// The desktop as the environment names it, with the scale of the compositor's outputs and the X side's dpi and
// screen asked of them (`xDisplay` being the X server the game would open).
Desktop probeDesktop(const QString& xDisplay);
