#include "diodes/tests/box_watch.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace {

constexpr int kPollMs = 5;

BoxWatch* innermost = nullptr;

// Closes a window the handler left open without choosing for the user: a message box as if OK
// were chosen (never Abort), any other dialog as rejected.
void ForceClose(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->done(QDialog::Rejected);
    } else {
        window->close();
    }
}

}  // namespace

BoxWatch::BoxWatch(Handler handler)
    : handler_(std::move(handler)), base_(QApplication::activeModalWidget()), outer_(innermost) {
    innermost = this;
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
    timer_.start();
}

BoxWatch::~BoxWatch() {
    timer_.stop();
    innermost = outer_;
}

void BoxWatch::poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (innermost != this || window == nullptr || window == base_ || !window->isVisible()) {
        return;
    }
    // While the handler runs, nested modal loops go on polling; this watch must not see the same
    // window again, nor the windows that the handler's own actions open.
    timer_.stop();
    seen_.push_back({Describe(window)});
    handler_(window, seen_.back());
    if (window->isVisible()) {
        seen_.back().leftOpen = true;
        ForceClose(window);
    }
    timer_.start();
}
