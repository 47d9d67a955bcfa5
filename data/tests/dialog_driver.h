#pragma once
// Drives the selection dialog as its user does: the dialog runs in its own modal loop, and the
// steps of a test click and type on the shown dialog with real input events.

#include <QMessageBox>
#include <QString>
#include <array>
#include <functional>
#include <iosfwd>

#include "modal_expectation.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QRadioButton;
class TfData;

// Opens fData with exec(), as the main window does, and runs `steps` on the shown dialog. The
// steps must close it; a dialog they left open is closed and reported as a failure.
void UseDialog(TfData& fData, const std::function<void()>& steps);

// A click on the radio button's indicator.
void ClickRadio(QRadioButton* button);

// Picks an item as the user does: F4 opens the list, the arrow keys move to the item, Return
// picks it. Qt reports the pick as QComboBox::activated, once.
void PickItem(QComboBox* list, int index);

// Clicks into the edit box and replaces its text by typing.
void TypeInto(QLineEdit* box, const QString& text);

// Clicks a button that must not open any modal window. One that opens all the same is closed
// after a while and reported as a failure, so that the test cannot hang.
void ClickExpectingNoBox(QAbstractButton* button);

// What a message box showed, and whether it opened at all.
struct BoxSeen {
    bool ran = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Clicks a button of the dialog that opens the message box titled `title`, answers it with
// `answer`, and, when the dialog stays open, lets it become the active window again as it does
// for the user before the next click.
BoxSeen ClickAnsweringBox(TfData& fData, QAbstractButton* button, const QString& title,
                          const ExpectModal::Action& answer);

// Sends a key to the control that has the dialog's focus, as a key press of the user; like
// ClickExpectingNoBox, it must not open any modal window.
void PressKeyInDialog(TfData& fData, int key);

// What "Cancel" brings back, and what the dialog shows of it.
struct DialogState {
    std::array<bool, 5> circuits{};  // rbCircuit1 ... rbCircuit5 selected
    int iCircuit = 0;
    int type = 0;
    int material = 0;
    int pivItem = 0;
    bool typeList = false;  // cobDiodeType visible
    bool typeBox = false;   // edDiodeType visible
    bool materialLabel = false;
    bool materialList = false;
    bool pivLabel = false;
    bool pivList = false;
    bool pivBox = false;

    bool operator==(const DialogState&) const = default;
};

DialogState StateOf(const TfData& fData);
void PrintTo(const DialogState& state, std::ostream* out);

// Failure messages show texts as texts.
void PrintTo(const QString& text, std::ostream* out);
