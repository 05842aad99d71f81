// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as the player meets it: its menu, the tiles' places and font, the pictures' pixels, the message.
#include "ui/Unit1.h"

#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/BoardGeometry.h"
#include "ui/Program.h"
#include "ui/Unit2.h"

#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>

#include <optional>
#include <set>

namespace {

struct MenuItem {
    QString caption;
    bool checkable;
    bool checked;
};

// The menu bar as designed, left to right; "O programu" is a command on the bar itself.
const QList<std::pair<QString, QList<MenuItem>>> DesignedMenu = {
    {QStringLiteral("Soubor"),
     {{QStringLiteral("Nová hra"), false, false},
      {QStringLiteral("Vyšší level"), false, false},
      {QStringLiteral("Konec"), false, false}}},
    {QStringLiteral("Hra"), {{QStringLiteral("Pauza"), true, false}}},
    {QStringLiteral("Obtížnost"),
     {{QStringLiteral("lehká"), true, false},
      {QStringLiteral("střední"), true, false},
      {QStringLiteral("těžká"), true, true},
      {QStringLiteral("hard core"), true, false}}},
    {QStringLiteral("Nastavení"), {{QStringLiteral("Barva pozadí"), false, false}, {QStringLiteral("Font písma"), false, false}}},
    {QStringLiteral("O programu"), {}},
};

// Every letter of Czech that is not plain ASCII.
const QString CzechLetters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");

// A caption as it reads, without the mark of its Alt letter.
QString readCaption(const QAction* action) { return QString(action->text()).remove(u'&'); }

// The items of every menu on the bar, left to right and top to bottom.
QList<QAction*> menuItems()
{
    QList<QAction*> items;
    for (QAction* entry : Form1->menuBar()->actions())
        if (entry->menu())
            items += entry->menu()->actions();
    return items;
}

QAction* menuItem(const QString& caption)
{
    for (QAction* item : menuItems())
        if (readCaption(item) == caption)
            return item;
    return nullptr;
}

QSet<QString> checkedMenuItems()
{
    QSet<QString> checked;
    for (QAction* item : menuItems())
        if (item->isChecked())
            checked.insert(readCaption(item));
    return checked;
}

QImage sourcePicture(int index)
{
    return QImage(QStringLiteral(":/picture%1.jpg").arg(index)).convertToFormat(QImage::Format_RGB32);
}

QImage grabbed(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first pixel where `shown` differs from `expected`, or nothing when they are equal.
std::optional<QString> firstDifference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1×%2, expected %3×%4")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2) is #%3, expected #%4")
                    .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16, QChar(u'0')).arg(expected.pixel(x, y), 8, 16, QChar(u'0'));
    return std::nullopt;
}

// The widgets that carry one of the designed fonts.
QList<QWidget*> fontCarriers(const QString& carriers)
{
    if (carriers == u"tiles") {
        QList<QWidget*> tiles;
        for (int index = 1; index <= game::TileCount; ++index)
            tiles.append(Form1->tileButton(index));
        return tiles;
    }
    if (carriers == u"game window")
        return {Form1};
    if (carriers == u"main menu")
        return {Form2};
    return {Form2->Button1, Form2->Button2, Form2->Button3};
}

void showOnlyPicture(int index)
{
    for (int other = 1; other <= game::PictureCount; ++other)
        Form1->picture(other)->setVisible(other == index);
}

// A style that, as many desktop themes do, puts stock icons on the buttons of dialogs.
class IconButtonStyle final : public QProxyStyle {
public:
    IconButtonStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// What the message box showed, read while it was open.
struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    bool okHasIcon = true;
    QPoint centre;
};

// The tile as the player sees it on the board, its neighbours' overlapping edges included.
QImage tileAsShown(int index)
{
    return grabbed(Form1->client()).copy(Form1->tileButton(index)->geometry());
}

// Gives the tile the keyboard focus as a player does, by Tab from the tile before it.
void tabToTile(int index)
{
    QPushButton* before = Form1->tileButton(index - 1);
    before->setEnabled(true);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    before->setEnabled(false);
}

void disableAllTiles()
{
    for (int index = 1; index <= game::TileCount; ++index)
        Form1->tileButton(index)->setEnabled(false);
}

// How a tile stands: the rules enable, disable and hide it, the player focuses and presses it.
enum class TileState { Disabled, Enabled, Focused, Pressed, Hidden };

// Puts the tile in `state` and returns whether the window took it; focus needs the window active.
bool putTile(int index, TileState state)
{
    QPushButton* tile = Form1->tileButton(index);
    tile->setEnabled(state != TileState::Disabled);
    switch (state) {
    case TileState::Focused:
        tabToTile(index);
        return tile->hasFocus();
    case TileState::Pressed:
        tile->setDown(true);
        return tile->isDown();
    case TileState::Hidden:
        tile->hide();
        return tile->isHidden();
    default:
        return true;
    }
}

}  // namespace

class GameWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { destroyWindows(); }

    void menuTreeAsDesigned();
    void choosingAnItemLeavesItsMarkToTheProgram_data();
    void choosingAnItemLeavesItsMarkToTheProgram();
    void tilesStandAtTheirPlaces();
    void tabOrderFollowsTileIndex();
    void tilesMeetCleanlyAtEveryCrossing_data();
    void tilesMeetCleanlyAtEveryCrossing();
    void tileStatesLookApart();
    void designFontsShowCzech_data();
    void designFontsShowCzech();
    void everyLevelHasItsPicture();
    void picturesLieAsDesigned_data();
    void picturesLieAsDesigned();
    void resizedWindowKeepsTheBoardInPlace_data();
    void resizedWindowKeepsTheBoardInPlace();
    void lastTileShowsTheCongratulation_data();
    void lastTileShowsTheCongratulation();
    void applicationTitleComesFromTheProgramFile_data();
    void applicationTitleComesFromTheProgramFile();
};

void GameWindowTest::init()
{
    createWindows();
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    // A still board: no tick may move a tile while a test looks at it.
    Form1->Timer1->setEnabled(false);
    Form1->Timer2->setEnabled(false);
}

void GameWindowTest::menuTreeAsDesigned()
{
    // The menu bar holds its five entries in order, each with its items, and the check marks as designed.
    const QList<QAction*> bar = Form1->menuBar()->actions();
    QCOMPARE(bar.size(), DesignedMenu.size());
    for (qsizetype i = 0; i < bar.size(); ++i) {
        const auto& [caption, items] = DesignedMenu.at(i);
        QCOMPARE(readCaption(bar.at(i)), caption);
        QCOMPARE(bar.at(i)->menu() != nullptr, !items.isEmpty());
        const QList<QAction*> shown = bar.at(i)->menu() ? bar.at(i)->menu()->actions() : QList<QAction*>{};
        QCOMPARE(shown.size(), items.size());
        for (qsizetype j = 0; j < shown.size(); ++j) {
            QCOMPARE(readCaption(shown.at(j)), items.at(j).caption);
            QCOMPARE(shown.at(j)->isCheckable(), items.at(j).checkable);
            QCOMPARE(shown.at(j)->isChecked(), items.at(j).checked);
        }
    }
}

void GameWindowTest::choosingAnItemLeavesItsMarkToTheProgram_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("checkedAfter");
    QTest::newRow("Pauza pauses") << QStringList{"Pauza"} << QStringList{"Pauza", "těžká"};
    QTest::newRow("Pauza twice resumes") << QStringList{"Pauza", "Pauza"} << QStringList{"těžká"};
    QTest::newRow("lehká moves the mark") << QStringList{"lehká"} << QStringList{"lehká"};
    QTest::newRow("lehká twice keeps it") << QStringList{"lehká", "lehká"} << QStringList{"lehká"};
    QTest::newRow("těžká as designed keeps it") << QStringList{"těžká"} << QStringList{"těžká"};
    QTest::newRow("hard core while paused") << QStringList{"Pauza", "hard core"} << QStringList{"Pauza", "hard core"};
}

void GameWindowTest::choosingAnItemLeavesItsMarkToTheProgram()
{
    // Choosing a checkable item runs its command and never flips its own mark: the marks are the program's.
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, checkedAfter);
    for (const QString& caption : chosen) {
        QAction* item = menuItem(caption);
        QVERIFY2(item, qPrintable(caption));
        item->trigger();
    }
    QCOMPARE(checkedMenuItems(), QSet<QString>(checkedAfter.begin(), checkedAfter.end()));
}

void GameWindowTest::tilesStandAtTheirPlaces()
{
    // Tile i is a 65 × 65 button at (96 + 64(c − 1), 72 + 64(r − 1)) of the client area for its column and row.
    std::set<int> placed;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const int index = TileAt[row][column];
            placed.insert(index);
            QPushButton* tile = Form1->tileButton(index);
            QCOMPARE(tile->objectName(), QStringLiteral("BitBtn%1").arg(index));
            QCOMPARE(tile->parentWidget(), Form1->client());
            QCOMPARE(tile->geometry(), QRect(96 + 64 * column, 72 + 64 * row, 65, 65));
            QVERIFY(tile->icon().isNull());
        }
    QCOMPARE(placed.size(), std::size_t{game::TileCount});
}

void GameWindowTest::tabOrderFollowsTileIndex()
{
    // Tab goes from tile i to tile i + 1, and from tile 36 round to tile 1.
    QList<QWidget*> tiles;
    for (int index = 1; index <= game::TileCount; ++index)
        tiles.append(Form1->tileButton(index));
    QList<QWidget*> tabbed{tiles.first()};
    for (QWidget* next = tiles.first()->nextInFocusChain(); next != tiles.first() && tabbed.size() <= tiles.size();
         next = next->nextInFocusChain())
        if (tiles.contains(next))
            tabbed.append(next);
    QCOMPARE(tabbed, tiles);
    for (QWidget* tile : tiles)
        QVERIFY(tile->focusPolicy() & Qt::TabFocus);
}

void GameWindowTest::tilesMeetCleanlyAtEveryCrossing_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<TileState>("state");
    // Around the crossing of rows 3 and 4 with columns 3 and 4: tile 17 top left lies lowest, 20 bottom right on top.
    const std::pair<const char*, TileState> states[] = {
        {"disabled", TileState::Disabled}, {"enabled", TileState::Enabled}, {"focused", TileState::Focused},
        {"pressed", TileState::Pressed},   {"hidden", TileState::Hidden}};
    for (const auto& [name, state] : states)
        for (const int tile : {17, 20})
            QTest::addRow("tile %d %s", tile, name) << tile << state;
}

void GameWindowTest::tilesMeetCleanlyAtEveryCrossing()
{
    // Where four tiles meet, the grid lines cross in their own colour: no dot of another shade at the crossing or
    // beside it, whatever state one of the tiles is in.
    QFETCH(int, tile);
    QFETCH(TileState, state);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    disableAllTiles();
    QVERIFY(putTile(tile, state));

    const QPoint crossing = Form1->tileButton(20)->geometry().topLeft();
    const QImage board = grabbed(Form1->client());
    const QRgb line = board.pixel(crossing);
    for (const QPoint arm : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        for (int step = 1; step <= 4; ++step) {
            const QPoint point = crossing + step * arm;
            QVERIFY2(board.pixel(point) == line, qPrintable(QStringLiteral("(%1, %2) is #%3 beside a crossing of #%4")
                                                                .arg(point.x()).arg(point.y())
                                                                .arg(board.pixel(point), 8, 16, QChar(u'0'))
                                                                .arg(line, 8, 16, QChar(u'0'))));
        }
    // And the lines are lines: they stand apart from the faces they divide.
    QVERIFY(board.pixel(crossing - QPoint(12, 12)) != line);
}

void GameWindowTest::tileStatesLookApart()
{
    // The enabled tile shows its number in the text colour, a disabled one greyed; the focus that Tab moves and a
    // press each show on the tile.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    disableAllTiles();
    constexpr int Tile = 20;
    const QRgb text = Form1->tileButton(Tile)->palette().color(QPalette::Active, QPalette::ButtonText).rgb();
    const auto shows = [](const QImage& tile, QRgb colour) {
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                if (tile.pixel(x, y) == colour)
                    return true;
        return false;
    };
    const QImage disabled = tileAsShown(Tile);
    QVERIFY(putTile(Tile, TileState::Enabled));
    const QImage enabled = tileAsShown(Tile);
    QVERIFY(putTile(Tile, TileState::Focused));
    const QImage focused = tileAsShown(Tile);
    Form1->tileButton(Tile)->clearFocus();
    QVERIFY(putTile(Tile, TileState::Pressed));
    const QImage pressed = tileAsShown(Tile);

    QVERIFY(shows(enabled, text));
    QVERIFY(!shows(disabled, text));
    QVERIFY(focused != enabled);
    QVERIFY(pressed != enabled);
}

void GameWindowTest::designFontsShowCzech_data()
{
    QTest::addColumn<QString>("carriers");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("monospaced");
    QTest::newRow("tiles") << QStringLiteral("tiles") << 33 << true << true;
    QTest::newRow("game window") << QStringLiteral("game window") << 13 << false << true;
    QTest::newRow("main menu") << QStringLiteral("main menu") << 13 << false << false;
    QTest::newRow("main menu buttons") << QStringLiteral("main menu buttons") << 23 << false << false;
}

void GameWindowTest::designFontsShowCzech()
{
    // Each designed font has its pixel height, weight and pitch, and a face that shows every Czech letter.
    QFETCH(QString, carriers);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, monospaced);
    for (QWidget* widget : fontCarriers(carriers)) {
        const QFontInfo font(widget->font());
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.fixedPitch(), monospaced);
        const QFontMetrics metrics(widget->font());
        for (QChar letter : CzechLetters)
            QVERIFY2(metrics.inFont(letter), qPrintable(font.family() + u' ' + letter));
    }
}

void GameWindowTest::everyLevelHasItsPicture()
{
    // Each level's picture is built into the program at the side the board is laid out for: a level without one
    // would show no picture, and one of another size would be cut or leave squares that uncover nothing.
    const QSize side(board::PictureSide, board::PictureSide);
    for (int index = 1; index <= game::PictureCount; ++index)
        QVERIFY2(sourcePicture(index).size() == side,
                 qPrintable(QStringLiteral(":/picture%1.jpg is not built in at the board's picture side, %2 × %2")
                                .arg(index)
                                .arg(board::PictureSide)));
    // And no picture is built in that no level shows.
    const QString beyond = QStringLiteral(":/picture%1.jpg").arg(game::PictureCount + 1);
    QVERIFY2(!QFile::exists(beyond),
             qPrintable(beyond + QStringLiteral(" is built in, but game::PictureCount has no level for it")));
}

void GameWindowTest::picturesLieAsDesigned_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("pictureCorner");
    // A centred picture's corner lies at (385 − 400) / 2 = −7 within its control; picture 4 starts at its corner.
    const QRect centred(96, 72, 385, 385);
    QTest::newRow("Image1") << 1 << centred << QPoint(-7, -7);
    QTest::newRow("Image2") << 2 << centred << QPoint(-7, -7);
    QTest::newRow("Image3") << 3 << centred << QPoint(-7, -7);
    QTest::newRow("Image4") << 4 << QRect(104, 72, 377, 385) << QPoint(0, 0);
    QTest::newRow("Image5") << 5 << centred << QPoint(-7, -7);
    QTest::newRow("Image6") << 6 << centred << QPoint(-7, -7);
}

void GameWindowTest::picturesLieAsDesigned()
{
    // Each picture's pixels land where its control and placement put them; left of picture 4 the background shows.
    QFETCH(int, index);
    QFETCH(QRect, geometry);
    QFETCH(QPoint, pictureCorner);
    showOnlyPicture(index);
    const QImage source = sourcePicture(index);
    QCOMPARE(source.size(), QSize(400, 400));
    QCOMPARE(Form1->picture(index)->geometry(), geometry);
    const QImage expected = source.copy(QRect(-pictureCorner, geometry.size()));
    const auto control = firstDifference(grabbed(Form1->picture(index)), expected);
    QVERIFY2(!control, qPrintable(control.value_or(QString())));

    // Through the uncovered first column of tiles, as the player sees it: the background, then the picture.
    for (int row = 0; row < 6; ++row)
        Form1->tileButton(TileAt[row][0])->hide();
    const QRect column(96, 72, 64, 385);
    const QImage shown = grabbed(Form1->client()).copy(column);
    QImage seen(column.size(), QImage::Format_RGB32);
    for (int y = 0; y < column.height(); ++y)
        for (int x = 0; x < column.width(); ++x) {
            const QPoint client = column.topLeft() + QPoint(x, y);
            seen.setPixel(x, y, geometry.contains(client)
                                    ? source.pixel(client - geometry.topLeft() - pictureCorner)
                                    : Form1->backgroundColour().rgb());
        }
    const auto uncovered = firstDifference(shown, seen);
    QVERIFY2(!uncovered, qPrintable(uncovered.value_or(QString())));
}

void GameWindowTest::resizedWindowKeepsTheBoardInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("smaller than the board") << QSize(300, 300) << true;
    QTest::newRow("larger than designed") << QSize(800, 700) << false;
}

void GameWindowTest::resizedWindowKeepsTheBoardInPlace()
{
    // Resized, the window keeps its controls in place: smaller it scrolls, larger the background fills the rest.
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    Form1->resize(size);
    auto* area = Form1->findChild<QScrollArea*>();
    QVERIFY(area);
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), scrolls);
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    QCOMPARE(Form1->tileButton(36)->geometry(), QRect(416, 392, 65, 65));
    QCOMPARE(Form1->picture(1)->geometry(), QRect(96, 72, 385, 385));
    const QImage client = grabbed(Form1->client());
    QCOMPARE_GE(client.width(), area->viewport()->width());
    QCOMPARE_GE(client.height(), area->viewport()->height());
    // The corners beside the board, at the far edges of whatever the window now shows.
    QCOMPARE(client.pixel(client.width() - 1, 0), Form1->backgroundColour().rgb());
    QCOMPARE(client.pixel(0, client.height() - 1), Form1->backgroundColour().rgb());
}

void GameWindowTest::lastTileShowsTheCongratulation_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("buttonIcons");
    QTest::newRow("Escape") << int{Qt::Key_Escape} << false;
    QTest::newRow("Enter") << int{Qt::Key_Return} << false;
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << false;
    QTest::newRow("Enter, style with button icons") << int{Qt::Key_Return} << true;
}

void GameWindowTest::lastTileShowsTheCongratulation()
{
    // Uncovering the last tile of level 1 shows the congratulation: titled, centred, no icon, one OK, dismissed by keys.
    QFETCH(int, key);
    QFETCH(bool, buttonIcons);
    const QString style = QApplication::style()->name();
    const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
    if (buttonIcons)
        QApplication::setStyle(new IconButtonStyle);
    // The player clicks in the active game window; the box must still stand in the middle of the screen.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    for (int index = 2; index <= game::TileCount; ++index)
        Form1->tileButton(index)->hide();

    std::optional<SeenMessage> seen;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        reader.stop();
        seen = SeenMessage{box->text(), box->windowTitle(), box->icon(), {}, !box->button(QMessageBox::Ok)->icon().isNull(),
                           box->frameGeometry().center()};
        for (QAbstractButton* button : box->buttons())
            seen->buttons.append(box->standardButton(button));
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    });
    reader.start(10);
    QTest::mouseClick(Form1->tileButton(1), Qt::LeftButton);

    QVERIFY(seen);
    QCOMPARE(seen->text, QStringLiteral("Úspěšně jste odkryl obrázek č. 1. Pro odkrývání jiného obrázku vyberte vyšší level."));
    QCOMPARE(seen->title, applicationTitle());
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QCOMPARE(seen->buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(!seen->okHasIcon);
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    QCOMPARE_LE((seen->centre - screenCentre).manhattanLength(), 2);
    // Dismissed: the click has finished and the level counts as won.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(Form1->rules().levelWon());
}

void GameWindowTest::applicationTitleComesFromTheProgramFile_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");
    QTest::newRow("the game itself") << QStringLiteral("/usr/games/kachlikovna") << QStringLiteral("kachlikovna");
    QTest::newRow("upper case with extension") << QStringLiteral("/opt/KACHLIKOVNA.BIN") << QStringLiteral("Kachlikovna");
    QTest::newRow("cut at the first dot") << QStringLiteral("/opt/Kachlíkovna.v2.bin") << QStringLiteral("Kachlíkovna");
    QTest::newRow("first letter kept as it is") << QStringLiteral("/opt/mIxEd") << QStringLiteral("mixed");
    QTest::newRow("Czech letters lowered") << QStringLiteral("/home/hráč/ŽLUŤOUČKÝ KŮŇ.sh")
                                          << QStringLiteral("Žluťoučký kůň");
    QTest::newRow("dots of the folder ignored") << QStringLiteral("/opt/hry.d/Hra") << QStringLiteral("Hra");
}

void GameWindowTest::applicationTitleComesFromTheProgramFile()
{
    // The title is the program file's name without path and from its first dot on, all but the first letter lowered.
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(applicationTitleFor(programFile), title);
}

WIDGET_TEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
