// SPDX-License-Identifier: GPL-3.0-or-later
// What every window shares: scroll bars exactly when the window is smaller than its controls, and its background.
#include "tests/ui/WidgetTestMain.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <initializer_list>

namespace {

Form* windowNamed(const QString& name)
{
    const QHash<QString, Form*> windows{{"game", Form1}, {"main menu", Form2}, {"settings", Form3}, {"About", Form4}};
    return windows.value(name);
}

// The right and bottom edges of the window's controls: the extent a player must be able to reach.
QSize controlsExtent(const Form& window)
{
    QRect controls;
    for (const QWidget* child : window.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls |= child->geometry();
    return {controls.right() + 1, controls.bottom() + 1};
}

struct ScrollBars {
    bool horizontal;
    bool vertical;
};

// Gives the window's scrolled area `viewport` pixels and says which scroll bars then show.
ScrollBars scrollBarsAt(Form& window, QSize viewport)
{
    auto* area = window.findChild<QScrollArea*>();
    const QSize around = window.size() - area->viewport()->size();
    window.resize(viewport + around);
    QCoreApplication::processEvents();
    // The bars take room of their own: the area is grown by what they take, as a player widening it would.
    return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
}

}  // namespace

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        createWindows();
        for (Form* window : std::initializer_list<Form*>{Form1, Form3, Form4})
            window->show();
    }
    void cleanup() { destroyWindows(); }

    void scrollBarsOnlyWhenControlsAreCut_data();
    void scrollBarsOnlyWhenControlsAreCut();
    void backgroundFillsTheWholeWindow_data();
    void backgroundFillsTheWholeWindow();
};

void FormTest::scrollBarsOnlyWhenControlsAreCut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("cut");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    for (const char* window : {"game", "main menu", "settings", "About"}) {
        QTest::addRow("%s, room for every control", window) << window << QSize(0, 0) << false << false;
        QTest::addRow("%s, one pixel too narrow", window) << window << QSize(1, 0) << true << false;
        QTest::addRow("%s, one pixel too low", window) << window << QSize(0, 1) << false << true;
    }
}

void FormTest::scrollBarsOnlyWhenControlsAreCut()
{
    // A window as large as its controls shows them all without scroll bars; a pixel less in either direction
    // brings the scroll bar of that direction, so that the last pixel of every control stays within reach.
    QFETCH(QString, window);
    QFETCH(QSize, cut);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    Form* form = windowNamed(window);
    const QSize extent = controlsExtent(*form);
    // A scroll bar of one direction narrows the other: the room across it is given with the bar's own breadth.
    auto* area = form->findChild<QScrollArea*>();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize room = extent - cut + QSize(vertical ? bar : 0, horizontal ? bar : 0);
    const ScrollBars shown = scrollBarsAt(*form, room);
    QCOMPARE(shown.horizontal, horizontal);
    QCOMPARE(shown.vertical, vertical);
}

void FormTest::backgroundFillsTheWholeWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"game", "main menu", "settings", "About"})
        QTest::newRow(window) << window;
}

void FormTest::backgroundFillsTheWholeWindow()
{
    // The background colour shows beside the controls and in the room a larger window adds, on the window as a
    // whole, as the player sees it.
    QFETCH(QString, window);
    Form* form = windowNamed(window);
    form->show();
    const QColor colour(0x12, 0x34, 0x56);
    form->setBackgroundColour(colour);
    const QSize extent = controlsExtent(*form);
    form->resize(extent + QSize(100, 100));
    QCoreApplication::processEvents();
    const QImage shown = form->grab().toImage();
    const QPoint beyondControls = form->client()->mapTo(form, QPoint(extent.width() + 50, extent.height() + 50));
    QCOMPARE(shown.pixelColor(beyondControls), colour);
    QCOMPARE(form->backgroundColour(), colour);
}

WIDGET_TEST_MAIN(FormTest)
#include "FormTest.moc"
