/*
 * Copies what a window shows into a plain value that stays readable once the window is gone;
 * beyond title and name, only a message box changes the defaults.
 */
#include "tests/support/modal_description.h"

#include <QPushButton>

ModalDescription Describe(const QWidget* window) {
    ModalDescription seen;
    seen.title = window->windowTitle();
    seen.objectName = window->objectName();
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        seen.messageBox = true;
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        if (box->defaultButton() != nullptr) {
            seen.defaultButton = box->standardButton(box->defaultButton());
        }
    }
    return seen;
}
