#pragma once
// Handles whatever modal window opens during one user action, when the action may open none, one
// or several of them and the test cannot know beforehand which. Arm it before the action: every
// modal window that becomes the active modal widget while it is armed is recorded and handed to
// the handler, which must close it. Watches nest: only the innermost armed watch handles windows,
// and it leaves alone the modal window that was already active when it was armed, so that a
// handler driving a dialog can arm a watch of its own around each of its clicks.

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "tests/support/modal_description.h"

// What a modal window showed.
struct SeenWindow : ModalDescription {
    bool leftOpen = false;  // the handler did not close it; the watch closed it
};

class BoxWatch {
  public:
    using Handler = std::function<void(QWidget* window, const SeenWindow& seen)>;

    explicit BoxWatch(Handler handler);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    const std::vector<SeenWindow>& seen() const { return seen_; }

  private:
    void poll();

    Handler handler_;
    QTimer timer_;
    QWidget* base_;
    BoxWatch* outer_;
    std::vector<SeenWindow> seen_;
};
