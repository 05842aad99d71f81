// SPDX-License-Identifier: GPL-3.0-or-later
// The scale policy as tables: desktops to the window system and the scale, the scale variables' values to what
// Qt is handed.
#include "ui/DesktopScale.h"

#include <QScopeGuard>
#include <QTest>

#include <cmath>

// Checks how a desktop's description becomes a window system, a scale and a set of Qt environment
// variables, with one row per case. Each test slot reads its rows from the slot of the same name
// ending in _data, and QTest runs it once per row. Four of the tests compare a function's result
// directly. The last goes through the process environment, which is both input and output of
// prepareScale: it fills the variables, makes the call, reads them back and clears them. No
// application object is created, so the desktops are the ones built here and not the one the test
// runs on.
Q_DECLARE_METATYPE(Desktop)
Q_DECLARE_METATYPE(WindowSystem)

namespace {

constexpr WindowSystem X = WindowSystem::X;
constexpr WindowSystem Wayland = WindowSystem::Wayland;

// A Wayland session with XWayland beside it.
Desktop waylandSession(const char* session, int outputScale, double xDpi)
{
    Desktop desktop;
    desktop.x = desktop.wayland = true;
    desktop.session = QString::fromLatin1(session);
    desktop.outputScale = outputScale;
    desktop.xDpi = xDpi;
    return desktop;
}

// An X session on a screen of `screen` pixels.
Desktop xSession(const char* session, double xDpi, QSize screen = QSize(3840, 2160))
{
    // The default screen holds the 355 × 368 main menu five times over (2160 / 368 is 5.87), so a
    // row that keeps it meets the screen's limit only above 480 dpi. Rows about smaller screens
    // pass their own size.
    Desktop desktop;
    desktop.x = true;
    desktop.session = QString::fromLatin1(session);
    desktop.xDpi = xDpi;
    desktop.xScreen = screen;
    return desktop;
}

// The variables the policy reads and writes; a null value stands for one that is not set.
constexpr const char* Variables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                     "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI"};

// Null and empty differ here: a null value removes the variable, while "" sets it to an empty
// string. Testing isEmpty() instead would turn the blank-factor row into a repeat of the row with
// nothing set.
void setOrUnset(const char* variable, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

// Gives null for an unset variable, the same convention setOrUnset takes, so a row's before and
// after lists are written alike.
QByteArray valueOf(const char* variable)
{
    return qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : QByteArray();
}

}  // namespace

class DesktopScalePolicyTest : public QObject {
    Q_OBJECT
private slots:
    void windowSystemOfEachDesktop_data();
    void windowSystemOfEachDesktop();
    void scaleOfTheXSidesDpi_data();
    void scaleOfTheXSidesDpi();
    void largestScaleThatFits_data();
    void largestScaleThatFits();
    void screenFactorsAreScales_data();
    void screenFactorsAreScales();
    void variablesHandedToQt_data();
    void variablesHandedToQt();
};

void DesktopScalePolicyTest::windowSystemOfEachDesktop_data()
{
    // Desktop and WindowSystem can be column types because of the metatype declarations at the top
    // of the file, which have to stand outside any namespace.
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<WindowSystem>("system");
    Desktop xOnly;
    xOnly.x = true;
    Desktop waylandOnly;
    waylandOnly.wayland = true;
    waylandOnly.outputScale = 2;
    // newRow takes its name literally. addRow would read the per cent signs in the names below as
    // printf formats.
    QTest::newRow("X session") << xOnly << X;
    QTest::newRow("Wayland without XWayland") << waylandOnly << Wayland;
    // Nothing stretches an X window at scale 1.
    QTest::newRow("GNOME 100 %") << waylandSession("GNOME", 1, 96) << X;
    // 120 dpi here is enlarged text and not a scaled output: the output's scale is still 1, and
    // that alone settles on X.
    QTest::newRow("GNOME 100 %, large text") << waylandSession("GNOME", 1, 120) << X;
    QTest::newRow("Plasma 100 %") << waylandSession("KDE", 1, 96) << X;
    QTest::newRow("Weston 1") << waylandSession("weston", 1, 96) << X;
    // Mutter draws X clients unscaled, and its settings daemon tells them the scale.
    QTest::newRow("GNOME 200 %") << waylandSession("GNOME", 2, 192) << X;
    // The session may be a colon-separated list, so GNOME has to be found as one entry of it. X at
    // 96 dpi with an output scale of 2 would mean Wayland on Plasma or sway; for GNOME it does
    // not.
    QTest::newRow("Ubuntu's GNOME 200 %, before its settings daemon") << waylandSession("ubuntu:GNOME", 2, 96) << X;
    // Plasma 5.27 advertises its fractional scales rounded up; "apply scaling themselves" puts them in Xft.dpi.
    QTest::newRow("Plasma 125 %, X applies it") << waylandSession("KDE", 2, 120) << X;
    QTest::newRow("Plasma 150 %, X applies it") << waylandSession("KDE", 2, 144) << X;
    QTest::newRow("Plasma 200 %, X applies it") << waylandSession("KDE", 2, 192) << X;
    // "Scaled by the system" leaves X at 96 dpi and stretches its windows; at 125, 150 and 200 % alike the output
    // says 2.
    QTest::newRow("Plasma 125 to 200 %, scaled by the system") << waylandSession("KDE", 2, 96) << Wayland;
    // X at 96 dpi beside an output scale of 2 shows that X clients are not told the scale, so the
    // game goes to Wayland to be drawn sharply.
    QTest::newRow("sway 2") << waylandSession("sway", 2, 96) << Wayland;
    QTest::newRow("Weston 2") << waylandSession("", 2, 96) << Wayland;
    // 100 / 96 is 1.04, too little to count as a scale that X was told, so a dpi merely different
    // from 96 must not choose X.
    QTest::newRow("Weston 3, X at a stray 100 dpi") << waylandSession("", 3, 100) << Wayland;
    // NaN makes every ordered comparison false, so the policy has to come out at Wayland without
    // relying on a dpi test that succeeds.
    QTest::newRow("sway 2, X's dpi no number") << waylandSession("sway", 2, std::nan("")) << Wayland;
}

void DesktopScalePolicyTest::windowSystemOfEachDesktop()
{
    QFETCH(Desktop, desktop);
    QFETCH(WindowSystem, system);
    QCOMPARE(windowSystemFor(desktop), system);
}

void DesktopScalePolicyTest::scaleOfTheXSidesDpi_data()
{
    QTest::addColumn<QString>("session");
    // The values of this column and the next are written 96.0 and 1.0 because QTest requires the
    // streamed type to match the column's; a plain 96 would be an int.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("scale");
    QTest::newRow("GNOME 100 %") << "GNOME" << 96.0 << 1.0;
    QTest::newRow("a stray 98 dpi") << "GNOME" << 98.0 << 1.0;
    QTest::newRow("GNOME's large text") << "GNOME" << 120.0 << 1.0;
    // 144 / 96 is 1.5, which goes down to 1 outside Plasma, just as 240 / 96 = 2.5 goes down to 2
    // below. 168 / 96 = 1.75 goes up to 2, so a half is rounded down and more than a half up.
    QTest::newRow("144 dpi off Plasma") << "XFCE" << 144.0 << 1.0;
    QTest::newRow("GNOME 175 %") << "GNOME" << 168.0 << 2.0;
    QTest::newRow("GNOME 200 %") << "GNOME" << 192.0 << 2.0;
    QTest::newRow("GNOME 200 %, large text") << "GNOME" << 240.0 << 2.0;
    QTest::newRow("Plasma 100 %") << "KDE" << 96.0 << 1.0;
    // Plasma's dpi is taken as it is: 120 / 96 gives 1.25, with no rounding to a whole scale.
    QTest::newRow("Plasma 125 %") << "KDE" << 120.0 << 1.25;
    QTest::newRow("Plasma 150 %") << "KDE" << 144.0 << 1.5;
    QTest::newRow("Plasma 200 %") << "KDE" << 192.0 << 2.0;
    // 48 / 96 would be 0.5, but a usable dpi never shrinks the windows below their design size, so
    // the scale is 1.
    QTest::newRow("below the design dpi") << "KDE" << 48.0 << 1.0;
    // No dpi at all (0: none).
    QTest::newRow("zero") << "GNOME" << 0.0 << 0.0;
    QTest::newRow("negative") << "GNOME" << -96.0 << 0.0;
    // Infinity has to be refused as no dpi at all, not cut down to some largest scale.
    QTest::newRow("infinite") << "KDE" << HUGE_VAL << 0.0;
    QTest::newRow("no number") << "KDE" << std::nan("") << 0.0;
}

void DesktopScalePolicyTest::scaleOfTheXSidesDpi()
{
    QFETCH(QString, session);
    QFETCH(double, dpi);
    QFETCH(double, scale);
    // Only the session is filled in, since it is what decides here whether the dpi is taken as it
    // is or rounded. An empty result becomes 0.0, which stands for "no dpi" in the table and
    // cannot be mistaken for a scale, the smallest expected one being 1.
    Desktop desktop;
    desktop.session = session;
    QCOMPARE(scaleOfDpi(dpi, takesDpiAsIs(desktop)).value_or(0.0), scale);
}

void DesktopScalePolicyTest::largestScaleThatFits_data()
{
    // The main menu is 355 × 368 design pixels.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    // A default QSize is invalid (-1 × -1). An unknown screen sets no limit of its own, so the
    // answer is the upper bound, not 1.
    QTest::newRow("unknown") << QSize() << LargestScale;
    // 240 / 368 is below 1, yet the answer stays 1: the menu is not shrunk even where it does not
    // fit.
    QTest::newRow("320 × 240") << QSize(320, 240) << 1.0;
    // The tighter side decides and the result is a whole number: 1280 / 355 is 3.6 but 1024 / 368
    // is 2.78, which gives 2. Likewise 1080 / 368 = 2.93 gives 2 and 2160 / 368 = 5.87 gives 5.
    QTest::newRow("1280 × 1024") << QSize(1280, 1024) << 2.0;
    QTest::newRow("1920 × 1080") << QSize(1920, 1080) << 2.0;
    QTest::newRow("3840 × 2160") << QSize(3840, 2160) << 5.0;
    QTest::newRow("32767 × 32767") << QSize(32767, 32767) << LargestScale;
}

void DesktopScalePolicyTest::largestScaleThatFits()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QCOMPARE(largestScaleFitting(screen), scale);
}

void DesktopScalePolicyTest::screenFactorsAreScales_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("handed");  // null: not a list of scales
    // The expected values are wrapped in QByteArray because QTest turns a bare literal into a
    // QString, which would not match this column. The first column relies on that conversion.
    QTest::newRow("one factor") << "1.5" << QByteArray("1.5");
    QTest::newRow("a list") << "1.5;2" << QByteArray("1.5;2");
    // The list is rebuilt from its parsed entries, not passed through, so the empty last entry
    // and, two rows below, the blanks around name and number disappear.
    QTest::newRow("a trailing semicolon") << "2;" << QByteArray("2");
    QTest::newRow("named") << "DP-1=1.5;HDMI-1=2" << QByteArray("DP-1=1.5;HDMI-1=2");
    QTest::newRow("named, blanks around") << " eDP-1 = 1.25 " << QByteArray("eDP-1=1.25");
    // Both ends of the range are included: 0.25 and 8 are accepted as they stand.
    QTest::newRow("the smallest and the largest") << "0.25;8" << QByteArray("0.25;8");
    QTest::newRow("nothing but semicolons") << ";;" << QByteArray();
    QTest::newRow("a name without a factor") << "DP-1=" << QByteArray();
    QTest::newRow("a factor without a name") << "=2" << QByteArray();
    QTest::newRow("huge") << "1e308" << QByteArray();
    QTest::newRow("tiny") << "1e-300" << QByteArray();
    QTest::newRow("infinite") << "inf" << QByteArray();
    QTest::newRow("not a number") << "nan" << QByteArray();
    QTest::newRow("below the smallest") << "0.0001" << QByteArray();
    QTest::newRow("1000") << "1000" << QByteArray();
    QTest::newRow("32767") << "32767" << QByteArray();
    // One bad entry discards the whole list. Keeping just the good ones would shift the factors of
    // an unnamed list, which Qt assigns to screens by position.
    QTest::newRow("one bad entry of two") << "1.5;1e5" << QByteArray();
    QTest::newRow("one bad named entry") << "DP-1=2;HDMI-1=0.01" << QByteArray();
    QTest::newRow("a word") << "velký" << QByteArray();
}

void DesktopScalePolicyTest::screenFactorsAreScales()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, handed);
    QCOMPARE(screenFactorsAskedFor(value).value_or(QByteArray()), handed);
}

void DesktopScalePolicyTest::variablesHandedToQt_data()
{
    // The variables as set before (null: not set) and as handed to Qt, in the order of Variables.
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<WindowSystem>("system");
    QTest::addColumn<QByteArrayList>("before");
    QTest::addColumn<QByteArrayList>("after");
    const QByteArray unset;
    // 192 dpi means a scale of 2, well within what the default screen holds, so in the rows using
    // this desktop the screen's limit plays no part.
    const Desktop gnome = xSession("GNOME", 192);
    QTest::newRow("nothing set: the desktop's scale")
        << gnome << X << QByteArrayList{unset, unset, unset, unset, unset} << QByteArrayList{unset, unset, unset, unset, unset};
    // Qt multiplies QT_SCALE_FACTOR with the scale it derives from the desktop. Writing "0" for
    // QT_ENABLE_HIGHDPI_SCALING drops the desktop's part, so the result is 1.5 and not 1.5 × 2 =
    // 3.
    QTest::newRow("player's factor: in place of the desktop's")
        << gnome << X << QByteArrayList{"1.5", unset, unset, unset, unset} << QByteArrayList{"1.5", unset, "0", unset, unset};
    QTest::newRow("player's factor with a comma")
        << gnome << X << QByteArrayList{"1,5", unset, unset, unset} << QByteArrayList{"1.5", unset, "0", unset, unset};
    QTest::newRow("player turned scaling off")
        << gnome << X << QByteArrayList{unset, unset, "0", unset, unset} << QByteArrayList{unset, unset, "0", unset, unset};
    // A "1" the player set is kept, and the two scales then do multiply.
    QTest::newRow("player's factor on the desktop's")
        << gnome << X << QByteArrayList{"1.5", unset, "1", unset, unset} << QByteArrayList{"1.5", unset, "1", unset, unset};
    // Blank values, common in scripts, are no values: the desktop's dpi still counts.
    QTest::newRow("blank factor") << gnome << X << QByteArrayList{"", unset, unset, unset, unset}
                                  << QByteArrayList{unset, unset, unset, unset, unset};
    QTest::newRow("blanks everywhere") << gnome << X << QByteArrayList{" ", "\t", " ", "", "  "}
                                       << QByteArrayList{unset, unset, unset, unset, unset};
    // A factor that is no scale is removed and leaves the third variable unset, so the desktop's
    // own scale is not switched off for its sake.
    QTest::newRow("factor no scale") << gnome << X << QByteArrayList{"1e308", unset, unset, unset, unset}
                                     << QByteArrayList{unset, unset, unset, unset, unset};
    QTest::newRow("screen factors, Plasma X11 150 %")
        << xSession("KDE", 144) << X << QByteArrayList{unset, "1,5", unset, unset}
        << QByteArrayList{unset, "1.5", unset, unset, unset};
    QTest::newRow("screen factors written back")
        << xSession("KDE", 144) << X << QByteArrayList{unset, "DP-1=1.50;HDMI-1=2", unset, unset, unset}
        << QByteArrayList{unset, "DP-1=1.5;HDMI-1=2", unset, unset, unset};
    // A list that is refused is unset, so Qt does not get to read it itself.
    QTest::newRow("screen factors no scales")
        << xSession("KDE", 96) << X << QByteArrayList{unset, "1e-300", unset, unset, unset}
        << QByteArrayList{unset, unset, unset, unset, unset};
    QTest::newRow("a player's rounding policy is the player's")
        << gnome << X << QByteArrayList{unset, unset, unset, "Round", unset} << QByteArrayList{unset, unset, unset, "Round", unset};
    // A dpi that would make the main menu larger than the screen: the largest scale that fits, the dpi Qt's styles
    // draw their frames and bars to with it.
    const QByteArrayList nothing{unset, unset, unset, unset, unset};
    // 2000 / 96 is over 20, but the screen holds the menu 5 times, so Qt is handed 5 × 96 = 480.
    // The next two rows work out the same way: 2 × 96 = 192 and 1 × 96 = 96.
    QTest::newRow("2000 dpi on 3840 × 2160") << xSession("GNOME", 2000) << X << nothing
                                             << QByteArrayList{unset, unset, unset, unset, "480"};
    QTest::newRow("100000 dpi on 1280 × 1024") << xSession("KDE", 100000, QSize(1280, 1024)) << X << nothing
                                               << QByteArrayList{unset, unset, unset, unset, "192"};
    QTest::newRow("192 dpi on 320 × 240") << xSession("GNOME", 192, QSize(320, 240)) << X << nothing
                                          << QByteArrayList{unset, unset, unset, unset, "96"};
    QTest::newRow("dpi no number") << xSession("GNOME", std::nan("")) << X << nothing
                                   << QByteArrayList{unset, unset, unset, unset, "96"};
    // A scale of 2 is exactly the largest that fits 1920 × 1080, so nothing is written: the limit
    // itself is still allowed.
    QTest::newRow("192 dpi on 1920 × 1080 fits") << xSession("GNOME", 192, QSize(1920, 1080)) << X << nothing
                                                 << nothing;
    // The player's QT_FONT_DPI takes Xft.dpi's place, and is bounded the same way.
    QTest::newRow("player's font dpi that fits") << xSession("GNOME", 96) << X
                                                 << QByteArrayList{unset, unset, unset, unset, "192"}
                                                 << QByteArrayList{unset, unset, unset, unset, "192"};
    QTest::newRow("player's font dpi too large") << xSession("GNOME", 96, QSize(1280, 1024)) << X
                                                 << QByteArrayList{unset, unset, unset, unset, "100000"}
                                                 << QByteArrayList{unset, unset, unset, unset, "192"};
    // "1e3" is not taken as 1000, nor does the desktop's 192 come back in its place; the design's
    // 96 is handed over.
    QTest::newRow("player's font dpi no number") << xSession("GNOME", 192) << X
                                                 << QByteArrayList{unset, unset, unset, unset, "1e3"}
                                                 << QByteArrayList{unset, unset, unset, unset, "96"};
    // The player's factor, or Plasma's screen factors, take the dpi's place as the scale; an absurd dpi still
    // leaves Qt's styles at the design's.
    QTest::newRow("200 dpi under the player's factor") << xSession("GNOME", 200, QSize(320, 240)) << X
                                                       << QByteArrayList{"2", unset, unset, unset, unset}
                                                       << QByteArrayList{"2", unset, "0", unset, unset};
    // The player's factor survives unchanged beside the corrected dpi. In the row above, 200 dpi
    // is left alone although that screen holds the menu only once, so under a factor the screen's
    // limit is not applied.
    QTest::newRow("2000 dpi under the player's factor") << xSession("GNOME", 2000) << X
                                                        << QByteArrayList{"2", unset, unset, unset, unset}
                                                        << QByteArrayList{"2", unset, "0", unset, "96"};
    QTest::newRow("2000 dpi under screen factors") << xSession("KDE", 2000) << X
                                                   << QByteArrayList{unset, "2", unset, unset, unset}
                                                   << QByteArrayList{unset, "2", unset, unset, "96"};
    // A Wayland client's scale is its output's.
    QTest::newRow("2000 dpi, the game on Wayland") << waylandSession("sway", 2, 2000) << Wayland << nothing
                                                   << nothing;
}

void DesktopScalePolicyTest::variablesHandedToQt()
{
    QFETCH(Desktop, desktop);
    QFETCH(WindowSystem, system);
    QFETCH(QByteArrayList, before);
    QFETCH(QByteArrayList, after);
    // Runs on every way out, including the early return a failing QVERIFY2 makes, so one row's
    // variables do not leak into the next. It is set up before the first variable is written.
    const auto restore = qScopeGuard([] {
        for (const char* variable : Variables)
            qunsetenv(variable);
    });
    for (int i = 0; i < before.size(); ++i)
        setOrUnset(Variables[i], before[i]);
    // Has to come after the variables are filled, because it reads the player's values from the
    // environment and overwrites them there.
    prepareScale(desktop, system);
    // The after lists name all five variables, so a variable the policy should have left alone is
    // checked as well as those it writes.
    for (int i = 0; i < after.size(); ++i)
        QVERIFY2(valueOf(Variables[i]) == after[i],
                 qPrintable(QStringLiteral("%1 is %2, not %3")
                                .arg(QLatin1String(Variables[i]),
                                     qEnvironmentVariableIsSet(Variables[i]) ? QString::fromLocal8Bit(valueOf(Variables[i]))
                                                                             : QStringLiteral("unset"),
                                     after[i].isNull() ? QStringLiteral("unset") : QString::fromLocal8Bit(after[i]))));
}

// The plain main without an application object is enough, as the policy works on values and the
// environment. Qt reads the scale variables when a GUI application starts, so the odd values set
// here never scale anything.
QTEST_APPLESS_MAIN(DesktopScalePolicyTest)
#include "DesktopScalePolicyTest.moc"
