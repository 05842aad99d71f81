// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager reports, weighed against the frame window the window is inside: measured only where
// the report is the drawn frame divided by the desktop's scale.
#include "ui/WindowFrame.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QMargins>)

class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void measuredOnlyWhereReportedInTheDesktopsUnits_data();
    void measuredOnlyWhereReportedInTheDesktopsUnits();
};

// Margins are left, top, right, bottom in X pixels, as read from the X servers of the window managers named.
void WindowFrameTest::measuredOnlyWhereReportedInTheDesktopsUnits_data()
{
    QTest::addColumn<QMargins>("reported");
    QTest::addColumn<QMargins>("measured");
    QTest::addColumn<double>("scale");
    QTest::addColumn<std::optional<QMargins>>("frame");
    const QMargins kwinTitleBar(0, 74, 0, 0);
    QTest::newRow("KWin at 200 %: a 37 px title bar reported, 74 drawn")
        << QMargins(0, 37, 0, 0) << kwinTitleBar << 2.0 << std::optional(kwinTitleBar);
    QTest::newRow("KWin at 150 %: 37 reported, 56 drawn")
        << QMargins(0, 37, 0, 0) << QMargins(0, 56, 0, 0) << 1.5 << std::optional(QMargins(0, 56, 0, 0));
    QTest::newRow("KWin at 200 % with side borders")
        << QMargins(2, 37, 2, 2) << QMargins(4, 74, 4, 4) << 2.0 << std::optional(QMargins(4, 74, 4, 4));
    QTest::newRow("reported as drawn (Openbox, KWin at 100 %)")
        << QMargins(1, 22, 1, 5) << QMargins(1, 22, 1, 5) << 1.0 << std::optional<QMargins>();
    QTest::newRow("reported as drawn at 200 %")
        << kwinTitleBar << kwinTitleBar << 2.0 << std::optional<QMargins>();
    QTest::newRow("mutter at 200 %: invisible borders for resizing around the frame")
        << kwinTitleBar << QMargins(20, 90, 20, 20) << 2.0 << std::optional<QMargins>();
    QTest::newRow("a frame window larger than reported at scale 1")
        << QMargins(0, 37, 0, 0) << kwinTitleBar << 1.0 << std::optional<QMargins>();
    // The title bar halved, but a shadow on one side that is not reported at all.
    const QMargins shadows[] = {{12, 0, 0, 0}, {0, 12, 0, 0}, {0, 0, 12, 0}, {0, 0, 0, 12}};
    for (const QMargins& shadow : shadows)
        QTest::addRow("KWin's title bar and a shadow of %d, %d, %d, %d", shadow.left(), shadow.top(), shadow.right(),
                      shadow.bottom())
            << QMargins(0, 37, 0, 0) << kwinTitleBar + shadow << 2.0 << std::optional<QMargins>();
    QTest::newRow("a frame window smaller than reported")
        << QMargins(0, 74, 0, 0) << QMargins(0, 37, 0, 0) << 2.0 << std::optional<QMargins>();
}

void WindowFrameTest::measuredOnlyWhereReportedInTheDesktopsUnits()
{
    QFETCH(QMargins, reported);
    QFETCH(QMargins, measured);
    QFETCH(double, scale);
    QFETCH(std::optional<QMargins>, frame);
    QCOMPARE(frameMisreportedByScale(reported, measured, scale), frame);
}

QTEST_APPLESS_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
