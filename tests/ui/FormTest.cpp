// SPDX-License-Identifier: GPL-3.0-or-later
// What every window shares: room for its controls at its designed size, none over another, scroll bars exactly
// when the window is smaller than its controls, its background from edge to edge, its face colour from the
// desktop's theme, and the place the player left it at.
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/AboutLayout.h"
#include "ui/GameWindowLayout.h"
#include "ui/MainMenuLayout.h"
#include "ui/Program.h"
#include "ui/SettingsLayout.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <initializer_list>

namespace {

// The four windows, as the tables name them.
constexpr const char* WindowNames[] = {"game", "main menu", "settings", "About"};

// A row for each window.
void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char* window : WindowNames)
        QTest::newRow(window) << window;
}

Form* windowNamed(const QString& name)
{
    const QHash<QString, Form*> windows{{"game", Form1}, {"main menu", Form2}, {"settings", Form3}, {"About", Form4}};
    return windows.value(name);
}

QSize designedOuterSize(const QString& name)
{
    const QHash<QString, layout::Size> sizes{{"game", gameWindow::Frame.outerSize},
                                             {"main menu", mainMenu::Frame.outerSize},
                                             {"settings", settings::Frame.outerSize},
                                             {"About", about::Frame.outerSize}};
    return designedSize(sizes.value(name));
}

// The most a desktop's frame and caption take of a window's outer size: Weston's, the largest met.
constexpr QSize MostFrame(16, 48);

// A control as a failure names it: by its caption where it has one.
QString controlName(const QWidget& control)
{
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        caption = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        caption = label->text();
    const QString name = caption.isEmpty() ? control.objectName() : QStringLiteral("\"%1\"").arg(caption);
    const QRect at = control.geometry();
    return QStringLiteral("%1 at (%2, %3) %4 × %5")
        .arg(name.isEmpty() ? QString::fromUtf8(control.metaObject()->className()) : name)
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height());
}

// Where the design lets two controls meet: neighbours in a row or a column share the one pixel of their edge (the
// tiles, the radio buttons), and the board is laid in layers, its tiles over the pictures and the uncovered
// squares. Any other two controls stand apart.
bool meetByDesign(const Form& window, const QWidget& one, const QWidget& other)
{
    const QRect shared = one.geometry() & other.geometry();
    if (shared.width() == 1 || shared.height() == 1)
        return true;
    const QRect board = designedRect(gameWindow::PictureArea);
    return &window == Form1 && board.contains(one.geometry()) && board.contains(other.geometry());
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

    void designedSizeHoldsEveryControl_data();
    void designedSizeHoldsEveryControl();
    void noControlCoversAnother_data();
    void noControlCoversAnother();
    void scrollBarsOnlyWhenControlsAreCut_data();
    void scrollBarsOnlyWhenControlsAreCut();
    void backgroundFillsTheWholeWindow_data();
    void backgroundFillsTheWholeWindow();
    void backgroundReachesTheClientAreasEdges_data();
    void backgroundReachesTheClientAreasEdges();
    void faceColourFollowsTheTheme_data();
    void faceColourFollowsTheTheme();
    void aMovedWindowOpensWhereItWasLeft_data();
    void aMovedWindowOpensWhereItWasLeft();
};

void FormTest::designedSizeHoldsEveryControl_data() { addWindowRows(); }

void FormTest::designedSizeHoldsEveryControl()
{
    // At its designed outer size, within the largest frame a desktop puts round it, a window shows every control
    // without a scroll bar: the design leaves room for the frame, the caption and the menu bar.
    QFETCH(QString, window);
    Form* form = windowNamed(window);
    form->show();
    QCOMPARE(form->frameGeometry().size(), designedOuterSize(window));
    form->resize(designedOuterSize(window) - MostFrame);
    QCoreApplication::processEvents();
    auto* area = form->findChild<QScrollArea*>();
    QVERIFY2(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("%1 scrolls: its controls reach %2 × %3, its viewport is %4 × %5")
                            .arg(window)
                            .arg(form->client()->minimumWidth())
                            .arg(form->client()->minimumHeight())
                            .arg(area->viewport()->width())
                            .arg(area->viewport()->height())));
}

void FormTest::noControlCoversAnother_data() { addWindowRows(); }

void FormTest::noControlCoversAnother()
{
    // No control lies over another, where a click on one would land on the other, beyond the edges neighbours
    // share and the board's layers. Checked once shown, when the labels have grown to their texts.
    QFETCH(QString, window);
    Form* form = windowNamed(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QList<QWidget*> controls = form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QStringList overlaps;
    for (qsizetype one = 0; one < controls.size(); ++one)
        for (qsizetype other = one + 1; other < controls.size(); ++other)
            if (controls[one]->geometry().intersects(controls[other]->geometry()) &&
                !meetByDesign(*form, *controls[one], *controls[other]))
                overlaps.append(controlName(*controls[one]) + QStringLiteral(" overlaps ") +
                                controlName(*controls[other]));
    QVERIFY2(controls.size() > 1, "a window of fewer than two controls");
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("; "))));
}

void FormTest::scrollBarsOnlyWhenControlsAreCut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("cut");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    for (const char* window : WindowNames) {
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

void FormTest::backgroundFillsTheWholeWindow_data() { addWindowRows(); }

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

void FormTest::backgroundReachesTheClientAreasEdges_data() { backgroundFillsTheWholeWindow_data(); }

void FormTest::backgroundReachesTheClientAreasEdges()
{
    // No frame, however thin, is drawn round the client area: its outermost pixels on all four sides show the
    // background colour, as the rest of the room beside the controls does.
    QFETCH(QString, window);
    Form* form = windowNamed(window);
    form->show();
    const QColor colour(0x12, 0x34, 0x56);
    form->setBackgroundColour(colour);
    QCoreApplication::processEvents();
    QWidget* area = form->centralWidget();
    const QImage shown = area->grab().toImage();
    const QRect edge = shown.rect();
    for (int x = edge.left(); x <= edge.right(); ++x)
        for (int y : {edge.top(), edge.bottom()})
            QVERIFY2(shown.pixelColor(x, y) == colour,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(shown.pixelColor(x, y).name()).arg(x).arg(y)));
    for (int y = edge.top(); y <= edge.bottom(); ++y)
        for (int x : {edge.left(), edge.right()})
            QVERIFY2(shown.pixelColor(x, y) == colour,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(shown.pixelColor(x, y).name()).arg(x).arg(y)));
}

void FormTest::faceColourFollowsTheTheme_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette::ColorRole>("face");
    QTest::newRow("game") << "game" << QPalette::Window;  // the menu bar's colour, which the board lies on
    QTest::newRow("main menu") << "main menu" << QPalette::Button;
    QTest::newRow("settings") << "settings" << QPalette::Button;
    QTest::newRow("About") << "About" << QPalette::Button;
}

void FormTest::faceColourFollowsTheTheme()
{
    // Under a desktop theme whose buttons differ from its windows, each window's client area shows its own face:
    // the buttons' colour, or the game window the menu bar's.
    QFETCH(QString, window);
    QFETCH(QPalette::ColorRole, face);
    destroyWindows();
    const QPalette before = QApplication::palette();
    QPalette theme = before;
    theme.setColor(QPalette::Button, QColor(0xd4, 0xc8, 0xa0));
    theme.setColor(QPalette::Window, QColor(0xa0, 0xb8, 0xd4));
    QApplication::setPalette(theme);
    createWindows();
    Form* form = windowNamed(window);
    form->show();
    QCoreApplication::processEvents();
    // The client area's top left corner holds no control in any window.
    const QColor shown = form->grab().toImage().pixelColor(form->client()->mapTo(form, QPoint(1, 1)));
    destroyWindows();
    QApplication::setPalette(before);
    createWindows();
    QCOMPARE(shown, theme.color(face));
}

void FormTest::aMovedWindowOpensWhereItWasLeft_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("leftAt");
    QTest::newRow("settings, towards the corner") << "settings" << QPoint(200, 150);
    QTest::newRow("settings, elsewhere") << "settings" << QPoint(900, 400);
    QTest::newRow("About") << "About" << QPoint(120, 80);
}

void FormTest::aMovedWindowOpensWhereItWasLeft()
{
    // The player drags a modal window elsewhere and closes it: opened again, it stands where it was left, not at
    // its designed place.
    QFETCH(QString, window);
    QFETCH(QPoint, leftAt);
    Form* form = windowNamed(window);
    form->hide();
    Form2->show();
    QPoint reopenedAt;
    const auto visit = [form](const std::function<void(QWidget&)>& answer) {
        const ModalAnswer inside(answer);
        form->showModal(*Form2);
    };
    visit([&leftAt](QWidget& shown) {
        shown.move(leftAt);
        shown.close();
    });
    visit([&reopenedAt](QWidget& shown) {
        reopenedAt = shown.frameGeometry().topLeft();
        shown.close();
    });
    QCOMPARE(reopenedAt, leftAt);
}

WIDGET_TEST_MAIN(FormTest)
#include "FormTest.moc"
