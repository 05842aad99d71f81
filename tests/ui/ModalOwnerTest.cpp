// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal window opens as a dialog of the window it blocks, so that the window system hands the activation
// back to that window when it closes: the settings, About, both choosers from either window, the congratulation.
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/ControlAdapters.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QPushButton>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// The window the modal window opened over, as the window system is told; null when it was told of none.
struct Opened {
    Qt::WindowType type = Qt::Widget;
    QWidget* owner = nullptr;
};

// An answer that records how the modal window opened, then closes it as the player's Escape or OK would.
std::function<void(QWidget&)> recordAndClose(Opened& opened, const std::function<void(QWidget&)>& before = {})
{
    return [&opened, before](QWidget& modal) {
        opened.type = modal.windowType();
        const QWindow* owner = modal.windowHandle()->transientParent();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (owner && window->windowHandle() == owner)
                opened.owner = window;
        if (before)
            before(modal);
        modal.close();
    };
}

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class ModalOwnerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }
    void modalWindowBelongsToTheWindowItBlocks_data();
    void modalWindowBelongsToTheWindowItBlocks();
    void chooserFromTheSettingsBelongsToTheSettings();
};

using Opening = std::function<void()>;
Q_DECLARE_METATYPE(Opening)

void ModalOwnerTest::modalWindowBelongsToTheWindowItBlocks_data()
{
    QTest::addColumn<bool>("fromGameWindow");
    QTest::addColumn<Opening>("open");
    QTest::newRow("settings") << false << Opening([] { Form2->Button3->click(); });
    QTest::newRow("About") << true << Opening([] { Form1->Oprogramu1->trigger(); });
    QTest::newRow("colour chooser") << true << Opening([] { Form1->Barvapozad1->trigger(); });
    QTest::newRow("font chooser") << true << Opening([] { Form1->Fontpsma1->trigger(); });
    QTest::newRow("congratulation") << true << Opening([] { ModalMessageBox().showMessage("Gratuluji"); });
}

// The window behind is the one that was active when the modal window opened.
void ModalOwnerTest::modalWindowBelongsToTheWindowItBlocks()
{
    QFETCH(bool, fromGameWindow);
    QFETCH(Opening, open);
    QWidget& behind = fromGameWindow ? static_cast<QWidget&>(*Form1) : *Form2;
    activate(behind);
    Opened opened;
    const ModalAnswer answer(recordAndClose(opened));
    open();
    QCOMPARE(opened.type, Qt::Dialog);
    QCOMPARE(opened.owner, &behind);
}

// The choosers are the game window's own, yet opened from the settings window they block the settings window.
void ModalOwnerTest::chooserFromTheSettingsBelongsToTheSettings()
{
    activate(*Form2);
    Opened settings;
    Opened chooser;
    std::unique_ptr<ModalAnswer> chooserAnswer;
    const ModalAnswer settingsAnswer(recordAndClose(settings, [&](QWidget&) {
        activate(*Form3);
        chooserAnswer = std::make_unique<ModalAnswer>(recordAndClose(chooser));
        Form3->Button2->click();
    }));
    Form2->Button3->click();
    QCOMPARE(settings.owner, static_cast<QWidget*>(Form2));
    QCOMPARE(chooser.owner, static_cast<QWidget*>(Form3));
}

WIDGET_TEST_MAIN(ModalOwnerTest)
#include "ModalOwnerTest.moc"
