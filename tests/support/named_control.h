#pragma once
// A window's control found by its name, as the program's box access finds it. A name that no
// control of that kind carries fails the test at once.

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

template <typename Control = QWidget>
Control* NamedControl(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::logic_error(window.objectName().toStdString() + " has no control named \"" +
                               name + '"');
    }
    return found;
}
