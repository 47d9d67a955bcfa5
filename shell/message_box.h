#pragma once
// The program's message boxes: a title, a text, an icon and standard buttons, shown modally. Every
// box of every window is shown through ShowMessageBox, so a box is described once, by its design.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quorvane {

struct MessageBoxDesign {
    QString title{};
    QString text{};
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // NoButton leaves the choice to Qt.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    // Empty: the box is known by its title.
    QString objectName{};
};

// Shows the box and waits for it. Returns the button the user chose; a box closed in another way
// (Escape, the window system) returns its escape button, one closed by code the result it was
// closed with.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageBoxDesign& design);

}  // namespace quorvane
