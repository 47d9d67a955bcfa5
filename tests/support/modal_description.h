#pragma once
// What a modal window showed: its title and name and, for a message box, its text, icon and
// buttons. The modal helper and the random sessions' watch describe every window they handle so.

#include <QMessageBox>
#include <QString>

class QWidget;

struct ModalDescription {
    QString title;
    QString objectName;
    bool messageBox = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

ModalDescription Describe(const QWidget* window);
