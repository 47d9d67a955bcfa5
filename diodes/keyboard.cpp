// The keyboard: the desktop's usual shortcuts for the commands, keys that open the menus, and
// Return for the action button. None of them does more than the click it stands for.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "diodes/fdiodes.h"

namespace {

// Alt and a letter open a menu of the bar, as a mnemonic would. The captions themselves carry no
// "&": they are the program's texts, read back as written by whoever compares them, and Qt keeps
// a mnemonic's "&" in QAction::text() and QMenu::title().
void AddMenuKey(QMenuBar* bar, QMenu* menu, QKeyCombination key) {
    auto* shortcut = new QShortcut(QKeySequence(key), bar);
    QObject::connect(shortcut, &QShortcut::activated, bar,
                     [bar, menu] { bar->setActiveAction(menu->menuAction()); });
}

// Whether the key is one of the window's shortcuts: a menu item's or a key of its own.
bool IsShortcutOf(const QWidget& window, const QKeySequence& key) {
    for (const QAction* item : window.findChildren<QAction*>()) {
        if (item->shortcuts().contains(key)) {
            return true;
        }
    }
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->keys().contains(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TfDiodes::createShortcuts() {
    mCircuitCalc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mCircuitTest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mCircuitExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mHelpHelp->setShortcut(QKeySequence(Qt::Key_F1));
    // No edit box claims Ctrl+L.
    mStudySolution->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    AddMenuKey(mMenu, mCircuit, Qt::ALT | Qt::Key_C);
    AddMenuKey(mMenu, mSettings, Qt::ALT | Qt::Key_S);
    AddMenuKey(mMenu, mStudy, Qt::ALT | Qt::Key_T);
    AddMenuKey(mMenu, mHelp, Qt::ALT | Qt::Key_H);

    // btAction is the window's one action: Return, or Enter on the keypad, presses it wherever the
    // focus is, also in a read-only box, and its caption says what the press does. The shortcut
    // takes the key before any control sees it, so the button is pressed once. A main window has
    // no default button of its own; marked as one, btAction is drawn as the button Return presses.
    btAction->setDefault(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), btAction);
        connect(shortcut, &QShortcut::activated, btAction, &QPushButton::click);
    }
    qApp->installEventFilter(this);
}

// Before a key reaches the window's shortcuts, the control with the focus may claim it: an edit
// box on an X11 desktop takes Ctrl+E to move the cursor to the end of the line. The window's
// shortcuts are its commands, listed in its menus, so here they win. The filter is the
// application's, as it must see the claim before the edit box does.
bool TfDiodes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* control = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (control != nullptr && control->window() == this &&
            IsShortcutOf(*this, QKeySequence(key->keyCombination()))) {
            // Left unaccepted, the event lets the shortcut run; the control never sees the key.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
