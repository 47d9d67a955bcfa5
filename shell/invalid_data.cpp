/*
 * Fills a MessageBoxDesign and leaves its buttons at their default; the call returns once the box
 * is closed.
 */
#include "shell/invalid_data.h"

#include "shell/message_box.h"

namespace quorvane {

void ShowInvalidData(QWidget* parent, const QString& message) {
    ShowMessageBox(parent, {.title = QStringLiteral("Invalid data"),
                            .text = message + u'!',
                            .icon = QMessageBox::Critical});
}

}  // namespace quorvane
