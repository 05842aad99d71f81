// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal window opens as a dialog of the window it blocks, so that the window system hands the activation
// back to that window when it closes: the settings, About, both choosers from either window, the congratulation,
// whichever window is active when it opens.
#include "tests/ui/GameWindowProbe.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/WidgetTestMain.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QPushButton>
#include <QWindow>

#include <functional>

namespace {

// The window the modal window opened over, as the window system is told; null when it was told of none.
struct Opened {
    bool seen = false;
    Qt::WindowType type = Qt::Widget;
    QWidget* owner = nullptr;
};

// An answer that records how the modal window opened, then closes it as the player's Escape or OK would.
std::function<void(QWidget&)> recordAndClose(Opened& opened)
{
    return [&opened](QWidget& modal) {
        opened.seen = true;
        opened.type = modal.windowType();
        const QWindow* owner = modal.windowHandle()->transientParent();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (owner && window->windowHandle() == owner)
                opened.owner = window;
        modal.close();
    };
}

// What has the keyboard when the modal window opens: the window it blocks, as after a click there; another window
// of the game, as when a window has not yet taken the keyboard from the one that opened it; or another program's
// window, as when a screen reader presses the control that opens it.
enum class Active { Behind, OtherGameWindow, OtherProgram };

// Where a modal window is opened from: its window's command, run with the window `behind()` shown; the choosers of
// the settings window open while the settings window is open over the main menu.
struct Opener {
    std::function<QWidget*()> behind;
    std::function<void()> command;
    bool inSettings = false;
};

}  // namespace

Q_DECLARE_METATYPE(Active)
Q_DECLARE_METATYPE(Opener)

class ModalOwnerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }
    void modalWindowBelongsToTheWindowItBlocks_data();
    void modalWindowBelongsToTheWindowItBlocks();
};

void ModalOwnerTest::modalWindowBelongsToTheWindowItBlocks_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<Active>("active");
    const auto game = [] { return static_cast<QWidget*>(Form1); };
    const auto mainMenu = [] { return static_cast<QWidget*>(Form2); };
    const auto settings = [] { return static_cast<QWidget*>(Form3); };
    const struct {
        const char* name;
        Opener opener;
    } modals[] = {
        {"settings", {mainMenu, [] { Form2->Button3->click(); }}},
        {"About", {game, [] { Form1->Oprogramu1->trigger(); }}},
        {"colour chooser of the game window", {game, [] { Form1->Barvapozad1->trigger(); }}},
        {"font chooser of the game window", {game, [] { Form1->Fontpsma1->trigger(); }}},
        {"colour chooser of the settings", {settings, [] { Form3->Button2->click(); }, true}},
        {"font chooser of the settings", {settings, [] { Form3->Button3->click(); }, true}},
        {"congratulation", {game, clickTilesUntilUncovered}},
    };
    const struct {
        const char* name;
        Active active;
    } states[] = {
        {"its window active", Active::Behind},
        {"another game window active", Active::OtherGameWindow},
        {"another program active", Active::OtherProgram},
    };
    for (const auto& modal : modals)
        for (const auto& state : states)
            QTest::addRow("%s, %s", modal.name, state.name) << modal.opener << state.active;
}

// The owner is the window the modal window was opened from, whatever is active at that moment.
void ModalOwnerTest::modalWindowBelongsToTheWindowItBlocks()
{
    QFETCH(Opener, opener);
    QFETCH(Active, active);
    // The game window and the main menu both stand on the screen, so that either can be the other game window.
    Form1->show();
    Form2->show();
    QWidget otherProgram;
    otherProgram.setWindowTitle(QStringLiteral("Jiný program"));
    Opened opened;
    bool activated = false;
    const auto openInState = [&] {
        QWidget& behind = *opener.behind();
        QWidget& other = active == Active::OtherProgram ? otherProgram
                         : &behind == Form1            ? static_cast<QWidget&>(*Form2)
                                                       : *Form1;
        QWidget& keyboard = active == Active::Behind ? behind : other;
        keyboard.show();
        activated = activateForKeys(keyboard);
        if (!activated)
            return;
        const ModalAnswer answer(recordAndClose(opened));
        opener.command();
    };
    if (opener.inSettings) {
        const ModalAnswer inSettings([&](QWidget& settings) {
            openInState();
            settings.close();
        });
        Form2->Button3->click();
    } else {
        openInState();
    }
    QVERIFY(activated);
    QVERIFY(opened.seen);
    QCOMPARE(opened.type, Qt::Dialog);
    QCOMPARE(opened.owner, opener.behind());
}

WIDGET_TEST_MAIN(ModalOwnerTest)
#include "ModalOwnerTest.moc"
