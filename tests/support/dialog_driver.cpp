#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/support/typing.h"

namespace {

// Long enough for any box to open, short enough to fail quickly when one does.
constexpr int kUnexpectedBoxMs = 3000;

// Runs an action that must not open any modal window. One that opens all the same is closed
// after a while and reported, so that the test cannot hang.
void WithoutModalWindow(const std::function<void()>& action) {
    ExpectModal none(
        QStringLiteral("(no modal window expected)"), [](QWidget*) {}, kUnexpectedBoxMs);
    action();
    EXPECT_EQ(none.unexpected, QString()) << "a modal window opened";
}

}  // namespace

void UseDialog(QDialog& dialog, const std::function<void()>& open,
               const std::function<void()>& steps) {
    bool leftOpen = false;
    ExpectModal opening(dialog.windowTitle(), [&](QWidget*) {
        steps();
        if (dialog.isVisible()) {
            leftOpen = true;
            dialog.done(QDialog::Rejected);
        }
    });
    open();
    ASSERT_TRUE(opening.ran()) << "the dialog did not open";
    EXPECT_FALSE(leftOpen) << "the steps left the dialog open";
}

void UseDialog(QDialog& dialog, const std::function<void()>& steps) {
    UseDialog(
        dialog, [&dialog] { dialog.exec(); }, steps);
}

void ClickRadio(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void PickItem(QComboBox* list, int index) {
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(popup->isVisible())
        << "F4 did not open the list of " << qPrintable(list->objectName());
    QTest::keyClick(popup, Qt::Key_Home);
    for (int step = 0; step < index; ++step) {
        QTest::keyClick(popup, Qt::Key_Down);
    }
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
}

void TypeInto(QLineEdit* box, const QString& text) {
    EnterText(box, text);
    EXPECT_EQ(box->text(), text);
}

void ClickExpectingNoBox(QAbstractButton* button) {
    WithoutModalWindow([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

BoxSeen ClickAnsweringBox(QWidget& dialog, QAbstractButton* button, const QString& title,
                          const ExpectModal::Action& answer) {
    ExpectModal box(title, answer);
    QTest::mouseClick(button, Qt::LeftButton);
    if (dialog.isVisible()) {
        // A desktop's window manager gives the activation back to the dialog when its message
        // box closes; the offscreen platform leaves no window active, so do what it would.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << "the dialog was not activated again";
    }
    return {box, box.ran()};
}

void PressKeyInDialog(QWidget& dialog, int key) {
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    WithoutModalWindow([target, key] { QTest::keyClick(target, static_cast<Qt::Key>(key)); });
}
