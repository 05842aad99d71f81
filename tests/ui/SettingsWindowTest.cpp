// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: its OK applies the chosen difficulty preset, its buttons reach the game window's choosers.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Application.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <utility>

namespace {

// The menu's difficulty marks in table order: lehká, střední, těžká, hard core.
QList<bool> difficultyMarks()
{
    return {Form1->lehk1->isChecked(), Form1->stedn1->isChecked(), Form1->tk1->isChecked(),
            Form1->hardcore1->isChecked()};
}

QRadioButton* radioButton(int number)
{
    return QList<QRadioButton*>{Form3->RadioButton1, Form3->RadioButton2, Form3->RadioButton3,
                                Form3->RadioButton4}[number - 1];
}

// Opens the settings window from the main menu, lets `answer` work in it, and returns once it has closed.
void visitSettings(std::function<void()> answer)
{
    const ModalAnswer visit([answer = std::move(answer)](QWidget&) { answer(); });
    Form2->Button3->click();
}

// The control of the settings window that reads `caption`.
QWidget* control(const QString& caption)
{
    for (QLabel* label : Form3->findChildren<QLabel*>())
        if (label->text() == caption)
            return label;
    for (QAbstractButton* button : Form3->findChildren<QAbstractButton*>())
        if (button->text().remove(u'&') == caption)
            return button;
    return nullptr;
}

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void okAppliesTheCheckedPreset_data();
    void okAppliesTheCheckedPreset();
    void closeButtonAppliesNothingAndRadioKeepsItsState();
    void choosersApplyWithoutPausing();
};

void SettingsWindowTest::controlsStandAsDesigned_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Obtížnost") << QStringLiteral("Obtížnost") << QRect(56, 24, 137, 33) << 23;
    QTest::newRow("Lehká") << QStringLiteral("Lehká") << QRect(56, 64, 137, 33) << 17;
    QTest::newRow("Střední") << QStringLiteral("Střední") << QRect(56, 96, 137, 33) << 17;
    QTest::newRow("Těžká") << QStringLiteral("Těžká") << QRect(56, 128, 137, 33) << 17;
    QTest::newRow("Hard core") << QStringLiteral("Hard core") << QRect(56, 160, 137, 33) << 17;
    QTest::newRow("Barva pozadí") << QStringLiteral("Barva pozadí") << QRect(72, 216, 113, 33) << 17;
    QTest::newRow("Font písma") << QStringLiteral("Font písma") << QRect(72, 264, 113, 33) << 17;
    QTest::newRow("OK") << QStringLiteral("OK") << QRect(128, 328, 89, 25) << 17;
}

void SettingsWindowTest::controlsStandAsDesigned()
{
    // Each control at its designed place and size in the client area, in "MS Sans Serif" at its designed height.
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QRect shown;
    QFont font;
    visitSettings([&] {
        if (QWidget* found = control(caption)) {
            shown = QRect(found->mapTo(Form3->client(), QPoint(0, 0)), found->size());
            font = found->font();
        }
        Form3->close();
    });
    QCOMPARE(shown, geometry);
    QCOMPARE(font.family(), MsSansSerif);
    QCOMPARE(font.pixelSize(), pixelSize);
}

void SettingsWindowTest::okAppliesTheCheckedPreset_data()
{
    QTest::addColumn<int>("radio");  // 0: left as it opened
    QTest::addColumn<uint>("interval");
    QTest::addColumn<int>("speedStep");
    QTest::addColumn<QList<bool>>("marks");

    QTest::newRow("untouched") << 0 << 2000u << 2 << QList<bool>{false, false, true, false};
    QTest::newRow("Lehká") << 1 << 10000u << 5 << QList<bool>{true, false, false, false};
    QTest::newRow("Střední") << 2 << 5000u << 4 << QList<bool>{false, true, false, false};
    QTest::newRow("Těžká") << 3 << 2000u << 2 << QList<bool>{false, false, true, false};
    QTest::newRow("Hard core") << 4 << 1000u << 1 << QList<bool>{false, false, false, true};
}

// OK closes the window and applies the checked preset: both intervals at its base, its step, its menu mark.
void SettingsWindowTest::okAppliesTheCheckedPreset()
{
    QFETCH(int, radio);
    QFETCH(uint, interval);
    QFETCH(int, speedStep);
    QFETCH(QList<bool>, marks);

    visitSettings([radio] {
        if (radio > 0)
            radioButton(radio)->click();
        Form3->Button1->click();
    });

    QVERIFY(Form3->isHidden());
    QCOMPARE(Form1->Timer1->interval(), interval);
    QCOMPARE(Form1->Timer2->interval(), interval);
    QCOMPARE(Form1->rules().speedStep(), speedStep);
    QCOMPARE(difficultyMarks(), marks);
}

// Closing by the window's close button applies nothing, and the radio buttons open as they were left.
void SettingsWindowTest::closeButtonAppliesNothingAndRadioKeepsItsState()
{
    visitSettings([] {
        Form3->RadioButton4->click();
        Form3->close();
    });
    QCOMPARE(Form1->Timer1->interval(), 2000u);
    QCOMPARE(Form1->Timer2->interval(), 2000u);
    QCOMPARE(Form1->rules().speedStep(), 0);
    QCOMPARE(difficultyMarks(), (QList<bool>{false, false, true, false}));

    QList<bool> radiosAtReopening;
    visitSettings([&] {
        for (int number = 1; number <= 4; ++number)
            radiosAtReopening << radioButton(number)->isChecked();
        Form3->Button1->click();
    });
    QCOMPARE(radiosAtReopening, (QList<bool>{false, false, false, true}));
    QCOMPARE(Form1->Timer1->interval(), 1000u);
}

// The settings window's colour and font buttons apply the chooser's choice with no pause toggle around it.
void SettingsWindowTest::choosersApplyWithoutPausing()
{
    const QColor green(0, 85, 0);
    visitSettings([&] {
        const ModalAnswer pickGreen([&](QWidget& window) {
            static_cast<QColorDialog&>(window).setCurrentColor(green);
            clickButton(window, QStringLiteral("OK"));
        });
        Form3->Button2->click();
        const ModalAnswer confirmFont([](QWidget& window) { clickButton(window, QStringLiteral("OK")); });
        Form3->Button3->click();
        Form3->close();
    });

    QCOMPARE(Form1->backgroundColour(), green);
    for (int index = 1; index <= game::TileCount; ++index)
        QCOMPARE(Form1->tileButton(index)->font().family(), MsSansSerif);
    // Toggles would have left the game running: its timers on and a tile chosen.
    const GameState after = gameState();
    QVERIFY(!after.paused);
    QVERIFY(!after.timersOn);
    QCOMPARE(Form1->rules().speedStep(), 0);
}

WIDGET_TEST_MAIN(SettingsWindowTest)

#include "SettingsWindowTest.moc"
