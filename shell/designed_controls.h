#pragma once
// The controls of a designed window are built in code, each created on its parent, named after
// the design (its objectName, by which the program's box access and the tests find it) and put at
// its designed place, in logical pixels so that Qt scales them on high-density screens.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

namespace quorvane {

namespace detail {

template <typename Control>
Control* CreateNamed(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace detail

template <typename Control>
Control* CreateControl(QWidget* parent, const char* name, const QRect& place) {
    auto* control = detail::CreateNamed<Control>(parent, name);
    control->setGeometry(place);
    return control;
}

// A control whose size follows its content, such as a label sized to its caption, is placed by its
// top left corner.
template <typename Control>
Control* CreateControl(QWidget* parent, const char* name, const QPoint& place) {
    auto* control = detail::CreateNamed<Control>(parent, name);
    control->move(place);
    return control;
}

}  // namespace quorvane
