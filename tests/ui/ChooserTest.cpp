// SPDX-License-Identifier: GPL-3.0-or-later
// The game menu's "Barva pozadí" and "Font písma": pause toggles around the game window's choosers.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Application.h"
#include "ui/FontStyleName.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace {

QAction* menuCommand(const QString& caption)
{
    for (QAction* action : Form1->Nastaven1->actions())
        if (QString(action->text()).remove(u'&') == caption)
            return action;
    return nullptr;
}

// The family, style and size lists of the font chooser, in that order.
QList<QListView*> fontLists(FontDialog& chooser)
{
    return chooser.fontList()->findChildren<QListView*>(Qt::FindDirectChildrenOnly);
}

void choose(QListView* list, const QString& entry)
{
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, entry, 1,
                                                       Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(entry));
    list->setCurrentIndex(found.first());
}

void chooseScript(FontDialog& chooser, QFontDatabase::WritingSystem script)
{
    chooser.scriptBox()->setCurrentIndex(script);
    emit chooser.scriptBox()->activated(script);
}

// How many of Qt's `Dialog`s live in the program now, shown or not.
template <typename Dialog>
int built()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<Dialog*>(widget) != nullptr;
    return count;
}

// Confirms the colour chooser at `colour`, and returns the colour it opened at.
QColor answerColour(const std::function<void()>& open, const QColor& colour, const QString& button)
{
    QColor shown;
    const ModalAnswer pick([&](QWidget& window) {
        auto& chooser = static_cast<QColorDialog&>(window);
        shown = chooser.currentColor();
        chooser.setCurrentColor(colour);
        clickButton(chooser, button);
    });
    open();
    return shown;
}

// Sets the font chooser's colour box to `colour` and closes it by `button`; returns the colour it opened at.
QString answerFontColour(const std::function<void()>& open, const QString& colour, const QString& button)
{
    QString shown;
    const ModalAnswer pick([&](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        shown = chooser.colourBox()->currentText();
        chooser.colourBox()->setCurrentIndex(chooser.colourBox()->findText(colour));
        clickButton(chooser, button);
    });
    open();
    return shown;
}

// The line above the style list, where the chosen style's name stands.
QLineEdit* styleLine(FontDialog& chooser)
{
    for (QLineEdit* line : chooser.fontList()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (line->focusProxy() == fontLists(chooser)[1])
            return line;
    return nullptr;
}

// The style names a font offers and how a Czech player reads them.
const QHash<QString, QString> CzechStyles = {
    {QStringLiteral("Regular"), QStringLiteral("Obyčejné")},
    {QStringLiteral("Bold"), QStringLiteral("Tučné")},
    {QStringLiteral("Italic"), QStringLiteral("Kurzíva")},
    {QStringLiteral("Bold Italic"), QStringLiteral("Tučná kurzíva")},
    {QStringLiteral("Book"), QStringLiteral("Knižní")},
    {QStringLiteral("Oblique"), QStringLiteral("Kurzíva")},
    {QStringLiteral("Bold Oblique"), QStringLiteral("Tučná kurzíva")},
    {QStringLiteral("Condensed"), QStringLiteral("Zúžené")},
    {QStringLiteral("Condensed Bold"), QStringLiteral("Zúžené tučné")},
    {QStringLiteral("Condensed Oblique"), QStringLiteral("Zúžená kurzíva")},
    {QStringLiteral("Condensed Bold Oblique"), QStringLiteral("Zúžená tučná kurzíva")},
    {QStringLiteral("ExtraLight"), QStringLiteral("Extra světlé")},
};

// The tiles' place on the board as the player sees it, background around them excluded.
QImage tileAsShown(int index)
{
    return Form1->client()->grab(Form1->tileButton(index)->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

const QString ColourCommand = QStringLiteral("Barva pozadí");
const QString FontCommand = QStringLiteral("Font písma");

}  // namespace

class ChooserTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        createWindows();
        Form2->Button1->click();
    }
    void cleanup() { destroyWindows(); }

    void cancelledChooserOnlyTogglesPause_data();
    void cancelledChooserOnlyTogglesPause();
    void colourChooserOpensAtLastConfirmedColour();
    void confirmedFontReachesEveryTileOfAPausedGame();
    void untouchedFontChooserKeepsItsFont();
    void choosersAreBuiltOnFirstUse();
    void settingsWindowOpensTheSameChoosers();
    void backgroundColourLeavesTheTilesAlone();
    void styleNamesReadInCzech_data();
    void styleNamesReadInCzech();
    void styleListShowsCzechNames_data();
    void styleListShowsCzechNames();
    void czechStyleNameChoosesItsFont_data();
    void czechStyleNameChoosesItsFont();
    void enterPressesNoButtonOfItsOwn();
};

void ChooserTest::cancelledChooserOnlyTogglesPause_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("pausedWhileOpen");
    QTest::addColumn<bool>("ticksWhileOpen");
    QTest::addColumn<int>("enabledWhileOpen");
    QTest::addColumn<bool>("pausedAfter");
    QTest::addColumn<int>("enabledAfter");
    QTest::addColumn<int>("visibleAfter");

    for (const QString& command : {ColourCommand, FontCommand}) {
        const QByteArray name = command.toUtf8();
        QTest::newRow((name + ", running").constData()) << command << "running" << true << false << 0 << false << 1 << 36;
        QTest::newRow((name + ", paused").constData()) << command << "paused" << false << true << 1 << true << 0 << 36;
        QTest::newRow((name + ", uncovered").constData()) << command << "uncovered" << true << false << 0 << false << 0 << 0;
    }
}

// Each chooser pauses the game while it is open and toggles the pause back after; cancelling changes no more.
void ChooserTest::cancelledChooserOnlyTogglesPause()
{
    QFETCH(QString, command);
    QFETCH(QString, before);
    QFETCH(bool, pausedWhileOpen);
    QFETCH(bool, ticksWhileOpen);
    QFETCH(int, enabledWhileOpen);
    QFETCH(bool, pausedAfter);
    QFETCH(int, enabledAfter);
    QFETCH(int, visibleAfter);

    if (before == "paused")
        Form1->Pauza1Click();
    if (before == "uncovered")
        uncoverPicture();
    Form1->Timer1->setInterval(20);
    Form1->Timer2->setInterval(20);
    const QColor background = Form1->backgroundColour();
    const QFont tileFont = Form1->tileButton(1)->font();
    QSignalSpy rotationTicks(Form1->Timer2, &GuiTimer::tick);

    GameState whileOpen{};
    bool tickedWhileOpen = false;
    const ModalAnswer watchThenCancel([&](QWidget& chooser) {
        whileOpen = gameState();
        tickedWhileOpen = rotationTicks.wait(300);
        clickButton(chooser, QStringLiteral("Zrušit"));
    });
    menuCommand(command)->trigger();

    QCOMPARE(whileOpen.paused, pausedWhileOpen);
    QCOMPARE(whileOpen.timersOn, !pausedWhileOpen);
    QCOMPARE(whileOpen.enabledTiles, enabledWhileOpen);
    QCOMPARE(tickedWhileOpen, ticksWhileOpen);
    const GameState after = gameState();
    QCOMPARE(after.paused, pausedAfter);
    QCOMPARE(after.timersOn, !pausedAfter);
    QCOMPARE(after.enabledTiles, enabledAfter);
    QCOMPARE(after.visibleTiles, visibleAfter);
    QCOMPARE(Form1->backgroundColour(), background);
    QCOMPARE(Form1->tileButton(1)->font(), tileFont);
}

// The colour chooser opens at black, then at the colour last confirmed; a cancelled colour is forgotten.
void ChooserTest::colourChooserOpensAtLastConfirmedColour()
{
    const QColor green(0, 85, 0);
    const QColor red(200, 0, 0);
    const struct {
        QColor picked;
        QString button;
        QColor shownAtOpen;
        QColor backgroundAfter;
    } visits[] = {
        {green, QStringLiteral("OK"), Qt::black, green},
        {red, QStringLiteral("Zrušit"), green, green},
        {red, QStringLiteral("Zrušit"), green, green},
    };
    for (const auto& visit : visits) {
        QColor shown;
        const ModalAnswer pickColour([&](QWidget& window) {
            auto& chooser = static_cast<QColorDialog&>(window);
            shown = chooser.currentColor();
            chooser.setCurrentColor(visit.picked);
            clickButton(chooser, visit.button);
        });
        menuCommand(ColourCommand)->trigger();
        QCOMPARE(shown, visit.shownAtOpen);
        QCOMPARE(Form1->backgroundColour(), visit.backgroundAfter);
    }
}

// A confirmed font goes with its colour and script to all 36 tiles, hidden ones too; a paused game stays paused,
// and the chooser opens next time at that font.
void ChooserTest::confirmedFontReachesEveryTileOfAPausedGame()
{
    Form1->tileButton(1)->click();
    QVERIFY(Form1->tileButton(1)->isHidden());
    Form1->Pauza1Click();

    const ModalAnswer chooseGreekBoldItalic([](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        chooseScript(chooser, QFontDatabase::Greek);
        const QList<QListView*> lists = fontLists(chooser);
        choose(lists[0], QStringLiteral("Liberation Serif"));
        choose(lists[1], QStringLiteral("Tučná kurzíva"));
        choose(lists[2], QStringLiteral("20"));
        chooser.colourBox()->setCurrentIndex(chooser.colourBox()->findText(QStringLiteral("Červená")));
        clickButton(chooser, QStringLiteral("OK"));
    });
    menuCommand(FontCommand)->trigger();

    const GameState after = gameState();
    QVERIFY(after.paused);
    QVERIFY(!after.timersOn);
    QCOMPARE(after.enabledTiles, 0);
    const QColor red(0xFF, 0, 0);
    for (int index = 1; index <= game::TileCount; ++index) {
        const QPushButton* tile = Form1->tileButton(index);
        QCOMPARE(tile->font().family(), QStringLiteral("Liberation Serif"));
        QVERIFY(tile->font().bold());
        QVERIFY(tile->font().italic());
        QCOMPARE(tile->font().pointSize(), 20);
        QCOMPARE(tile->palette().color(QPalette::Active, QPalette::ButtonText), red);
        // A disabled tile keeps the greyed number that tells it from the clickable one.
        QVERIFY(tile->palette().color(QPalette::Disabled, QPalette::ButtonText) != red);
        QCOMPARE(scriptOf(*tile), QFontDatabase::Greek);
    }

    QString familyShown;
    QString colourShown;
    int scriptShown = -1;
    const ModalAnswer readAndCancel([&](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        familyShown = fontLists(chooser)[0]->currentIndex().data().toString();
        colourShown = chooser.colourBox()->currentText();
        scriptShown = chooser.scriptBox()->currentIndex();
        clickButton(chooser, QStringLiteral("Zrušit"));
    });
    menuCommand(FontCommand)->trigger();
    QCOMPARE(familyShown, QStringLiteral("Liberation Serif"));
    QCOMPARE(colourShown, QStringLiteral("Červená"));
    QCOMPARE(scriptShown, int(QFontDatabase::Greek));
}

// Confirming the chooser untouched gives the tiles its own font exactly; changing only the size keeps its style,
// which Qt's list would otherwise replace by its first entry.
void ChooserTest::untouchedFontChooserKeepsItsFont()
{
    const QFont designed = designFont(MsSansSerif, 13);
    QFont listedAtOpen;
    const ModalAnswer confirmDesigned([&](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        listedAtOpen = chooser.fontList()->currentFont();
        clickButton(chooser, QStringLiteral("OK"));
    });
    menuCommand(FontCommand)->trigger();

    QCOMPARE(listedAtOpen.styleName(), QFontInfo(designed).styleName());
    for (int index = 1; index <= game::TileCount; ++index) {
        const QPushButton* tile = Form1->tileButton(index);
        QCOMPARE(tile->font().family(), designed.family());
        QCOMPARE(tile->font().pixelSize(), 13);
        QVERIFY(!tile->font().bold());
        QVERIFY(!tile->font().italic());
        QCOMPARE(tile->palette().color(QPalette::Active, QPalette::ButtonText),
                 Form1->palette().color(QPalette::WindowText));
        QCOMPARE(scriptOf(*tile), QFontDatabase::Any);
    }

    const ModalAnswer resizeTo12([](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        choose(fontLists(chooser)[2], QStringLiteral("12"));
        clickButton(chooser, QStringLiteral("OK"));
    });
    menuCommand(FontCommand)->trigger();

    const QFont resized = Form1->tileButton(36)->font();
    QCOMPARE(resized.family(), QFontInfo(designed).family());
    QCOMPARE(resized.pointSize(), 12);
    QVERIFY(!resized.bold());
    QVERIFY(!resized.italic());
}

// Neither chooser is built before the player first opens it, which keeps start-up light; each is built once.
void ChooserTest::choosersAreBuiltOnFirstUse()
{
    QCOMPARE(built<QColorDialog>(), 0);
    QCOMPARE(built<QFontDialog>(), 0);

    const auto openColour = [] { menuCommand(ColourCommand)->trigger(); };
    answerColour(openColour, Qt::green, QStringLiteral("Zrušit"));
    QCOMPARE(built<QColorDialog>(), 1);
    QCOMPARE(built<QFontDialog>(), 0);

    const auto openFont = [] { menuCommand(FontCommand)->trigger(); };
    answerFontColour(openFont, QStringLiteral("Modrá"), QStringLiteral("Zrušit"));
    answerColour(openColour, Qt::green, QStringLiteral("Zrušit"));
    answerFontColour(openFont, QStringLiteral("Modrá"), QStringLiteral("Zrušit"));
    QCOMPARE(built<QColorDialog>(), 1);
    QCOMPARE(built<QFontDialog>(), 1);
}

// The settings window's buttons open the game window's own choosers: whichever opens one first, both see the value
// it last confirmed.
void ChooserTest::settingsWindowOpensTheSameChoosers()
{
    const QColor green(0, 85, 0);
    const auto openColourFromMenu = [] { menuCommand(ColourCommand)->trigger(); };
    const auto openColourFromSettings = [] { Form3->Button2->click(); };
    answerColour(openColourFromMenu, green, QStringLiteral("OK"));
    QCOMPARE(answerColour(openColourFromSettings, Qt::red, QStringLiteral("Zrušit")), green);

    const auto openFontFromSettings = [] { Form3->Button3->click(); };
    const auto openFontFromMenu = [] { menuCommand(FontCommand)->trigger(); };
    answerFontColour(openFontFromSettings, QStringLiteral("Červená"), QStringLiteral("OK"));
    QCOMPARE(answerFontColour(openFontFromMenu, QStringLiteral("Modrá"), QStringLiteral("Zrušit")),
             QStringLiteral("Červená"));
}

// The chosen colour lies around and under the board; the tiles keep their own face and frame.
void ChooserTest::backgroundColourLeavesTheTilesAlone()
{
    // Paused, every tile stays disabled through the command, so that only the colour can change them.
    Form1->Pauza1Click();
    const QList<int> tiles{1, 20, 36};
    QList<QImage> before;
    for (const int index : tiles)
        before.append(tileAsShown(index));

    answerColour([] { menuCommand(ColourCommand)->trigger(); }, Qt::yellow, QStringLiteral("OK"));

    const QImage client = Form1->client()->grab().toImage();
    QCOMPARE(client.pixelColor(10, 10), QColor(Qt::yellow));
    for (qsizetype at = 0; at < tiles.size(); ++at)
        QVERIFY2(tileAsShown(tiles[at]) == before[at], qPrintable(QStringLiteral("tile %1").arg(tiles[at])));
}

void ChooserTest::styleNamesReadInCzech_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("czech");
    const std::pair<const char*, const char*> names[] = {
        {"Regular", "Obyčejné"},
        {"Bold", "Tučné"},
        {"Italic", "Kurzíva"},
        {"Oblique", "Kurzíva"},
        {"Bold Italic", "Tučná kurzíva"},
        {"BoldOblique", "Tučná kurzíva"},
        {"bold italic", "Tučná kurzíva"},
        {"Regular Italic", "Kurzíva"},
        {"Book Oblique", "Knižní kurzíva"},
        {"Thin", "Tenké"},
        {"Ultra Light", "Extra světlé"},
        {"Light Italic", "Světlá kurzíva"},
        {"Medium", "Střední"},
        {"SemiBold", "Polotučné"},
        {"Demi Bold Italic", "Polotučná kurzíva"},
        {"ExtraBold", "Extra tučné"},
        {"Black", "Černé"},
        {"Heavy Italic", "Těžká kurzíva"},
        {"SemiCondensed Light", "Mírně zúžené světlé"},
        {"Semi-Condensed Italic", "Mírně zúžená kurzíva"},
        {"Condensed Regular", "Zúžené"},
        {"Normal Roman", "Obyčejné"},
        {"Expanded", "Rozšířené"},
        {"Narrow Bold", "Úzké tučné"},
        {"Retina", "Retina"},
        {"W3", "W3"},
        {"Bold Swash", "Bold Swash"},
        {"Boldest", "Boldest"},
        {"", ""},
    };
    for (const auto& [font, czech] : names)
        QTest::newRow(font) << QString::fromUtf8(font) << QString::fromUtf8(czech);
}

// Weights and widths read as adjectives of the font, agreeing with "kurzíva" when it is slanted; a name with any
// word outside the usual ones stays the font's own, whole.
void ChooserTest::styleNamesReadInCzech()
{
    QFETCH(QString, font);
    QFETCH(QString, czech);
    QCOMPARE(czechStyleName(font), czech);
}

void ChooserTest::styleListShowsCzechNames_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans");
    QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
}

// The style list shows each style the font offers by its Czech name, in the font's own order.
void ChooserTest::styleListShowsCzechNames()
{
    QFETCH(QString, family);
    QStringList expected;
    for (const QString& style : QFontDatabase::styles(family)) {
        QVERIFY2(CzechStyles.contains(style), qPrintable(QStringLiteral("%1 offers \"%2\"").arg(family, style)));
        expected.append(CzechStyles[style]);
    }
    QVERIFY(!expected.isEmpty());

    QStringList shown;
    const ModalAnswer readStyles([&](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        choose(fontLists(chooser)[0], family);
        const QAbstractItemModel* styles = fontLists(chooser)[1]->model();
        for (int row = 0; row < styles->rowCount(); ++row)
            shown.append(styles->index(row, 0).data().toString());
        clickButton(chooser, QStringLiteral("Zrušit"));
    });
    menuCommand(FontCommand)->trigger();
    QCOMPARE(shown, expected);
}

void ChooserTest::czechStyleNameChoosesItsFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("czech");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QTest::newRow("Tučné") << liberation << "Tučné" << "Bold" << true << false;
    QTest::newRow("Obyčejné") << liberation << "Obyčejné" << "Regular" << false << false;
    QTest::newRow("Kurzíva") << liberation << "Kurzíva" << "Italic" << false << true;
    QTest::newRow("Tučná kurzíva") << liberation << "Tučná kurzíva" << "Bold Italic" << true << true;
    QTest::newRow("Knižní") << dejaVu << "Knižní" << "Book" << false << false;
    QTest::newRow("Zúžená tučná kurzíva")
        << dejaVu << "Zúžená tučná kurzíva" << "Condensed Bold Oblique" << true << true;
}

// Choosing a style by its Czech name gives the tiles the very font its own name stands for, and the line above the
// list names it in Czech too.
void ChooserTest::czechStyleNameChoosesItsFont()
{
    QFETCH(QString, family);
    QFETCH(QString, czech);
    QFETCH(QString, style);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    QString lineShown;
    const ModalAnswer chooseStyle([&](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        const QList<QListView*> lists = fontLists(chooser);
        choose(lists[0], family);
        choose(lists[1], czech);
        choose(lists[2], QStringLiteral("20"));
        if (const QLineEdit* line = styleLine(chooser))
            lineShown = line->text();
        clickButton(chooser, QStringLiteral("OK"));
    });
    menuCommand(FontCommand)->trigger();

    QCOMPARE(lineShown, czech);
    const QFont chosen = Form1->tileButton(1)->font();
    const QFont named = QFontDatabase::font(family, style, 20);
    QCOMPARE(chosen.family(), named.family());
    QCOMPARE(chosen.styleName(), named.styleName());
    QCOMPARE(chosen.weight(), named.weight());
    QCOMPARE(chosen.style(), named.style());
    QCOMPARE(chosen.stretch(), named.stretch());
    QCOMPARE(chosen.pointSize(), 20);
    QCOMPARE(chosen.bold(), bold);
    QCOMPARE(chosen.italic(), italic);
}

// No button of the font chooser is a default button: Enter away from its buttons leaves it open.
void ChooserTest::enterPressesNoButtonOfItsOwn()
{
    bool openAfterEnter = false;
    const ModalAnswer pressEnter([&](QWidget& window) {
        auto& chooser = static_cast<FontDialog&>(window);
        chooser.colourBox()->setFocus();
        QTest::keyClick(chooser.colourBox(), Qt::Key_Return);
        openAfterEnter = chooser.isVisible();
        clickButton(chooser, QStringLiteral("Zrušit"));
    });
    menuCommand(FontCommand)->trigger();
    QVERIFY(openAfterEnter);
}

WIDGET_TEST_MAIN(ChooserTest)

#include "ChooserTest.moc"
