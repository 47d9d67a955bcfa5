#include "shell/tab_sequence.h"

#include <QWidget>

namespace quorvane {

void SetTabStop(QWidget* control, bool tabStop) {
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool IsTabStop(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

void TabSequence::SetOrder(QList<QWidget*> controls) {
    controls_ = std::move(controls);
    apply();
}

void TabSequence::MoveTo(QWidget* control, int position) {
    controls_.removeOne(control);
    controls_.insert(position, control);
    apply();
}

void TabSequence::apply() const {
    // Qt leaves controls that take no focus at all (a static text) out of the chain and refuses
    // to order them, so only the others are linked, each right after the one before it.
    QWidget* previous = nullptr;
    for (QWidget* control : controls_) {
        if (control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

}  // namespace quorvane
