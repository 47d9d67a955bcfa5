/*
 * Reads and writes the main window's controls by name. Every call looks its control up anew, so no
 * pointer is kept between calls, and an unknown name throws before anything is read or changed.
 * Text and SetText then choose between edit box and label by a run-time cast, and another kind of
 * widget ends in NoSuchText.
 */
#include "diodes/window_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

#include "diodes/captions.h"
#include "shell/utf8.h"

namespace {

// Marked noreturn because Text ends with this call and has no return statement after it.
[[noreturn]] void NoSuchText(std::string_view name) {
    throw std::logic_error("The control \"" + std::string(name) + "\" has no text");
}

}  // namespace

QWidget* WindowBoxes::control(std::string_view name) const {
    auto* found = window_->findChild<QWidget*>(quorvane::FromUtf8(name));
    if (found == nullptr) {
        throw std::logic_error("No control is named \"" + std::string(name) + "\"");
    }
    return found;
}

std::string WindowBoxes::Text(std::string_view name) const {
    QWidget* found = control(name);
    if (auto* box = qobject_cast<QLineEdit*>(found)) {
        return box->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(found)) {
        return label->text().toStdString();
    }
    NoSuchText(name);
}

void WindowBoxes::SetText(std::string_view name, std::string_view text) {
    QWidget* found = control(name);
    if (auto* box = qobject_cast<QLineEdit*>(found)) {
        box->setText(quorvane::FromUtf8(text));
    } else if (auto* label = qobject_cast<QLabel*>(found)) {
        SetCaption(label, quorvane::FromUtf8(text));
    } else {
        NoSuchText(name);
    }
}

void WindowBoxes::SetFocus(std::string_view name) {
    control(name)->setFocus();
}
