#pragma once
// A fresh main window for each test, shown and active so that focus and key events behave as on
// screen; after the test no other top-level window may be left visible.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "diodes/fdiodes.h"
#include "tests/support/modal_expectation.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/table_rows.h"
#include "tests/support/typing.h"

class MainWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override {
        EXPECT_EQ(VisibleTopLevelWindows(), QStringList{QStringLiteral("fDiodes")});
        window.close();
    }

    template <typename Control = QWidget>
    Control* control(const QString& name) {
        auto* found = window.findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }
    QLabel* label(const QString& name) { return control<QLabel>(name); }

    // As "New calculation" and "New exercise" do: set the state, clear, lay out.
    void layOut(const std::string& mode, int circuit, int model, const std::string& diode) {
        window.sMode = mode;
        window.iCircuit = circuit;
        window.iModel = model;
        window.sDiode = diode;
        window.ClearValues();
        window.SetupCircuit(window.sMode, window.iCircuit, window.iModel, window.sDiode);
    }

    // Replaces a box's text by typing it; the focus stays where it is.
    void type(const QString& name, const QString& text) {
        EnterText(box(name), text, {.click = false});
    }

    // Types each text into its box, in the order given.
    void typeAll(const std::vector<std::pair<QString, QString>>& texts) {
        for (const auto& [name, text] : texts) {
            type(name, text);
        }
    }

    void pressAction() { QTest::mouseClick(window.btAction, Qt::LeftButton); }

    QString focusName() {
        QWidget* focus = window.focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    TfDiodes window;
};

namespace diodes_test {

// Rows of TEST_P tables in this namespace are named and printed by their name.
using test_support::PrintTo;
using test_support::RowName;

}  // namespace diodes_test
