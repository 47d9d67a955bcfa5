#pragma once
// Handles one modal window that the action under test is expected to open. Arm it before the
// action: it waits (without fixed sleeps) until a modal window with the expected title or object
// name is the active modal widget, records what a message box showed, and acts on it. Afterwards
// the test asserts ran(), so a box that never opened cannot pass silently. A different modal
// window, or none within the time limit, is closed so that the test cannot hang, and ran() stays
// false.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "tests/support/modal_description.h"

// What the window showed is the description it inherits, filled in when the window opened.
class ExpectModal : public ModalDescription {
  public:
    using Action = std::function<void(QWidget* window)>;

    // titleOrName: the window title or the objectName of the expected modal window.
    ExpectModal(QString titleOrName, Action action, int timeoutMs = 10000);
    ~ExpectModal();
    ExpectModal(const ExpectModal&) = delete;
    ExpectModal& operator=(const ExpectModal&) = delete;

    bool ran() const { return ran_; }

    // The title of an unexpected modal window that was closed instead.
    QString unexpected;

  private:
    void poll();

    QString expected_;
    Action action_;
    QTimer timer_;
    int remainingPolls_;
    bool ran_ = false;
};

// Actions for ExpectModal: press a message box's button, or send a key, with real input events.
ExpectModal::Action PressButton(QMessageBox::StandardButton button);
ExpectModal::Action PressKey(Qt::Key key);

// Names of the visible top-level windows, for checking that a test left none open by mistake.
QStringList VisibleTopLevelWindows();
