/*
 * Opens a dialog in its own modal loop and feeds it mouse and key events from inside that loop.
 * UseDialog arms an ExpectModal and then blocks in exec(); the test's steps run while it blocks
 * and must end the loop by closing the dialog. The clicking helpers arm a further ExpectModal
 * before the click, because a message box opened by the click runs its own loop before the click
 * returns. StateOf takes a comparable snapshot, and the PrintTo functions make it and QString
 * readable in failure messages.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <ostream>

#include "fdata.h"

namespace {

// Long enough for any box to open, short enough to fail quickly when one does.
constexpr int kUnexpectedBoxMs = 3000;

// Runs an action that must not open any modal window. One that opens all the same is closed
// after a while and reported, so that the test cannot hang.
void WithoutModalWindow(const std::function<void()>& action) {
    // The handler is empty because no window is meant to reach it; what opens all the same is
    // recorded in none.unexpected.
    ExpectModal none(
        QStringLiteral("(no modal window expected)"), [](QWidget*) {}, kUnexpectedBoxMs);
    action();
    EXPECT_EQ(none.unexpected, QString()) << "a modal window opened";
}

}  // namespace

void UseDialog(TfData& fData, const std::function<void()>& steps) {
    bool leftOpen = false;
    // The expectation must exist before exec(), which returns only after the dialog has closed;
    // steps called after it would come too late.
    ExpectModal opening(QStringLiteral("Diode circuit selection"), [&](QWidget*) {
        steps();
        if (fData.isVisible()) {
            leftOpen = true;
            // Ends the loop in exec(); without this, steps that forgot to close the dialog would
            // block the test for good.
            fData.done(QDialog::Rejected);
        }
    });
    fData.exec();
    ASSERT_TRUE(opening.ran());
    EXPECT_FALSE(leftOpen) << "the steps left the dialog open";
}

void ClickRadio(QRadioButton* button) {
    // Without a position QTest clicks the widget's centre; x = 8 aims at the left end instead, and
    // a button 27 pixels high is hit at y = 13.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void PickItem(QComboBox* list, int index) {
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(popup->isVisible())
        << "F4 did not open the list of " << qPrintable(list->objectName());
    // Home gives a known start whatever item was current: for index 2 the keys are Home, Down,
    // Down, Return.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int step = 0; step < index; ++step) {
        QTest::keyClick(popup, Qt::Key_Down);
    }
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
}

void TypeInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    // The old text is selected and deleted first, as a click only places the cursor and typing
    // would add to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    EXPECT_EQ(box->text(), text);
}

void ClickExpectingNoBox(QAbstractButton* button) {
    WithoutModalWindow([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

BoxSeen ClickAnsweringBox(TfData& fData, QAbstractButton* button, const QString& title,
                          const ExpectModal::Action& answer) {
    ExpectModal box(title, answer);
    QTest::mouseClick(button, Qt::LeftButton);
    if (fData.isVisible()) {
        // A desktop's window manager gives the activation back to the dialog when its message
        // box closes; the offscreen platform leaves no window active, so do what it would.
        fData.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fData)) << "the dialog was not activated again";
    }
    return {box.ran(), box.text, box.icon, box.buttons, box.defaultButton};
}

void PressKeyInDialog(TfData& fData, int key) {
    // Without a focused control the dialog itself gets the key. A key the control ignores, such as
    // Return in an edit box, travels on to the dialog.
    QWidget* target = fData.focusWidget() != nullptr ? fData.focusWidget() : &fData;
    WithoutModalWindow([target, key] { QTest::keyClick(target, static_cast<Qt::Key>(key)); });
}

DialogState StateOf(const TfData& fData) {
    // isVisibleTo() does not depend on the dialog being open, so a snapshot taken after closing
    // still tells which controls it would show.
    const auto shown = [&fData](const QWidget* control) { return control->isVisibleTo(&fData); };
    DialogState state;
    state.circuits = {fData.rbCircuit1->isChecked(), fData.rbCircuit2->isChecked(),
                      fData.rbCircuit3->isChecked(), fData.rbCircuit4->isChecked(),
                      fData.rbCircuit5->isChecked()};
    state.iCircuit = fData.iCircuit;
    state.type = fData.cobDiodeType->currentIndex();
    state.material = fData.cobDiodeMaterial->currentIndex();
    state.pivItem = fData.cobDiodePIV->currentIndex();
    state.typeList = shown(fData.cobDiodeType);
    state.typeBox = shown(fData.edDiodeType);
    state.materialLabel = shown(fData.laDiodeMaterial);
    state.materialList = shown(fData.cobDiodeMaterial);
    state.pivLabel = shown(fData.laDiodePIV);
    state.pivList = shown(fData.cobDiodePIV);
    state.pivBox = shown(fData.edDiodePIV);
    return state;
}

void PrintTo(const DialogState& state, std::ostream* out) {
    *out << "{circuits";
    for (const bool selected : state.circuits) {
        *out << ' ' << selected;
    }
    *out << ", iCircuit " << state.iCircuit << ", type " << state.type << ", material "
         << state.material << ", PIV item " << state.pivItem << ", shown: type list "
         << state.typeList << ", type box " << state.typeBox << ", material label "
         << state.materialLabel << ", material list " << state.materialList << ", PIV label "
         << state.pivLabel << ", PIV list " << state.pivList << ", PIV box " << state.pivBox << '}';
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
