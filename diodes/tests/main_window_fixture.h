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
#include "tests/gui_support/modal_expectation.h"
#include "tests/gui_support/qstring_printer.h"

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

    // Replaces a box's text by typing it.
    void type(const QString& name, const QString& text) {
        QLineEdit* edit = box(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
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

// Rows of TEST_P tables carry a name, used as the test's name and when the row is printed.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

template <typename Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out) {
    return out << row.name;
}

}  // namespace diodes_test
