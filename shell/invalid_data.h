#pragma once

#include <QString>

class QWidget;

namespace quorvane {

// The box that reports a given value the program does not accept: the message of the failed
// check with a final "!", the error icon and one OK button.
void ShowInvalidData(QWidget* parent, const QString& message);

}  // namespace quorvane
