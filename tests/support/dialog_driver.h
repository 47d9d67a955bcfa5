#pragma once
// Drives a modal dialog as its user does: the dialog runs in its own modal loop, and the steps of
// a test click and type on the shown dialog with real input events.

#include <QMessageBox>
#include <QString>
#include <functional>

#include "tests/support/modal_expectation.h"

class QAbstractButton;
class QComboBox;
class QDialog;
class QLineEdit;
class QRadioButton;
class QWidget;

// Runs `open`, which must show the dialog with exec() (an action of the program, such as a menu
// item, or the dialog's own exec()), and runs `steps` on the shown dialog. The steps must close
// it; a dialog they left open is closed and reported as a failure.
void UseDialog(QDialog& dialog, const std::function<void()>& open,
               const std::function<void()>& steps);

// Opens the dialog with exec(), as the program does, and runs `steps` on it.
void UseDialog(QDialog& dialog, const std::function<void()>& steps);

// A click on the radio button's indicator.
void ClickRadio(QRadioButton* button);

// Picks an item as the user does: F4 opens the list, the arrow keys move to the item, Return
// picks it. Qt reports the pick as QComboBox::activated, once.
void PickItem(QComboBox* list, int index);

// Clicks into the edit box and replaces its text by typing; the box must then hold it.
void TypeInto(QLineEdit* box, const QString& text);

// Clicks a button that must not open any modal window. One that opens all the same is closed
// after a while and reported as a failure, so that the test cannot hang.
void ClickExpectingNoBox(QAbstractButton* button);

// What a message box showed, and whether it opened at all.
struct BoxSeen : ModalDescription {
    bool ran = false;
};

// Clicks a button of the dialog that opens the message box titled `title`, answers it with
// `answer`, and, when the dialog stays open, lets it become the active window again as it does
// for the user before the next click.
BoxSeen ClickAnsweringBox(QWidget& dialog, QAbstractButton* button, const QString& title,
                          const ExpectModal::Action& answer);

// Sends a key to the control that has the dialog's focus, as a key press of the user; like
// ClickExpectingNoBox, it must not open any modal window.
void PressKeyInDialog(QWidget& dialog, int key);
