/*
 * Turns a MessageBoxDesign into a QMessageBox on the stack, runs it modally and maps the way it
 * ended to a standard button.
 */
#include "shell/message_box.h"

#include <QAbstractButton>

namespace quorvane {

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageBoxDesign& design) {
    QMessageBox box(design.icon, design.title, design.text, design.buttons, parent);
    if (!design.objectName.isEmpty()) {
        box.setObjectName(design.objectName);
    }
    if (design.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(design.defaultButton);
    }
    if (design.escapeButton != QMessageBox::NoButton) {
        box.setEscapeButton(design.escapeButton);
    }
    const int result = box.exec();
    // No button is recorded as clicked when code ends the box with done(); the result of exec is
    // then passed on.
    if (QAbstractButton* clicked = box.clickedButton()) {
        return box.standardButton(clicked);
    }
    return static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace quorvane
