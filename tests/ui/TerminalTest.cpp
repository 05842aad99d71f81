// SPDX-License-Identifier: GPL-3.0-or-later
// What the player hands the program on starting and what it says back on the terminal: scale values, the line on
// unknown options, long values cut, and Qt's font-script warning left out of the run.
#include "tests/ui/WidgetTestMain.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/FontDialog.h"
#include "ui/DesktopScale.h"
#include "ui/Terminal.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>

#include <algorithm>

namespace {

// Qt's messages as a handler receives them, at two points of the chain: before and after the program's filter.
QStringList messagesFromQt;
QStringList messagesShown;

void shown(QtMsgType, const QMessageLogContext&, const QString& message) { messagesShown.append(message); }

QtMessageHandler programFilter = nullptr;
void fromQt(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    messagesFromQt.append(message);
    programFilter(type, context, message);
}

bool isFontScriptWarning(const QString& message) { return message.contains(u"OpenType support missing"); }

}  // namespace

class TerminalTest : public QObject {
    Q_OBJECT
private slots:
    void scaleIsANumberInRange_data();
    void scaleIsANumberInRange();
    void longValuesAreCutToOneLine_data();
    void longValuesAreCutToOneLine();
    void unknownOptionsAreNamedInOneLine();
    void fontChooserLeavesOutOnlyScriptWarnings();
};

// A scale is a number from a quarter to eight, with a decimal point or a Czech comma; anything else is no scale.
void TerminalTest::scaleIsANumberInRange_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("scale");  // 0 for none
    QTest::newRow("whole") << "2" << 2.0;
    QTest::newRow("decimal point") << "1.5" << 1.5;
    QTest::newRow("Czech decimal comma") << "1,5" << 1.5;
    QTest::newRow("spaces around") << " 1,25 " << 1.25;
    QTest::newRow("smallest") << "0,25" << 0.25;
    QTest::newRow("largest") << "8" << 8.0;
    QTest::newRow("exponent") << "1e0" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative zero") << "-0" << 0.0;
    QTest::newRow("negative") << "-1" << 0.0;
    QTest::newRow("below the smallest") << "0.01" << 0.0;
    QTest::newRow("above the largest") << "8.01" << 0.0;
    QTest::newRow("huge") << "1e9" << 0.0;
    QTest::newRow("not a number") << "nan" << 0.0;
    QTest::newRow("infinity") << "inf" << 0.0;
    QTest::newRow("word") << "velký" << 0.0;
    QTest::newRow("two commas") << "1,5,3" << 0.0;
    QTest::newRow("comma and point") << "1,5.3" << 0.0;
}

void TerminalTest::scaleIsANumberInRange()
{
    QFETCH(QString, value);
    QFETCH(double, scale);
    QCOMPARE(scaleAskedFor(value).value_or(0.0), scale);
}

// A value is quoted whole up to 60 characters; a longer one ends in an ellipsis at 60, never inside a character
// of two halves, and nothing in it breaks the line.
void TerminalTest::longValuesAreCutToOneLine_data()
{
    const QString smile = QStringLiteral("\U0001F600");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << ":0" << ":0";
    QTest::newRow("at the limit") << QString(60, u'x') << QString(60, u'x');
    QTest::newRow("one over") << QString(61, u'x') << QString(59, u'x') + u'…';
    QTest::newRow("10 kB") << QString(10000, u'y') << QString(59, u'y') + u'…';
    QTest::newRow("pair at the cut") << QString(58, u'x') + smile + smile << QString(58, u'x') + u'…';
    QTest::newRow("pair before the cut") << QString(57, u'x') + smile + smile << QString(57, u'x') + smile + u'…';
    QTest::newRow("line break") << "a\nb\r" << "a\uFFFDb\uFFFD";
    QTest::newRow("escape") << "\x1b[2J" << "\uFFFD[2J";
}

void TerminalTest::longValuesAreCutToOneLine()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QCOMPARE(quoted(value), u'„' + shown + u'“');
}

// One option or several, each is named; of many, the first five and the count.
void TerminalTest::unknownOptionsAreNamedInOneLine()
{
    QCOMPARE(unknownOptionsLine({QStringLiteral("--fulscreen")}),
             QStringLiteral("hra přeskakuje neznámou volbu „--fulscreen“ (seznam voleb vypíše kachlikovna --help)"));
    QCOMPARE(unknownOptionsLine({QStringLiteral("-x"), QStringLiteral("obrázek.jpg")}),
             QStringLiteral("hra přeskakuje neznámé volby „-x“, „obrázek.jpg“ (seznam voleb vypíše kachlikovna --help)"));
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many.append(QStringLiteral("soubor%1").arg(i));
    const QString line = unknownOptionsLine(many);
    QVERIFY2(line.contains(QStringLiteral("„soubor5“, … (celkem 40)")), qPrintable(line));
    QVERIFY2(!line.contains(QStringLiteral("soubor6")), qPrintable(line));
}

// Browsing the font chooser's scripts makes Qt warn, for face after face, that a font lacks a script's OpenType
// tables. With the program's filter in place none of those reach the terminal, and every other message still does.
void TerminalTest::fontChooserLeavesOutOnlyScriptWarnings()
{
    qInstallMessageHandler(shown);
    leaveOutFloodingWarnings();
    programFilter = qInstallMessageHandler(fromQt);

    FontDialog chooser({designFont(MsSansSerif, 13), Qt::black}, nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto* faces = chooser.fontList()->findChild<QListView*>();
    QVERIFY(faces);
    for (int script = 1; script < chooser.scriptBox()->count(); ++script) {
        chooser.scriptBox()->setCurrentIndex(script);
        emit chooser.scriptBox()->activated(script);
        for (int face = 0; face < faces->model()->rowCount(); ++face) {
            faces->setCurrentIndex(faces->model()->index(face, 0));
            chooser.repaint();
        }
    }
    qWarning("a warning of another kind");
    qInstallMessageHandler(nullptr);

    const qsizetype scriptWarnings = std::count_if(messagesFromQt.cbegin(), messagesFromQt.cend(), isFontScriptWarning);
    QVERIFY2(std::none_of(messagesShown.cbegin(), messagesShown.cend(), isFontScriptWarning),
             qPrintable(messagesShown.join(u'\n')));
    QCOMPARE(messagesShown.size(), messagesFromQt.size() - scriptWarnings);
    QCOMPARE(messagesShown.last(), QStringLiteral("a warning of another kind"));
    // Fonts with every script's tables, as a large font collection may have, give Qt nothing to warn of.
    if (scriptWarnings == 0)
        QSKIP("the installed fonts gave no script warning to leave out");
}

WIDGET_TEST_MAIN(TerminalTest)
#include "TerminalTest.moc"
