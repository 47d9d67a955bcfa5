#pragma once
// Ends the event loop once the first window has been exposed and drawn, so that a start-up can be
// timed as a whole process up to the first frame the user sees.

#include <QObject>

class QuitOnFirstFrame : public QObject {
  public:
    // Watches every window of the application; install it before the first window is shown.
    QuitOnFirstFrame();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool exposed = false;
};
