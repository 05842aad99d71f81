// SPDX-License-Identifier: GPL-3.0-or-later
// The scale policy: how large the game is drawn on the desktop it starts on, through which window system it is
// drawn sharp there, and every scale setting of the player and the desktop checked before Qt reads it.
#include "ui/DesktopScale.h"

#include "ui/MainMenuLayout.h"
#include "ui/Terminal.h"
#include "ui/XcbReply.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr char PlayerFactor[] = "QT_SCALE_FACTOR";
constexpr char ScreenFactors[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char DesktopScaling[] = "QT_ENABLE_HIGHDPI_SCALING";
constexpr char Rounding[] = "QT_SCALE_FACTOR_ROUNDING_POLICY";
// Qt's X side reads its dpi here in place of the desktop's Xft.dpi; its styles draw their frames and bars to it.
constexpr char FontDpi[] = "QT_FONT_DPI";

// The X side applies a desktop's scale itself once its dpi says at least Plasma's smallest step, 125 %.
constexpr double SmallestAnnouncedScale = 1.25;

QString czechNumber(double number) { return QLocale(QLocale::Czech).toString(number); }

QByteArray decimal(double number) { return QByteArray::number(number, 'g', QLocale::FloatingPointShortest); }

bool sessionIs(const Desktop& desktop, QStringView name)
{
    // XDG_CURRENT_DESKTOP is a colon-separated list, such as "ubuntu:GNOME".
    const QStringList names = desktop.session.split(u':', Qt::SkipEmptyParts);
    return std::any_of(names.begin(), names.end(),
                       [name](const QString& part) { return part.compare(name, Qt::CaseInsensitive) == 0; });
}

// A variable set to nothing but blanks, common in scripts, counts as unset: Qt would read some of them as 0.
void unsetWhenBlank(const char* name)
{
    if (qEnvironmentVariableIsSet(name) && qEnvironmentVariable(name).trimmed().isEmpty())
        qunsetenv(name);
}

// The first line of a check: "VARIABLE=„value“ …" and what the game does instead.
void sayDropped(const char* name, const QString& what)
{
    say(QStringLiteral("%1=%2 %3").arg(QLatin1String(name), quoted(qEnvironmentVariable(name)), what));
    qunsetenv(name);
}

}  // namespace

WindowSystem windowSystemFor(const Desktop& desktop)
{
    if (!desktop.x)
        return WindowSystem::Wayland;
    if (!desktop.wayland || desktop.outputScale <= 1 || sessionIs(desktop, u"GNOME"))
        return WindowSystem::X;
    // Not-a-number fails the comparison: such a dpi announces no scale.
    if (desktop.xDpi / DesignDpi >= SmallestAnnouncedScale)
        return WindowSystem::X;
    return WindowSystem::Wayland;
}

bool takesDpiAsIs(const Desktop& desktop) { return sessionIs(desktop, u"KDE"); }

std::optional<double> scaleOfDpi(double dpi, bool asIs)
{
    if (!std::isfinite(dpi) || dpi <= 0)
        return std::nullopt;
    const double scale = dpi / DesignDpi;
    // Qt's "round up from three quarters" and its floor of 1.
    const double whole = scale - std::floor(scale) < 0.75 ? std::floor(scale) : std::ceil(scale);
    return std::max(1.0, asIs ? scale : whole);
}

double largestScaleFitting(QSize screen)
{
    if (screen.isEmpty())
        return LargestScale;
    const layout::Size mainMenu = mainMenu::Frame.outerSize;
    const double fits = std::floor(std::min(double(screen.width()) / mainMenu.width,
                                            double(screen.height()) / mainMenu.height));
    return std::clamp(fits, 1.0, LargestScale);
}

std::optional<double> scaleAskedFor(const QString& value)
{
    QString number = value.trimmed();
    if (number.count(u',') == 1 && !number.contains(u'.'))
        number.replace(u',', u'.');
    bool isNumber = false;
    const double scale = number.toDouble(&isNumber);
    // Not-a-number fails both comparisons.
    if (!isNumber || !(scale >= SmallestScale && scale <= LargestScale))
        return std::nullopt;
    return scale;
}

std::optional<QByteArray> screenFactorsAskedFor(const QString& value)
{
    // A Czech decimal comma cannot be told from Qt's separator here: the entries are split at semicolons only.
    QList<QByteArray> entries;
    for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        const QString name = equals < 0 ? QString() : entry.left(equals).trimmed();
        if (equals >= 0 && name.isEmpty())
            return std::nullopt;
        const std::optional<double> scale = scaleAskedFor(entry.mid(equals + 1));
        if (!scale)
            return std::nullopt;
        entries.append((name.isEmpty() ? QByteArray() : name.toLocal8Bit() + '=') + decimal(*scale));
    }
    if (entries.isEmpty())
        return std::nullopt;
    return entries.join(';');
}

void prepareScale(const Desktop& desktop, WindowSystem system)
{
    for (const char* name : {PlayerFactor, ScreenFactors, DesktopScaling, Rounding, FontDpi})
        unsetWhenBlank(name);
    const QString usual = QStringLiteral("hra se spouští v běžné velikosti");
    if (qEnvironmentVariableIsSet(PlayerFactor)) {
        if (const std::optional<double> scale = scaleAskedFor(qEnvironmentVariable(PlayerFactor)))
            qputenv(PlayerFactor, decimal(*scale));
        else
            sayDropped(PlayerFactor, QStringLiteral("není číslo od %1 do %2: %3")
                                         .arg(czechNumber(SmallestScale), czechNumber(LargestScale), usual));
    }
    if (qEnvironmentVariableIsSet(ScreenFactors)) {
        if (const std::optional<QByteArray> factors = screenFactorsAskedFor(qEnvironmentVariable(ScreenFactors)))
            qputenv(ScreenFactors, *factors);
        else
            sayDropped(ScreenFactors,
                       QStringLiteral("není seznam čísel od %1 do %2 (například 1.5;2 nebo DP-1=1.5;HDMI-1=2): %3")
                           .arg(czechNumber(SmallestScale), czechNumber(LargestScale), usual));
    }
    const bool screenFactors = qEnvironmentVariableIsSet(ScreenFactors);
    // A scale the player gives is the scale: it takes the desktop's place instead of multiplying it.
    if (qEnvironmentVariableIsSet(PlayerFactor) && !qEnvironmentVariableIsSet(DesktopScaling))
        qputenv(DesktopScaling, "0");
    // A player's QT_SCALE_FACTOR_ROUNDING_POLICY still counts as it is.
    const bool asIs = takesDpiAsIs(desktop) && !screenFactors;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(asIs ? Qt::HighDpiScaleFactorRoundingPolicy::PassThrough
                                                              : Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);

    // The X side's dpi is bounded by the screen: the scale it gives, and the frames and bars Qt's styles draw to it
    // even where the player's factor or Plasma's screen factors take its place. A Wayland output's scale is the
    // compositor's own and needs no bound.
    if (system != WindowSystem::X || !desktop.x)
        return;
    const bool replaced = screenFactors || qEnvironmentVariableIsSet(PlayerFactor);
    double dpi = desktop.xDpi;
    QString named = QStringLiteral("Xft.dpi");
    QString written = desktop.xDpiWritten.isEmpty() ? QString::number(dpi) : desktop.xDpiWritten;
    if (qEnvironmentVariableIsSet(FontDpi)) {
        named = QLatin1String(FontDpi);
        written = qEnvironmentVariable(FontDpi);
        bool isNumber = false;
        dpi = written.trimmed().toInt(&isNumber);
        if (!isNumber)
            dpi = std::nan("");
    }
    const std::optional<double> scale = scaleOfDpi(dpi, asIs);
    const double largest = replaced ? 1.0 : largestScaleFitting(desktop.xScreen);
    const double sane = scale ? DesignDpi * largest : DesignDpi;
    if (!scale)
        say(QStringLiteral("%1 %2 není kladné celé číslo: hra bere %3 dpi").arg(named, quoted(written), czechNumber(sane)));
    else if (*scale > largest && (!replaced || *scale > LargestScale))
        say(QStringLiteral("%1 %2 by hru zvětšilo víc, než se vejde na obrazovku: hra bere %3 dpi")
                .arg(named, quoted(written), czechNumber(sane)));
    else
        return;
    qputenv(FontDpi, decimal(sane));
}

namespace {

// The largest scale among a Wayland compositor's outputs, asked over a connection of its own; 1 where it cannot
// be asked.
int waylandOutputScale()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    struct Outputs {
        std::vector<wl_output*> bound;
        int scale = 1;
    } outputs;
    static const wl_output_listener outputListener = {
        [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {},
        [](void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {},
        [](void*, wl_output*) {},
        [](void* data, wl_output*, int32_t scale) {
            auto* found = static_cast<Outputs*>(data);
            found->scale = std::max(found->scale, int(scale));
        },
        [](void*, wl_output*, const char*) {},
        [](void*, wl_output*, const char*) {},
    };
    static const wl_registry_listener registryListener = {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2)
                return;
            auto* found = static_cast<Outputs*>(data);
            auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
            wl_output_add_listener(output, &outputListener, found);
            found->bound.push_back(output);
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &outputs);
    // The first round trip announces the outputs, the second their scales.
    if (wl_display_roundtrip(display) >= 0)
        wl_display_roundtrip(display);
    for (wl_output* output : outputs.bound)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs.scale;
}

// The Xft.dpi line of the X resources the desktop set on the root window: its number, NaN where it is no number,
// and its text.
void readXftDpi(xcb_connection_t* connection, xcb_window_t root, Desktop& desktop)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply)
        return;
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    for (const QByteArray& line : resources.split('\n'))
        if (line.startsWith("Xft.dpi:")) {
            desktop.xDpiWritten = QString::fromUtf8(line.mid(int(std::strlen("Xft.dpi:"))).trimmed());
            bool isNumber = false;
            desktop.xDpi = desktop.xDpiWritten.toDouble(&isNumber);
            if (!isNumber)
                desktop.xDpi = std::nan("");
        }
}

}  // namespace

Desktop probeDesktop(const QString& xDisplay)
{
    Desktop desktop;
    desktop.x = !xDisplay.isEmpty();
    desktop.wayland = !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
    desktop.session = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (desktop.x) {
        int screenNumber = 0;
        xcb_connection_t* connection = xcb_connect(xDisplay.toLocal8Bit().constData(), &screenNumber);
        if (!xcb_connection_has_error(connection)) {
            xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
            for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
                xcb_screen_next(&screens);
            if (screens.rem > 0) {
                desktop.xScreen = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);
                readXftDpi(connection, screens.data->root, desktop);
            }
        }
        xcb_disconnect(connection);
    }
    // Only a choice between the two needs the compositor's scale. Not asked where the player chose, nor where a
    // launcher handed over a connection of its own (WAYLAND_SOCKET), which asking would use up before Qt has it.
    if (desktop.x && desktop.wayland && qEnvironmentVariable("QT_QPA_PLATFORM").trimmed().isEmpty() &&
        !qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        desktop.outputScale = waylandOutputScale();
    return desktop;
}
