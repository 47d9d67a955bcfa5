/*
 * Polls from a timer, because the code under test blocks in the modal window's own event loop,
 * which still delivers timeouts. A matching window is described first and then handed to the
 * action, such as one built by PressButton or PressKey.
 */
#include "tests/support/modal_expectation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {
constexpr int kPollMs = 5;
}

ExpectModal::ExpectModal(QString titleOrName, Action action, int timeoutMs)
    : expected_(std::move(titleOrName)),
      action_(std::move(action)),
      remainingPolls_(timeoutMs / kPollMs) {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
    timer_.start();
}

ExpectModal::~ExpectModal() {
    timer_.stop();
}

void ExpectModal::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible() &&
        (modal->windowTitle() == expected_ || modal->objectName() == expected_)) {
        // Stopped before the action runs: an action may spin the event loop, and another poll
        // there could run it a second time.
        timer_.stop();
        static_cast<ModalDescription&>(*this) = Describe(modal);
        ran_ = true;
        action_(modal);
        return;
    }
    // The default 10000 ms at 5 ms a poll allows 2000 polls; a window that does not match uses
    // them up too.
    if (--remainingPolls_ > 0) {
        return;
    }
    timer_.stop();
    if (modal != nullptr) {
        unexpected = modal->windowTitle();
        modal->close();
    }
}

ExpectModal::Action PressButton(QMessageBox::StandardButton button) {
    return [button](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QAbstractButton* target = box != nullptr ? box->button(button) : nullptr;
        // Anything but a message box with this button is asked to close instead.
        if (target == nullptr) {
            window->close();
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    };
}

ExpectModal::Action PressKey(Qt::Key key) {
    return [key](QWidget* window) { QTest::keyClick(window, key); };
}

QStringList VisibleTopLevelWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow()) {
            names << (widget->objectName().isEmpty() ? widget->windowTitle()
                                                     : widget->objectName());
        }
    }
    return names;
}
