#pragma once
// The window's tab sequence: one ordered list of its focusable controls, applied to Qt's focus
// chain. Whether a control is a tab stop is its focus policy; Tab skips controls that are hidden
// or not tab stops and wraps round at the end, as Qt's focus chain does.

#include <QList>

class QWidget;

namespace quorvane {

// A tab stop takes the focus by Tab and by click; any other focusable box only by click.
void SetTabStop(QWidget* control, bool tabStop);
bool IsTabStop(const QWidget* control);

class TabSequence {
  public:
    // The designed order; applied at once.
    void SetOrder(QList<QWidget*> controls);
    // Takes the control out of the list and inserts it at index position (0 is the first); the
    // others keep their order.
    void MoveTo(QWidget* control, int position);

  private:
    void apply() const;

    QList<QWidget*> controls_;
};

}  // namespace quorvane
