// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: it holds the game's timers while open and plays its line sweep in the picture area.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Application.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>
#include <utility>

namespace {

struct Segment {
    QPoint from;
    QPoint to;
    QColor colour;
};

// Opens the About window from the game menu, lets `answer` work in it, and returns once it has closed.
void visitAbout(std::function<void()> answer)
{
    const ModalAnswer visit([answer = std::move(answer)](QWidget&) { answer(); });
    Form1->Oprogramu1->trigger();
}

void clickPictureArea() { QTest::mouseClick(Form4->Image1, Qt::LeftButton, {}, QPoint(100, 50)); }

// Runs the animation's ticks at once, without its 100 ms waits, and records what each one drew. A run takes 150
// ticks; one that does not end within TickLimit fails instead of hanging the test.
QList<Segment> playAnimation()
{
    constexpr int TickLimit = 1000;
    QList<Segment> segments;
    while (Form4->Timer1->isEnabled()) {
        if (segments.size() == TickLimit) {
            QTest::qFail("the animation did not end within 1000 ticks", __FILE__, __LINE__);
            break;
        }
        const Canvas& canvas = Form4->Image1->canvas();
        const QPoint from = canvas.penPosition();
        Form4->Timer1Timer();
        segments.append({from, canvas.penPosition(), canvas.pen().color()});
    }
    return segments;
}

QColor pixel(QPoint point) { return Form4->Image1->canvas().image().pixelColor(point); }

const QColor White(Qt::white);

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        createWindows();
        Form2->Button1->click();
    }
    void cleanup() { destroyWindows(); }

    void labelsFitTheirTextFromTheirCorners();
    void controlsStandAsDesigned();
    void closingRunsTheGameTimers_data();
    void closingRunsTheGameTimers();
    void firstRunDrawsTheWholeSweep_data();
    void firstRunDrawsTheWholeSweep();
    void clickAfterFinishedRunDrawsOneSegment_data();
    void clickAfterFinishedRunDrawsOneSegment();
    void clickDuringTheSweepRestartsItFromTheCorner();
    void sweepGoesOnWhileTheWindowIsHidden();
};

// The labels take their size from their text once the window shows, each from its designed corner; each line reads
// whole, inside the designed window and clear of the other lines and of the OK button.
void AboutWindowTest::labelsFitTheirTextFromTheirCorners()
{
    const std::pair<QLabel* TForm4::*, QPoint> corners[] = {
        {&TForm4::Label1, {88, 184}}, {&TForm4::Label3, {88, 216}}, {&TForm4::Label2, {88, 240}}};
    QList<QRect> shown, fitted;
    visitAbout([&] {
        for (const auto& [label, corner] : corners) {
            shown.append((Form4->*label)->geometry());
            fitted.append(QRect(corner, (Form4->*label)->sizeHint()));
        }
        Form4->Button1->click();
    });
    QCOMPARE(shown, fitted);
    // The window's designed outer size bounds its client area.
    const QRect designedWindow(0, 0, 391, 352);
    const QRect button = Form4->Button1->geometry();
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const QRect& label = shown[at];
        QVERIFY(label.width() > 1 && label.height() > 1);
        QVERIFY(designedWindow.contains(label));
        QVERIFY(!label.intersects(button));
        for (qsizetype other = at + 1; other < shown.size(); ++other)
            QVERIFY(!label.intersects(shown[other]));
    }
}

void AboutWindowTest::controlsStandAsDesigned()
{
    // The picture area and OK at their designed places; the name in black at 18 px, the year in the window's 13 px
    // font, the rights notice at 12 px, all "MS Sans Serif".
    QRect area, ok;
    QList<QFont> labelFonts;
    QColor nameColour;
    visitAbout([&] {
        area = Form4->Image1->geometry();
        ok = Form4->Button1->geometry();
        for (const QLabel* label : {Form4->Label1, Form4->Label3, Form4->Label2})
            labelFonts.append(label->font());
        nameColour = Form4->Label1->palette().color(QPalette::WindowText);
        Form4->Button1->click();
    });
    QCOMPARE(area, QRect(16, 16, 345, 153));
    QCOMPARE(ok, QRect(256, 272, 105, 25));
    QCOMPARE(Form4->Button1->font().pixelSize(), 13);
    const int designedSizes[] = {18, 13, 12};
    QCOMPARE(labelFonts.size(), 3);
    for (int at = 0; at < 3; ++at) {
        QCOMPARE(labelFonts[at].family(), MsSansSerif);
        QCOMPARE(labelFonts[at].pixelSize(), designedSizes[at]);
    }
    QCOMPARE(nameColour, QColor(Qt::black));
}

void AboutWindowTest::closingRunsTheGameTimers_data()
{
    QTest::addColumn<bool>("byOkButton");
    QTest::addColumn<bool>("pausedBefore");

    QTest::newRow("OK, running game") << true << false;
    QTest::newRow("close button, running game") << false << false;
    QTest::newRow("OK, paused game") << true << true;
}

// "O programu" stops both game timers; any way of closing starts them and sets SweepY to 1, whatever the pause mark.
void AboutWindowTest::closingRunsTheGameTimers()
{
    QFETCH(bool, byOkButton);
    QFETCH(bool, pausedBefore);
    if (pausedBefore)
        Form1->Pauza1Click();
    const int enabledBefore = gameState().enabledTiles;

    bool timerOnWhileOpen = true;
    visitAbout([&] {
        timerOnWhileOpen = Form1->Timer1->isEnabled() || Form1->Timer2->isEnabled();
        if (byOkButton)
            Form4->Button1->click();
        else
            Form4->close();
    });

    QVERIFY(!timerOnWhileOpen);
    QVERIFY(Form4->isHidden());
    QVERIFY(Form1->Timer1->isEnabled());
    QVERIFY(Form1->Timer2->isEnabled());
    QCOMPARE(Form4->sweep().SweepY, 1);
    QCOMPARE(gameState().paused, pausedBefore);
    // The tiles wait for the next rotation tick.
    QCOMPARE(gameState().enabledTiles, enabledBefore);
}

void AboutWindowTest::firstRunDrawsTheWholeSweep_data()
{
    QTest::addColumn<bool>("closedBefore");
    QTest::addColumn<QList<QPoint>>("firstEnds");
    QTest::addColumn<QPoint>("secondToLastEnd");
    QTest::addColumn<QPoint>("lastEnd");

    QTest::newRow("window never closed") << false
                                         << QList<QPoint>{{4, 1}, {3, 2}, {9, 3}, {6, 4}, {14, 5}, {9, 6}}
                                         << QPoint(317, 149) << QPoint(283, 150);
    QTest::newRow("window closed once") << true << QList<QPoint>{{2, 1}, {5, 2}, {6, 3}, {9, 4}, {10, 5}, {13, 6}}
                                        << QPoint(298, 149) << QPoint(301, 150);
}

// The first click on the picture area makes a white surface and draws 150 joined segments from (0, 0), each in
// the colour SweepX × 9125 with red in the lowest byte; before it the area shows the window behind.
void AboutWindowTest::firstRunDrawsTheWholeSweep()
{
    QFETCH(bool, closedBefore);
    QFETCH(QList<QPoint>, firstEnds);
    QFETCH(QPoint, secondToLastEnd);
    QFETCH(QPoint, lastEnd);
    if (closedBefore)
        visitAbout([] { Form4->close(); });

    bool surfaceBeforeClick = true;
    QColor areaBeforeClick;
    QList<Segment> segments;
    visitAbout([&] {
        surfaceBeforeClick = Form4->Image1->hasCanvas();
        areaBeforeClick = Form4->Image1->grab().toImage().pixelColor(10, 10);
        clickPictureArea();
        segments = playAnimation();
        Form4->Button1->click();
    });

    QVERIFY(!surfaceBeforeClick);
    QCOMPARE(areaBeforeClick, Form4->backgroundColour());
    QCOMPARE(Form4->Image1->canvas().image().size(), QSize(345, 153));
    QCOMPARE(Form4->Image1->canvas().pen().width(), 5);
    QCOMPARE(segments.size(), 150);
    QCOMPARE(segments.first().from, QPoint(0, 0));
    for (int i = 0; i < firstEnds.size(); ++i)
        QCOMPARE(segments[i].to, firstEnds[i]);
    for (int i = 1; i < segments.size(); ++i)
        QCOMPARE(segments[i].from, segments[i - 1].to);
    QCOMPARE(segments[148].to, secondToLastEnd);
    QCOMPARE(segments[149].to, lastEnd);
    QCOMPARE(segments.first().colour, QColor(0x4A, 0x47, 0x00));  // SweepX 2: 18250
    QCOMPARE(segments.last().colour, QColor(0x5C, 0xC5, 0x29));   // SweepX 300: 2737500
    QCOMPARE(pixel(lastEnd), segments.last().colour);
    QCOMPARE(pixel(QPoint(340, 10)), White);
    QCOMPARE(pixel(QPoint(5, 150)), White);
}

void AboutWindowTest::clickAfterFinishedRunDrawsOneSegment_data()
{
    QTest::addColumn<bool>("closeBetween");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QPoint>("drawnPixel");

    QTest::newRow("same visit") << false << QPoint(321, 151) << QPoint(321, 151);
    // The far end lies 45 000 pixels off; the stroke runs along the top edge to the area's border.
    QTest::newRow("after closing") << true << QPoint(45602, 151) << QPoint(344, 1);
}

// Once SweepX has reached 300 a click draws a single segment from (0, 0); a close in between has set SweepY to 1.
void AboutWindowTest::clickAfterFinishedRunDrawsOneSegment()
{
    QFETCH(bool, closeBetween);
    QFETCH(QPoint, end);
    QFETCH(QPoint, drawnPixel);

    QList<Segment> segments;
    auto clickAgain = [&] {
        clickPictureArea();
        segments = playAnimation();
    };
    visitAbout([&] {
        clickPictureArea();
        playAnimation();
        if (!closeBetween)
            clickAgain();
        Form4->close();
    });
    if (closeBetween)
        visitAbout([&] {
            clickAgain();
            Form4->close();
        });

    QCOMPARE(segments.size(), 1);
    QCOMPARE(segments[0].from, QPoint(0, 0));
    QCOMPARE(segments[0].to, end);
    const QColor sweepX302(0xA6, 0x0C, 0x2A);  // 302 × 9125 = 0x2A0CA6
    QCOMPARE(segments[0].colour, sweepX302);
    QCOMPARE(pixel(drawnPixel), sweepX302);
}

// A click while the sweep runs only takes the pen back to (0, 0): the next segment starts there.
void AboutWindowTest::clickDuringTheSweepRestartsItFromTheCorner()
{
    QList<Segment> afterSecondClick;
    visitAbout([&] {
        clickPictureArea();
        for (int tick = 0; tick < 3; ++tick)
            Form4->Timer1Timer();
        clickPictureArea();
        const Canvas& canvas = Form4->Image1->canvas();
        const QPoint from = canvas.penPosition();
        Form4->Timer1Timer();
        afterSecondClick.append({from, canvas.penPosition(), canvas.pen().color()});
        Form4->Button1->click();
    });
    QCOMPARE(afterSecondClick.size(), 1);
    QCOMPARE(afterSecondClick[0].from, QPoint(0, 0));
    QCOMPARE(afterSecondClick[0].to, QPoint(6, 4));  // SweepX 8, SweepY 64 / (9 + 1)
}

// Closing the window leaves its animation timer running: the sweep goes on drawing into the hidden area.
void AboutWindowTest::sweepGoesOnWhileTheWindowIsHidden()
{
    // What the first tick drew, read as it ends: a slow run may tick again before the test looks.
    std::optional<std::pair<int, QPoint>> firstTick;
    QObject watch;
    QObject::connect(Form4->Timer1, &GuiTimer::tick, &watch, [&firstTick] {
        if (!firstTick)
            firstTick.emplace(Form4->sweep().SweepX, Form4->Image1->canvas().penPosition());
    });
    visitAbout([] {
        clickPictureArea();
        Form4->Button1->click();
    });
    QVERIFY(Form4->isHidden());
    QVERIFY(Form4->Timer1->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(firstTick.has_value(), 5000);
    QCOMPARE(firstTick->first, 2);
    QCOMPARE(firstTick->second, QPoint(2, 1));
}

WIDGET_TEST_MAIN(AboutWindowTest)

#include "AboutWindowTest.moc"
