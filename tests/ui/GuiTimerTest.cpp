// SPDX-License-Identifier: GPL-3.0-or-later
// The game timers' rules on short intervals: when a tick may come, what restarts the countdown, modal windows.
#include "ui/GuiTimer.h"

#include "tests/ui/WidgetTestMain.h"
#include "ui/Form.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

constexpr qint64 ms(qint64 milliseconds) { return milliseconds * 1'000'000; }

// When each tick of a timer came, in nanoseconds on the monotonic clock since the log was made.
class TickLog {
public:
    explicit TickLog(GuiTimer& timer)
    {
        clock_.start();
        QObject::connect(&timer, &GuiTimer::tick, &receiver_, [this] { ticks_.push_back(clock_.nsecsElapsed()); });
    }

    qint64 now() const { return clock_.nsecsElapsed(); }
    int count() const { return static_cast<int>(ticks_.size()); }
    qint64 tick(int index) const { return ticks_.at(index); }

    bool waitForTicks(int count) const
    {
        return QTest::qWaitFor([this, count] { return this->count() >= count; }, 5000);
    }

private:
    QObject receiver_;
    QElapsedTimer clock_;
    std::vector<qint64> ticks_;
};

// A plain Qt alarm started just before a change to the timer: a countdown restarted by that change ends after it.
class FreshCountdown {
public:
    FreshCountdown(int milliseconds, const TickLog& log)
    {
        alarm_.setSingleShot(true);
        alarm_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&alarm_, &QTimer::timeout, [this, &log, earlier = log.count()] {
            ticksBefore_ = log.count() - earlier;
        });
        alarm_.start(milliseconds);
    }

    // How many ticks came between the start of this alarm and its end; -1 if it never ends.
    int ticksBefore() const
    {
        return QTest::qWaitFor([this] { return !alarm_.isActive(); }, 5000) ? ticksBefore_ : -1;
    }

private:
    QTimer alarm_;
    int ticksBefore_ = -1;
};

// Runs a modal window while the timer ticks every 20 ms, and counts the ticks that came while it was open.
int ticksWhileModal(const std::function<void()>& runModal)
{
    GuiTimer timer(20);
    int ticks = 0;
    QObject::connect(&timer, &GuiTimer::tick, [&ticks] {
        if (QApplication::activeModalWidget())
            ++ticks;
    });
    QElapsedTimer open;
    open.start();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Closed once it has seen three ticks, or after five seconds so a silent timer cannot hang the test.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && (ticks >= 3 || open.hasExpired(5000)))
            modal->close();
    });
    closer.start(10);
    timer.setEnabled(true);
    runModal();
    return ticks;
}

}  // namespace

class GuiTimerTest : public QObject {
    Q_OBJECT
private slots:
    void intervalZeroNeverTicks();
    void offTimerNeverTicks();
    void equalIntervalKeepsTheCountdown();
    void differentIntervalRestartsTheCountdown();
    void switchingOnARunningTimerChangesNothing();
    void switchingOnFromOffWaitsAFullInterval();
    void ticksNeverComeEarly();
    void longWaitsAreArmedInPieces_data();
    void longWaitsAreArmedInPieces();
    void intervalBeyondIntRangeIsALongDelay_data();
    void intervalBeyondIntRangeIsALongDelay();
    void ticksArriveWhileAMessageBoxIsOpen();
    void ticksArriveWhileADesignedWindowIsModal();
};

void GuiTimerTest::intervalZeroNeverTicks()
{
    // A timer with interval 0 never ticks, even when on; a later positive interval wakes it again.
    GuiTimer timer(0);
    TickLog log(timer);
    timer.setEnabled(true);
    QTest::qWait(150);
    QCOMPARE(log.count(), 0);
    QVERIFY(timer.isEnabled());

    timer.setInterval(30);
    QVERIFY(log.waitForTicks(2));
    timer.setInterval(0);
    const int ticksWhenSilenced = log.count();
    QTest::qWait(150);
    QCOMPARE(log.count(), ticksWhenSilenced);
}

void GuiTimerTest::offTimerNeverTicks()
{
    // A timer that is off never ticks, whatever its interval becomes; switching off stops a running countdown.
    GuiTimer timer(30);
    TickLog log(timer);
    timer.setInterval(40);
    QTest::qWait(120);
    QCOMPARE(log.count(), 0);

    timer.setInterval(200);
    timer.setEnabled(true);
    QTest::qWait(20);
    timer.setEnabled(false);
    const int ticksWhenOff = log.count();
    QTest::qWait(300);
    QCOMPARE(log.count(), ticksWhenOff);
}

void GuiTimerTest::equalIntervalKeepsTheCountdown()
{
    // Setting the interval a running timer already has changes nothing: the tick comes when it was first due.
    GuiTimer timer(200);
    TickLog log(timer);
    timer.setEnabled(true);
    QTest::qWait(100);
    const FreshCountdown restarted(200, log);
    timer.setInterval(200);
    QCOMPARE(restarted.ticksBefore(), 1);
}

void GuiTimerTest::differentIntervalRestartsTheCountdown()
{
    // A different interval restarts a running countdown from that moment: no tick until the new interval is over.
    GuiTimer timer(200);
    TickLog log(timer);
    timer.setEnabled(true);
    QTest::qWait(100);
    const int earlier = log.count();
    const qint64 changed = log.now();
    timer.setInterval(300);
    QVERIFY(log.waitForTicks(earlier + 1));
    QCOMPARE_GE(log.tick(earlier) - changed, ms(300));
}

void GuiTimerTest::switchingOnARunningTimerChangesNothing()
{
    // Switching on a timer that is already on keeps its countdown.
    GuiTimer timer(200);
    TickLog log(timer);
    timer.setEnabled(true);
    QTest::qWait(100);
    const FreshCountdown restarted(200, log);
    timer.setEnabled(true);
    QCOMPARE(restarted.ticksBefore(), 1);
}

void GuiTimerTest::switchingOnFromOffWaitsAFullInterval()
{
    // Switching a timer on from off starts a full interval, whatever was left of the countdown before.
    GuiTimer timer(200);
    TickLog log(timer);
    timer.setEnabled(true);
    QTest::qWait(100);
    timer.setEnabled(false);
    QTest::qWait(20);
    const int earlier = log.count();
    const qint64 switchedOn = log.now();
    timer.setEnabled(true);
    QVERIFY(log.waitForTicks(earlier + 1));
    QCOMPARE_GE(log.tick(earlier) - switchedOn, ms(200));
}

void GuiTimerTest::ticksNeverComeEarly()
{
    // The first tick comes no sooner than one interval after switching on, and each next one an interval later.
    GuiTimer timer(50);
    TickLog log(timer);
    const qint64 switchedOn = log.now();
    timer.setEnabled(true);
    QVERIFY(log.waitForTicks(4));
    QCOMPARE_GE(log.tick(0) - switchedOn, ms(50));
    // The next period starts just before a tick is delivered, so the log sees it a few microseconds late.
    for (int i = 1; i < 4; ++i)
        QCOMPARE_GE(log.tick(i) - log.tick(i - 1), ms(49));
}

void GuiTimerTest::longWaitsAreArmedInPieces_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("longestAlarm");
    QTest::newRow("five alarms") << 100 << 20;
    QTest::newRow("a short last alarm") << 95 << 30;
}

void GuiTimerTest::longWaitsAreArmedInPieces()
{
    // An interval longer than one alarm is waited out alarm by alarm and ticks only when all of it has passed.
    QFETCH(int, interval);
    QFETCH(int, longestAlarm);
    GuiTimer timer(interval, nullptr, std::chrono::milliseconds(longestAlarm));
    TickLog log(timer);
    const qint64 switchedOn = log.now();
    timer.setEnabled(true);
    QVERIFY(log.waitForTicks(2));
    QCOMPARE_GE(log.tick(0) - switchedOn, ms(interval));
    QCOMPARE_GE(log.tick(1) - log.tick(0), ms(interval - 1));
}

void GuiTimerTest::intervalBeyondIntRangeIsALongDelay_data()
{
    QTest::addColumn<quint32>("interval");
    QTest::addColumn<int>("longestAlarm");
    const int designed = static_cast<int>(GuiTimer::LongestAlarm.count());
    QTest::newRow("2^31 ms") << quint32{0x8000'0000} << designed;
    QTest::newRow("-1000 ms handed over unchanged") << static_cast<quint32>(-1000) << designed;
    QTest::newRow("2^32 - 1 ms") << quint32{0xFFFF'FFFF} << designed;
    QTest::newRow("-1000 ms in 20 ms alarms") << static_cast<quint32>(-1000) << 20;
}

void GuiTimerTest::intervalBeyondIntRangeIsALongDelay()
{
    // An interval above Qt's int range stays a running timer that does not tick for weeks, with no complaint.
    QFETCH(quint32, interval);
    QFETCH(int, longestAlarm);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    GuiTimer timer(interval, nullptr, std::chrono::milliseconds(longestAlarm));
    TickLog log(timer);
    timer.setEnabled(true);
    QTest::qWait(150);
    QCOMPARE(log.count(), 0);
    QVERIFY(timer.isEnabled());
    QCOMPARE(timer.interval(), interval);

    // A later positive interval makes it tick again.
    timer.setInterval(30);
    QVERIFY(log.waitForTicks(1));
}

void GuiTimerTest::ticksArriveWhileAMessageBoxIsOpen()
{
    // The message box's own event loop keeps delivering ticks.
    const int ticks = ticksWhileModal([] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kachlíkovna"), QStringLiteral("Zpráva"), QMessageBox::Ok);
        box.exec();
    });
    QCOMPARE_GE(ticks, 3);
}

void GuiTimerTest::ticksArriveWhileADesignedWindowIsModal()
{
    // A designed window shown modally keeps delivering ticks, and closing it ends the wait.
    const int ticks = ticksWhileModal([] {
        Form behind(QStringLiteral("Hlavní menu"), {{10, 10}, {200, 200}});
        Form window(QStringLiteral("Nastavení"), {{10, 10}, {200, 200}});
        window.showModal(behind);
        QVERIFY(!window.isVisible());
    });
    QCOMPARE_GE(ticks, 3);
}

WIDGET_TEST_MAIN(GuiTimerTest)
#include "GuiTimerTest.moc"
